#pragma once

#include "base/byte_writer.h"
#include "suggest/index/suggestion_index.h"

#include <cstdint>
#include <vector>

namespace tavrilo {

// Changed with every change of the layout below, so that a block of another
// layout is refused rather than misread.
inline constexpr std::uint32_t INDEX_LAYOUT = 2;

// The block: INDEX_LAYOUT, the number of verses, the Arabic side, the translation's
// side, then the suras. Each side, in this order:
//   tokens:    text, starts (one per token and the end)
//   surfaces:  text, starts, one byte per surface (1: offered)
//   words:     normal forms as text, starts; per word its tokens (starts,
//              ids) and its spellings' surfaces (starts, ids)
//   verses:    per verse the spelling of each word (starts, then ids into
//              every word's spellings one after another)
//   counts:    per token its occurrences and the verses it stands in, one
//              after the other
//   keys:      words_by_key, words_by_consonants (code points, starts, list
//              starts, list items)
// A word of a verse is one of its word's spellings: the word and a surface.
// A verse's tokens follow from its words, and each spelling's count, each
// word's occurrences and the places of each word and token from the verses;
// the tokens' counts do too, but are kept, since every count of one token
// reads them.
// A sura: its index, name, and its keys and bare keys as code points.

// The suras as the block ends with them.
void write_index_suras(ByteWriter& writer, const std::vector<IndexedSura>& suras);

} // namespace tavrilo
