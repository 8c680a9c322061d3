#pragma once

class QWidget;

namespace tavrilo {

// Gives the controls of the window the names and descriptions that screen
// readers announce: a field with a label is named by the label's text, the
// table and the text areas, which have none, by names of their own; the
// controls whose use the name does not make plain get a description.
void describe_for_screen_readers(QWidget& window);

} // namespace tavrilo
