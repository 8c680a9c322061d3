#include "data_cache/index_parts.h"

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "data_cache/cache_key.h"
#include "data_cache/cached_suggestion_index.h"
#include "data_cache/kept_bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrilo {

namespace {

// The runs of a block of `length` bytes outside its sides at `places`, the
// frame (index_block.h): where each starts, and its length. The places lie
// inside the block, one after the other.
using Run = std::pair<std::uint64_t, std::uint64_t>;
std::array<Run, 3> frame_runs(const SidePlaces& places, std::uint64_t length) {
    const std::uint64_t arabic_end = places[0].offset + places[0].length;
    const std::uint64_t translation_end = places[1].offset + places[1].length;
    return {{{0, places[0].offset},
             {arabic_end, places[1].offset - arabic_end},
             {translation_end, length - translation_end}}};
}

// The frame of `block`, whose sides lie at `places`.
std::string frame_of(std::string_view block, const SidePlaces& places) {
    std::string frame;
    for (const auto& [offset, length] : frame_runs(places, block.size())) {
        frame.append(block.substr(offset, length));
    }
    return frame;
}

// What the parts section lists of one side.
struct ListedSide {
    std::uint64_t length = 0;
    std::uint64_t hash = 0;
    TokenBytes bytes;
};

// The frame of the index section `whole` of `cache`, read where `places`
// leave it; nothing where it cannot be read.
std::optional<std::string> read_frame(const OpenCache& cache, const SectionEntry& whole,
                                      const SidePlaces& places) {
    const std::array<Run, 3> runs = frame_runs(places, whole.length);
    std::string frame(runs[0].second + runs[1].second + runs[2].second, '\0');
    std::size_t at = 0;
    for (const auto& [offset, length] : runs) {
        if (!read_fully(*cache.bytes, whole.offset + offset, frame.data() + at, length)) {
            return std::nullopt;
        }
        at += length;
    }
    return frame;
}

// What the parts section lists.
struct ListedParts {
    std::uint64_t frame_hash = 0;
    std::array<ListedSide, 2> sides;
};

// The parts section of `cache`, when it lists the parts of the index
// section `whole` and each side lies inside it; nothing otherwise.
std::optional<ListedParts> listed_parts(const OpenCache& cache, const SectionEntry& whole) {
    const SectionEntry* const entry = cache.index.find(SUGGESTION_INDEX_PARTS_SECTION);
    const std::optional<std::string> section =
        entry ? read_raw_section(*cache.bytes, *entry) : std::nullopt;
    if (!section) {
        return std::nullopt;
    }
    try {
        ByteReader reader(*section);
        const std::uint64_t length = reader.u64();
        const std::uint64_t hash = reader.u64();
        if (length != whole.length || hash != whole.hash) {
            return std::nullopt; // the parts of another index section
        }
        ListedParts listed;
        listed.frame_hash = reader.u64();
        for (ListedSide& side : listed.sides) {
            side.length = reader.u64();
            side.hash = reader.u64();
            const std::string_view bytes = reader.text();
            // No longer than the section, so that the sums below cannot
            // overflow.
            if (bytes.size() != TokenBytes::SIZE || side.length > whole.length) {
                return std::nullopt;
            }
            side.bytes = TokenBytes::read(bytes);
        }
        reader.expect_end();
        const SidePlaces places = side_places(listed.sides[0].length, listed.sides[1].length);
        if (places[1].offset + places[1].length > whole.length) {
            return std::nullopt;
        }
        return listed;
    } catch (const DamagedBlock&) {
        return std::nullopt;
    }
}

// The side of the index section `whole` of `cache` at `place`, to be read
// when first asked for and checked against what the parts section lists.
LaterSide later_side(const OpenCache& cache, const SectionEntry& whole, const SidePlace& place,
                     const ListedSide& listed, std::size_t token_limit) {
    return {listed.bytes, token_limit,
            [bytes = cache.bytes, offset = whole.offset + place.offset, listed] {
                std::shared_ptr<const KeptBytes> kept =
                    read_kept(*bytes, offset, listed.length, listed.hash);
                if (!kept) {
                    throw UnreadableForm();
                }
                const std::string_view block = kept->view();
                return SideBytes{std::move(kept), block};
            }};
}

// The numbers of the verses of `cache`, read now; they keep their forms.
SharedRecords numbers_of(const std::shared_ptr<const OpenCache>& cache) {
    const std::optional<LoadedVerses> loaded = verse_numbers_from_cache(cache);
    if (!loaded) {
        throw UnreadableForm();
    }
    return loaded->records;
}

} // namespace

TokenLimits cached_token_limits(const OpenCache& cache, std::size_t verses) {
    const auto length = [&cache](CacheSection tag) -> std::size_t {
        const SectionEntry* entry = cache.index.find(tag);
        return entry != nullptr ? entry->length : 0;
    };
    return {token_limit_of(length(CacheSection::arabic_without_marks), verses),
            token_limit_of(length(CacheSection::indonesian), verses)};
}

std::string index_parts_section(std::string_view index_section, const SuggestionIndex& index) {
    const SidePlaces places = side_places_of(index);
    ByteWriter writer;
    writer.u64(index_section.size());
    writer.u64(block_hash(index_section));
    writer.u64(block_hash(frame_of(index_section, places)));
    const SideIndex* const sides[] = {&index.arabic(), &index.indonesian()};
    for (std::size_t i = 0; i < places.size(); ++i) {
        writer.u64(places[i].length);
        writer.u64(block_hash(index_section.substr(places[i].offset, places[i].length)));
        writer.text(TokenBytes::of(sides[i]->token_text).written());
    }
    return writer.take();
}

std::shared_ptr<const SuggestionIndex>
index_in_parts(const std::shared_ptr<const OpenCache>& open) {
    const SectionEntry* const whole = open ? open->index.find(SUGGESTION_INDEX_SECTION) : nullptr;
    const std::optional<ListedParts> listed = whole ? listed_parts(*open, *whole) : std::nullopt;
    if (!listed) {
        return nullptr;
    }
    const SidePlaces places = side_places(listed->sides[0].length, listed->sides[1].length);
    const std::optional<std::string> frame = read_frame(*open, *whole, places);
    if (!frame || block_hash(*frame) != listed->frame_hash) {
        return nullptr;
    }
    try {
        BlockFrame read = read_block_frame(*frame, places);
        const auto verses = static_cast<std::size_t>(read.verses);
        const TokenLimits limits = cached_token_limits(*open, verses);
        LaterSide arabic = later_side(*open, *whole, places[0], listed->sides[0], limits.arabic);
        LaterSide translation =
            later_side(*open, *whole, places[1], listed->sides[1], limits.translation);
        return read_suggestion_index_in_parts(LaterRecords{verses,
                                                           [open] {
                                                               return numbers_of(open);
                                                           }},
                                              std::move(read.suras), std::move(arabic),
                                              std::move(translation));
    } catch (const DamagedBlock&) {
        return nullptr;
    }
}

} // namespace tavrilo
