#include "search_window/widgets/after_next_paint.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace tavrilo {

namespace {

// Watches one widget for its next paint, then posts the action and goes.
class NextPaint final : public QObject {
public:
    NextPaint(QWidget& widget, QObject& context, std::function<void()> action)
        : QObject(&widget)
        , context(&context)
        , action(std::move(action)) {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            // Posted: the rest of the window is drawn in the same pass, and
            // the action comes after it.
            if (context) {
                QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
            }
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QObject> context;
    std::function<void()> action;
};

} // namespace

void after_next_paint(QWidget& widget, QObject& context, std::function<void()> action) {
    new NextPaint(widget, context, std::move(action));
}

} // namespace tavrilo
