#pragma once

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "suggest/index/suggestion_index.h"

#include <memory>

namespace tavrilo {

// The suggestion index as a byte block, so that a process can take it from a
// cache instead of building it: every text, id list and list of lists as
// fixed-width little-endian numbers, the same on any machine. What can be
// derived cheaply and exactly is left out and made again as the block is
// read: the hash tables (whose cells depend on the machine's byte order),
// the tokens of each verse, the places of each token and word, the counts,
// and the keys by length.
void write_suggestion_index(const SuggestionIndex& index, ByteWriter& writer);

// The index that write_suggestion_index wrote, for the records it was built
// from; it answers every suggestion and count as the built one does. Every
// length, id and range is checked before it is used, so a block that does not
// hold such an index, however made, ends in DamagedBlock and never in a read
// out of bounds or a walk without end. The reader is left after the index;
// whether anything may follow is the caller's to check. The index keeps
// nothing of the block, which may go as soon as this returns. The two sides,
// and the places in each, are read on threads of their own where threads
// can be had.
[[nodiscard]] std::shared_ptr<const SuggestionIndex> read_suggestion_index(SharedRecords records,
                                                                           ByteReader& reader);

} // namespace tavrilo
