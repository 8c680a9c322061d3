// The word families built in the background from the index's words are
// those built from the records themselves.
#include "suggest/index/suggestion_index_in_background.h"
#include "verse_data/quran_xml.h"
#include "word_forms/word_families.h"

#include <gtest/gtest.h>
#include <memory>

namespace tavrilo {
namespace {

// Checks that word families handed over by SuggestionIndexInBackground equal those WordFamilies
// makes directly from the same records, on the Arabic and the Indonesian side. The test waits for
// the background result through families(), then passes each side to this helper, which pairs
// families by key and compares their members in order. A failed ASSERT here ends only the helper,
// so the other side is still compared.
void expect_same_families(const SideFamilies& read, const SideFamilies& handed) {
    ASSERT_EQ(read.size(), handed.size());
    for (FamilyId family = 0; family < read.size(); ++family) {
        // Ids are not assumed to agree between the two, so the counterpart is looked up by key.
        const FamilyId other = handed.family_of_key(read.key(family));
        ASSERT_NE(other, NO_FAMILY) << read.key(family);
        const auto members = read.members(family);
        const auto handed_members = handed.members(other);
        ASSERT_EQ(std::vector(members.begin(), members.end()),
                  std::vector(handed_members.begin(), handed_members.end()))
            << read.key(family);
    }
}

TEST(IndexWords, TheBackgroundFamiliesAreThoseOfTheRecords) {
    const auto records =
        std::make_shared<const RecordList>(load_quran_xml(TAVRILO_BUNDLED_DATA_FILE));
    const SuggestionIndexInBackground background(records);
    const std::shared_ptr<const WordFamilies> handed = background.families();
    ASSERT_NE(handed, nullptr);
    // families() has already returned the result, so even a wait of zero must find it ready.
    EXPECT_TRUE(background.families_ready_within(std::chrono::milliseconds(0)));
    const WordFamilies read(*records);
    expect_same_families(read.arabic(), handed->arabic());
    expect_same_families(read.indonesian(), handed->indonesian());
    EXPECT_FALSE(SuggestionIndexInBackground().families_ready_within(std::chrono::milliseconds(0)));
}

} // namespace
} // namespace tavrilo
