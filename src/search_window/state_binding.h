#pragma once

#include <QObject>
#include <QProperty>
#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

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

private:
    std::vector<QPropertyNotifier> notifiers;
};

} // namespace tavrilo
