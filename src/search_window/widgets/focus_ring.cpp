/*
 * Keeps an overlay on the focused widget: each focus change goes to follow, which puts event
 * filters on the widget and its parents below the window, and place then fits the ring or hides
 * it. Later moves, resizes, shows and hides of these widgets lead back to place, as does a change
 * of the highlighted menu.
 */
#include "search_window/widgets/focus_ring.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPen>

using namespace Qt::StringLiterals;

namespace tavrilo {

FocusRing::FocusRing(QWidget* window, const QColor& colour, const QColor& edge)
    : QWidget(window)
    , colour(colour)
    , edge(edge) {
    setObjectName(u"focus_ring"_s);
    // The ring lies over other widgets, so clicks have to pass through to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { follow(now); });
}

QWidget* FocusRing::target() const {
    return isVisible() ? followed.data() : nullptr;
}

void FocusRing::follow(QWidget* focused) {
    // Popups, the menus among them, are windows of their own.
    const bool ours =
        focused != nullptr && focused != parentWidget() && focused->window() == parentWidget();
    // Done even when nothing new is followed, so that widgets of the previous chain no longer move
    // the ring.
    stop_watching();
    followed = ours ? focused : nullptr;
    if (followed == nullptr) {
        hide();
        return;
    }
    if (auto* bar = qobject_cast<QMenuBar*>(followed.data()); bar != nullptr) {
        menu_moves = connect(bar, &QMenuBar::hovered, this, [this] { place(); });
    }
    for (QWidget* widget = followed; widget != nullptr && widget != parentWidget();
         widget = widget->parentWidget()) {
        widget->installEventFilter(this);
        watched << widget;
    }
    place();
}

void FocusRing::stop_watching() {
    disconnect(menu_moves);
    for (const QPointer<QWidget>& widget : std::as_const(watched)) {
        if (widget != nullptr) {
            widget->removeEventFilter(this);
        }
    }
    watched.clear();
}

QRect FocusRing::ring_geometry() const {
    const QPoint origin = followed->mapTo(parentWidget(), QPoint(0, 0));
    if (const auto* bar = qobject_cast<const QMenuBar*>(followed.data()); bar != nullptr) {
        // The bar lies at the window's top edge, so the ring stays inside it.
        QAction* menu = bar->activeAction();
        return menu == nullptr ? QRect() : bar->actionGeometry(menu).translated(origin);
    }
    // With 3 pixels on each side, a button of 80 by 24 at (10, 10) gets a ring of 86 by 30 at (7,
    // 7).
    constexpr int OUTSIDE = GAP + WIDTH;
    return QRect(origin, followed->size()).adjusted(-OUTSIDE, -OUTSIDE, OUTSIDE, OUTSIDE);
}

void FocusRing::place() {
    // An empty rectangle means nothing to mark: no followed widget, a hidden one, or a menu bar
    // without an active menu.
    const QRect ring = followed != nullptr && followed->isVisible() ? ring_geometry() : QRect();
    if (ring.isEmpty()) {
        hide();
        return;
    }
    setGeometry(ring);
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        place();
        break;
    default:
        break;
    }
    return false;
}

void FocusRing::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so moving the path in by half the width keeps the whole stroke
    // inside the widget. The edge's path, 2.5 pixels in, puts its 1 pixel line directly within the
    // 2 pixel ring.
    constexpr qreal HALF = WIDTH / 2.0;
    painter.setPen(QPen(colour, WIDTH));
    painter.drawRoundedRect(QRectF(rect()).adjusted(HALF, HALF, -HALF, -HALF), 3, 3);
    constexpr qreal INSIDE = WIDTH + GAP / 2.0;
    painter.setPen(QPen(edge, GAP));
    painter.drawRect(QRectF(rect()).adjusted(INSIDE, INSIDE, -INSIDE, -INSIDE));
}

} // namespace tavrilo
