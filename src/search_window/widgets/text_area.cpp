#include "search_window/widgets/text_area.h"

#include <QEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace tavrilo {

TextArea::TextArea(int visible_lines, const QMargins& padding, QWidget* parent)
    : QTextEdit(parent)
    , visible_lines(visible_lines)
    , padding(padding) {
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Lines break between words; a single word wider than the area breaks
    // inside it rather than pushing the text out sideways.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The padding stays put while the text scrolls, so it lies outside the
    // viewport rather than inside the document.
    document()->setDocumentMargin(0);
    setViewportMargins(padding);
}

void TextArea::show_text(const QString& value, const QString& tag) {
    setReadOnly(false);
    set_highlights({}, {});
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // The one paragraph left behind keeps the format of the old text; a
    // tag must not outlive the text it was applied to.
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.insertText(value);
    if (!tag.isEmpty()) {
        apply_tag(tag);
    }
    setReadOnly(true);
}

void TextArea::define_tag(const QString& name, const QTextBlockFormat& format) {
    tags[name] = format;
}

void TextArea::apply_tag(const QString& name) {
    const auto tag = tags.find(name);
    if (tag == tags.end()) {
        return;
    }
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(tag->second);
}

void TextArea::changeEvent(QEvent* event) {
    // Qt's read-only state lets only the mouse select; every write of the
    // text passes through the writable state and back.
    if (event->type() == QEvent::ReadOnlyChange && isReadOnly()) {
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    QTextEdit::changeEvent(event);
}

int TextArea::line_height() const {
    if (measured_line_height >= 0 && measured_font == font()) {
        return measured_line_height;
    }
    // An empty document holds one line of the font alone, without the
    // taller lines that a fallback font for some character could bring.
    QTextDocument probe;
    probe.setDefaultFont(font());
    probe.setDocumentMargin(0);
    measured_font = font();
    measured_line_height = static_cast<int>(std::ceil(probe.size().height()));
    return measured_line_height;
}

void TextArea::set_highlights(const std::vector<MarkRange>& ranges, const QColor& background) {
    // Extra selections lie over the document rather than in it, and Qt
    // paints the user's own selection above them.
    QList<QTextEdit::ExtraSelection> selections;
    selections.reserve(static_cast<qsizetype>(ranges.size()));
    for (const MarkRange& range : ranges) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(document());
        selection.cursor.setPosition(range.start);
        selection.cursor.setPosition(range.end, QTextCursor::KeepAnchor);
        selection.format.setBackground(background);
        selections.append(selection);
    }
    setExtraSelections(selections);
}

int TextArea::height_for_lines(int lines) const {
    return lines * line_height() + padding.top() + padding.bottom() + 2 * frameWidth();
}

int TextArea::whole_lines_height(int height) const {
    const int chrome = height_for_lines(0);
    const int lines = std::max((height - chrome) / line_height(), 1);
    return height_for_lines(lines);
}

QSize TextArea::sizeHint() const {
    return {QTextEdit::sizeHint().width(), height_for_lines(visible_lines)};
}

QSize TextArea::minimumSizeHint() const {
    return {QTextEdit::minimumSizeHint().width(), height_for_lines(1)};
}

} // namespace tavrilo
