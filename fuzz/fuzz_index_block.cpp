// Feeds blocks to the reader of the suggestion index: arbitrary bytes, or
// (where the first byte is odd) the block of a few verses with bytes flipped
// and cut short, which gets past the first checks far more often. A block
// that reads must then answer suggestions and counts without a fault. Each
// block is read in parts too, as a cache's is: its frame, then each side
// when first asked for.
#include "suggest/index/index_block.h"
#include "suggest/index/index_words.h"
#include "suggest/index/searched_count.h"
#include "suggest/suggestions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace tavrilo;

AyaRecord verse(std::int64_t sura, const char* name, std::int64_t aya, std::string arabic,
                std::string translation) {
    AyaRecord record;
    record.sura_index = sura;
    record.sura_name = name;
    record.aya_index = aya;
    record.arabic = std::move(arabic);
    record.translation = std::move(translation);
    return record;
}

const SharedRecords& records() {
    static const SharedRecords list = std::make_shared<const RecordList>(RecordList{
        verse(1, "Al-Fatihah", 1, "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ",
              "Dengan nama Allah Yang Maha Pengasih, Maha Penyayang."),
        verse(2, "Al-Baqarah", 1, "وَأَقِيمُواْ ٱلصَّلَوٰةَ وَءَاتُواْ ٱلزَّكَوٰةَ",
              "Dirikanlah salat, (dan) tunaikanlah zakat"),
        verse(2, "Al-Baqarah", 2, "ٱلصَّلَوٰةَ بِهِۦ بِهِ", "Fir'aun dan Rasul Allah, rizki rezeki"),
    });
    return list;
}

const std::string& valid_block() {
    static const std::string block = [] {
        ByteWriter writer;
        write_suggestion_index(SuggestionIndex(records()), writer);
        return writer.take();
    }();
    return block;
}

// The valid block with each four bytes of `edits` as a change: three bytes
// of position, one to add there; a last odd byte cuts the block there.
std::string edited_block(std::string_view edits) {
    std::string block = valid_block();
    std::size_t i = 0;
    for (; i + 4 <= edits.size(); i += 4) {
        const std::size_t at =
            (static_cast<unsigned char>(edits[i]) | static_cast<unsigned char>(edits[i + 1]) << 8 |
             static_cast<unsigned char>(edits[i + 2]) << 16) %
            block.size();
        block[at] = static_cast<char>(block[at] + edits[i + 3]);
    }
    if (i < edits.size()) {
        block.resize(static_cast<unsigned char>(edits[i]) * block.size() / 256);
    }
    return block;
}

// The sides of the valid block, where an edited one is read in parts, and
// the bytes of their tokens.
const SidePlaces& valid_places() {
    static const SidePlaces places = side_places_of(SuggestionIndex(records()));
    return places;
}

const std::array<TokenBytes, 2>& valid_bytes() {
    static const std::array<TokenBytes, 2> bytes = [] {
        const SuggestionIndex index(records());
        return std::array<TokenBytes, 2>{TokenBytes::of(index.arabic().token_text),
                                         TokenBytes::of(index.indonesian().token_text)};
    }();
    return bytes;
}

void use(const SuggestionIndex& index) {
    (void)index_words(index);
    for (const char* text : {"salat", "الصلاة", "rizky", "fir aun", "بسم الله", "al baqarah 2",
                             "2:1", "pengasih penyayang", "a"}) {
        for (const MatchMode mode : {MatchMode::whole_word, MatchMode::contains}) {
            for (const bool ignore_marks : {true, false}) {
                const SearchQuery query(text, {}, mode, ignore_marks, {});
                (void)suggest(index, query);
                (void)count_as_searched(index, query);
            }
        }
    }
}

// `block` read as a cache reads it in parts, its sides where the valid
// block's lie.
void use_in_parts(const std::string& block) {
    const SidePlaces& places = valid_places();
    const std::uint64_t arabic_end = places[0].offset + places[0].length;
    const std::uint64_t translation_end = places[1].offset + places[1].length;
    if (translation_end > block.size()) {
        return;
    }
    const std::string frame = block.substr(0, places[0].offset) +
                              block.substr(arabic_end, places[1].offset - arabic_end) +
                              block.substr(translation_end);
    BlockFrame read = read_block_frame(frame, places);
    const TokenLimits limits = token_limits_of(*records());
    const auto later = [&](std::size_t side) {
        auto bytes = std::make_shared<const std::string>(
            block.substr(places[side].offset, places[side].length));
        return LaterSide{valid_bytes()[side], side == 0 ? limits.arabic : limits.translation,
                         [bytes] {
                             return SideBytes{bytes, *bytes};
                         }};
    };
    const SharedRecords& list = records();
    const std::shared_ptr<const SuggestionIndex> index =
        read_suggestion_index_in_parts(LaterRecords{static_cast<std::size_t>(read.verses),
                                                    [list] {
                                                        return list;
                                                    }},
                                       std::move(read.suras), later(0), later(1));
    use(*index);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string block;
    if (!input.empty() && (input.front() & 1) != 0) {
        block = edited_block(input.substr(1));
    } else {
        block = std::string(input.substr(input.empty() ? 0 : 1));
    }
    try {
        ByteReader reader(block);
        const std::shared_ptr<const SuggestionIndex> index =
            read_suggestion_index(records(), reader);
        use(*index);
    } catch (const DamagedBlock&) {
    }
    try {
        use_in_parts(block);
    } catch (const DamagedBlock&) {
    }
    return 0;
}
