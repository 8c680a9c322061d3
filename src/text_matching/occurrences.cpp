#include "text_matching/occurrences.h"

#include "base/utf8_reading.h"
#include "base/whitespace.h"
#include "text_matching/utf8_writers.h"

#include <algorithm>
#include <string>
#include <unicode/utf8.h>
#include <vector>

namespace tavrilo {

namespace {

bool is_well_formed(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::size_t pos = 0; pos < text.size();) {
        if (bytes[pos] < 0x80) {
            ++pos;
            continue;
        }
        UChar32 c = 0;
        U8_NEXT(bytes, pos, text.size(), c);
        if (c < 0) {
            return false;
        }
    }
    return true;
}

// The text itself, or when it is malformed a copy with each ill-formed
// sequence written as U+FFFD, so that equal bytes mean equal code points.
std::string_view well_formed(std::string_view text, std::string& storage) {
    if (is_well_formed(text)) {
        return text;
    }
    detail::Utf8Writer writer(storage, text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        writer.put(detail::next_code_point(text, pos));
    }
    writer.finish();
    return storage;
}

// The first place of `needle` at or after `from`, or npos. A UTF-8 lead
// byte says little in Arabic text, where two lead bytes make up half of it,
// so a needle that starts with one is looked for by the bytes after it.
std::size_t find_from(std::string_view haystack, std::string_view needle, std::size_t from) {
    if (needle.size() < 2 || static_cast<unsigned char>(needle[0]) < 0xC0) {
        return haystack.find(needle, from);
    }
    const std::string_view tail = needle.substr(1);
    for (std::size_t pos = haystack.find(tail, from + 1); pos != std::string_view::npos;
         pos = haystack.find(tail, pos + 1)) {
        if (haystack[pos - 1] == needle[0]) {
            return pos - 1;
        }
    }
    return std::string_view::npos;
}

std::size_t count_substrings(std::string_view haystack, std::string_view needle) {
    std::size_t count = 0;
    for (std::size_t pos = find_from(haystack, needle, 0); pos != std::string_view::npos;
         pos = find_from(haystack, needle, pos + needle.size())) {
        ++count;
    }
    return count;
}

// Calls `found` with the byte offset of each place that the counters of
// normal forms count, from the left: in whole-word mode every place where
// the needle's bytes stand between a space or an end on both sides (a window
// of whole tokens; windows may overlap), in containment mode the
// non-overlapping substrings. The count and the places come from this one walk.
template <typename Found>
void for_each_place_in_normal_forms(std::string_view haystack, std::string_view needle,
                                    bool whole_word, Found&& found) {
    if (needle.empty()) {
        return;
    }
    if (!whole_word) {
        for (std::size_t pos = find_from(haystack, needle, 0); pos != std::string_view::npos;
             pos = find_from(haystack, needle, pos + needle.size())) {
            found(pos);
        }
        return;
    }
    for (std::size_t pos = find_from(haystack, needle, 0); pos != std::string_view::npos;
         pos = find_from(haystack, needle, pos + 1)) {
        const std::size_t end = pos + needle.size();
        if ((pos == 0 || haystack[pos - 1] == ' ') &&
            (end == haystack.size() || haystack[end] == ' ')) {
            found(pos);
        }
    }
}

} // namespace

std::size_t count_token_sequence(std::string_view haystack, std::string_view needle) {
    std::string haystack_storage;
    std::string needle_storage;
    const std::vector<std::string_view> text =
        split_tokens(well_formed(haystack, haystack_storage));
    const std::vector<std::string_view> phrase = split_tokens(well_formed(needle, needle_storage));
    if (phrase.empty() || phrase.size() > text.size()) {
        return 0;
    }
    std::size_t count = 0;
    for (std::size_t start = 0; start + phrase.size() <= text.size(); ++start) {
        if (std::equal(phrase.begin(), phrase.end(),
                       text.begin() + static_cast<std::ptrdiff_t>(start))) {
            ++count;
        }
    }
    return count;
}

std::size_t count_occurrences(std::string_view haystack, std::string_view needle, bool whole_word) {
    if (needle.empty()) {
        return 0;
    }
    if (whole_word) {
        return count_token_sequence(haystack, needle);
    }
    std::string haystack_storage;
    std::string needle_storage;
    return count_substrings(well_formed(haystack, haystack_storage),
                            well_formed(needle, needle_storage));
}

std::size_t count_in_normal_forms(std::string_view haystack, std::string_view needle,
                                  bool whole_word) {
    std::size_t count = 0;
    for_each_place_in_normal_forms(haystack, needle, whole_word,
                                   [&count](std::size_t /*start*/) { ++count; });
    return count;
}

std::vector<BytePlace> places_in_normal_forms(std::string_view haystack, std::string_view needle,
                                              bool whole_word) {
    std::vector<BytePlace> places;
    for_each_place_in_normal_forms(haystack, needle, whole_word, [&](std::size_t start) {
        places.push_back({start, start + needle.size()});
    });
    return places;
}

} // namespace tavrilo
