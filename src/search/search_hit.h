#pragma once

#include "verse_data/aya_record.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace tavrilo {

// One verse that matched a search. `record` shares ownership of the whole
// list it points into (an aliasing shared_ptr), so no text is copied.
struct SearchHit {
    std::shared_ptr<const AyaRecord> record;
    std::size_t arabic_count = 0;
    std::size_t indonesia_count = 0;

    [[nodiscard]] std::size_t total_count() const { return arabic_count + indonesia_count; }
};

using HitList = std::vector<SearchHit>;

} // namespace tavrilo
