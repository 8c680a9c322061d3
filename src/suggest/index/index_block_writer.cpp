// The index block written: from a built index's sides, or from a read
// index's views of the block it keeps.
#include "base/token_scan.h"
#include "suggest/index/index_block.h"
#include "suggest/index/index_layout.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

namespace {

void write_keys(ByteWriter& writer, const KeyLists& keys) {
    writer.code_points(keys.key_text());
    writer.u32_array(keys.key_starts());
    writer.u32_array(keys.word_list_starts());
    writer.u32_array(keys.word_list_items());
}

// The tokens of each word, from its normal form.
FlatLists<TokenId> word_tokens(const BuiltSide& side) {
    FlatLists<TokenId> tokens;
    tokens.starts.reserve(side.words.size() + 1);
    for (WordId word = 0; word < side.words.size(); ++word) {
        for_each_token(side.normal_form(word), [&](std::string_view token) {
            tokens.items.push_back(side.find_token(token));
        });
        tokens.starts.push_back(static_cast<std::uint32_t>(tokens.items.size()));
    }
    return tokens;
}

// Each word of each verse as its place among all the words' spellings.
std::vector<std::uint32_t> verse_spellings(const BuiltSide& side) {
    std::vector<std::uint32_t> spellings;
    spellings.reserve(side.verse_words.items.size());
    for (const VerseWord& word : side.verse_words.items) {
        const std::span<const WordSpelling> of_word = side.word_spellings[word.word];
        const auto found =
            std::find_if(of_word.begin(), of_word.end(),
                         [&word](const WordSpelling& s) { return s.surface == word.surface; });
        if (found == of_word.end()) {
            throw std::logic_error("a word of a verse in none of its word's spellings");
        }
        spellings.push_back(side.word_spellings.starts[word.word] +
                            static_cast<std::uint32_t>(found - of_word.begin()));
    }
    return spellings;
}

// Per token its occurrences and the number of verses it stands in, one
// after the other.
std::vector<std::uint32_t> token_counts(const BuiltSide& side, const FlatLists<TokenId>& tokens) {
    std::vector<std::uint32_t> counts(2 * std::size_t{side.token_count}, 0);
    // Per token, the last verse counted, plus one.
    std::vector<std::uint32_t> last_verse(side.token_count, 0);
    for (std::uint32_t verse = 0; verse < side.verse_words.size(); ++verse) {
        for (const VerseWord& word : side.verse_words[verse]) {
            for (const TokenId token : tokens[word.word]) {
                ++counts[2 * std::size_t{token}];
                if (last_verse[token] != verse + 1) {
                    last_verse[token] = verse + 1;
                    ++counts[2 * std::size_t{token} + 1];
                }
            }
        }
    }
    return counts;
}

void write_side(ByteWriter& writer, const BuiltSide& side) {
    writer.text(side.token_text);
    writer.u32_array(side.token_starts);

    writer.text(side.surface_text);
    writer.u32_array(side.surface_starts);
    std::string offered(side.surface_offered.size(), '\0');
    for (std::size_t i = 0; i < offered.size(); ++i) {
        offered[i] = side.surface_offered[i] ? '\1' : '\0';
    }
    writer.text(offered);

    // The builder puts the normal forms one after another in the order of
    // the words: their starts say it all.
    std::vector<std::uint32_t> word_starts;
    word_starts.reserve(side.words.size() + 1);
    for (const BuiltWord& word : side.words) {
        word_starts.push_back(word.normal_start);
    }
    word_starts.push_back(static_cast<std::uint32_t>(side.normal_text.size()));
    writer.text(side.normal_text);
    writer.u32_array(word_starts);
    const FlatLists<TokenId> tokens = word_tokens(side);
    writer.u32_array(tokens.starts);
    writer.u32_array(tokens.items);
    writer.u32_array(side.word_spellings.starts);
    std::vector<std::uint32_t> surfaces;
    surfaces.reserve(side.word_spellings.items.size());
    for (const WordSpelling& spelling : side.word_spellings.items) {
        surfaces.push_back(spelling.surface);
    }
    writer.u32_array(surfaces);

    writer.u32_array(side.verse_words.starts);
    writer.u32_array(verse_spellings(side));
    writer.u32_array(token_counts(side, tokens));

    write_keys(writer, side.words_by_key);
    write_keys(writer, side.words_by_consonants);
}

} // namespace

void write_index_suras(ByteWriter& writer, const std::vector<IndexedSura>& suras) {
    writer.u64(suras.size());
    for (const IndexedSura& sura : suras) {
        writer.i64(sura.sura_index);
        writer.text(sura.name);
        for (const auto* keys : {&sura.keys, &sura.keys_bare}) {
            writer.u64(keys->size());
            for (const std::u32string& key : *keys) {
                writer.code_points(key);
            }
        }
    }
}

void write_suggestion_index(const SuggestionIndex& index, ByteWriter& writer) {
    writer.u32(INDEX_LAYOUT);
    writer.u64(index.records()->size());
    writer.text(index.arabic().block);
    writer.text(index.indonesian().block);
    write_index_suras(writer, index.suras());
}

std::string built_index_block(const RecordList& records, const BuiltSide& arabic,
                              const BuiltSide& translation, const std::vector<IndexedSura>& suras) {
    ByteWriter writer;
    writer.u32(INDEX_LAYOUT);
    writer.u64(records.size());
    // The translation's side behind its length, so that a reader can hand
    // it to a second thread before reading the Arabic side.
    ByteWriter side;
    write_side(side, arabic);
    writer.text(side.block());
    side = ByteWriter();
    write_side(side, translation);
    writer.text(side.block());
    write_index_suras(writer, suras);
    return writer.take();
}

} // namespace tavrilo
