#include "search_window/widgets/wrapped_lines_room.h"

#include "search_window/widgets/wrapping_row.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace tavrilo {

namespace {

class WrappedLinesRoom final : public QObject {
public:
    WrappedLinesRoom(QWidget& row_owner, const WrappingRow& row)
        : QObject(&row_owner)
        , row(row)
        , one_line_minimum(row_owner.window()->minimumHeight()) {
        row_owner.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The row's height follows its lines, so a change of them reaches
        // here as a resize even where the width stays.
        if (event->type() == QEvent::Resize) {
            auto* owner = static_cast<QWidget*>(watched);
            const int beyond_first_line =
                row.heightForWidth(owner->width()) - row.sizeHint().height();
            owner->window()->setMinimumHeight(one_line_minimum + beyond_first_line);
        }
        return false;
    }

private:
    const WrappingRow& row;
    int one_line_minimum;
};

} // namespace

void keep_room_for_wrapped_lines(QWidget& row_owner, const WrappingRow& row) {
    new WrappedLinesRoom(row_owner, row);
}

} // namespace tavrilo
