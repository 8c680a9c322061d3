/*
 * Answers questions about suras, verses and juz from two constant tables, STANDARD_SURAS and
 * JUZ_STARTS. Sura and juz numbers count from 1 while the tables count from 0, so a number is
 * shifted before it indexes. The end of a juz is not stored but derived from the start of the next
 * one.
 */
#include "verse_data/standard_numbering.h"

#include <algorithm>

namespace tavrilo {

namespace {

// The verse before `verse`, which must not be 1:1.
StandardVerse verse_before(StandardVerse verse) {
    if (verse.aya > 1) {
        return {verse.sura, verse.aya - 1};
    }
    // Sura s sits at index s - 1, so the sura before it is at s - 2: before 3:1 comes the last
    // verse of sura 2, at index 1.
    return {verse.sura - 1, STANDARD_SURAS[static_cast<std::size_t>(verse.sura - 2)].verse_count};
}

} // namespace

bool has_standard_numbering(const RecordList& records) {
    auto record = records.begin();
    for (std::int64_t sura = 1; sura <= static_cast<std::int64_t>(STANDARD_SURA_COUNT); ++sura) {
        const std::int64_t verses = STANDARD_SURAS[static_cast<std::size_t>(sura - 1)].verse_count;
        for (std::int64_t aya = 1; aya <= verses; ++aya, ++record) {
            // The end test must come first, since the others dereference the iterator; a list that
            // is too short stops here.
            if (record == records.end() || record->sura_index != sura || record->aya_index != aya) {
                return false;
            }
        }
    }
    return record == records.end();
}

const StandardSura* standard_sura(std::int64_t sura_index) {
    if (sura_index < 1 || sura_index > static_cast<std::int64_t>(STANDARD_SURA_COUNT)) {
        return nullptr;
    }
    return &STANDARD_SURAS[static_cast<std::size_t>(sura_index - 1)];
}

int juz_of(std::int64_t sura, std::int64_t aya) {
    const StandardSura* info = standard_sura(sura);
    if (info == nullptr || aya < 1 || aya > info->verse_count) {
        return 0;
    }
    // The juz is the number of juz starting at or before the verse.
    const auto after =
        std::upper_bound(JUZ_STARTS.begin(), JUZ_STARTS.end(), StandardVerse{sura, aya});
    // upper_bound steps past a start equal to the verse, so 2:142 counts as inside juz 2: two
    // starts are passed, giving 2.
    return static_cast<int>(after - JUZ_STARTS.begin());
}

JuzSpan juz_verses(int juz) {
    if (juz < 1 || juz > static_cast<int>(STANDARD_JUZ_COUNT)) {
        return {{1, 1}, {0, 0}};
    }
    const auto index = static_cast<std::size_t>(juz - 1);
    const StandardVerse last = index + 1 < STANDARD_JUZ_COUNT
                                   ? verse_before(JUZ_STARTS[index + 1])
                                   : StandardVerse{static_cast<std::int64_t>(STANDARD_SURA_COUNT),
                                                   STANDARD_SURAS.back().verse_count};
    return {JUZ_STARTS[index], last};
}

bool juz_meets_sura(int juz, std::int64_t sura_index) {
    const StandardSura* info = standard_sura(sura_index);
    if (info == nullptr) {
        return false;
    }
    // A juz out of range needs no test of its own: its span ends at 0:0, before every verse, so
    // the second comparison fails.
    const JuzSpan span = juz_verses(juz);
    return span.first <= StandardVerse{sura_index, info->verse_count} &&
           StandardVerse{sura_index, 1} <= span.last;
}

std::string_view sura_kind_name(SuraKind kind) {
    return kind == SuraKind::makkiyah ? "Makkiyah" : "Madaniyah";
}

} // namespace tavrilo
