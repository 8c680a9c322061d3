// The suggestions over the bundled file: building their index once per
// load, and one suggestion for queries of one and of three words.
#include "bench_corpus.h"
#include "suggest/index/side_builder.h"
#include "suggest/index/suggestion_index_in_background.h"
#include "suggest/suggestions.h"
#include "verse_data/quran_xml.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace tavrilo::bench {

namespace {

// The load as the window and tavrilo-search do it, for scale.
void BM_LoadQuranXml(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(load_quran_xml(TAVRILO_BENCH_DATA_FILE).size());
    }
}

// What the window waits for at a load: the verses read and the index
// started on its worker (whose finishing is left out of the time).
void BM_LoadStartingSuggestionIndex(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto records = std::make_shared<const RecordList>(load_quran_xml(TAVRILO_BENCH_DATA_FILE));
        SuggestionIndexInBackground index(std::move(records));
        const auto started = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(started - start).count());
        benchmark::DoNotOptimize(index.get().arabic().words.size());
    }
}

// From the start of a load until a suggestion can be answered: what
// tavrilo-search --suggest waits for before it can look anything up.
void BM_LoadThenSuggestionIndex(benchmark::State& state) {
    for (auto _ : state) {
        auto records = std::make_shared<const RecordList>(load_quran_xml(TAVRILO_BENCH_DATA_FILE));
        const SuggestionIndex index(std::move(records));
        benchmark::DoNotOptimize(index.arabic().words.size());
    }
}

void BM_BuildSuggestionIndex(benchmark::State& state) {
    const SharedRecords& records = bundled_records();
    for (auto _ : state) {
        const SuggestionIndex index(records);
        benchmark::DoNotOptimize(index.arabic().words.size());
    }
}

// One side alone, on one thread: the Arabic texts (0) or the translations (1).
void BM_BuildSuggestionSide(benchmark::State& state) {
    const SharedRecords& records = bundled_records();
    const SideText text = state.range(0) == 0 ? SideText::arabic : SideText::translation;
    for (auto _ : state) {
        BuiltSide side;
        build_side(side, text, *records);
        benchmark::DoNotOptimize(side.words.size());
    }
    state.SetLabel(text == SideText::arabic ? "arab" : "terjemahan");
}

struct Query {
    const char* text;
    const char* words;
};

constexpr Query QUERIES[] = {
    {"الصلاة", "1 kata"},
    {"sholat", "1 kata"},
    {"شيئا", "1 kata"},
    {"bismillah", "1 kata"},
    {"بسم الله الرحمان", "3 kata"},
    {"يا أيها الناس", "3 kata"},
    {"orang yang berimam", "3 kata"},
    {"rosul alloh muhamad", "3 kata"},
};

void BM_Suggest(benchmark::State& state) {
    static const SuggestionIndex index(bundled_records());
    const Query& query = QUERIES[state.range(0)];
    std::size_t found = 0;
    for (auto _ : state) {
        found = suggest(index, SearchQuery(query.text, {}, MatchMode::whole_word, true, {})).size();
    }
    state.SetLabel(std::string(query.words) + " | " + query.text + " | " + std::to_string(found) +
                   " saran");
}

// The same queries in containment mode (0) and with the marks kept (1),
// where the counts are made verse by verse in the verses the index names.
void BM_SuggestInMode(benchmark::State& state) {
    static const SuggestionIndex index(bundled_records());
    const Query& query = QUERIES[state.range(0)];
    const bool contains = state.range(1) == 0;
    const SearchQuery search(query.text, {}, contains ? MatchMode::contains : MatchMode::whole_word,
                             contains, {});
    std::size_t found = 0;
    for (auto _ : state) {
        found = suggest(index, search).size();
    }
    state.SetLabel(std::string(contains ? "mengandung" : "harakat") + " | " + query.words + " | " +
                   query.text + " | " + std::to_string(found) + " saran");
}

} // namespace

BENCHMARK(BM_LoadQuranXml)->Unit(benchmark::kMillisecond);
// Real time: the index is built on two threads.
BENCHMARK(BM_LoadStartingSuggestionIndex)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_LoadThenSuggestionIndex)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildSuggestionIndex)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildSuggestionSide)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Suggest)->ArgName("query")->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SuggestInMode)
    ->ArgNames({"query", "mode"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace tavrilo::bench
