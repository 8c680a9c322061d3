#pragma once

#include "text_matching/code_point_table.h"

#include <cstdint>
#include <vector>

namespace tavrilo::detail {

// The code point table worked out from ICU's character data, held in its
// own storage. The build makes it once and writes it out as constant data
// (make_code_point_data.cpp); the tests compare that data with this.
struct CodePointData final {
    std::vector<std::uint8_t> bmp_flags;
    std::vector<CodePointDecomposition> decompositions;
    std::vector<char32_t> decomposition_pool;

    [[nodiscard]] static CodePointData from_icu();

    [[nodiscard]] CodePointTable table() const {
        return {bmp_flags, decompositions, decomposition_pool};
    }
};

} // namespace tavrilo::detail
