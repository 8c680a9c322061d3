/*
 * Fills the list once and fixes the size policy, so that a layout holds the box to its size hint,
 * whose width comes from the font and a character count.
 */
#include "search_window/widgets/chooser.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace tavrilo {

Chooser::Chooser(int width_chars, const QList<Choice>& choices, QWidget* parent)
    : QComboBox(parent)
    , width_chars(width_chars) {
    setEditable(false);
    for (const Choice& choice : choices) {
        addItem(choice.text, choice.data);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Chooser::sizeHint() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QFontMetrics metrics(font());
    const QSize text(width_chars * metrics.averageCharWidth(), metrics.height());
    // The style adds its frame and arrow to the bare text width; the height is left to the base
    // class.
    const QSize outer = style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
    return {outer.width(), QComboBox::sizeHint().height()};
}

QSize Chooser::minimumSizeHint() const {
    return sizeHint();
}

} // namespace tavrilo
