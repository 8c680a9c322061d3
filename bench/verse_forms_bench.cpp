// One iteration makes the normal forms of every verse of the bundled file,
// as the first search of a load does for its marks setting.
#include "bench_corpus.h"
#include "search/verse_forms.h"

#include <benchmark/benchmark.h>

namespace tavrilo::bench {

namespace {

void BM_VerseFormsArabic(benchmark::State& state) {
    const bool ignore_marks = state.range(0) != 0;
    for (auto _ : state) {
        const VerseForms forms(*bundled_records());
        benchmark::DoNotOptimize(forms.arabic(ignore_marks).at(0).size());
    }
}

void BM_VerseFormsIndonesian(benchmark::State& state) {
    for (auto _ : state) {
        const VerseForms forms(*bundled_records());
        benchmark::DoNotOptimize(forms.indonesian().at(0).size());
    }
}

} // namespace

BENCHMARK(BM_VerseFormsArabic)
    ->ArgName("ignore_marks")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerseFormsIndonesian)->Unit(benchmark::kMillisecond);

} // namespace tavrilo::bench
