#include "data_cache/cached_suggestion_index.h"

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "suggest/index/index_block.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tavrilo {

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
#if defined(MADV_POPULATE_WRITE)
constexpr int POPULATE_WRITE = MADV_POPULATE_WRITE;
#else
constexpr int POPULATE_WRITE = 23; // Linux 5.14 and later
#endif
#endif

// Bytes that are written once and then only read, kept where the index
// views them. Memory is handed out zeroed a page at a time on its first
// touch, which for a few megabytes costs more than reading them, and most
// when the touch is a read into it: a large block lies in huge pages where
// the system grants them (one touch for 2 MiB), and its pages are all
// handed out at once before the read where the system can.
class KeptBytes final {
public:
    explicit KeptBytes(std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;
        if (size >= HUGE_PAGE / 2) {
            // Room to start on a huge page's boundary and end on one.
            const std::size_t rounded = (size + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
            void* const mapped = ::mmap(nullptr, rounded + HUGE_PAGE, PROT_READ | PROT_WRITE,
                                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (mapped != MAP_FAILED) {
                mapped_ = mapped;
                mapped_size_ = rounded + HUGE_PAGE;
                const auto start = reinterpret_cast<std::uintptr_t>(mapped);
                data_ = reinterpret_cast<char*>((start + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE);
                // Only advice: without it the pages are ordinary ones, and
                // a system without MADV_POPULATE_WRITE hands them out on
                // their first touch.
                (void)::madvise(data_, rounded, MADV_HUGEPAGE);
                (void)::madvise(data_, size, POPULATE_WRITE);
                size_ = size;
                return;
            }
        }
#endif
        owned_.resize(size);
        data_ = owned_.data();
        size_ = size;
    }
    KeptBytes(const KeptBytes&) = delete;
    KeptBytes& operator=(const KeptBytes&) = delete;
    ~KeptBytes() {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        if (mapped_ != nullptr) {
            ::munmap(mapped_, mapped_size_);
        }
#endif
    }

    [[nodiscard]] char* data() {
        return data_;
    }
    [[nodiscard]] std::string_view view() const {
        return {data_, size_};
    }

private:
    std::string owned_;
    void* mapped_ = nullptr;
    std::size_t mapped_size_ = 0;
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

// The optional section `tag` of the cache `loaded` came from, read and
// checked against its hash as cached_section reads it, into bytes of its
// own; nothing when there is none or it is damaged.
std::shared_ptr<const KeptBytes> kept_section(const LoadedVerses& loaded, std::uint32_t tag) {
    if (!loaded.cache || tag < FIRST_OPTIONAL_SECTION) {
        return nullptr;
    }
    const SectionEntry* const entry = loaded.cache->index.find(tag);
    if (entry == nullptr) {
        return nullptr;
    }
    auto bytes = std::make_shared<KeptBytes>(entry->length);
    std::size_t done = 0;
    while (done < entry->length) {
        const std::size_t got = loaded.cache->bytes->read_at(
            entry->offset + done, bytes->data() + done, entry->length - done);
        if (got == 0) {
            return nullptr;
        }
        done += got;
    }
    if (block_hash(bytes->view()) != entry->hash) {
        return nullptr;
    }
    return bytes;
}

// The limits an index block of `loaded` is checked against. Records whose
// texts were left out are measured by the forms the cache holds of them,
// which the index's tokens are made from: no shorter than the forms' text.
std::optional<TokenLimits> token_limits(const LoadedVerses& loaded) {
    if (!loaded.numbers_only) {
        return std::nullopt;
    }
    const auto length = [&loaded](CacheSection tag) -> std::size_t {
        const SectionEntry* entry = loaded.cache->index.find(tag);
        return entry != nullptr ? entry->length : 0;
    };
    const std::size_t verses = loaded.records->size();
    return TokenLimits{token_limit_of(length(CacheSection::arabic_without_marks), verses),
                       token_limit_of(length(CacheSection::indonesian), verses)};
}

} // namespace

std::string suggestion_index_section(const SuggestionIndex& index) {
    ByteWriter writer;
    write_suggestion_index(index, writer);
    return writer.take();
}

std::optional<std::string> encode_cache_with_index(const CacheKey& key,
                                                   const SharedRecords& records) {
    return encode_cache(
        key, *records, *verse_forms_of(records),
        {{SUGGESTION_INDEX_SECTION, suggestion_index_section(SuggestionIndex(records))}});
}

std::shared_ptr<const SuggestionIndex> cached_suggestion_index(const LoadedVerses& loaded) {
    if (const std::shared_ptr<const KeptBytes> section =
            kept_section(loaded, SUGGESTION_INDEX_SECTION)) {
        try {
            // The index views the section where it lies, and keeps it.
            return read_suggestion_index(loaded.records, section, section->view(),
                                         token_limits(loaded));
        } catch (const DamagedBlock&) {
            // Sound by its hash yet no index of these records.
        }
    }
    return nullptr;
}

std::shared_ptr<const SuggestionIndex> suggestion_index_of(const LoadedVerses& loaded,
                                                           OptionalSections* to_store) {
    if (auto cached = cached_suggestion_index(loaded)) {
        return cached;
    }
    // None, or a damaged one: made afresh, and written over; never from
    // records whose texts were left out.
    if (loaded.numbers_only) {
        throw UnreadableForm();
    }
    auto index = std::make_shared<const SuggestionIndex>(loaded.records);
    if (to_store != nullptr) {
        (*to_store)[SUGGESTION_INDEX_SECTION] = suggestion_index_section(*index);
    }
    return index;
}

} // namespace tavrilo
