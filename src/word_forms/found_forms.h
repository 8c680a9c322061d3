#pragma once

#include "verse_data/aya_record.h"
#include "word_forms/word_families.h"

#include <cstddef>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavrilo {

// A form that a search in word-forms mode found: a distinct token of one
// side's normal form (marks ignored) that a match covered.
struct FoundForm {
    bool arabic = false;
    std::string token;      // in the normal form: "mengampuni"
    std::string spelling;   // its commonest stored spelling: "mengampuni", "ٱلصَّلَوٰةَ"
    std::size_t verses = 0; // the matching verses it stands in
    std::size_t occurrences = 0;

    friend bool operator==(const FoundForm&, const FoundForm&) = default;
};

// Counts the forms that the matches in a run of verses cover, verse by
// verse, and gives them in the order they are shown: most occurrences
// first, then most verses, then the first to stand in the verses.
class FoundFormTally final {
public:
    // `arabic` and `indonesian`: the query's families on each side (empty
    // for a side not searched).
    FoundFormTally(const WordFamilies& families, std::span<const FamilyId> arabic,
                   std::span<const FamilyId> indonesian);

    void add_verse(const AyaRecord& record);
    [[nodiscard]] std::vector<FoundForm> forms() const;

private:
    struct Tally {
        FoundForm form;
        std::size_t first = 0;      // the order it was first met in
        std::size_t last_verse = 0; // 1 + the verse it was last counted in
        // Each stored spelling: how often, and the order it was first met in.
        std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> spellings;
    };
    void add_side(std::string_view text, bool arabic);

    const WordFamilies& families_;
    std::vector<FamilyId> arabic_;
    std::vector<FamilyId> indonesian_;
    std::size_t verse_ = 0;
    std::vector<Tally> tallies_;
    std::unordered_map<std::string, std::size_t> index_; // side + token -> tallies_
};

} // namespace tavrilo
