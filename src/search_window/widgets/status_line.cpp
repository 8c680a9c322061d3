#include "search_window/widgets/status_line.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

// Screen readers offer a command that reads the status bar of a window;
// Qt shows a label as static text, which that command does not find.
class StatusLineAccessible final : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLine* line)
        : QAccessibleWidget(line, QAccessible::StatusBar) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const StatusLine*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* status_line_accessible(const QString& class_name, QObject* object) {
    if (class_name == u"tavrilo::StatusLine" && object->isWidgetType()) {
        return new StatusLineAccessible(static_cast<StatusLine*>(object));
    }
    return nullptr;
}

} // namespace

StatusLine::StatusLine(QWidget* parent)
    : QLabel(parent) {
    [[maybe_unused]] static const bool factory_installed = [] {
        QAccessible::installFactory(&status_line_accessible);
        return true;
    }();
    setTextFormat(Qt::PlainText);
    // The line gives way when the window is too narrow for its text, rather
    // than widening the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QString StatusLine::shown_text() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize StatusLine::minimumSizeHint() const {
    return {1, QLabel::minimumSizeHint().height()};
}

bool StatusLine::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        if (text().isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        }
        return true;
    }
    return QLabel::event(event);
}

void StatusLine::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown_text(), foregroundRole());
}

} // namespace tavrilo
