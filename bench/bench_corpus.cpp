/*
 * Loads the bundled data file on first use and derives four lists of texts from it, two as loaded
 * and two normalised. Each result sits in a function-local static, so a benchmark that calls an
 * accessor before its timed loop keeps that cost out of its figures. The lists are all filled in
 * record order, so the same position means the same verse in each.
 */
#include "bench_corpus.h"

#include "text_matching/normal_forms.h"
#include "verse_data/quran_xml.h"

#include <memory>

namespace tavrilo::bench {

namespace {

template <class Text> Side side_of(Text text) {
    Side side;
    for (const AyaRecord& record : *bundled_records()) {
        side.texts.push_back(text(record));
        // Counts the text just made, so a normal form's size is its own, not the loaded text's.
        side.bytes += side.texts.back().size();
    }
    return side;
}

} // namespace

const SharedRecords& bundled_records() {
    static const SharedRecords records =
        std::make_shared<const RecordList>(load_quran_xml(TAVRILO_BENCH_DATA_FILE));
    return records;
}

const Side& arabic_side() {
    static const Side side = side_of([](const AyaRecord& r) { return r.arabic; });
    return side;
}

const Side& indonesian_side() {
    static const Side side = side_of([](const AyaRecord& r) { return r.translation; });
    return side;
}

const Side& arabic_normal_forms() {
    static const Side side =
        side_of([](const AyaRecord& r) { return normalize_arabic(r.arabic, true); });
    return side;
}

const Side& indonesian_normal_forms() {
    static const Side side =
        side_of([](const AyaRecord& r) { return normalize_indonesian(r.translation); });
    return side;
}

SearchQuery Query::query(bool ignore_marks) const {
    // The field as the window's chooser names it.
    const std::string_view name = field;
    // "Arab" gives {true, false} and "Indonesia" {false, true}; "Semua", like any other string,
    // leaves both true.
    const SearchSides sides{name != "Indonesia", name != "Arab"};
    return {
        text, sides, whole_word ? MatchMode::whole_word : MatchMode::contains, ignore_marks, {}};
}

} // namespace tavrilo::bench
