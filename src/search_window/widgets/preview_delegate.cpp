/*
 * Draws the translation cells in two steps: the style paints the empty cell, then the text goes on
 * top with its matches in bold. For the text, paint() asks shown() for an excerpt fitted to the
 * exact pixel width left for it, and lays that out as one line. shown() keeps one excerpt per row
 * number, and the model's signals drop them all when rows may show other hits. bold_ranges()
 * stands apart from this path: it uses the model's preview of fixed length, whatever the cell's
 * width.
 */
#include "search_window/widgets/preview_delegate.h"

#include "search/preview_excerpt.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/widgets/results_model.h"
#include "search_window/widgets/results_table.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

// One line of `text` in `font`, with the ranges in bold.
class MarkedLine final {
public:
    // The formats are set before the layout begins because bold letters change the widths that the
    // line is aligned by.
    MarkedLine(const QString& text, const QFont& font, const QTextOption& option,
               const std::vector<MarkRange>& bold, int width)
        : layout(text, font) {
        QTextCharFormat strong;
        strong.setFontWeight(QFont::Bold);
        QList<QTextLayout::FormatRange> formats;
        for (const MarkRange& range : bold) {
            // Ranges are cut to the text: 8 to 14 in a text of 10 units becomes start 8, length 2,
            // and one starting at 10 is dropped.
            const int end = std::min(range.end, static_cast<int>(text.size()));
            if (range.start < end) {
                formats.append({range.start, end - range.start, strong});
            }
        }
        layout.setTextOption(option);
        layout.setFormats(formats);
        layout.beginLayout();
        line = layout.createLine();
        line.setLineWidth(width);
        layout.endLayout();
    }

    [[nodiscard]] qreal width() const { return line.naturalTextWidth(); }
    [[nodiscard]] qreal height() const { return line.height(); }
    void draw(QPainter* painter, QPointF at) const { layout.draw(painter, at); }

private:
    QTextLayout layout;
    // Refers to data inside layout, so it is usable only as long as that member lives.
    QTextLine line;
};

} // namespace

PreviewDelegate::PreviewDelegate(ResultsTable* table)
    : QStyledItemDelegate(table)
    , model(&table->results()) {
    // The excerpts are keyed by row number, not by hit, so a sort makes them stale just as a
    // refill does, even though the number of rows stays the same.
    const auto forget = [this] {
        by_row.clear();
    };
    connect(model, &QAbstractItemModel::modelReset, this, forget);
    connect(model, &QAbstractItemModel::rowsInserted, this, forget);
    connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(model, &QAbstractItemModel::layoutChanged, this, forget);
}

std::vector<MarkRange> PreviewDelegate::bold_ranges(const QModelIndex& index) const {
    const PreviewExcerpt preview = model->preview(index.row());
    return utf16_ranges(to_qstring(preview.text), preview.spans);
}

// The reference points into by_row. It survives the adding of other rows, but not a call for the
// same row with another width or font, nor a change of the model's rows.
const FittedPreview& PreviewDelegate::shown(const QModelIndex& index, const QFont& font,
                                            int width) const {
    const int row = index.row();
    const auto known = by_row.find(row);
    if (known != by_row.end() && known->second.width == width && known->second.font == font) {
        return known->second.preview;
    }
    const SearchHit& hit = model->hit_at(row);
    Shown made{width, font,
               fit_preview(hit.record->translation, model->translation_spans(row), font, width)};
    // Replaces the row's entry if there is one, so a row keeps only the excerpt for its latest
    // width and font.
    return by_row.insert_or_assign(row, std::move(made)).first->second.preview;
}

void PreviewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The cell as the style draws it, without its text: background,
    // selection and focus.
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    // The text where the style puts it, in the colour it gives the row.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // The margin is the one Qt's common style leaves beside item text. With a margin of 3, a text
    // rectangle 200 pixels wide leaves 194 for the excerpt.
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget)
                           .adjusted(margin, 0, -margin, 0);
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const QPalette::ColorRole role =
        (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    // Only the horizontal part is kept, turned around for right-to-left cells; the vertical
    // centring is done by hand when the line is drawn.
    QTextOption line_option(QStyle::visualAlignment(cell.direction, cell.displayAlignment) &
                            Qt::AlignHorizontal_Mask);
    line_option.setTextDirection(cell.direction);
    line_option.setWrapMode(QTextOption::NoWrap);

    const FittedPreview& fitted = shown(index, cell.font, area.width());
    const MarkedLine line(fitted.text, cell.font, line_option, fitted.bold, area.width());
    painter->save();
    // A line that does not wrap can still be wider than the area, and the clip keeps it out of the
    // next cell.
    painter->setClipRect(area);
    painter->setPen(cell.palette.color(group, role));
    line.draw(painter, QPointF(area.left(), area.top() + (area.height() - line.height()) / 2));
    painter->restore();
}

void mark_preview_matches(ResultsTable* table) {
    // The view does not take ownership of a delegate; the table deletes this one as its QObject
    // parent.
    table->setItemDelegateForColumn(column_of("translation"), new PreviewDelegate(table));
}

} // namespace tavrilo
