#pragma once

class QWidget;

namespace tavrilo {

class WrappingRow;

// Lets the minimum height of `row`'s window grow by what the row takes
// beyond its first line at its present width, and shrink back when it
// unwraps. The window's own minimum holds for the row on one line; without
// this, the lines it wraps onto at a narrow window would come out of the
// panes below it, pushing them under their own minimums and cutting what
// they show.
void keep_room_for_wrapped_lines(QWidget& row_owner, const WrappingRow& row);

} // namespace tavrilo
