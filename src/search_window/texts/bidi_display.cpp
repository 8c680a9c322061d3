/*
 * Finds the query inside a statistics line by the fixed text around it and rebuilds the line only
 * if the query needs it, so that other lines come back unchanged.
 */
#include "search_window/texts/bidi_display.h"

#include <QStringView>

namespace tavrilo {

QString statistics_for_display(const QString& line) {
    static constexpr QStringView OPENING = u"Hasil \"";
    static constexpr QStringView CLOSING = u"\": ";
    // The query may hold quotes itself; the fixed text after it holds none.
    const qsizetype end = line.lastIndexOf(CLOSING);
    // Also covers a missing closing text, where end is -1, and one that overlaps the opening
    // quote, where the length below would be negative.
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
    // The rest of the line, from the closing quote on, stays outside the isolate.
    return OPENING % QChar(0x2068) % query % QChar(0x2069) % QStringView(line).mid(end);
}

} // namespace tavrilo
