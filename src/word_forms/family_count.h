#pragma once

#include "text_matching/occurrences.h"
#include "word_forms/word_families.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace tavrilo {

// A query as families, one for each of its tokens, ready to be looked for in
// many normal forms (tokens joined by one space, marks ignored): consecutive
// tokens that belong, one by one, to the families of the query match, and
// every start position counts, as in whole-word mode. A family NO_FAMILY
// matches no token, and an empty query nothing.
// ("maha pengampun lagi maha penyayang", {maha, ampun}) -> {0, 14}.
class FamilySequence final {
public:
    FamilySequence(std::span<const FamilyId> query, const SideFamilies& families);

    [[nodiscard]] std::size_t count(std::string_view haystack) const;
    // The same count over a normal form's tokens given by their families
    // (NO_FAMILY for a token of none).
    [[nodiscard]] std::size_t count(std::span<const FamilyId> tokens) const;
    [[nodiscard]] std::vector<BytePlace> places(std::string_view haystack) const;

private:
    template <class Found> void for_each_match(std::string_view haystack, Found found) const;
    // Whether `token` may be a form of one of the query's families, by the
    // sizes of their forms and two of their bytes together (the second and
    // the last: the first byte of an Arabic letter is the same for nearly
    // all), so that most tokens of a text are passed over without a lookup.
    [[nodiscard]] bool may_match(std::string_view token) const;

    std::vector<FamilyId> query_;
    const SideFamilies& families_;
    bool matches_nothing_ = false;
    std::bitset<64> sizes_; // of the forms, a size of 63 or more as 63
    // The forms' second and last bytes as one pair (the first byte of a
    // one-byte form as its second).
    std::bitset<65536> byte_pairs_;
};

[[nodiscard]] std::size_t count_family_sequence(std::string_view haystack,
                                                std::span<const FamilyId> query,
                                                const SideFamilies& families);
[[nodiscard]] std::vector<BytePlace> family_places(std::string_view haystack,
                                                   std::span<const FamilyId> query,
                                                   const SideFamilies& families);

} // namespace tavrilo
