// Feeds blocks to the reader of the suggestion index: arbitrary bytes, or
// (where the first byte is odd) the block of a few verses with bytes flipped
// and cut short, which gets past the first checks far more often. A block
// that reads must then answer suggestions and counts without a fault.
#include "suggest/index/index_block.h"
#include "suggest/index/index_words.h"
#include "suggest/index/searched_count.h"
#include "suggest/suggestions.h"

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
    return 0;
}
