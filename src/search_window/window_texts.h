#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>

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

// "Tavrilo ID", the title of every message box but the about box.
[[nodiscard]] QString app_name();

// "Tavrilo ID v1.0.0", the window's title.
[[nodiscard]] QString versioned_name();

// 6236 -> "6,236": the counts of the status and statistics lines.
[[nodiscard]] QString grouped_count(std::size_t count);

// "Siap mencari pada 6,236 ayat. Masukkan kata atau frasa."
[[nodiscard]] QString ready_text(std::size_t verse_count);

} // namespace tavrilo
