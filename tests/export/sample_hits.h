#pragma once

#include "search/search_hit.h"
#include "verse_data/aya_record.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace tavrilo::testing {

// The hits whose CSV bytes are tests/data/export/hits.csv: every case that
// quoting and number writing have to get right, once.
inline HitList sample_hits() {
    auto records = std::make_shared<const RecordList>(RecordList{
        // Verse 1 with a bismillah: the bismillah is not written.
        {2, "Al-Baqarah", 1, "الٓمٓ", "Alif Lam Mim.", "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ"},
        // A comma in the name, double quotes in both texts.
        {2, "Sapi Betina, Al-Baqarah", 2, "ذَٰلِكَ \"ٱلۡكِتَٰبُ\"",
         "Kitab (Al-Qur'an) ini \"tidak ada keraguan\" padanya", ""},
        // A leading space (not quoted), a CR LF pair and a lone LF (quoted, kept).
        {0, " Yasin", 0, "يسٓ\r\nوَٱلۡقُرۡءَانِ", "baris satu\nbaris dua", ""},
        // Negative indices, an empty name; U+2028, a tab, U+0085 and other
        // separators are not quoted.
        {-7, "", -1, "a\u2028b", "kolom\tdengan tab; titik koma 'kutip'\u0085akhir", ""},
        // A lone CR, and an empty translation ending the record.
        {114, "An-Nas", 6, "مِنَ ٱلۡجِنَّةِ\rوَٱلنَّاسِ", "", ""},
    });
    const std::size_t counts[][2] = {{1, 2}, {0, 1}, {3, 0}, {12, 1234}, {1, 0}};
    HitList hits;
    for (std::size_t i = 0; i < records->size(); ++i) {
        hits.push_back({share_record(records, i), counts[i][0], counts[i][1]});
    }
    return hits;
}

inline std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path export_data(const char* name) {
    return std::filesystem::path(TAVRILO_TEST_DATA_DIR) / "export" / name;
}

} // namespace tavrilo::testing
