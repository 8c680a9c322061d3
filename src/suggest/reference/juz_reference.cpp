/*
 * Reads a query as a juz number by normalizing it, splitting it into tokens and accepting a few
 * fixed shapes, with no value for anything else.
 */
#include "suggest/reference/juz_reference.h"

#include "base/number_text.h"
#include "base/whitespace.h"
#include "text_matching/normal_forms.h"
#include "verse_data/standard_numbering_table.h"

#include <string>
#include <vector>

namespace tavrilo {

namespace {

std::optional<int> juz_number(std::string_view text) {
    if (text == "amma" || text == "\u02BFamma") {
        return static_cast<int>(STANDARD_JUZ_COUNT);
    }
    // The range is checked on the 64-bit value, before it is narrowed to int.
    const std::optional<std::int64_t> number = parse_whole_number(text);
    if (!number || *number < 1 || *number > static_cast<std::int64_t>(STANDARD_JUZ_COUNT)) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

} // namespace

std::optional<int> read_juz_reference(std::string_view query) {
    // The Indonesian normal form folds the case and parts the words at
    // hyphens and apostrophes: "Juz 'Amma" is juz amma, "juz ke-3" juz ke 3.
    const std::string normal = normalize_indonesian(query);
    std::vector<std::string_view> tokens;
    for (const std::string_view token : split_tokens(normal)) {
        tokens.push_back(token);
    }
    if (tokens.empty() || !tokens[0].starts_with("juz")) {
        return std::nullopt;
    }
    if (tokens.size() == 1) {
        // Written as one token, "juz30" leaves "30" and "juzamma" leaves "amma"; "juz" alone names
        // nothing.
        return tokens[0].size() > 3 ? juz_number(tokens[0].substr(3)) : std::nullopt;
    }
    // Once more tokens follow, the first must be exactly "juz", so "juz3 0" is refused.
    if (tokens[0] != "juz") {
        return std::nullopt;
    }
    if (tokens.size() == 3 && tokens[1] == "ke") {
        return juz_number(tokens[2]);
    }
    return tokens.size() == 2 ? juz_number(tokens[1]) : std::nullopt;
}

} // namespace tavrilo
