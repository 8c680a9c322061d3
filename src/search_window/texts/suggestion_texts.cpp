/*
 * Builds the Indonesian wording of suggestions, notes and verse references from search results.
 * Names and spellings from the core go through to_qstring first, and a spelling that may be Arabic
 * is then wrapped in isolate marks for display. suggestion_link chooses one of three wordings by
 * the suggestion's kind and leans on juz_name and verses_name for two of them. Nothing here keeps
 * state between calls.
 */
#include "search_window/texts/suggestion_texts.h"

#include "search_window/texts/utf8_qstring.h"
#include "verse_data/standard_numbering.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

bool has_right_to_left(const QString& text) {
    for (const QChar c : text) {
        const QChar::Direction direction = c.direction();
        if (direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN) {
            return true;
        }
    }
    return false;
}

// Right-to-left text set apart, so that it does not pull its neighbours
// into its run.
QString isolated(const QString& text) {
    // U+2068 lets the text take its direction from its own first strong letter, and U+2069 ends
    // that stretch; without the second mark the isolate would run on to the end of the paragraph.
    // Other text gains no invisible characters.
    return has_right_to_left(text) ? QChar(0x2068) % text % QChar(0x2069) : text;
}

} // namespace

QString verses_name(const RecordList& records, const std::vector<VerseSpan>& spans) {
    QStringList names;
    for (const VerseSpan& span : spans) {
        QString name = verse_name(records[span.first]);
        // Both ends index the records and the last is included, so a span of one verse has them
        // equal and gets no dash.
        if (span.last != span.first) {
            name += u'-' + QString::number(records[span.last].aya_index);
        }
        names.append(name);
    }
    return names.join(u", "_s);
}

QString past_end_note(const SuraEnd& end) {
    return u"Surah "_s % to_qstring(end.sura_name) % u" hanya memiliki " %
           QString::number(end.last_aya) % u" ayat.";
}

QString shown_instead_note(const QString& typed, const QString& shown) {
    return u"Tidak ada hasil untuk \""_s % isolated(typed) % u"\"; ditampilkan hasil untuk \"" %
           isolated(shown) % u'"';
}

QString verse_name(const AyaRecord& record) {
    return u"QS " % to_qstring(record.sura_name) % u" (" % QString::number(record.sura_index) %
           u"):" % QString::number(record.aya_index);
}

QString juz_name(int juz) {
    return u"Juz " % QString::number(juz);
}

SuggestionLink suggestion_link(const SuggestionIndex& index, const Suggestion& suggestion) {
    if (suggestion.kind == Suggestion::Kind::juz) {
        const JuzSpan span = juz_verses(suggestion.juz);
        const QString name = juz_name(suggestion.juz);
        // For juz 30, from 78:1 to 114:6, this gives "Juz 30 (78:1–114:6)".
        return {name % u" (" % QString::number(span.first.sura) % u':' %
                    QString::number(span.first.aya) % u"\u2013" % QString::number(span.last.sura) %
                    u':' % QString::number(span.last.aya) % u')',
                u"Tampilkan " % name};
    }
    if (suggestion.kind == Suggestion::Kind::verse) {
        const QString name = verses_name(*index.records(), suggestion.verses);
        return {name, u"Tampilkan ayat " % name};
    }
    const QString text = to_qstring(suggestion.text);
    const QString verses = QString::number(suggestion.count.verses) % u" ayat";
    // Only the visible text carries the isolate marks; the second string keeps the bare spelling.
    const QString shown = isolated(text);
    return {shown % u" (" % verses % u')', u"Cari " % text % u", " % verses};
}

// The visible count stands without its unit and the second string spells it out: "ampunan" with 74
// verses gives "ampunan (74)" and "Cari ampunan, 74 ayat".
SuggestionLink found_form_link(const FoundForm& form, std::size_t verses) {
    const QString text = to_qstring(form.spelling);
    const QString shown = has_right_to_left(text) ? QChar(0x2068) % text % QChar(0x2069) : text;
    return {shown % u" (" % QString::number(verses) % u')',
            u"Cari " % text % u", " % QString::number(verses) % u" ayat"};
}

QString more_forms_text(int more) {
    return more > 0 ? u"+" % QString::number(more) % u" bentuk lain" : QString();
}

SuggestionLink word_forms_offer_link(std::size_t verses) {
    const QString count = QString::number(verses) % u" ayat";
    return {u"Semua bentuk kata: " % count, u"Cari semua bentuk kata, " % count};
}

} // namespace tavrilo
