#include "text_matching/arabic_standard_spelling.h"

#include "base/utf8_reading.h"
#include "text_matching/arabic_spelling_rules.h"
#include "text_matching/code_points.h"

#include <algorithm>
#include <cstdint>
#include <unicode/uchar.h>
#include <vector>

namespace tavrilo {

namespace {

namespace rules = spelling_rules;
using rules::Vowel;

bool is_mark(char32_t c) {
    // The Arabic letters, the bulk of the text, and the vowel marks on
    // them, all without asking ICU.
    if (c >= 0x0621 && c <= 0x064A) {
        return false;
    }
    if ((c >= 0x064B && c <= 0x065F) || c == 0x0670) {
        return true;
    }
    return u_charType(static_cast<UChar32>(c)) == U_NON_SPACING_MARK;
}

bool is_alphanumeric(char32_t c) {
    // The Arabic letters, and those of the Mushaf and of other languages
    // from alef wasla on (U+0671 to U+06D3, all of category Lo).
    if ((c >= 0x0621 && c <= 0x064A) || (c >= 0x0671 && c <= 0x06D3)) {
        return true;
    }
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

// The marks the spelling rules ask about, a bit each.
enum MarkBit : std::uint8_t {
    HAMZA_ABOVE_BIT = 1,
    DAGGER_ALEF_BIT = 2,
    SMALL_HIGH_YEH_BIT = 4,
    SHADDA_BIT = 8,
};

std::uint8_t mark_bit(char32_t mark) {
    switch (mark) {
    case rules::HAMZA_ABOVE:
        return HAMZA_ABOVE_BIT;
    case rules::DAGGER_ALEF:
        return DAGGER_ALEF_BIT;
    case rules::SMALL_HIGH_YEH:
        return SMALL_HIGH_YEH_BIT;
    case rules::SHADDA:
        return SHADDA_BIT;
    default:
        return 0;
    }
}

Vowel vowel_of(char32_t mark) {
    for (const rules::VowelMark& entry : rules::VOWEL_MARKS) {
        if (entry.mark == mark) {
            return entry.vowel;
        }
    }
    return Vowel::none;
}

// A letter with what the rules read of the marks written on it, read once.
struct Cluster {
    char32_t base = 0;
    Vowel vowel = Vowel::none; // the first short vowel among its marks
    std::uint8_t marks = 0;    // MarkBit

    [[nodiscard]] bool has(MarkBit mark) const { return (marks & mark) != 0; }
};

void clusters_of(std::u32string_view word, std::vector<Cluster>& clusters) {
    clusters.clear();
    clusters.reserve(word.size()); // at most one a code point: one allocation
    std::size_t i = 0;
    while (i < word.size()) {
        Cluster cluster{word[i++]};
        const bool loose_marks = is_mark(cluster.base); // marks with no letter under them
        while (i < word.size() && is_mark(word[i])) {
            if (cluster.vowel == Vowel::none) {
                cluster.vowel = vowel_of(word[i]);
            }
            cluster.marks |= mark_bit(word[i]);
            ++i;
        }
        if (!loose_marks) {
            clusters.push_back(cluster);
        }
    }
}

// The letter of the normal form for `c`, or 0 where the form has none.
char32_t standard_letter(char32_t c) {
    // Most letters stay as they are: from alef on, all but the two folded below.
    if (c >= 0x0627 && c <= 0x064A && c != rules::TATWEEL && c != rules::ALEF_MAKSURA) {
        return c;
    }
    for (const rules::LetterFold& fold : rules::STANDARD_LETTERS) {
        if (fold.from == c) {
            return fold.to;
        }
    }
    return is_alphanumeric(c) ? c : 0;
}

// Standard spelling seats a hamza by the strongest vowel around it: kasra
// (or a yeh before it) over damma over fatha.
char32_t hamza_seat(Vowel own, Vowel before, char32_t letter_before) {
    if (own == Vowel::i || before == Vowel::i || letter_before == rules::YEH) {
        return rules::YEH;
    }
    if (own == Vowel::u || before == Vowel::u) {
        return rules::WAW;
    }
    return rules::ALEF;
}

bool is_long_vowel_seat(char32_t c) {
    return c == rules::WAW || c == rules::YEH || c == rules::ALEF_MAKSURA;
}

} // namespace

std::u32string standard_arabic_spelling(std::u32string_view word) {
    std::u32string out;
    standard_arabic_spelling_into(word, out);
    return out;
}

void standard_arabic_spelling_into(std::u32string_view word, std::u32string& out) {
    // The index spells every word of the Mushaf: one buffer of clusters
    // for all of them.
    thread_local std::vector<Cluster> clusters;
    clusters_of(word, clusters);
    out.clear();
    out.reserve(word.size());
    auto put = [&out](char32_t c) {
        if (c != 0) {
            out.push_back(c);
        }
    };
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        const Cluster& cluster = clusters[i];
        const bool first = i == 0;
        const bool last = i + 1 == clusters.size();
        const Vowel before = first ? Vowel::none : clusters[i - 1].vowel;
        if (cluster.base == rules::TATWEEL) {
            // The Mushaf hangs a hamza, a dagger alef or a small yeh on a
            // tatweel where standard spelling writes a letter.
            if (cluster.has(HAMZA_ABOVE_BIT)) {
                put(hamza_seat(cluster.vowel, before, out.empty() ? 0 : out.back()));
            }
            if (cluster.has(DAGGER_ALEF_BIT)) {
                put(rules::ALEF);
            }
            if (cluster.has(SMALL_HIGH_YEH_BIT)) {
                put(rules::YEH);
            }
            continue;
        }
        if (cluster.base == rules::HAMZA) {
            const char32_t next = last ? 0 : clusters[i + 1].base;
            if (next == rules::ALEF || next == rules::ALEF_WASLA) {
                continue; // hamza and alef: the madda alef, an alef in the normal form
            }
            if (first) {
                put(rules::ALEF);
            } else if (last) {
                put(rules::HAMZA);
            } else if (cluster.vowel == Vowel::i) {
                put(rules::YEH);
            } else if (cluster.vowel == Vowel::u) {
                put(rules::WAW);
            } else {
                put(rules::HAMZA);
            }
            continue;
        }
        if (cluster.has(DAGGER_ALEF_BIT) && is_long_vowel_seat(cluster.base) &&
            cluster.vowel == Vowel::none && !cluster.has(SHADDA_BIT)) {
            // A waw or yeh with no vowel of its own only carries the long a:
            // ٱلصَّلَوٰةَ is الصلاة. At the end of a word standard spelling
            // keeps the alef maksura: عَلَىٰ is على.
            put(last && cluster.base == rules::ALEF_MAKSURA ? rules::YEH : rules::ALEF);
            continue;
        }
        put(standard_letter(cluster.base));
        if (cluster.has(DAGGER_ALEF_BIT)) {
            put(rules::ALEF);
        }
        if (cluster.has(SMALL_HIGH_YEH_BIT)) {
            put(rules::YEH);
        }
    }
}

namespace {

// Whether the UTF-8 of a word holds a pause sign (U+06D6 to U+06DB, the
// bytes DB 96 to DB 9B).
bool has_pause_sign(std::string_view word) {
    for (std::size_t i = 0; i + 1 < word.size(); ++i) {
        const auto lead = static_cast<unsigned char>(word[i]);
        const auto trail = static_cast<unsigned char>(word[i + 1]);
        if (lead == 0xDB && trail >= 0x96 && trail <= 0x9B) {
            return true;
        }
    }
    return false;
}

// The last code point of `word` when its last character is ASCII or a
// well-formed two-byte one (a byte C2 to DF starts a character however the
// bytes before it read); 0 when only a full reading can tell.
char32_t plain_last_code_point(std::string_view word) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(word.data());
    const std::size_t size = word.size();
    if (bytes[size - 1] < 0x80) {
        return bytes[size - 1];
    }
    if (size >= 2 && bytes[size - 2] >= 0xC2 && bytes[size - 2] <= 0xDF &&
        (bytes[size - 1] & 0xC0) == 0x80) {
        return static_cast<char32_t>(((bytes[size - 2] & 0x1Fu) << 6) | (bytes[size - 1] & 0x3Fu));
    }
    return 0;
}

} // namespace

