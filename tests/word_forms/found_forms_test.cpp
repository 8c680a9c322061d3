// The forms a search in word-forms mode found, as the window lists them.
#include "family_texts.h"
#include "word_forms/found_forms.h"

#include <gtest/gtest.h>
#include <ostream>

namespace tavrilo {

void PrintTo(const FoundForm& form, std::ostream* out) {
    *out << (form.arabic ? "arab " : "indonesia ") << form.token << " [" << form.spelling << "] "
         << form.verses << " " << form.occurrences;
}

namespace {

TEST(FoundForms, MostOccurrencesFirstThenVersesThenFirstMet) {
    const RecordList records = records_of({
        {"وَٱلصَّلَوٰةِ ٱلصَّلَوٰةَ", "Maha Pengampun, ampun. Ampunan dan ampunan."},
        {"صَلَاتِهِمۡ صَلَوٰةٍ", "pengampun mengampuni"},
        {"ٱلصَّلَوٰةَ", "Ampun"},
    });
    const WordFamilies families(records);
    const std::vector<FamilyId> arabic = families.arabic_query("الصلاة");
    const std::vector<FamilyId> indonesian = families.indonesian_query("ampun");
    FoundFormTally tally(families, arabic, indonesian);
    for (const AyaRecord& record : records) {
        tally.add_verse(record);
    }
    const std::vector<FoundForm> expected = {
        // three forms twice in two verses, in the order first met (the
        // Arabic side of a verse before its translation); ampunan twice in
        // one verse
        {true, "الصلوة", "ٱلصَّلَوٰةَ", 2, 2},   {false, "pengampun", "Pengampun", 2, 2},
        {false, "ampun", "ampun", 2, 2},    {false, "ampunan", "Ampunan", 1, 2},
        {true, "والصلوة", "وَٱلصَّلَوٰةِ", 1, 1}, {true, "صلاتهم", "صَلَاتِهِمۡ", 1, 1},
        {true, "صلوة", "صَلَوٰةٍ", 1, 1},       {false, "mengampuni", "mengampuni", 1, 1},
    };
    EXPECT_EQ(tally.forms(), expected);
}

TEST(FoundForms, APhraseCountsEachTokenItCovers) {
    const RecordList records = records_of({{"", "Maha Pengampun lagi Maha Penyayang"}});
    const WordFamilies families(records);
    const std::vector<FamilyId> query = families.indonesian_query("maha pengampun");
    FoundFormTally tally(families, {}, query);
    tally.add_verse(records.front());
    const std::vector<FoundForm> expected = {
        {false, "maha", "Maha", 1, 1},
        {false, "pengampun", "Pengampun", 1, 1},
    };
    EXPECT_EQ(tally.forms(), expected);
}

} // namespace
} // namespace tavrilo
