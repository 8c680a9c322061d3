/*
 * Builds the document in one pass over the verse numbers, opening a sura at each multiple of
 * VERSES_PER_SURA after closing the one before.
 */
#include "large_data_file.h"

namespace tavrilo::testing {

std::string large_data_file(std::size_t verses) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quran>\n";
    // An estimate that spares reallocations; a longer text still grows as needed.
    xml.reserve(verses * 200);
    for (std::size_t i = 0; i < verses; ++i) {
        const std::size_t aya = i % VERSES_PER_SURA;
        if (aya == 0) {
            if (i != 0) {
                xml += "  </sura>\n";
            }
            xml += "  <sura index=\"" + std::to_string(i / VERSES_PER_SURA + 1) +
                   "\" name=\"Surah Uji\">\n";
        }
        const bool mercy = i % MERCY_EVERY == 0;
        xml += "    <aya index=\"" + std::to_string(aya + 1) + "\" text=\"";
        xml += mercy ? "بِسۡمِ ٱللَّهِ رَحۡمَةٗ" : "قُلۡ أَعُوذُ بِرَبِّ ٱلنَّاسِ";
        xml += "\" translation_id=\"Ayat " + std::to_string(i + 1) + " tentang ";
        xml += mercy ? "rahmat Tuhan" : "manusia";
        xml += "\"/>\n";
    }
    // The loop leaves its last sura open. With 2,001 verses it closes sura 1 and this closes sura
    // 2; with none there is nothing to close.
    if (verses != 0) {
        xml += "  </sura>\n";
    }
    return xml + "</quran>\n";
}

} // namespace tavrilo::testing
