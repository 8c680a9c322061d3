#pragma once

#include "suggest/index/key_lists.h"
#include "suggest/index/side_views.h"
#include "suggest/index/text_id_table.h"
#include "verse_data/aya_record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

enum class SideText { arabic, translation };

struct BuiltWord {
    // Its normal form, in BuiltSide::normal_text: tokens joined by one
    // space, marks ignored.
    std::uint32_t normal_start = 0;
    std::uint32_t normal_size = 0;
    std::uint32_t occurrences = 0;
};

// One side as the builder makes it, in owned lists, for the block writer
// (index_block.h): what a SideIndex views, before it is written.
struct BuiltSide {
    TextIdTable token_ids;
    std::string token_text;
    std::vector<std::uint32_t> token_starts{0};
    std::uint32_t token_count = 0;

    TextIdTable word_ids;
    std::vector<BuiltWord> words;
    FlatLists<WordSpelling> word_spellings;
    std::string normal_text;
    FlatLists<VerseWord> verse_words;
    std::string surface_text;
    std::vector<std::uint32_t> surface_starts{0};
    std::vector<bool> surface_offered;

    KeyLists words_by_key;
    KeyLists words_by_consonants;

    [[nodiscard]] std::string_view token(TokenId id) const {
        return std::string_view(token_text)
            .substr(token_starts[id], token_starts[id + 1] - token_starts[id]);
    }
    [[nodiscard]] std::string_view normal_form(WordId id) const {
        return std::string_view(normal_text).substr(words[id].normal_start, words[id].normal_size);
    }
    [[nodiscard]] std::string_view surface(std::uint32_t id) const {
        return std::string_view(surface_text)
            .substr(surface_starts[id], surface_starts[id + 1] - surface_starts[id]);
    }
    [[nodiscard]] std::size_t surface_count() const { return surface_starts.size() - 1; }
    [[nodiscard]] TokenId find_token(std::string_view text) const {
        return token_ids.find(text, TextIdTable::hash_of(text),
                              [this](TokenId known) { return token(known); });
    }
};

// Fills `side` from one text of every record, in the search's normal form
// with marks ignored: two passes, the first only appending, the second
// laying out the words of each verse, then the keys.
void build_side(BuiltSide& side, SideText text, const RecordList& records);

} // namespace tavrilo
