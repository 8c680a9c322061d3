// The spans of the verse shown, for the longest verse (2:282): what a
// selection adds to the detail view.
#include "bench_corpus.h"
#include "search/hit_spans.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>

namespace tavrilo::bench {

namespace {

constexpr Query QUERIES[] = {
    {"\u0671\u0644\u0644\u0651\u064E\u0647\u0650", "Semua", true}, // ٱللَّهِ, both sides traced
    {"\u0627\u0644\u0644\u0647", "Arab", false},                   // الله, contained
    {"yang", "Indonesia", true},
    {"an", "Semua", false},
};

const AyaRecord& longest_verse() {
    // The list lives in a static for the whole run, so the reference returned here stays valid.
    const RecordList& records = *bundled_records();
    return *std::find_if(records.begin(), records.end(), [](const AyaRecord& record) {
        return record.sura_index == 2 && record.aya_index == 282;
    });
}

void BM_HitSpansOfTheLongestVerse(benchmark::State& state) {
    const Query& query = QUERIES[state.range(0)];
    const AyaRecord& verse = longest_verse();
    // Built once ahead of the loop, with marks ignored by default, so an iteration times only the
    // finding of the spans.
    const SearchQuery settings = query.query();
    std::size_t spans = 0;
    for (auto _ : state) {
        const HitSpans found = find_hit_spans(verse, settings);
        // Adds the spans of both sides; the last iteration's sum goes into the label, which can
        // therefore only be set after the loop.
        spans = found.arabic.size() + found.translation.size();
        benchmark::DoNotOptimize(spans);
    }
    state.SetLabel(std::string(query.text) + " | " + query.field + " | " +
                   (query.whole_word ? "Kata/Frasa utuh" : "Mengandung teks") + " | " +
                   std::to_string(spans) + " span");
}

} // namespace

// The range includes both ends: 0 to 3 are the indexes of the four entries in QUERIES, so a query
// added there needs a higher upper bound to be run.
BENCHMARK(BM_HitSpansOfTheLongestVerse)
    ->ArgName("query")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond);

} // namespace tavrilo::bench
