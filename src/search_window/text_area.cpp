/*
 * A read-only, plain-text view whose preferred height is given in lines of text. Named block
 * formats are registered first and then applied to the whole document on request, so a format
 * reaches only the text present at that moment.
 */
#include "search_window/text_area.h"

#include <QFontMetrics>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace tavrilo {

TextArea::TextArea(int visible_lines, const QMargins& padding, QWidget* parent)
    : QTextEdit(parent)
    , visible_lines(visible_lines)
    , padding(padding) {
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    // The padding stays put while the text scrolls, so it lies outside the
    // viewport rather than inside the document.
    document()->setDocumentMargin(0);
    setViewportMargins(padding);
}

void TextArea::define_tag(const QString& name, const QTextBlockFormat& format) {
    tags[name] = format;
}

void TextArea::apply_tag(const QString& name) {
    const auto tag = tags.find(name);
    // An unknown name leaves the text unchanged.
    if (tag == tags.end()) {
        return;
    }
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    // Merging changes only the properties the tag sets and keeps the rest of each paragraph's
    // format.
    cursor.mergeBlockFormat(tag->second);
}

QSize TextArea::sizeHint() const {
    // Follows the current font: 3 lines of 20 pixels with padding of 4 above and below and a frame
    // of 1 give 60 + 8 + 2 = 70.
    const int text_height = visible_lines * QFontMetrics(font()).lineSpacing();
    const int height = text_height + padding.top() + padding.bottom() + 2 * frameWidth();
    return {QTextEdit::sizeHint().width(), height};
}

} // namespace tavrilo
