// The two normal forms on the examples that pin them down, and on the edge
// cases where a plausible implementation goes wrong.
#include "text_matching/normal_forms.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace tavrilo {
namespace {

struct ArabicCase {
    std::string_view input;
    std::string_view marks_ignored;
    std::string_view marks_kept;
};

// With the marks kept, each letter keeps the marks that decide its reading,
// in canonical order (fatha U+064E before shadda U+0651), so the expected
// forms are written as code points.
constexpr ArabicCase ARABIC_CASES[] = {
    {"بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ", "بسم الله الرحمن الرحيم",
     "\u0628\u0650\u0633\u0652\u0645\u0650 \u0627\u0644\u0644\u064E\u0651\u0647\u0650 "
     "\u0627\u0644\u0631\u064E\u0651\u062D\u0652\u0645\u064E\u0670\u0646\u0650 "
     "\u0627\u0644\u0631\u064E\u0651\u062D\u0650\u064A\u0645\u0650"},
    // The table's alef keeps its kasra.
    {"إِنَّ", "ان", "\u0627\u0650\u0646\u064E\u0651"},
    {"هُدًى", "هدي", "\u0647\u064F\u062F\u064B\u064A"},
    // with U+06E5 ARABIC SMALL WAW
    {"لَهُۥ", "لهۥ", "\u0644\u064E\u0647\u064F\u06E5"},
    // a tatweel carrying a fatha and a hamza above, which go with it
    {"يَسْـَٔلُونَكَ", "يسلونك", "\u064A\u064E\u0633\u0652\u0644\u064F\u0648\u0646\u064E\u0643\u064E"},
    // the same with the sukun written as U+06E1, which is the sukun U+0652
    {"\u064A\u064E\u0633\u06E1\u0640\u064E\u0654\u0644\u064F\u0648\u0646\u064E\u0643\u064E",
     "يسلونك", "\u064A\u064E\u0633\u0652\u0644\u064F\u0648\u0646\u064E\u0643\u064E"},
    {"ٱلْقُرْءَانُ", "القرءان",
     "\u0627\u0644\u0652\u0642\u064F\u0631\u0652\u0621\u064E\u0627\u0646\u064F"},
    // U+0624 is waw with the hamza mark.
    {"مُؤْمِنُونَ", "مومنون",
     "\u0645\u064F\u0648\u0652\u0654\u0645\u0650\u0646\u064F\u0648\u0646\u064E"},
    // end of ayah U+06DD, then the verse number in Arabic-Indic digits
    {"عَلِيمٌ \u06DD\u0661", "عليم ١", "\u0639\u064E\u0644\u0650\u064A\u0645\u064C \u0661"},
    {"الله، الرحمن؟", "الله الرحمن", "الله الرحمن"},
    {"Al-Qur'an", "Al Qur an", "Al Qur an"},
    // Accents of other letters are not kept.
    {"na\u00EFve", "naive", "naive"},
    {"snake_case", "snake case", "snake case"},
    {"\u0640", "", ""},
    {"_", "", ""},
    // No case folding, no compatibility mapping.
    {"ALLAH", "ALLAH", "ALLAH"},
    {"\uFF21\u00B2", "\uFF21\u00B2", "\uFF21\u00B2"},
    // U+FDF2 ARABIC LIGATURE ALLAH ISOLATED FORM is one letter of its own.
    {"\uFDF2", "\uFDF2", "\uFDF2"},
    // Symbols that NFKC would turn into letters stay symbols here.
    {"\u2122 \u2103", "", ""},
    // Isolated forms of the vowel signs are letters (Lo).
    {"\uFE70\uFE72 \uFE7E", "\uFE70\uFE72 \uFE7E", "\uFE70\uFE72 \uFE7E"},
    // A composed letter and its decomposition give one token; an alef keeps
    // no hamza or madda, written either way.
    {"\u0623\u0646", "\u0627\u0646", "\u0627\u0646"},
    {"\u0627\u0654\u0646", "\u0627\u0646", "\u0627\u0646"},
    {"\u0623\u0653", "\u0627", "\u0627"},
    {"\u0648\u0654", "\u0648", "\u0648\u0654"},
    {"nai\u0308ve", "naive", "naive"},
    // Whitespace of every kind separates; none is left at the ends.
    {"\u3000 a\t\u00A0\u2028b\u202F\u205F ", "a b", "a b"},
    {"", "", ""},
    {" \t\n ", "", ""},
    {"?! -- \u060C\u061F", "", ""},
    // Tatweel deletion joins the letters on either side.
    {"\u0628\u0640\u0640\u062A", "\u0628\u062A", "\u0628\u062A"},
    // The table replaces in one pass, and not inside decompositions.
    {"\u0649\u0622", "\u064A\u0627", "\u064A\u0627"},
    // The open tanwin are the tanwin; a mark written twice, or in two
    // spellings, is kept once; the marks come in canonical order.
    {"\u0628\u0657 \u0628\u065E \u0628\u0656", "\u0628 \u0628 \u0628",
     "\u0628\u064B \u0628\u064C \u0628\u064D"},
    {"\u0628\u064E\u064E \u0628\u0652\u06E1 \u0628\u0651\u064E", "\u0628 \u0628 \u0628",
     "\u0628\u064E \u0628\u0652 \u0628\u064E\u0651"},
    // Pause signs and small recitation signs are dropped without a gap: the
    // assimilated noon of مِنۢ is a bare noon.
    {"\u0645\u0650\u0646\u06E2 \u0643\u064E\u06DA\u0645", "\u0645\u0646 \u0643\u0645",
     "\u0645\u0650\u0646 \u0643\u064E\u0645"},
    // A deciding mark with no letter before it (at the start, after a
    // space, after a digit) is dropped.
    {"\u064E\u0628 \u064E\u0661\u064E", "\u0628 \u0661", "\u0628 \u0661"},
};

TEST(NormalizeArabic, GivesTheTokensOfEachExampleInBothSettings) {
    for (const ArabicCase& c : ARABIC_CASES) {
        EXPECT_EQ(normalize_arabic(c.input, true), c.marks_ignored) << c.input;
        EXPECT_EQ(normalize_arabic(c.input, false), c.marks_kept) << c.input;
        EXPECT_EQ(normalize_arabic(c.input), c.marks_ignored) << "default setting: " << c.input;
    }
}

struct IndonesianCase {
    std::string_view input;
    std::string_view result;
};

constexpr IndonesianCase INDONESIAN_CASES[] = {
    {"Al-Qur'an", "al qur an"},
    {"orang-orang yang beriman,", "orang orang yang beriman"},
    {"(yaitu) Hari Pembalasan.", "yaitu hari pembalasan"},
    {"\uFB01rman", "firman"},
    {"Stra\u00DFe", "strasse"},
    // U+0130 folds to i and U+0307, and the mark splits the word.
    {"\u0130man", "i man"},
    {"snake_case", "snake_case"},
    {"ayat 2:255", "ayat 2 255"},
    {"\u00BD", "1 2"},
    {"\u216B", "xii"},
    {"\u0628\u0650\u0633\u0652\u0645\u0650", "\u0628 \u0633 \u0645"},
    {"\u0640", "\u0640"},
    {" Dengan   nama\tAllah ", "dengan nama allah"},
    {"ALLAH", "allah"},
    {"", ""},
    {" \u3000\t", ""},
    {"?! -- \u060C", ""},
    {"_", "_"},
    {"\uFF3F", "_"},
    {"\u2122", "tm"},
    {"\u2103", "c"},
    // Each isolated vowel sign becomes a space and a nonspacing mark.
    {"\uFE70 \uFE72\uFE74\uFE76\uFE78\uFE7A\uFE7C\uFE7E", ""},
    // Precomposed accents stay; a mark NFKC cannot compose splits the word.
    {"L\u0101m M\u012Bm", "l\u0101m m\u012Bm"},
    {"e\u0301", "\u00E9"},
    {"q\u0301x", "q x"},
    // NFKC composes a letter with a following hamza; the alef forms stay apart.
    {"\u0627\u0654", "\u0623"},
    {"\u0671\u0622", "\u0671\u0622"},
    {"\uFDF2", "\u0627\u0644\u0644\u0647"},
    {"\uFF21\u00B2", "a2"},
};

TEST(NormalizeIndonesian, GivesTheTokensOfEachExample) {
    for (const IndonesianCase& c : INDONESIAN_CASES) {
        EXPECT_EQ(normalize_indonesian(c.input), c.result) << c.input;
    }
}

TEST(StripMarks, DecomposesAndDropsOnlyNonspacingMarks) {
    const IndonesianCase cases[] = {
        {"\u0624", "\u0648"},
        {"\u0626", "\u064A"},
        {"na\u00EFve \u00C9", "naive E"},
        {"\u1E0C", "D"},
        // Spacing (Mc) and enclosing (Me) marks stay.
        {"\u0915\u0903 a\u20DD", "\u0915\u0903 a\u20DD"},
        // Decomposed and not composed again.
        {"\uAC00", "\u1100\u1161"},
        // Punctuation, whitespace and other text are untouched.
        {"  a-b\t", "  a-b\t"},
        {"\u0628\u0650\u0633\u0652\u0645\u0650", "\u0628\u0633\u0645"},
        // NFD orders the two spacing non-starters by combining class.
        {"\u302E\U00016FF0", "\U00016FF0\u302E"},
        {"", ""},
    };
    for (const IndonesianCase& c : cases) {
        EXPECT_EQ(strip_marks(c.input), c.result) << c.input;
    }
}

TEST(NormalForms, ReadEachIllFormedSequenceAsOneSeparatingReplacementCharacter) {
    // A stray continuation byte, a truncated sequence, an overlong encoding
    // and an encoded surrogate, each between two letters.
    for (const std::string_view bad : {"\x80", "\xD8", "\xE2\x80", "\xC0\xAF", "\xED\xA0\x80"}) {
        const std::string text = "ab" + std::string(bad) + "cd";
        EXPECT_EQ(normalize_arabic(text, true), "ab cd");
        EXPECT_EQ(normalize_arabic(text, false), "ab cd");
        EXPECT_EQ(normalize_indonesian(text), "ab cd");
    }
    EXPECT_EQ(strip_marks("a\xFF"), "a\uFFFD");
    EXPECT_EQ(normalize_arabic("\xD8"), "");
}

TEST(NormalForms, IntoReusedBuffersGiveTheSameBytes) {
    std::string buffer(1000, 'x');
    normalize_arabic_into("\u0627\u0644\u0644\u0647", true, buffer);
    EXPECT_EQ(buffer, "\u0627\u0644\u0644\u0647");
    normalize_arabic_into("", false, buffer);
    EXPECT_EQ(buffer, "");
    normalize_indonesian_into("Hari Pembalasan.", buffer);
    EXPECT_EQ(buffer, "hari pembalasan");
    // A text that takes the plain way overwrites the buffer as well.
    normalize_indonesian_into("\u00BD", buffer);
    EXPECT_EQ(buffer, "1 2");
}

} // namespace
} // namespace tavrilo
