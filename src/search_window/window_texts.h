#pragma once

#include "verse_data/app_info.h"

#include <QString>
#include <QStringView>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavrilo {

// The choice texts that the choosers offer and the commands compare with.
inline constexpr QStringView FIELD_ALL = u"Semua";
inline constexpr QStringView FIELD_ARABIC = u"Arab";
inline constexpr QStringView FIELD_INDONESIAN = u"Indonesia";
inline constexpr QStringView MATCH_WHOLE_WORDS = u"Kata/Frasa utuh";
inline constexpr QStringView MATCH_CONTAINS = u"Mengandung teks";
inline constexpr QStringView SURA_ALL = u"Semua Surah";

// Credits the bundled data, in the footer and in the about box.
inline constexpr QStringView DATA_NOTICE =
    u"Data: teks Uthmani dan terjemahan Indonesia Kementerian Agama RI (CC BY-SA 4.0)";

[[nodiscard]] inline QString to_qstring(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

[[nodiscard]] inline std::string to_utf8(const QString& text) {
    return text.toStdString();
}

// "Tavrilo ID", the title of every message box but the about box.
[[nodiscard]] inline QString app_name() {
    return to_qstring(APP_NAME);
}

// "Tavrilo ID v1.0.0", the window's title.
[[nodiscard]] QString versioned_name();

// 6236 -> "6,236": the counts of the status and statistics lines.
[[nodiscard]] QString grouped_count(std::size_t count);

// "Siap mencari pada 6,236 ayat. Masukkan kata atau frasa."
[[nodiscard]] QString ready_text(std::size_t verse_count);

// The statistics line as its label shows it. The query between the quotes
// of "Hasil \"{query}\": ..." is set apart as a bidirectional isolate
// (U+2068 ... U+2069), with its line breaks shown as spaces: otherwise an
// Arabic query pulls the quote and the count after it into its own
// right-to-left run and the line reads "Hasil "48 :"<query> ayat cocok".
// A query without right-to-left letters or line breaks, and any other text,
// is shown as it is; the state always keeps the exact text.
[[nodiscard]] QString statistics_for_display(const QString& line);

} // namespace tavrilo
