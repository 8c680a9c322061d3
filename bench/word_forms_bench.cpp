// The word families of the bundled file: built once per load, beside the
// suggestion index.
#include "bench_corpus.h"
#include "word_forms/word_families.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK(BM_BuildWordFamilies)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildWordFamiliesFromWords)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace tavrilo::bench
