// The suggestion index as a byte block over the bundled file: writing it,
// reading it back (every check included), and the parts of the read that
// are made afresh rather than stored, against building the index.
#include "bench_corpus.h"
#include "suggest/index/index_block.h"
#include "suggest/index/side_places.h"
#include "suggest/index/suggestion_index.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace tavrilo::bench {

namespace {

const SuggestionIndex& built_index() {
    static const SuggestionIndex index(bundled_records());
    return index;
}

const std::string& index_block() {
    static const std::string block = [] {
        ByteWriter writer;
        write_suggestion_index(built_index(), writer);
        return writer.take();
    }();
    return block;
}

void BM_WriteSuggestionIndex(benchmark::State& state) {
    for (auto _ : state) {
        ByteWriter writer;
        write_suggestion_index(built_index(), writer);
        benchmark::DoNotOptimize(writer.size());
    }
    state.SetLabel(std::to_string(index_block().size() / 1024) + " KiB");
}

void BM_ReadSuggestionIndex(benchmark::State& state) {
    const std::string& block = index_block();
    for (auto _ : state) {
        ByteReader reader(block);
        benchmark::DoNotOptimize(read_suggestion_index(bundled_records(), reader));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
}

// The read that a cache makes: of a block the index keeps and views.
void BM_ViewSuggestionIndex(benchmark::State& state) {
    const auto block = std::make_shared<const std::string>(index_block());
    for (auto _ : state) {
        benchmark::DoNotOptimize(read_suggestion_index(bundled_records(), block, *block));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block->size()));
}

// The places of every token and word of both sides, which a read index
// makes when they are first asked for.
void BM_MakePlaces(benchmark::State& state) {
    const SuggestionIndex& index = built_index();
    for (auto _ : state) {
        for (const SideIndex* side : {&index.arabic(), &index.indonesian()}) {
            benchmark::DoNotOptimize(token_places_of(*side));
            benchmark::DoNotOptimize(word_places_of(*side));
        }
    }
}

// The hash tables of both sides made afresh from their texts, as the read
// does: the price of not storing their cells.
void BM_RebuildIndexTables(benchmark::State& state) {
    const SuggestionIndex& index = built_index();
    for (auto _ : state) {
        for (const SideIndex* side : {&index.arabic(), &index.indonesian()}) {
            TextIdTable tokens(side->token_count);
            for (TokenId id = 0; id < side->token_count; ++id) {
                bool added = false;
                const std::string_view text = side->token(id);
                tokens.find_or_add(text, TextIdTable::hash_of(text), id, added,
                                   [side](TokenId known) { return side->token(known); });
            }
            TextIdTable words(side->words.size());
            for (WordId id = 0; id < side->words.size(); ++id) {
                bool added = false;
                const std::string_view text = side->normal_form(id);
                words.find_or_add(text, TextIdTable::hash_of(text), id, added,
                                  [side](WordId known) { return side->normal_form(known); });
            }
            for (const KeyLists* keys : {&side->words_by_key, &side->words_by_consonants}) {
                auto laid_out = KeyLists::laid_out(
                    std::u32string(keys->key_text()),
                    {keys->key_starts().begin(), keys->key_starts().end()},
                    {keys->word_list_starts().begin(), keys->word_list_starts().end()},
                    {keys->word_list_items().begin(), keys->word_list_items().end()});
                benchmark::DoNotOptimize(laid_out);
            }
            benchmark::DoNotOptimize(tokens);
            benchmark::DoNotOptimize(words);
        }
    }
}

} // namespace

BENCHMARK(BM_WriteSuggestionIndex)->Unit(benchmark::kMicrosecond);
// Real time: the words and the keys of each side are read on threads of their
// own.
BENCHMARK(BM_ReadSuggestionIndex)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ViewSuggestionIndex)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_MakePlaces)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildIndexTables)->Unit(benchmark::kMicrosecond);

} // namespace tavrilo::bench
