#include "search_window/widgets/key_command.h"

#include <QKeyEvent>
#include <QWidget>

namespace tavrilo {

KeyCommand::KeyCommand(QWidget* widget, QKeySequence::StandardKey key,
                       std::function<void()> command)
    : QObject(widget)
    , key(key)
    , command(std::move(command)) {
    widget->installEventFilter(this);
}

bool KeyCommand::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        auto* pressed = static_cast<QKeyEvent*>(event);
        if (pressed->matches(key)) {
            // Overridden, the key comes to the widget rather than to a
            // shortcut of the window; pressed, it runs the command alone.
            pressed->accept();
            if (type == QEvent::KeyPress) {
                command();
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tavrilo
