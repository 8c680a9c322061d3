#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavrilo {

inline constexpr std::size_t STANDARD_SURA_COUNT = 114;
inline constexpr std::size_t STANDARD_JUZ_COUNT = 30;

enum class SuraKind { makkiyah, madaniyah };

// One sura of the standard Hafs numbering.
struct StandardSura {
    std::int64_t verse_count = 0;
    SuraKind kind = SuraKind::makkiyah;
    int revelation_order = 0;
};

// A verse by its numbers, ordered as the Mushaf orders verses.
struct StandardVerse {
    std::int64_t sura = 0;
    std::int64_t aya = 0;

    friend constexpr auto operator<=>(const StandardVerse&, const StandardVerse&) = default;
};

// The generated table (standard_numbering_table.cpp).
extern const std::array<StandardSura, STANDARD_SURA_COUNT> STANDARD_SURAS;
extern const std::array<StandardVerse, STANDARD_JUZ_COUNT> JUZ_STARTS;

} // namespace tavrilo
