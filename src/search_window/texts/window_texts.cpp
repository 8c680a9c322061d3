/*
 * Puts together the window's names, counts and its ready and load failure messages, converting the
 * program's UTF-8 texts to QString on the way.
 */
#include "search_window/texts/window_texts.h"

#include "base/app_info.h"
#include "base/number_text.h"
#include "search_window/texts/utf8_qstring.h"

#include <QFileInfo>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace tavrilo {

QString app_name() {
    return to_qstring(APP_NAME);
}

QString versioned_name() {
    return app_name() % u" v" % to_qstring(APP_VERSION);
}

QString grouped_count(std::size_t count) {
    return to_qstring(format_grouped(static_cast<std::int64_t>(count)));
}

QString ready_text(std::size_t verse_count) {
    return u"Siap mencari pada " % grouped_count(verse_count) % u" ayat. Masukkan kata atau frasa.";
}

QString load_failure_text(const QString& path, const QString& description, bool earlier_data_kept) {
    QString text = u"Gagal membaca XML:\n"_s;
    // The whole path must occur in the description for the prefix to be left out. An empty path
    // counts as contained, so it adds no stray colon.
    if (!description.contains(path)) {
        text += QFileInfo(path).fileName() % u": ";
    }
    text += description;
    if (earlier_data_kept) {
        text += u"\nData sebelumnya tetap digunakan.";
    }
    return text;
}

} // namespace tavrilo
