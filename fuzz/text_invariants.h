#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrilo::fuzz {

// A fuzzer input read as a search: the bytes before the first NUL are the
// haystack, the bytes after it the needle. Without a NUL the input is both.
struct TextPair {
    std::string_view haystack;
    std::string_view needle;
};

[[nodiscard]] TextPair split_text_input(std::string_view input);

// Runs the normal forms and the counters on `pair` (raw and normalised) and
// describes the first property they break, or gives nothing. The properties:
// a normal form is valid UTF-8, holds only single U+0020 between tokens of
// the characters its form admits, is its own normal form and equals what the
// plain composition of ICU calls gives; the whole-word count never exceeds
// the haystack's tokens; the containment count never exceeds the haystack's
// code points divided by the needle's; the search's counter for normal forms
// agrees with the general one; with the marks kept, the form has the
// letters of the marks-ignored one, the marks only narrow the matches, and a
// needle without marks matches as with the marks ignored; the traced forms
// hold the normal forms and give the same spans by both ways, as many as are
// counted, in text order; find_hit_spans gives as many spans as find_hits
// counts; in word-forms mode each side counts at least what whole words with
// the marks ignored count, and its matches are whole tokens; every suggested
// spelling for the needle finds, searched, what it claims.
[[nodiscard]] std::optional<std::string> broken_text_invariant(const TextPair& pair);

} // namespace tavrilo::fuzz
