// Feeds arbitrary bytes to the cache reader, in two ways: as a whole cache
// file, under the key its own header names (a fuzzer cannot guess a key's
// hashes), and as the sections of one, sealed with their right hashes, so
// that the fuzzer reaches every count and length inside them. Whatever the
// bytes, the reader either passes them over or gives records with a form of
// every record on each side, and a search over what it gave runs without
// a fault.
#include "data_cache/cache_format.h"
#include "search/verse_forms.h"
#include "search/verse_search.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace tavrilo;

// Sections from `input`: each a byte naming its tag, two bytes of length
// and that many bytes.
std::string sealed_sections(std::string_view input, const CacheKey& key) {
    std::vector<std::pair<std::uint32_t, std::string>> sections;
    while (input.size() >= 3) {
        const auto byte = [&](std::size_t i) {
            return static_cast<unsigned char>(input[i]);
        };
        const std::uint32_t tag = byte(0) < 8 ? byte(0) : FIRST_OPTIONAL_SECTION + byte(0) % 4;
        const std::size_t length = std::min<std::size_t>(byte(1) | byte(2) << 8, input.size() - 3);
        sections.emplace_back(tag, std::string(input.substr(3, length)));
        input.remove_prefix(3 + length);
    }
    return seal_cache(key, sections);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view file(reinterpret_cast<const char*>(data), size);
    std::string sealed;
    std::optional<CacheKey> key = cache_key_in(BlockBytes(file));
    if (!key) {
        key = key_for_contents(0, 0);
        sealed = sealed_sections(file, *key);
        file = sealed;
    }
    const std::uint32_t wanted[] = {FIRST_OPTIONAL_SECTION, FIRST_OPTIONAL_SECTION + 1};
    std::optional<CacheContents> contents = decode_cache(file, *key, wanted);
    if (!contents) {
        return 0;
    }
    const std::size_t verses = contents->records.size();
    if (verses == 0 || contents->arabic_without_marks.size() != verses ||
        contents->arabic_with_marks.size() != verses || contents->indonesian.size() != verses) {
        std::abort();
    }
    const auto records = std::make_shared<const RecordList>(std::move(contents->records));
    const auto given = [](VerseFormColumn& column) -> VerseForms::FormSource {
        return [made = std::make_shared<VerseFormColumn>(std::move(column))] {
            return std::optional(*made);
        };
    };
    (void)verse_forms_of(records,
                         {given(contents->arabic_without_marks), given(contents->arabic_with_marks),
                          given(contents->indonesian)});
    for (const MatchMode mode : {MatchMode::whole_word, MatchMode::contains}) {
        for (const bool ignore_marks : {true, false}) {
            for (const std::string_view query : {"a", "\u0645\u064E\u0646", "b c"}) {
                (void)find_hits(records, SearchQuery(query, {}, mode, ignore_marks, {}));
            }
        }
    }
    return 0;
}
