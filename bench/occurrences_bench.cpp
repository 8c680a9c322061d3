// One iteration counts one needle in every verse's normal form of one side.
#include "bench_corpus.h"
#include "text_matching/normal_forms.h"
#include "text_matching/occurrences.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace tavrilo::bench {

namespace {

struct Needle {
    const char* label;
    bool arabic;
    const char* query;
};

// Common words, so that most verses have candidates to check.
constexpr Needle NEEDLES[] = {
    {"ar:allah", true, "الله"},
    {"ar:min", true, "من"},
    {"id:allah", false, "Allah"},
    {"id:yang", false, "yang"},
    {"id:orang-orang yang beriman", false, "orang-orang yang beriman"},
};

template <class Count> void count_all(benchmark::State& state, Count count) {
    const Needle& needle = NEEDLES[state.range(0)];
    const bool whole_word = state.range(1) != 0;
    const Side& side = needle.arabic ? arabic_normal_forms() : indonesian_normal_forms();
    const std::string query =
        needle.arabic ? normalize_arabic(needle.query, true) : normalize_indonesian(needle.query);
    std::size_t total = 0;
    for (auto _ : state) {
        for (const std::string& text : side.texts) {
            total += count(text, query, whole_word);
        }
    }
    benchmark::DoNotOptimize(total);
    state.SetLabel(needle.label);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * side.bytes));
}

// The counter the search uses, for normal forms.
void BM_CountInNormalForms(benchmark::State& state) {
    count_all(state, count_in_normal_forms);
}

// The general counters, which split and check any text.
void BM_CountOccurrences(benchmark::State& state) {
    count_all(state, count_occurrences);
}

void needle_args(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"needle", "whole_word"});
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(std::size(NEEDLES)); ++i) {
        bench->Args({i, 1});
        bench->Args({i, 0});
    }
}

} // namespace

BENCHMARK(BM_CountInNormalForms)->Apply(needle_args)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountOccurrences)->Apply(needle_args)->Unit(benchmark::kMicrosecond);

} // namespace tavrilo::bench
