#include "word_forms/family_count.h"

#include <algorithm>

namespace tavrilo {

namespace {

constexpr std::size_t LONG_SIZE = 63;

std::size_t size_bit(std::size_t size) {
    return std::min(size, LONG_SIZE);
}

std::size_t byte_pair(std::string_view token) {
    const auto second = static_cast<unsigned char>(token[token.size() > 1 ? 1 : 0]);
    const auto last = static_cast<unsigned char>(token.back());
    return std::size_t{second} << 8 | last;
}

} // namespace

FamilySequence::FamilySequence(std::span<const FamilyId> query, const SideFamilies& families)
    : query_(query.begin(), query.end())
    , families_(families) {
    matches_nothing_ =
        query_.empty() || std::find(query_.begin(), query_.end(), NO_FAMILY) != query_.end();
    if (matches_nothing_) {
        return;
    }
    for (const FamilyId family : query_) {
        for (const std::string_view form : families.members(family)) {
            sizes_.set(size_bit(form.size()));
            byte_pairs_.set(byte_pair(form));
        }
    }
}

bool FamilySequence::may_match(std::string_view token) const {
    return sizes_.test(size_bit(token.size())) && byte_pairs_.test(byte_pair(token));
}

// Calls `found(start, end)` with the bytes of each match.
template <class Found>
void FamilySequence::for_each_match(std::string_view haystack, Found found) const {
    if (matches_nothing_) {
        return;
    }
    // The tokens one after another, one lookup for a token that may be a
    // form; the run of tokens that match the query so far is kept by its
    // starts, as many as the query has words.
    const std::size_t width = query_.size();
    thread_local std::vector<std::size_t> run_starts; // of the tokens of the current window
    thread_local std::vector<bool> alive;             // window i still matches
    run_starts.assign(width, 0);
    alive.assign(width, false);
    std::size_t position = 0; // of the token
    std::size_t start = 0;
    while (start < haystack.size()) {
        std::size_t end = haystack.find(' ', start);
        if (end == std::string_view::npos) {
            end = haystack.size();
        }
        const std::string_view token = haystack.substr(start, end - start);
        const FamilyId family =
            !token.empty() && may_match(token) ? families_.family_of_token(token) : NO_FAMILY;
        // A window that began `j` tokens ago needs the query's word j here.
        // The windows live in a ring: the one beginning at this token takes
        // the place of the one that began `width` tokens ago.
        const std::size_t begins_here = position % width;
        run_starts[begins_here] = start;
        alive[begins_here] = true;
        for (std::size_t j = 0; j < width; ++j) {
            const std::size_t window = (position + width - j) % width;
            if (j > position || !alive[window]) {
                continue;
            }
            if (family != query_[j]) {
                alive[window] = false;
            } else if (j + 1 == width) {
                found(run_starts[window], end);
                alive[window] = false;
            }
        }
        ++position;
        start = end + 1;
    }
}

std::size_t FamilySequence::count(std::string_view haystack) const {
    std::size_t count = 0;
    for_each_match(haystack, [&count](std::size_t, std::size_t) { ++count; });
    return count;
}

std::size_t FamilySequence::count(std::span<const FamilyId> tokens) const {
    const std::size_t width = query_.size();
    if (matches_nothing_ || tokens.size() < width) {
        return 0;
    }
    std::size_t count = 0;
    if (width == 1) {
        return static_cast<std::size_t>(std::count(tokens.begin(), tokens.end(), query_.front()));
    }
    for (std::size_t start = 0; start + width <= tokens.size(); ++start) {
        if (std::equal(query_.begin(), query_.end(),
                       tokens.begin() + static_cast<std::ptrdiff_t>(start))) {
            ++count;
        }
    }
    return count;
}

std::vector<BytePlace> FamilySequence::places(std::string_view haystack) const {
    std::vector<BytePlace> places;
    for_each_match(haystack, [&places](std::size_t start, std::size_t end) {
        places.push_back({start, end});
    });
    return places;
}

std::size_t count_family_sequence(std::string_view haystack, std::span<const FamilyId> query,
                                  const SideFamilies& families) {
    return FamilySequence(query, families).count(haystack);
}

std::vector<BytePlace> family_places(std::string_view haystack, std::span<const FamilyId> query,
                                     const SideFamilies& families) {
    return FamilySequence(query, families).places(haystack);
}

} // namespace tavrilo
