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

// With the marks kept: a marked word, a short word whose vowel decides, and
// a marked letter inside words, each compared unit by unit.
constexpr Query MARKED_QUERIES[] = {
    {"ٱلرَّحۡمَٰنِ", "Arab", true},
    {"مَن", "Arab", true},
    {"لَّ", "Arab", false},
};

void find_hits_of(benchmark::State& state, const Query& query, bool ignore_marks) {
    const SharedRecords& records = bundled_records();
    const SearchQuery settings = query.query(ignore_marks);
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = find_hits(records, settings).size();
    }
    state.SetLabel(std::string(query.text) + " | " + query.field + " | " +
                   (query.whole_word ? "Kata/Frasa utuh" : "Mengandung teks") + " | " +
                   std::to_string(hits) + " ayat" + (ignore_marks ? "" : " | harakat dihitung"));
}

void BM_FindHits(benchmark::State& state) {
    find_hits_of(state, QUERIES[state.range(0)], true);
}

void BM_FindHitsMarksKept(benchmark::State& state) {
    find_hits_of(state, MARKED_QUERIES[state.range(0)], false);
}

// The verse filter alone over every verse, without and with a juz: what the
// juz adds to a search, next to the whole search above.
void BM_VerseFilterOverEveryVerse(benchmark::State& state) {
    const SharedRecords& records = bundled_records();
    VerseFilter filter;
    if (state.range(0) != 0) {
        filter.juz = static_cast<int>(state.range(0));
    }
    std::size_t admitted = 0;
    for (auto _ : state) {
        admitted = 0;
        for (const AyaRecord& record : *records) {
            admitted += filter.admits(record) ? 1 : 0;
        }
        benchmark::DoNotOptimize(admitted);
    }
    state.SetLabel(std::to_string(admitted) + " ayat");
}

} // namespace

BENCHMARK(BM_VerseFilterOverEveryVerse)
    ->ArgName("juz")
    ->Arg(0)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindHits)->ArgName("query")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindHitsMarksKept)->ArgName("query")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace tavrilo::bench
