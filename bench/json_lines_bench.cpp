// tavrilo-search --json for a query of 100,000 characters over every verse:
// "yang" and eight words of hyphens, which normalise to "yang" alone, so
// that thousands of hits each show where they matched. The query is made
// into its normal forms once per search, not once per hit.
#include "bench_corpus.h"
#include "search/search_query.h"
#include "search/verse_search.h"
#include "search_cli/json_lines.h"

#include <benchmark/benchmark.h>
#include <string>

namespace tavrilo::bench {

namespace {

void BM_JsonLinesLongQuery(benchmark::State& state) {
    std::string query = "yang";
    for (int word = 0; word < 8; ++word) {
        query += ' ' + std::string(12'500, '-');
    }
    const SearchQuery search(query, {}, MatchMode::whole_word, true, {});
    std::size_t hits = 0;
    for (auto _ : state) {
        const HitList found = find_hits(bundled_records(), search);
        hits = found.size();
        benchmark::DoNotOptimize(cli::format_hits_json_lines(found, &search).size());
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["query_chars"] = static_cast<double>(query.size());
}

} // namespace

BENCHMARK(BM_JsonLinesLongQuery)->Unit(benchmark::kMillisecond);

} // namespace tavrilo::bench
