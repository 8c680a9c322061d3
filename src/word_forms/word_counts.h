#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavrilo {

// Looks up a std::string key by a std::string_view without a copy. Not
// noexcept on purpose: libstdc++ then keeps each key's hash in its node, so
// that a lookup does not hash the keys of a bucket again.
struct TextHash {
    using is_transparent = void;
    [[nodiscard]] std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

// The distinct words of one side with the number of times each stands.
using WordCounts = std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>>;

[[nodiscard]] inline std::uint32_t count_of(const WordCounts& counts, std::string_view word) {
    const auto found = counts.find(word);
    return found == counts.end() ? 0 : found->second;
}

} // namespace tavrilo
