// One iteration is one search answered straight from the cache built for
// the bundled file, as tavrilo-search answers it: the forms it counts in and
// the records read through once, the verses hit kept.
#include "data_cache/cache_key.h"
#include "data_cache/cache_search.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <string>

namespace tavrilo::bench {

namespace {

void search_from_cache(benchmark::State& state, const std::string& text, SearchSides sides) {
    const std::optional<CacheKey> key = key_of_file(TAVRILO_BENCH_DATA_FILE, {});
    const std::optional<OpenCache> cache =
        key ? open_cache_file(TAVRILO_BENCH_PREBUILT_CACHE_FILE, *key) : std::nullopt;
    if (!cache) {
        state.SkipWithError("the prebuilt cache is missing or of other bytes");
        return;
    }
    const SearchQuery query(text, sides, MatchMode::whole_word, true, {});
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = search_in_cache(*cache, query)->size();
    }
    state.SetLabel(text + " | " + std::to_string(hits) + " ayat");
}

void BM_SearchFromCacheIndonesian(benchmark::State& state) {
    search_from_cache(state, "rahmat", {});
}

void BM_SearchFromCacheArabic(benchmark::State& state) {
    search_from_cache(state, "\u0627\u0644\u0644\u0647", {});
}

void BM_KeyOfTheDataFile(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(key_of_file(TAVRILO_BENCH_DATA_FILE, {}));
    }
}

} // namespace

BENCHMARK(BM_SearchFromCacheIndonesian)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFromCacheArabic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyOfTheDataFile)->Unit(benchmark::kMillisecond);

} // namespace tavrilo::bench
