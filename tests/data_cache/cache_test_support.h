/*
 * Shared helpers for the cache tests: they read a data file into records with the cache key of its
 * bytes, and compare records and search forms against expected ones. The comparing helpers report
 * through gtest, and a failed ASSERT leaves only the helper, not the test that called it.
 */
#pragma once

#include "data_cache/cache_format.h"
#include "data_cache/cache_key.h"
#include "search/verse_forms.h"
#include "verse_data/quran_xml.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace tavrilo::testing {

inline const std::filesystem::path SMALL_XML =
    std::filesystem::path(TAVRILO_TEST_DATA_DIR) / "data_cache" / "small.xml";

// A data file read as the loader reads it, with the key of its bytes.
struct ReadFile {
    SharedRecords records;
    CacheKey key;
};

// The hasher is fed the pieces of the file while it is being parsed, so records and key come from
// the same single read. The key may be taken only after loading has returned, when all the pieces
// have been added.
inline ReadFile read_file(const std::filesystem::path& path) {
    ContentHasher hasher;
    auto records = std::make_shared<const RecordList>(
        load_quran_xml(path, {}, [&hasher](std::string_view piece) { hasher.add(piece); }));
    return {std::move(records), hasher.key()};
}

// Every field of every record the same.
inline void expect_same_records(const RecordList& got, const RecordList& expected) {
    // Stops here on a difference in size, since the loop would otherwise index past the shorter
    // list.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].sura_index, expected[i].sura_index) << i;
        EXPECT_EQ(got[i].sura_name, expected[i].sura_name) << i;
        EXPECT_EQ(got[i].aya_index, expected[i].aya_index) << i;
        EXPECT_EQ(got[i].arabic, expected[i].arabic) << i;
        EXPECT_EQ(got[i].translation, expected[i].translation) << i;
        EXPECT_EQ(got[i].bismillah, expected[i].bismillah) << i;
    }
}

// Each form of each record as it is made afresh from the record.
inline void expect_fresh_forms(const VerseForms& got, const RecordList& records) {
    // Made from the records alone, as the measure for forms that came out of a cache.
    const VerseForms fresh(records);
    for (const bool ignore_marks : {true, false}) {
        ASSERT_EQ(got.arabic(ignore_marks).size(), records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(got.arabic(ignore_marks).at(i), fresh.arabic(ignore_marks).at(i)) << i;
        }
    }
    ASSERT_EQ(got.indonesian().size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(got.indonesian().at(i), fresh.indonesian().at(i)) << i;
    }
}

} // namespace tavrilo::testing
