// The families on small texts: which affixes come off, and which stay
// because what remains is no word of the text.
#include "family_texts.h"
#include "word_forms/word_families.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrilo {
namespace {

// The words of a translation, one verse each, plus the Arabic words below.
const RecordList& sample_records() {
    static const RecordList records = records_of({
        {"بِسۡمِ ٱللَّهِ", "Dia tolong kami. Menolong dan penolong; pertolongan-Nya."},
        {"لِلَّهِ وَٱللَّهِ صَلَوٰةٍ", "Maha Pengampun, ampun, ampunan, mengampuni, ampunilah."},
        {"أَقِيمُواْ ٱلصَّلَوٰةَ", "Bersyukurlah dan mensyukuri, selalu, lalu."},
        {"وَٱلصَّلَوٰةِ صَلَاتِهِمۡ", "mahar, Mahakuasa, kuasa, berita, beri, memberi."},
        {"بِٱلصَّلَوٰةِ لِلصَّلَوٰةِ", "kasih Pengasih mengasihi makan memakan akan"},
        {"كِتَٰبٌ ٱلۡكِتَٰبَ تَابَ", "sayang Penyayang menyayangi"},
        {"رَبِّ رَبُّكَ بِرَبِّهِمۡ كَانَ أَنَّ", "kalian kali"},
        {"قَوۡمٌ ٱلۡقَوۡمِ يَٰقَوۡمِ قَوۡمٗا", "tahu mengetahui pengetahuan"},
    });
    return records;
}

const WordFamilies& families() {
    static const WordFamilies built(sample_records());
    return built;
}

struct SameFamily {
    const char* a;
    const char* b;
    bool same;
};

TEST(IndonesianFamilies, AffixesComeOffOnlyOntoAWordOfTheTranslation) {
    const SameFamily cases[] = {
        {"menolong", "tolong", true},      // the nasal stands for t
        {"penolong", "pertolongan", true}, // peN- and per-...-an
        {"mengampuni", "ampun", true},     // meng- before a vowel, -i
        {"ampunilah", "pengampun", true},  // the particle -lah
        {"mensyukuri", "bersyukurlah", true},
        {"syukur", "mensyukuri", true}, // a base only its forms show
        {"mengasihi", "kasih", true},   // the nasal stands for k
        {"pengasih", "kasih", true},
        {"penyayang", "sayang", true}, // meny- stands for s
        {"menyayangi", "sayang", true},
        {"mahakuasa", "kuasa", true}, // Maha joined to the word
        {"mengetahui", "tahu", true}, // menge- before one syllable
        {"pengetahuan", "tahu", true},
        {"memakan", "makan", true}, // me- before m, not mem- + akan
        {"memakan", "akan", false},
        {"memberi", "beri", true},
        {"berita", "beri", false},    // what remains, "ta", is no suffix
        {"selalu", "lalu", false},    // kept whole: se- + lalu is another word
        {"mahar", "mahar", true},     // and no Maha in it
        {"kalian", "kali", false},    // kept whole
        {"menolong", "olong", false}, // no such word: Snowball's stem is not taken
    };
    for (const SameFamily& c : cases) {
        const FamilyId a = families().indonesian_family_of(c.a);
        const FamilyId b = families().indonesian_family_of(c.b);
        EXPECT_NE(a, NO_FAMILY) << c.a;
        EXPECT_EQ(a != NO_FAMILY && a == b, c.same) << c.a << " / " << c.b;
    }
}

TEST(ArabicFamilies, CliticsAndEndingsComeOffOntoAWordOfTheText) {
    const SameFamily cases[] = {
        // A keyboard spelling meets the Mushaf's, with its clitics.
        {"الصلاة", "ٱلصَّلَوٰةَ", true},  {"الصلاة", "وَٱلصَّلَوٰةِ", true},
        {"الصلاة", "بِٱلصَّلَوٰةِ", true}, {"الصلاة", "لِلصَّلَوٰةِ", true}, // li + al-: one lam
        {"الصلاة", "صَلَاتِهِمۡ", true}, // ت before a pronoun is ة, and صلاة stands
        {"الصلاة", "صَلَوٰةٍ", true},    {"صلاتهم", "الصلاة", true},
        {"كتاب", "ٱلۡكِتَٰبَ", true},     {"كتاب", "تَابَ", false}, // kept whole: no ka + تاب
        {"الله", "لِلَّهِ", true},                               // li + Allah
        {"الله", "وَٱللَّهِ", true},     {"رب", "رَبُّكَ", true},    // the pronoun
        {"رب", "بِرَبِّهِمۡ", true},                               // a clitic at both ends
        {"كان", "أَنَّ", false},                                // kept whole: no ka + ان
        {"قوم", "يَٰقَوۡمِ", true},                               // the vocative
        {"قوم", "قَوۡمٗا", true},                               // the tanwin alef
        {"قوم", "ٱلۡقَوۡمِ", true},
    };
    for (const SameFamily& c : cases) {
        const FamilyId a = families().arabic_family_of(c.a);
        const FamilyId b = families().arabic_family_of(c.b);
        EXPECT_NE(a, NO_FAMILY) << c.a;
        EXPECT_EQ(a != NO_FAMILY && a == b, c.same) << c.a << " / " << c.b;
    }
}

TEST(WordFamilies, AWordOfNoFamilyAndAnEmptyQuery) {
    EXPECT_EQ(families().indonesian_family_of("zzz"), NO_FAMILY);
    EXPECT_EQ(families().arabic_family_of("ظظظ"), NO_FAMILY);
    EXPECT_TRUE(families().indonesian_query("  ,. ").empty());
    EXPECT_TRUE(families().arabic_query("").empty());
    // A phrase is one family a token; a word the normal form cuts is two.
    EXPECT_EQ(families().indonesian_query("Maha Pengampun").size(), 2u);
    EXPECT_EQ(families().indonesian_query("pertolongan-Nya").size(), 2u);
    EXPECT_EQ(families().arabic_query("رب الله").size(), 2u);
}

TEST(WordFamilies, EachFamilyListsItsTokensOnceInTextOrder) {
    const SideFamilies& side = families().indonesian();
    const FamilyId tolong = families().indonesian_family_of("tolong");
    ASSERT_NE(tolong, NO_FAMILY);
    const std::vector<std::string_view> members(side.members(tolong).begin(),
                                                side.members(tolong).end());
    EXPECT_EQ(members,
              (std::vector<std::string_view>{"tolong", "menolong", "penolong", "pertolongan"}));
    for (const std::string_view member : members) {
        EXPECT_EQ(side.family_of_token(member), tolong) << member;
    }
}

TEST(WordFamilies, NoRecordsGiveNoFamilies) {
    const WordFamilies empty(RecordList{});
    EXPECT_EQ(empty.indonesian().size(), 0u);
    EXPECT_EQ(empty.arabic().size(), 0u);
    EXPECT_EQ(empty.indonesian_family_of("tolong"), NO_FAMILY);
    EXPECT_EQ(empty.arabic_family_of("الصلاة"), NO_FAMILY);
}

} // namespace
} // namespace tavrilo
