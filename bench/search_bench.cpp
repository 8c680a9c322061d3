// One iteration is one whole search over the bundled file, every verse admitted.
#include "bench_corpus.h"
#include "search/verse_search.h"

#include <benchmark/benchmark.h>

namespace tavrilo::bench {

namespace {

constexpr Query QUERIES[] = {
    {"rahmat", "Semua", true},
    {"Allah", "Semua", false},
    {"ٱلرَّحۡمَٰنِ", "Arab", true},
    {"orang-orang yang beriman", "Indonesia", true},
};

void BM_FindHits(benchmark::State& state) {
    const Query& query = QUERIES[state.range(0)];
    const SharedRecords& records = bundled_records();
    const SearchQuery settings = query.query();
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = find_hits(records, settings).size();
    }
    state.SetLabel(std::string(query.text) + " | " + query.field + " | " +
                   (query.whole_word ? "Kata/Frasa utuh" : "Mengandung teks") + " | " +
                   std::to_string(hits) + " ayat");
}

} // namespace

BENCHMARK(BM_FindHits)->ArgName("query")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace tavrilo::bench
