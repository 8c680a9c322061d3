// One iteration is the suggestions of one query answered straight from the
// cache built for the bundled file, as tavrilo-search answers them: the
// index read in parts, only the side of the query's script and, where the
// query needs them, the verses' numbers; against every part read, as a
// query that needed them all would.
#include "data_cache/cache_key.h"
#include "data_cache/cached_suggestion_index.h"
#include "suggest/suggestions.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <string>

namespace tavrilo::bench {

namespace {

std::shared_ptr<const OpenCache> prebuilt_cache() {
    const std::optional<CacheKey> key = key_of_file(TAVRILO_BENCH_DATA_FILE, {});
    std::optional<OpenCache> cache =
        key ? open_cache_file(TAVRILO_BENCH_PREBUILT_CACHE_FILE, *key) : std::nullopt;
    return cache ? std::make_shared<const OpenCache>(std::move(*cache)) : nullptr;
}

void suggest_from_cache(benchmark::State& state, const std::string& text, bool in_parts) {
    const std::shared_ptr<const OpenCache> cache = prebuilt_cache();
    if (!cache || !suggestion_index_from_cache(cache)) {
        state.SkipWithError("the prebuilt cache is missing, of other bytes or without parts");
        return;
    }
    const SearchQuery query(text, {}, MatchMode::whole_word, true, {});
    std::size_t suggestions = 0;
    for (auto _ : state) {
        const std::shared_ptr<const SuggestionIndex> index = suggestion_index_from_cache(cache);
        if (!in_parts) {
            (void)index->arabic();
            (void)index->indonesian();
            (void)index->records();
        }
        suggestions = suggest(*index, query).size();
    }
    state.SetLabel(text + " | " + std::to_string(suggestions) + " saran");
}

void BM_SuggestFromCacheLatin(benchmark::State& state) {
    suggest_from_cache(state, "rahmad", true);
}

void BM_SuggestFromCacheArabic(benchmark::State& state) {
    suggest_from_cache(state, "\u0627\u0644\u0631\u062D\u0645\u0627\u0646", true);
}

void BM_SuggestFromCacheEveryPart(benchmark::State& state) {
    suggest_from_cache(state, "rahmad", false);
}

} // namespace

BENCHMARK(BM_SuggestFromCacheLatin)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SuggestFromCacheArabic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SuggestFromCacheEveryPart)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace tavrilo::bench
