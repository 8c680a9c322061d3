/*
 * Provides the memory that cache bytes are read into, and the reads that fill it. On Linux with
 * huge page support a block of 1 MiB or more gets a mapping of its own; a smaller one, or one
 * whose mapping fails, lies in a string. read_kept allocates a block, fills it and hands it out as
 * const only once its hash matches.
 */
#include "data_cache/kept_bytes.h"

#include "data_cache/cache_key.h"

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

} // namespace

KeptBytes::KeptBytes(std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;
    if (size >= HUGE_PAGE / 2) {
        // Room to start on a huge page's boundary and end on one.
        const std::size_t rounded = (size + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
        // The extra huge page leaves room to align: 3 MiB rounds to 4 and maps 6, so 4 MiB still
        // follow the first boundary.
        void* const mapped = ::mmap(nullptr, rounded + HUGE_PAGE, PROT_READ | PROT_WRITE,
                                    MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped != MAP_FAILED) {
            // Kept apart from data_, since munmap needs the mapping's own start and length, not
            // the aligned ones.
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

KeptBytes::~KeptBytes() {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (mapped_ != nullptr) {
        ::munmap(mapped_, mapped_size_);
    }
#endif
}

void populate_now(void* data, std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Whole pages only: the advice takes a start on a page's boundary.
    constexpr std::uintptr_t PAGE = 4096;
    // The start rounds up and the end down: 10000 bytes at address 5000 give 8192 to 12288, one
    // page. A range that covers no whole page asks for nothing.
    const auto start = (reinterpret_cast<std::uintptr_t>(data) + PAGE - 1) / PAGE * PAGE;
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) / PAGE * PAGE;
    if (end > start) {
        (void)::madvise(reinterpret_cast<void*>(start), end - start, POPULATE_WRITE);
    }
#else
    (void)data;
    (void)size;
#endif
}

bool read_fully(const CacheBytes& bytes, std::uint64_t offset, char* out, std::size_t size) {
    std::size_t done = 0;
    // A read may give fewer bytes than asked, so the next one goes on after them; a read of none
    // ends the loop, which could not advance.
    while (done < size) {
        const std::size_t got = bytes.read_at(offset + done, out + done, size - done);
        if (got == 0) {
            return false;
        }
        done += got;
    }
    return true;
}

std::shared_ptr<const KeptBytes> read_kept(const CacheBytes& bytes, std::uint64_t offset,
                                           std::size_t length, std::uint64_t hash) {
    auto kept = std::make_shared<KeptBytes>(length);
    // A short read is caught first, so only a full block is hashed.
    if (!read_fully(bytes, offset, kept->data(), length) || block_hash(kept->view()) != hash) {
        return nullptr;
    }
    return kept;
}

} // namespace tavrilo
