/*
 * Puts together the window's Indonesian texts and adapts the statistics line for display, so that
 * a query in it neither breaks the line nor reorders the words around it.
 */
#include "search_window/window_texts.h"

#include "verse_data/number_text.h"

#include <cstdint>

namespace tavrilo {

QString versioned_name() {
    return app_name() % u" v" % to_qstring(APP_VERSION);
}

QString grouped_count(std::size_t count) {
    return to_qstring(format_grouped(static_cast<std::int64_t>(count)));
}

QString ready_text(std::size_t verse_count) {
    return u"Siap mencari pada " % grouped_count(verse_count) % u" ayat. Masukkan kata atau frasa.";
}

QString statistics_for_display(const QString& line) {
    static constexpr QStringView OPENING = u"Hasil \"";
    static constexpr QStringView CLOSING = u"\": ";
    // The query may hold quotes itself; the fixed text after it holds none.
    const qsizetype end = line.lastIndexOf(CLOSING);
    // A missing closing gives -1 and fails this test too; an empty query passes, with end just at
    // the opening's length.
    if (!line.startsWith(OPENING) || end < OPENING.size()) {
        return line;
    }
    QString query = line.mid(OPENING.size(), end - OPENING.size());
    bool changed = false;
    for (QChar& c : query) {
        if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x0085) ||
            c == QChar(0x2028) || c == QChar(0x2029)) {
            c = u' ';
            changed = true;
        }
        const QChar::Direction direction = c.direction();
        changed = changed || direction == QChar::DirR || direction == QChar::DirAL ||
                  direction == QChar::DirAN;
    }
    if (!changed) {
        return line;
    }
    // The isolate marks let a right-to-left query run its own way, while the quotes and the counts
    // after it keep their places outside.
    return OPENING % QChar(0x2068) % query % QChar(0x2069) % QStringView(line).mid(end);
}

} // namespace tavrilo
