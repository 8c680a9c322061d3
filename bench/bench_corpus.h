#pragma once

#include "search/search_query.h"
#include "verse_data/aya_record.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tavrilo::bench {

// The verses of the bundled data file, loaded once.
[[nodiscard]] const SharedRecords& bundled_records();

// One side of every verse, as loaded or in a normal form, with its size in
// bytes for the throughput figures.
struct Side {
    std::vector<std::string> texts;
    std::size_t bytes = 0;
};

[[nodiscard]] const Side& arabic_side();
[[nodiscard]] const Side& indonesian_side();
[[nodiscard]] const Side& arabic_normal_forms(); // marks ignored
[[nodiscard]] const Side& indonesian_normal_forms();

// A query of a benchmark, with the field and mode it is searched in.
struct Query {
    const char* text;
    const char* field;
    bool whole_word;

    // The search the benchmark times: every sura, marks ignored unless told.
    [[nodiscard]] SearchQuery query(bool ignore_marks = true) const;
};

} // namespace tavrilo::bench
