// One iteration is one pass over a side of all verses of the bundled file.
#include "bench_corpus.h"
#include "text_matching/normal_forms.h"
#include "text_matching/plain_forms.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <unicode/utf8.h>

namespace tavrilo::bench {

namespace {

// Times normalize(text, out) over a whole side. The callers pass the side as an argument, so its
// first load is over before the loop starts.
template <class Normalize>
void run_pass(benchmark::State& state, const Side& side, Normalize normalize) {
    // Shared by all texts and iterations, so a normaliser that writes into it can reuse the memory
    // it already has; each call must replace what the text before left there.
    std::string out;
    for (auto _ : state) {
        for (const std::string& text : side.texts) {
            normalize(text, out);
            benchmark::DoNotOptimize(out.data());
        }
    }
    // Counts the bytes read, not those written, so the rates compare directly with those of
    // decode_floor over the same side.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * side.bytes));
}

// The floor: decoding the same bytes and nothing else.
void decode_floor(benchmark::State& state, const Side& side) {
    for (auto _ : state) {
        for (const std::string& text : side.texts) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
            UChar32 sum = 0;
            // The header has no increment because U8_NEXT_OR_FFFD moves pos itself, by two for a
            // two-byte Arabic letter, for example. Ill-formed bytes yield U+FFFD and still move it
            // on, so the loop ends.
            for (std::size_t pos = 0; pos < text.size();) {
                UChar32 c = 0;
                U8_NEXT_OR_FFFD(bytes, pos, text.size(), c);
                // The sum gives the decoded characters a use; without it the compiler could drop
                // the decoding.
                sum += c;
            }
            benchmark::DoNotOptimize(sum);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * side.bytes));
}

void BM_Utf8DecodeArabic(benchmark::State& state) {
    decode_floor(state, arabic_side());
}

void BM_Utf8DecodeIndonesian(benchmark::State& state) {
    decode_floor(state, indonesian_side());
}

void BM_ArabicNormalForm(benchmark::State& state) {
    const bool ignore_marks = state.range(0) != 0;
    run_pass(state, arabic_side(), [ignore_marks](const std::string& text, std::string& out) {
        normalize_arabic_into(text, ignore_marks, out);
    });
}

void BM_IndonesianNormalForm(benchmark::State& state) {
    run_pass(state, indonesian_side(), [](const std::string& text, std::string& out) {
        normalize_indonesian_into(text, out);
    });
}

// The plain composition of whole-text ICU calls, for comparison.
void BM_ArabicNormalFormPlain(benchmark::State& state) {
    const bool ignore_marks = state.range(0) != 0;
    run_pass(state, arabic_side(), [ignore_marks](const std::string& text, std::string& out) {
        // The result is a new string moved into out, so unlike the pass above, the time includes
        // making that string for every verse.
        out = detail::normalize_arabic_plain(text, ignore_marks);
    });
}

void BM_IndonesianNormalFormPlain(benchmark::State& state) {
    run_pass(state, indonesian_side(), [](const std::string& text, std::string& out) {
        out = detail::normalize_indonesian_plain(text);
    });
}

void BM_StripMarks(benchmark::State& state) {
    // Returns its result by value too, so its time is best set beside the plain forms.
    run_pass(state, arabic_side(),
             [](const std::string& text, std::string& out) { out = strip_marks(text); });
}

} // namespace

BENCHMARK(BM_Utf8DecodeArabic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf8DecodeIndonesian)->Unit(benchmark::kMillisecond);
// Runs twice, first with marks ignored (1), then with marks kept (0); the plain variant below
// takes the same arguments, so the rows pair up.
BENCHMARK(BM_ArabicNormalForm)
    ->ArgName("ignore_marks")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndonesianNormalForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArabicNormalFormPlain)
    ->ArgName("ignore_marks")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndonesianNormalFormPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StripMarks)->Unit(benchmark::kMillisecond);

} // namespace tavrilo::bench
