#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace tavrilo {

// Runs `action` from the event loop once `widget` has next been painted,
// after the whole window has been drawn: for work whose threads would slow
// that drawing down. Nothing runs if `context` has gone by then; nothing
// runs either until the widget is painted, so whatever waits for the work
// must also be able to start it.
void after_next_paint(QWidget& widget, QObject& context, std::function<void()> action);

} // namespace tavrilo
