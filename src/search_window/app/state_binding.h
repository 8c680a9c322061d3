#pragma once

#include <QObject>
#include <QProperty>
#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace tavrilo {

// Ties widgets to the window's state variables: the widget shows the value
// at once, and a change the user makes writes straight back into it.
//
// The object is also the context of the widget-to-variable connections, so
// that they end with it: the window destroys its members before its child
// widgets, and a dying widget must not write into a variable that is gone.
class StateBindings final : public QObject {
public:
    void bind(QProperty<QString>& var, QLineEdit* entry);
    void bind(QProperty<QString>& var, QComboBox* chooser);
    void bind(QProperty<bool>& var, QCheckBox* check);
    // Shows the value only: a label offers nothing to change. `shown` gives
    // the text the label shows for a value, the value itself by default.
    void bind(QProperty<QString>& var, QLabel* label, QString (*shown)(const QString&) = nullptr);
    // Keeps the widget's accessible description equal to the value. Screen
    // readers announce a new description of the focused widget, so a line
    // that reports a command's outcome is heard where the command was given.
    void bind_description(QProperty<QString>& var, QWidget* widget);

private:
    std::vector<QPropertyNotifier> notifiers;
};

} // namespace tavrilo
