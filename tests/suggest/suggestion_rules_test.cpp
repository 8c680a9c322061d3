// The rules under the suggestions: the capped edit distance, the standard
// spelling of Mushaf words, the loose keys and the sura name keys.
#include "suggest/reference/sura_names.h"
#include "suggest/spelling/arabic_spelling.h"
#include "suggest/spelling/edit_distance.h"
#include "suggest/spelling/latin_spelling.h"
#include "text_matching/code_points.h"
#include "text_matching/normal_forms.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace tavrilo {
namespace {

std::u32string u32(std::string_view utf8) {
    return to_code_points(utf8);
}

// The plain full table, to check the banded one against.
std::size_t reference_distance(std::u32string_view a, std::u32string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

TEST(EditDistance, CountsEditsUpToItsCap) {
    struct Case {
        std::string_view a, b;
        std::size_t cap, distance;
    };
    const Case cases[] = {
        {"rahmad", "rahmat", 2, 1},  {"ab", "ba", 2, 1},         {"salat", "salat", 0, 0},
        {"salat", "salah", 0, 1},    {"kitab", "x", 2, 3},       {"", "abc", 3, 3},
        {"abcd", "acbd", 1, 1},      {"sholat", "salat", 1, 2},  {"sholat", "salat", 2, 2},
        {"fir aun", "firaun", 1, 1}, {"الصلاة", "الصلوة", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
        EXPECT_EQ(capped_edit_distance(u32(c.a), u32(c.b), c.cap), c.distance);
    }
    // Beyond the length limit only equality is seen.
    const std::u32string long_word(EDIT_DISTANCE_MAX_LENGTH + 1, U'a');
    EXPECT_EQ(capped_edit_distance(long_word, long_word, 2), 0U);
    EXPECT_EQ(capped_edit_distance(long_word, long_word + U'b', 2), 3U);
}

TEST(EditDistance, AgreesWithTheFullTableOnRandomWords) {
    std::mt19937 random(14);
    std::uniform_int_distribution<int> length(0, 9);
    std::uniform_int_distribution<int> letter(0, 3);
    for (int round = 0; round < 20000; ++round) {
        std::u32string a;
        std::u32string b;
        for (int i = length(random); i > 0; --i) {
            a.push_back(U'a' + static_cast<char32_t>(letter(random)));
        }
        for (int i = length(random); i > 0; --i) {
            b.push_back(U'a' + static_cast<char32_t>(letter(random)));
        }
        const std::size_t full = reference_distance(a, b);
        for (std::size_t cap = 0; cap <= 4; ++cap) {
            ASSERT_EQ(capped_edit_distance(a, b, cap), std::min(full, cap + 1))
                << code_points_to_utf8(a) << " / " << code_points_to_utf8(b) << " cap " << cap;
        }
    }
}

TEST(ArabicSpelling, MushafWordsInStandardSpelling) {
    struct Case {
        std::string_view mushaf, standard;
    };
    const Case cases[] = {
        {"ٱلصَّلَوٰةَ", "الصلاة"},   // waw carrying the long a
        {"ٱلسَّمَٰوَٰتِ", "السماوات"}, // a waw with its own fatha stays a waw
        {"ٱلۡكِتَٰبِ", "الكتاب"},    // dagger alef
        {"إِبۡرَٰهِـۧمَ", "ابراهيم"},  // small high yeh on a tatweel
        {"شَيۡـًٔا", "شييا"},       // hamza on a tatweel after yeh: typed شيئا
        {"يَسۡـَٔلُونَكَ", "يسالونك"}, // after a consonant, with fatha: typed يسألونك
        {"مَسۡـُٔولٗا", "مسوولا"},   // with damma: typed مسؤولا
        {"إِسۡرَٰٓءِيلَ", "اسراييل"},  // hamza with kasra: typed إسرائيل
        {"ءَامَنُواْ", "امنوا"},    // hamza and alef: typed آمنوا
        {"ٱلۡقُرۡءَانُ", "القران"},  {"بِهِۦ", "به"},  // the small yeh of the pronoun
        {"دَاوُۥدَ", "داود"},      {"عَلَىٰ", "علي"}, // alef maksura stays at the end of a word
        {"ٱلتَّوۡرَىٰةَ", "التوراة"},                 // and reads as alef inside it
        {"يَٰٓأَيُّهَا", "ياايها"},    {"شَيۡءٖ", "شيء"},
        {"الصلاة", "الصلاة"}, // standard spelling comes out as it went in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mushaf));
        EXPECT_EQ(code_points_to_utf8(standard_arabic_spelling(u32(c.mushaf))), c.standard);
        // In the letters of the normal form of what is typed.
        EXPECT_EQ(normalize_arabic(c.standard), c.standard);
    }
}

TEST(ArabicSpelling, KeysMeetWhereTheSpellingsDiffer) {
    struct Case {
        std::string_view typed, mushaf;
    };
    const Case same[] = {{"الصلاة", "ٱلصَّلَوٰةَ"}, {"الليل", "ٱلَّيۡلِ"},     {"شيئا", "شَيۡـًٔا"},
                         {"به", "بِهِۦ"},        {"رحمه", "رَحۡمَةِ"},      {"آمنوا", "ءَامَنُواْ"},
                         {"داوود", "دَاوُۥدَ"},   {"النبيين", "ٱلنَّبِيِّـۧنَ"}};
    for (const Case& c : same) {
        SCOPED_TRACE(std::string(c.typed));
        EXPECT_EQ(arabic_key(standard_arabic_spelling(u32(c.typed))),
                  arabic_key(standard_arabic_spelling(u32(c.mushaf))));
    }
    // Different words keep different keys.
    EXPECT_NE(arabic_key(u32("كتب")), arabic_key(u32("قتل")));
    EXPECT_NE(arabic_key(u32("الذين")), arabic_key(u32("الذي")));
}

TEST(ArabicSpelling, SurfaceLeavesOutPauseSignsAndPunctuation) {
    EXPECT_EQ(arabic_surface("فِيهِۛ"), "فِيهِ");
    EXPECT_EQ(arabic_surface("۞وَإِذۡ"), "وَإِذۡ");
    EXPECT_EQ(arabic_surface("ٱلرَّحِيمِ"), "ٱلرَّحِيمِ"); // the last mark stays
    EXPECT_EQ(arabic_surface("۩"), "");
}

TEST(LatinSpelling, SoundFormsAndKeys) {
    struct Case {
        std::string_view typed, sound, key;
    };
    const Case cases[] = {
        {"sholat", "solat", "salat"},    {"shalat", "salat", "salat"},
        {"Luth", "lut", "lut"},          {"Luṭ", "lut", "lut"},
        {"Fir'aun", "firaun", "firaun"}, {"dzalim", "zalim", "zalim"},
        {"taqwa", "takwa", "takwa"},     {"qiyamat", "kiyamat", "kiamat"},
        {"Alloh", "aloh", "alah"},       {"Allah", "alah", "alah"},
        {"Dawud", "dawud", "daud"},      {"Ramadhan", "ramadan", "ramadan"},
        {"ghaib", "gaib", "gaib"},       {"achirat", "akhirat", "akhirat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed));
        const std::u32string sound = latin_sound_form(normalize_indonesian(c.typed));
        EXPECT_EQ(code_points_to_utf8(sound), c.sound);
        EXPECT_EQ(code_points_to_utf8(latin_key(sound)), c.key);
    }
    EXPECT_EQ(code_points_to_utf8(latin_consonants(u32("rezeki"))), "rzk");
    EXPECT_EQ(code_points_to_utf8(latin_consonants(u32("rizki"))), "rzk");
    // "o" and "a" are different vowels of Indonesian: only the key joins them.
    EXPECT_NE(latin_sound_form("kota"), latin_sound_form("kata"));
}

TEST(SuraNames, TypedNamesMeetTheNamesOfTheFile) {
    struct Case {
        std::string_view file_name, typed;
    };
    const Case cases[] = {
        {"Al-Baqarah", "al baqarah"},
        {"Al-Baqarah", "baqarah"},
        {"Al-Baqarah", "Al-Baqoroh"},
        {"Ya-Sin", "yasin"},
        {"Ali 'Imran", "ali imran"},
        {"Ali 'Imran", "Ali Imron"},
        {"'Abasa", "abasa"},
        {"An-Nisa", "an nisa"},
        {"Ash-Shams", "asy-syams"},
        {"Ash-Shams", "as syams"},
        {"Adh-Dhariyat", "adz-dzariyat"},
        {"Al-Kawthar", "al-kautsar"},
        {"At-Tawbah", "at taubah"},
        {"Quraysh", "quraisy"},
        {"Al-Jathiyah", "al jatsiyah"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed));
        const SuraNameKeys file = file_sura_name_keys(c.file_name);
        const std::string typed_normal = normalize_indonesian(c.typed);
        std::vector<std::string_view> tokens;
        for (std::size_t start = 0; start <= typed_normal.size();) {
            const std::size_t end = std::min(typed_normal.find(' ', start), typed_normal.size());
            tokens.push_back(std::string_view(typed_normal).substr(start, end - start));
            start = end + 1;
        }
        const SuraNameKeys typed = typed_sura_name_keys(tokens);
        bool meets = false;
        for (const auto* a : {&typed.whole, &typed.bare}) {
            for (const auto* b : {&file.whole, &file.bare}) {
                for (const std::u32string& key : *a) {
                    meets = meets || std::find(b->begin(), b->end(), key) != b->end();
                }
            }
        }
        EXPECT_TRUE(meets);
    }
}

} // namespace
} // namespace tavrilo
