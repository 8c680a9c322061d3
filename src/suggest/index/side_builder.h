#pragma once

#include "suggest/index/suggestion_index.h"

namespace tavrilo {

enum class SideText { arabic, translation };

// Fills `side` from one text of every record, in the search's normal form
// with marks ignored: two passes, the first only appending, the second
// laying out the lists by verse, word and token, then the keys.
void build_side(SideIndex& side, SideText text, const RecordList& records);

} // namespace tavrilo
