#include "search/hit_spans.h"
#include "search/hit_texts.h"
#include "search_window/match_marks.h"
#include "search_window/results_table.h"
#include "search_window/tavrilo_app.h"
#include "search_window/text_area.h"
#include "search_window/theme/match_highlight.h"
#include "search_window/utf8_qstring.h"

#include <QLabel>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTreeWidget>
#include <QTreeWidgetItem>

using namespace Qt::StringLiterals;

namespace tavrilo {

void TavriloApp::_populate_results() {
    // One batch with painting suspended: a search may list every verse.
    tree->setUpdatesEnabled(false);
    tree->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(current_hits.size()));
    for (std::size_t position = 0; position < current_hits.size(); ++position) {
        rows.append(make_result_row(position, current_hits[position]));
    }
    tree->addTopLevelItems(rows);
    tree->setUpdatesEnabled(true);

    if (current_hits.empty()) {
        _clear_detail(u"Tidak ada hasil."_s);
        return;
    }
    QTreeWidgetItem* first = tree->topLevelItem(0);
    // Selects the row and makes it the row keyboard navigation starts from,
    // without taking the keyboard focus from where it is.
    tree->setCurrentItem(first);
    tree->scrollToItem(first);
    _render_detail(current_hits.front());
}

void TavriloApp::_show_selected(QEvent* /*event*/) {
    if (const std::optional<std::size_t> position = selected_position(tree, current_hits.size())) {
        _render_detail(current_hits[*position]);
    }
}

void TavriloApp::_render_detail(const SearchHit& hit) {
    const AyaRecord& record = *hit.record;
    detail_title->setText(
        u"QS " % to_qstring(record.sura_name) % u" (" % QString::number(record.sura_index) % u"):" %
        QString::number(record.aya_index) % u"  |  Hit Arab: " % QString::number(hit.arabic_count) %
        u"  |  Hit Indonesia: " % QString::number(hit.indonesia_count));

    const QString verse = to_qstring(record.arabic);
    QString arabic = verse;
    // Where the verse begins in the area; the bismillah above it is not
    // searched and never marked.
    int verse_start = 0;
    if (!record.bismillah.empty() && record.aya_index == 1) {
        const QString above = to_qstring(record.bismillah) % u'\n';
        arabic = above % verse;
        verse_start = document_length(above);
    }
    _set_text(arabic_text, arabic, u"rtl"_s);
    const QString translation = to_qstring(record.translation);
    _set_text(translation_text, record.translation.empty()
                                    ? u"[Terjemahan Indonesia tidak tersedia pada ayat ini]"_s
                                    : translation);

    const HitSpans spans = find_hit_spans(record, hits_query);
    const QColor highlight = match_highlight_colour();
    arabic_text->set_highlights(document_ranges(verse, spans.arabic, verse_start), highlight);
    translation_text->set_highlights(document_ranges(translation, spans.translation, 0), highlight);
}

std::vector<TextSpan> TavriloApp::_preview_spans(std::size_t position) const {
    if (position >= current_hits.size() || current_hits[position].indonesia_count == 0) {
        return {};
    }
    const AyaRecord& record = *current_hits[position].record;
    return preview_spans(record.translation, find_translation_spans(record, hits_query));
}

void TavriloApp::_clear_detail(const QString& message) {
    detail_title->setText(u"Detail ayat"_s);
    _set_text(arabic_text, QString());
    _set_text(translation_text, message);
}

void TavriloApp::_set_text(TextArea* widget, const QString& value, const QString& tag) {
    widget->setReadOnly(false);
    widget->set_highlights({}, {});
    QTextCursor cursor(widget->document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // The one paragraph left behind keeps the format of the old text; a
    // tag must not outlive the text it was applied to.
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.insertText(value);
    if (!tag.isEmpty()) {
        widget->apply_tag(tag);
    }
    widget->setReadOnly(true);
}

} // namespace tavrilo
