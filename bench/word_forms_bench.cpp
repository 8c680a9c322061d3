// The word families of the bundled file: built once per load, beside the
// suggestion index.
#include "bench_corpus.h"
#include "search/verse_search.h"
#include "word_forms/word_families.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace tavrilo::bench {

namespace {

void BM_BuildWordFamilies(benchmark::State& state) {
    const SharedRecords& records = bundled_records();
    for (auto _ : state) {
        const WordFamilies families(*records);
        benchmark::DoNotOptimize(families.arabic().size());
    }
}

// From words already read, as the suggestion index has them at hand: what
// the background build adds to the index's.
void BM_BuildWordFamiliesFromWords(benchmark::State& state) {
    const WordsOfRecords words(*bundled_records());
    for (auto _ : state) {
        const WordFamilies families(words.words());
        benchmark::DoNotOptimize(families.arabic().size());
    }
}

// The same search in whole-word mode (0) and in word-forms mode (1), for a
// few queries: the second reads each verse's tokens' families as well.
struct FormsQuery {
    const char* text;
    SearchSides sides;
};

constexpr FormsQuery FORMS_QUERIES[] = {
    {"ampun", {false, true}},
    {"الصلاة", {true, false}},
    {"rahmat", {true, true}},
    {"Maha Pengampun", {false, true}},
};

void BM_FindHitsByForms(benchmark::State& state) {
    static const auto families = std::make_shared<const WordFamilies>(*bundled_records());
    const FormsQuery& query = FORMS_QUERIES[state.range(0)];
    const bool forms = state.range(1) == 1;
    const SearchQuery search(query.text, query.sides,
                             forms ? MatchMode::word_forms : MatchMode::whole_word, true, {},
                             families);
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = find_hits(bundled_records(), search).size();
    }
    state.SetLabel(std::string(query.text) + " | " +
                   (forms ? "Semua bentuk kata" : "Kata/Frasa utuh") + " | " +
                   std::to_string(hits) + " ayat");
}

} // namespace

BENCHMARK(BM_FindHitsByForms)
    ->ArgNames({"query", "forms"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildWordFamilies)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildWordFamiliesFromWords)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace tavrilo::bench
