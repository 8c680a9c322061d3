#pragma once

#include <QKeySequence>
#include <QObject>
#include <functional>

class QWidget;

namespace tavrilo {

// Runs a command for a standard key while `widget` has the keyboard focus,
// in place of what the widget itself does with the key: Ctrl+C in the
// results table copies the citation where the view would copy one cell.
class KeyCommand final : public QObject {
    Q_OBJECT

public:
    KeyCommand(QWidget* widget, QKeySequence::StandardKey key, std::function<void()> command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QKeySequence::StandardKey key;
    std::function<void()> command;
};

} // namespace tavrilo
