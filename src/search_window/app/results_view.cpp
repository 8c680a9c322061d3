#include "search/hit_spans.h"
#include "search/hit_texts.h"
#include "search/verse_reading.h"
#include "search_window/app/tavrilo_app.h"
#include "search_window/texts/match_marks.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/theme/match_highlight.h"
#include "search_window/widgets/results_model.h"
#include "search_window/widgets/results_table.h"
#include "search_window/widgets/text_area.h"

#include <QLabel>
#include <QList>
#include <QTextCharFormat>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

constexpr double BISMILLAH_SCALE = 0.6;

} // namespace

void TavriloApp::_show_rows_changed() {
    // New rows with a first one come with its selection, which shows it.
    if (_current_hits().empty()) {
        _clear_detail(u"Tidak ada hasil."_s);
    }
    _update_reading_controls();
}

const HitList& TavriloApp::_current_hits() const {
    return tree->results().hits();
}

void TavriloApp::_show_selected(QEvent* /*event*/) {
    if (const std::optional<std::size_t> position = tree->selected_position()) {
        _render_detail(_current_hits()[*position]);
    }
}

void TavriloApp::_render_detail(const SearchHit& hit, bool matched) {
    const AyaRecord& record = *hit.record;
    shown_record = hit.record;
    shown_verses = hits_verses;
    shown_position = record_position(hits_verses, &record);
    if (!shown_position) {
        shown_verses = records;
        shown_position = record_position(records, &record);
    }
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
    arabic_text->show_text(arabic, u"rtl"_s);
    if (verse_start > 0) {
        // The bismillah heads the sura in a smaller size, as a printed
        // mushaf sets it, so that the verse itself starts in view.
        QTextCursor header(arabic_text->document());
        header.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat smaller;
        smaller.setFontPointSize(arabic_text->font().pointSizeF() * BISMILLAH_SCALE);
        header.mergeCharFormat(smaller);
        // Where the area is too low for both, the verse's first line is
        // the one kept in view.
        QTextCursor verse_line(arabic_text->document());
        verse_line.setPosition(verse_start);
        verse_line.movePosition(QTextCursor::EndOfLine);
        arabic_text->setTextCursor(verse_line);
        arabic_text->ensureCursorVisible();
    }
    const QString translation = to_qstring(record.translation);
    translation_text->show_text(record.translation.empty()
                                    ? u"[Terjemahan Indonesia tidak tersedia pada ayat ini]"_s
                                    : translation);

    const HitSpans spans = matched ? find_hit_spans(record, tree->results().query()) : HitSpans{};
    const QColor highlight = match_highlight_colour();
    arabic_text->set_highlights(document_ranges(verse, spans.arabic, verse_start), highlight);
    translation_text->set_highlights(document_ranges(translation, spans.translation, 0), highlight);
    _update_reading_controls();
}

void TavriloApp::_clear_detail(const QString& message) {
    detail_title->setText(u"Detail ayat"_s);
    shown_record.reset();
    shown_position.reset();
    shown_verses.reset();
    arabic_text->show_text(QString());
    translation_text->show_text(message);
    _update_reading_controls();
}

} // namespace tavrilo
