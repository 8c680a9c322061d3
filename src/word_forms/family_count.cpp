#include "word_forms/family_count.h"

namespace tavrilo {

namespace {

// Calls `found(start, end)` with the bytes of each match.
template <class Found>
void for_each_family_match(std::string_view haystack, std::span<const FamilyId> query,
                           const SideFamilies& families, Found found) {
    if (query.empty()) {
        return;
    }
    for (const FamilyId family : query) {
        if (family == NO_FAMILY) {
            return;
        }
    }
    // The tokens' families, one lookup a token, then a window over them.
    thread_local std::vector<FamilyId> token_families;
    thread_local std::vector<std::size_t> starts;
    token_families.clear();
    starts.clear();
    std::size_t start = 0;
    while (start < haystack.size()) {
        std::size_t end = haystack.find(' ', start);
        if (end == std::string_view::npos) {
            end = haystack.size();
        }
        token_families.push_back(families.family_of_token(haystack.substr(start, end - start)));
        starts.push_back(start);
        start = end + 1;
    }
    starts.push_back(haystack.size() + 1);
    const std::size_t width = query.size();
    for (std::size_t i = 0; i + width <= token_families.size(); ++i) {
        bool all = true;
        for (std::size_t j = 0; j < width && all; ++j) {
            all = token_families[i + j] == query[j];
        }
        if (all) {
            found(starts[i], starts[i + width] - 1);
        }
    }
}

} // namespace

std::size_t count_family_sequence(std::string_view haystack, std::span<const FamilyId> query,
                                  const SideFamilies& families) {
    std::size_t count = 0;
    for_each_family_match(haystack, query, families,
                          [&count](std::size_t, std::size_t) { ++count; });
    return count;
}

std::vector<BytePlace> family_places(std::string_view haystack, std::span<const FamilyId> query,
                                     const SideFamilies& families) {
    std::vector<BytePlace> places;
    for_each_family_match(haystack, query, families, [&places](std::size_t start, std::size_t end) {
        places.push_back({start, end});
    });
    return places;
}

} // namespace tavrilo
