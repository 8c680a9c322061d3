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
inline constexpr QStringView MATCH_WORD_FORMS = u"Semua bentuk kata";
// Why the marks box is off while every form of a word is searched.
inline constexpr QStringView MARKS_IN_WORD_FORMS =
    u"Mode Semua bentuk kata selalu mengabaikan harakat dan tanda Utsmani.";
inline constexpr QStringView PREPARING_WORD_FORMS = u"Menyiapkan bentuk kata…";
inline constexpr QStringView FORMS_FOUND = u"Bentuk yang ditemukan: ";
inline constexpr QStringView SURA_ALL = u"Semua Surah";
inline constexpr QStringView JUZ_ALL = u"Semua Juz";
// Why the juz chooser and the chart's juz view are off for a file.
inline constexpr QStringView NO_JUZ_REASON =
    u"Juz hanya tersedia untuk berkas dengan penomoran standar: surah 1 sampai 114, "
    u"masing-masing sekali dan berurutan dengan jumlah ayat yang lazim.";

// Credits the bundled data, in the footer and in the about box.
inline constexpr QStringView DATA_NOTICE =
    u"Data: teks Uthmani QuranEnc dan terjemahan Indonesia Kementerian Agama RI (CC BY-SA 4.0)";

// The about box's line on the licences, crediting the data as the package's
// copyright file does.
inline constexpr QStringView LICENCE_NOTICE =
    u"Lisensi: program GPL-3.0-or-later; data CC BY-SA 4.0 (teks Uthmani dari QuranEnc, "
    u"terjemahan Indonesia Kementerian Agama RI, dihimpun oleh quran-json).";

// "Tavrilo ID", the title of every message box but the about box.
[[nodiscard]] QString app_name();

// "Tavrilo ID v1.0.0", the window's title.
[[nodiscard]] QString versioned_name();

// 6236 -> "6,236": the counts of the status and statistics lines.
[[nodiscard]] QString grouped_count(std::size_t count);

// "Siap mencari pada 6,236 ayat. Masukkan kata atau frasa."
[[nodiscard]] QString ready_text(std::size_t verse_count);

// The error box of a failed load: the fixed first line, then the file and
// what went wrong, then, when verses were loaded before, that they are still
// in use. ("/data/rusak.xml", "token tidak ditutup (baris 2, kolom 4)", true)
// -> "Gagal membaca XML:\nrusak.xml: token tidak ditutup (baris 2, kolom 4)\n
// Data sebelumnya tetap digunakan." A description that already names the
// path, as the file system's do, is not prefixed again.
[[nodiscard]] QString load_failure_text(const QString& path, const QString& description,
                                        bool earlier_data_kept);

} // namespace tavrilo
