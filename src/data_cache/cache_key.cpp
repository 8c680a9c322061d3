#include "data_cache/cache_key.h"

#include "base/byte_writer.h"
#include "base/data_error.h"
#include "data_cache/rules_hash.h"
#include "verse_data/file_reading.h"
#include "verse_data/quran_xml.h"

#include <memory>
#include <new>
#include <unicode/uversion.h>
// On x86 the library picks the widest vector unit the processor has (AVX2,
// AVX-512) at run time: three times as fast here as the SSE2 that any x86-64
// build may assume.
#if defined(__x86_64__) || defined(__i386__)
#include <xxh_x86dispatch.h>
#else
#include <xxhash.h>
#endif

namespace tavrilo {

namespace {

// Big enough that the reads cost little next to the hashing, small enough
// to come from the heap, where the records made next reuse its memory, and
// that a stop is seen soon in a large file.
constexpr std::size_t READ_PIECE = 64 * 1024;

std::uint32_t icu_version() {
    UVersionInfo version{};
    u_getVersion(version);
    return std::uint32_t{version[0]} << 24 | std::uint32_t{version[1]} << 16 |
           std::uint32_t{version[2]} << 8 | std::uint32_t{version[3]};
}

} // namespace

struct ContentHasher::State {
    XXH3_state_t* xxh = XXH3_createState();
    State() {
        if (xxh == nullptr) {
            throw std::bad_alloc();
        }
        XXH3_64bits_reset(xxh);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { XXH3_freeState(xxh); }
};

ContentHasher::ContentHasher()
    : state_(std::make_unique<State>()) {}

ContentHasher::~ContentHasher() = default;

void ContentHasher::add(std::string_view piece) {
    XXH3_64bits_update(state_->xxh, piece.data(), piece.size());
    size_ += piece.size();
}

std::uint64_t ContentHasher::hash() const {
    return XXH3_64bits_digest(state_->xxh);
}

std::uint64_t block_hash(std::string_view block) {
    return XXH3_64bits(block.data(), block.size());
}

std::uint64_t rules_hash() {
    return DATA_CACHE_RULES_HASH;
}

CacheKey key_for_contents(std::uint64_t content_hash, std::uint64_t content_size) {
    return {content_hash, content_size, CACHE_FORMAT_VERSION, rules_hash(), icu_version()};
}

std::optional<CacheKey> key_of_file(const std::filesystem::path& path,
                                    const std::stop_token& stop) {
    try {
        FileReader file(path);
        ContentHasher hasher;
        const std::unique_ptr<char[]> piece(new char[READ_PIECE]);
        for (;;) {
            if (stop.stop_requested()) {
                throw LoadCancelled();
            }
            const std::size_t length = file.read_some(piece.get(), READ_PIECE);
            if (length == 0) {
                return hasher.key();
            }
            hasher.add(std::string_view(piece.get(), length));
        }
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string cache_file_name(const CacheKey& key) {
    ByteWriter fields;
    fields.u64(key.content_hash);
    fields.u64(key.content_size);
    fields.u32(key.format_version);
    fields.u64(key.rules_hash);
    fields.u32(key.icu_version);
    const std::uint64_t name = block_hash(fields.block());
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text(16, '0');
    for (std::size_t i = 0; i < 16; ++i) {
        text[15 - i] = DIGITS[(name >> (4 * i)) & 0xF];
    }
    return text + ".cache";
}

} // namespace tavrilo
