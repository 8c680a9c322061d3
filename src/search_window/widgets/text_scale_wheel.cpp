/*
 * Filters the wheel events of the watched widgets: turns with Ctrl add up in one shared count and
 * leave as whole steps, while other events pass through.
 */
#include "search_window/widgets/text_scale_wheel.h"

#include <QWheelEvent>
#include <QWidget>

namespace tavrilo {

namespace {

// One notch of a mouse wheel, in eighths of a degree.
constexpr int NOTCH = 120;

} // namespace

TextScaleWheel::TextScaleWheel(QObject* parent)
    : QObject(parent) {}

void TextScaleWheel::watch(QWidget* widget) {
    widget->installEventFilter(this);
}

bool TextScaleWheel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) {
        return QObject::eventFilter(watched, event);
    }
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) {
        turned = 0;
        return QObject::eventFilter(watched, event);
    }
    turned += wheel->angleDelta().y();
    const int steps = turned / NOTCH;
    // The remainder waits for the next event: 200 gives one step and keeps 80, and a further 40
    // completes another.
    turned -= steps * NOTCH;
    if (steps != 0) {
        emit stepped(steps);
    }
    return true;
}

} // namespace tavrilo
