/*
 * Keeps cache files in a per-user folder: finds the folder, opens a cache for reading, replaces
 * one by writing a temporary file and renaming it, and deletes old ones to stay under a size cap.
 * Writing ends with a trim that spares the new file. The trim goes by modification time, which
 * touch_cache_file() renews, so the files used longest ago go first. File names link the steps:
 * the trim recognises finished and temporary files by the name patterns checked here, and passes
 * over other names.
 */
#include "data_cache/cache_folder.h"

#include "base/file_descriptor.h"
#include "data_cache/cache_format.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace tavrilo {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view CACHE_SUFFIX = ".cache";
constexpr std::size_t KEY_DIGITS = 16;
// mkostemp() requires the template to end in six X characters and replaces them with letters of
// its choice.
constexpr std::string_view TEMPORARY_LETTERS = "XXXXXX";

// Sixteen lower-case hex digits and the suffix, 22 characters in all. The size test comes first,
// so the range of KEY_DIGITS characters lies within the name.
[[nodiscard]] bool is_key_name(std::string_view name) {
    return name.size() == KEY_DIGITS + CACHE_SUFFIX.size() && name.ends_with(CACHE_SUFFIX) &&
           std::all_of(name.begin(), name.begin() + KEY_DIGITS,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// ".<key>.cache.XXXXXX", the name a cache file has while it is written.
[[nodiscard]] bool is_temporary_name(std::string_view name) {
    // 1 + 16 + 6 + 1 + 6 = 30 characters; the second dot is then at index 23, just after the key
    // name.
    const std::size_t length = 1 + KEY_DIGITS + CACHE_SUFFIX.size() + 1 + TEMPORARY_LETTERS.size();
    return name.size() == length && name.front() == '.' &&
           is_key_name(name.substr(1, KEY_DIGITS + CACHE_SUFFIX.size())) &&
           name[length - TEMPORARY_LETTERS.size() - 1] == '.';
}

// write() may accept only part of the bytes, so the loop drops what was written and goes on with
// the rest; a signal that interrupts it before any byte is written just repeats the call.
[[nodiscard]] bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

} // namespace

std::optional<fs::path> user_cache_folder() {
    const char* cache_home = std::getenv("XDG_CACHE_HOME");
    // An empty value has the terminator at index 0, so it fails this test just as a relative path
    // does.
    if (cache_home != nullptr && cache_home[0] == '/') {
        return fs::path(cache_home) / "tavrilo-id";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return fs::path(home) / ".cache" / "tavrilo-id";
    }
    return std::nullopt;
}

std::optional<OpenCache> open_cache_file(const fs::path& path, const CacheKey& expected) {
    // The file as it was when opened: its size then, read where asked.
    class FileBytes final : public CacheBytes {
    public:
        // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO; the S_ISREG
        // test then turns such a file away.
        explicit FileBytes(const fs::path& path)
            : file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)) {
            struct stat info {};
            regular = file.get() >= 0 && ::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode);
            length = regular ? static_cast<std::uint64_t>(info.st_size) : 0;
        }
        [[nodiscard]] std::uint64_t size() const override { return length; }
        [[nodiscard]] std::size_t read_at(std::uint64_t offset, char* out,
                                          std::size_t size) const override {
            for (;;) {
                // pread() takes its own offset and leaves the file position alone, so readers of
                // different sections can share this descriptor.
                const ssize_t count = ::pread(file.get(), out, size, static_cast<off_t>(offset));
                if (count < 0 && errno == EINTR) {
                    continue;
                }
                return count < 0 ? 0 : static_cast<std::size_t>(count);
            }
        }
        bool regular = false;

    private:
        FileDescriptor file;
        std::uint64_t length = 0;
    };
    auto bytes = std::make_shared<const FileBytes>(path);
    if (!bytes->regular) {
        return std::nullopt;
    }
    std::optional<CacheIndex> index = read_cache_index(*bytes, expected);
    if (!index) {
        return std::nullopt;
    }
    return OpenCache{std::move(bytes), std::move(*index)};
}

bool write_cache_file(const fs::path& folder, const std::string& name, std::string_view bytes,
                      std::uint64_t cap) {
    // The trim never removes the file just written, so one larger than the cap would cost every
    // other cache and still not fit.
    if (bytes.size() > cap) {
        return false;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return false;
    }
    // The temporary file sits in the same folder because rename() replaces a file in one step only
    // within one file system.
    std::string temporary = (folder / ("." + name + "." + std::string(TEMPORARY_LETTERS))).string();
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) {
        return false;
    }
    const bool written = write_all(file.get(), bytes);
    // Closed even after a failed write, and before the rename, since an error reported only on
    // closing must keep the old cache in place.
    const bool closed = file.close() == 0;
    if (!written || !closed || ::rename(temporary.c_str(), (folder / name).c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    trim_cache_folder(folder, cap, name);
    return true;
}

void trim_cache_folder(const fs::path& folder, std::uint64_t cap, std::string_view keep,
                       std::chrono::seconds stale) {
    struct Entry {
        fs::file_time_type modified;
        std::uint64_t size;
        fs::path path;
    };
    std::vector<Entry> caches;
    std::uint64_t total = 0;
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Separate from `error`, which ends the loop: an entry that vanishes or cannot be examined
        // is skipped and the scan goes on.
        std::error_code entry_error;
        if (!it->is_regular_file(entry_error) || it->is_symlink(entry_error)) {
            continue;
        }
        const fs::file_time_type modified = it->last_write_time(entry_error);
        if (entry_error) {
            continue;
        }
        if (is_temporary_name(name)) {
            // A younger temporary file may belong to a writer still at work, so it stays. Its size
            // is not counted in the total.
            if (now - modified > stale) {
                fs::remove(it->path(), entry_error);
            }
            continue;
        }
        if (!is_key_name(name)) {
            continue;
        }
        const std::uint64_t size = it->file_size(entry_error);
        if (entry_error) {
            continue;
        }
        // The kept file counts towards the total although it is no candidate for removal, so the
        // others make room for it.
        total += size;
        if (name != keep) {
            caches.push_back({modified, size, it->path()});
        }
    }
    std::sort(caches.begin(), caches.end(),
              [](const Entry& a, const Entry& b) { return a.modified < b.modified; });
    // Oldest first: with a cap of 100, a kept file of 50 and others of 30 and 40, the total is
    // 120; removing the older 30 leaves 90 and the loop stops.
    for (const Entry& entry : caches) {
        if (total <= cap) {
            break;
        }
        std::error_code remove_error;
        // Only a removal that happened lowers the total; after a failed one the loop moves on to
        // the next newer file.
        if (fs::remove(entry.path, remove_error)) {
            total -= entry.size;
        }
    }
}

// Null times set both the access and the modification time to the present, and the latter is what
// trim_cache_folder() sorts by.
void touch_cache_file(const fs::path& path) {
    ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
}

} // namespace tavrilo