std::string arabic_surface(std::string_view raw_word) {
    std::string buffer;
    return std::string(arabic_surface(raw_word, buffer));
}

std::string_view arabic_surface(std::string_view raw_word, std::string& buffer) {
    if (raw_word.empty()) {
        return raw_word;
    }
    // The usual word has nothing to leave out: no pause sign, a letter
    // first and a letter or mark last.
    const bool pause = has_pause_sign(raw_word);
    auto usual = [pause](char32_t first, char32_t last) {
        return !pause && is_alphanumeric(first) && (is_alphanumeric(last) || is_mark(last));
    };
    // Mostly its first and last characters tell without reading the rest.
    std::size_t pos = 0;
    const char32_t first = detail::next_code_point(raw_word, pos);
    if (const char32_t last = plain_last_code_point(raw_word); last != 0 && usual(first, last)) {
        return raw_word;
    }
    std::u32string word = to_code_points(raw_word);
    if (usual(word.front(), word.back())) {
        return raw_word;
    }
    std::erase_if(word, [](char32_t c) {
        return std::find(rules::PAUSE_SIGNS.begin(), rules::PAUSE_SIGNS.end(), c) !=
               rules::PAUSE_SIGNS.end();
    });
    std::size_t begin = 0;
    while (begin < word.size() && !is_alphanumeric(word[begin])) {
        ++begin;
    }
    std::size_t end = word.size();
    while (end > begin && !is_alphanumeric(word[end - 1]) && !is_mark(word[end - 1])) {
        --end;
    }
    buffer = code_points_to_utf8(std::u32string_view(word).substr(begin, end - begin));
    return buffer;
}

} // namespace tavrilo
