#pragma once

#include "search_window/texts/match_marks.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>
#include <QTextBlockFormat>
#include <QTextEdit>
#include <map>
#include <vector>

namespace tavrilo {

// A read-only, word-wrapping text area whose natural height is a number of
// lines of its own font, with fixed padding around the text and named tags
// that give paragraphs a format. Read-only, it still lets the keyboard move
// a caret and select text, so that its text can be read and copied without
// a mouse.
class TextArea final : public QTextEdit {
    Q_OBJECT

public:
    TextArea(int visible_lines, const QMargins& padding, QWidget* parent);

    // Shows `value` alone, without highlights, in the format of `tag` if one
    // is given; the area stays read-only.
    void show_text(const QString& value, const QString& tag = {});

    void define_tag(const QString& name, const QTextBlockFormat& format);
    // Gives every paragraph the format of the tag; an unknown name does nothing.
    void apply_tag(const QString& name);

    // Paints `background` under each range of the document, over any that
    // came before; the text itself, and so what a copy takes, is unchanged.
    void set_highlights(const std::vector<MarkRange>& ranges, const QColor& background);

    // Follows the font, so a font set later by a style sheet is taken up.
    [[nodiscard]] QSize sizeHint() const override;
    // One whole line: a squeezed area still shows a line that can be read.
    [[nodiscard]] QSize minimumSizeHint() const override;

    // The height of one line of text as the area lays it out, in whole
    // pixels: Amiri Quran at 20 pt takes 67 where QFontMetrics rounds to 66.
    [[nodiscard]] int line_height() const;
    // The greatest height up to `height` at which the area shows only whole
    // lines; never less than one line.
    [[nodiscard]] int whole_lines_height(int height) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] int height_for_lines(int lines) const;

    int visible_lines;
    QMargins padding;
    std::map<QString, QTextBlockFormat> tags;
    // line_height is asked for by every size hint and layout pass; it is
    // measured again only in another font.
    mutable QFont measured_font;
    mutable int measured_line_height = -1;
};

} // namespace tavrilo
