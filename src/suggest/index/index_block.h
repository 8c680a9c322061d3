#pragma once

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "suggest/index/side_builder.h"
#include "suggest/index/suggestion_index.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

// The suggestion index as a byte block, so that a process can take it from a
// cache instead of building it: every text, id list and list of lists as
// fixed-width little-endian numbers, the same on any machine. A read index
// views the texts and lists where they lie in the block. What can be
// derived cheaply and exactly is left out and made again as the block is
// read: the hash tables (whose cells depend on the machine's byte order)
// and the counts of words and spellings; the places of each token and
// word, the counts of tokens and the keys by length when they are first
// asked for, and the tokens of each verse as they are walked.
void write_suggestion_index(const SuggestionIndex& index, ByteWriter& writer);

// The index that write_suggestion_index wrote, for the records it was built
// from; it answers every suggestion and count as the built one does. Every
// length, id and range is checked before it is used, so a block that does not
// hold such an index, however made, ends in DamagedBlock and never in a read
// out of bounds or a walk without end. The reader is left after the index;
// whether anything may follow is the caller's to check. The index keeps a
// copy of what it views, and nothing of the reader's block, which may go as
// soon as this returns. The words and the keys of each side are read on
// threads of their own where threads can be had.
[[nodiscard]] std::shared_ptr<const SuggestionIndex> read_suggestion_index(SharedRecords records,
                                                                           ByteReader& reader);

// The most tokens the verses of each side can hold, which a block is
// checked against: a token takes at least one byte of a text, and a few
// characters (ﷺ) stand for a phrase, so well above one a byte.
struct TokenLimits {
    std::size_t arabic = 0;
    std::size_t translation = 0;
};
// The limits for texts of `bytes` bytes in `verses` verses, and for the
// texts of `records`.
[[nodiscard]] std::size_t token_limit_of(std::size_t bytes, std::size_t verses);
[[nodiscard]] TokenLimits token_limits_of(const RecordList& records);

// The same for a block that holds the index and nothing after it, which
// `kept` keeps alive: the index keeps it and views it rather than copies.
// The limits are those of the records' texts unless given: records whose
// texts were left out are read with limits found otherwise.
[[nodiscard]] std::shared_ptr<const SuggestionIndex>
read_suggestion_index(SharedRecords records, std::shared_ptr<const void> kept,
                      std::string_view block, std::optional<TokenLimits> limits = std::nullopt);

// Where the bytes of each side lie in a block (the Arabic side first), for
// a reader that reads one side without the other.
struct SidePlace {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};
using SidePlaces = std::array<SidePlace, 2>;

// The places of sides of these lengths, as write_suggestion_index lays
// them out: each after its length.
[[nodiscard]] SidePlaces side_places(std::uint64_t arabic_length, std::uint64_t translation_length);
// The places of the sides of `index` in its block.
[[nodiscard]] SidePlaces side_places_of(const SuggestionIndex& index);

// What a block holds besides its sides.
struct BlockFrame {
    std::uint64_t verses = 0;
    std::vector<IndexedSura> suras;
};
// The rest of a block whose sides lie at `places`, read from the rest of
// its bytes, the frame: the bytes before, between and after its sides, one
// after the other. DamagedBlock for a frame that does not hold one of such
// a block.
[[nodiscard]] BlockFrame read_block_frame(std::string_view frame, const SidePlaces& places);

// A side's bytes as read apart from the rest of its block, and what keeps
// them alive.
struct SideBytes {
    std::shared_ptr<const void> kept;
    std::string_view block;
};

// A side of a block to be read when first asked for.
struct LaterSide {
    TokenBytes bytes;            // of its tokens, as the block's writer listed them
    std::size_t token_limit = 0; // as TokenLimits gives it
    // The side's bytes; throws where they cannot be had.
    std::function<SideBytes()> read;
};

// The index of a block whose frame gave `suras`, its sides read when first
// asked for, each checked then as read_suggestion_index checks it, and
// against the bytes its tokens were listed with; its records made when
// first asked for, which must be as many as `records` says, or their making
// throws DamagedBlock.
[[nodiscard]] std::shared_ptr<const SuggestionIndex>
read_suggestion_index_in_parts(LaterRecords records, std::vector<IndexedSura> suras,
                               LaterSide arabic, LaterSide translation);

// The block of sides and suras built from `records`, as
// write_suggestion_index writes it.
[[nodiscard]] std::string built_index_block(const RecordList& records, const BuiltSide& arabic,
                                            const BuiltSide& translation,
                                            const std::vector<IndexedSura>& suras);

// Reads `block`, which built_index_block made for the records of `index`,
// into `index`, which keeps it.
void read_built_index(SuggestionIndex& index, std::shared_ptr<const std::string> block);

} // namespace tavrilo
