#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavrilo {

// One verse, with its texts exactly as the data file holds them.
struct AyaRecord {
    std::int64_t sura_index = 0;
    std::string sura_name;
    std::int64_t aya_index = 0;
    std::string arabic;
    std::string translation;
    std::string bismillah;
};

// The verses of one data file, in file order. Held through a shared pointer
// so that hits can keep their records alive after another file is loaded.
using RecordList = std::vector<AyaRecord>;
using SharedRecords = std::shared_ptr<const RecordList>;

// The record at `index` of `records`, sharing ownership of the list.
[[nodiscard]] inline std::shared_ptr<const AyaRecord> share_record(const SharedRecords& records,
                                                                   std::size_t index) {
    return {records, &(*records)[index]};
}

} // namespace tavrilo
