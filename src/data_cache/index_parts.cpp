#include "data_cache/index_parts.h"

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "data_cache/cache_key.h"
#include "data_cache/cached_suggestion_index.h"
#include "data_cache/kept_bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tavrilo {

namespace {

// The bytes of `block` outside the sides at `places`, one run after the
// other.
std::string frame_of(std::string_view block, const SidePlaces& places) {
    std::string frame;
    frame.append(block.substr(0, places[0].offset));
    const std::uint64_t arabic_end = places[0].offset + places[0].length;
    frame.append(block.substr(arabic_end, places[1].offset - arabic_end));
    frame.append(block.substr(places[1].offset + places[1].length));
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
    const std::uint64_t arabic_end = places[0].offset + places[0].length;
    const std::uint64_t translation_end = places[1].offset + places[1].length;
    const std::pair<std::uint64_t, std::uint64_t> runs[] = {
        {0, places[0].offset},
        {arabic_end, places[1].offset - arabic_end},
        {translation_end, whole.length - translation_end},
    };
    std::string frame(places[0].offset + (places[1].offset - arabic_end) +
                          (whole.length - translation_end),
                      '\0');
    std::size_t at = 0;
    for (const auto& [offset, length] : runs) {
        if (!read_fully(*cache.bytes, whole.offset + offset, frame.data() + at, length)) {
            return std::nullopt;
        }
        at += length;
    }
    return frame;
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

std::shared_ptr<const SuggestionIndex> index_in_parts(const std::shared_ptr<const OpenCache>& open,
                                                      const SharedRecords& records) {
    if (!open) {
        return nullptr;
    }
    const OpenCache& cache = *open;
    const SectionEntry* const whole = cache.index.find(SUGGESTION_INDEX_SECTION);
    const SectionEntry* const parts = cache.index.find(SUGGESTION_INDEX_PARTS_SECTION);
    if (whole == nullptr || parts == nullptr) {
        return nullptr;
    }
    const std::optional<std::string> listed = read_raw_section(*cache.bytes, *parts);
    if (!listed) {
        return nullptr;
    }
    try {
        ByteReader reader(*listed);
        const std::uint64_t length = reader.u64();
        const std::uint64_t hash = reader.u64();
        if (length != whole->length || hash != whole->hash) {
            return nullptr; // the parts of another index section
        }
        const std::uint64_t frame_hash = reader.u64();
        ListedSide sides[2];
        for (ListedSide& side : sides) {
            side.length = reader.u64();
            side.hash = reader.u64();
            const std::string_view bytes = reader.text();
            if (bytes.size() != TokenBytes::SIZE) {
                return nullptr;
            }
            side.bytes = TokenBytes::read(bytes);
        }
        reader.expect_end();
        // Each no longer than the section, so that the sums below cannot
        // overflow.
        if (sides[0].length > whole->length || sides[1].length > whole->length) {
            return nullptr;
        }
        const SidePlaces places = side_places(sides[0].length, sides[1].length);
        if (places[1].offset + places[1].length > whole->length) {
            return nullptr;
        }
        const std::optional<std::string> frame = read_frame(cache, *whole, places);
        if (!frame || block_hash(*frame) != frame_hash) {
            return nullptr;
        }
        BlockFrame read = read_block_frame(*frame, places);
        if (records && read.verses != records->size()) {
            return nullptr;
        }
        const TokenLimits limits =
            cached_token_limits(cache, static_cast<std::size_t>(read.verses));
        const std::size_t side_limits[] = {limits.arabic, limits.translation};
        LaterSide later[2];
        for (std::size_t i = 0; i < 2; ++i) {
            later[i].bytes = sides[i].bytes;
            later[i].token_limit = side_limits[i];
            later[i].read = [bytes = cache.bytes, offset = whole->offset + places[i].offset,
                             side = sides[i]] {
                std::shared_ptr<const KeptBytes> kept = read_kept(*bytes, offset, side.length);
                if (!kept || block_hash(kept->view()) != side.hash) {
                    throw UnreadableForm();
                }
                const std::string_view block = kept->view();
                return SideBytes{std::move(kept), block};
            };
        }
        if (records) {
            return read_suggestion_index_in_parts(records, std::move(read.suras),
                                                  std::move(later[0]), std::move(later[1]));
        }
        return read_suggestion_index_in_parts(LaterRecords{static_cast<std::size_t>(read.verses),
                                                           [open] {
                                                               return numbers_of(open);
                                                           }},
                                              std::move(read.suras), std::move(later[0]),
                                              std::move(later[1]));
    } catch (const DamagedBlock&) {
        return nullptr;
    }
}

} // namespace tavrilo
