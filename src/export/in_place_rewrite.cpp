#include "export/in_place_rewrite.h"

#include "base/failure_texts.h"
#include "base/file_descriptor.h"
#include "export/export_error.h"
#include "export/export_failure.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>

namespace tavrilo {

namespace {

namespace fs = std::filesystem;

// The open file, closed through `calls` when the rewrite closes it and
// plainly on every other way out.
class RewrittenFile final {
public:
    RewrittenFile(int fd, const RewriteCalls& calls)
        : fd_(fd)
        , calls_(calls) {}
    RewrittenFile(const RewrittenFile&) = delete;
    RewrittenFile& operator=(const RewrittenFile&) = delete;
    ~RewrittenFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    [[nodiscard]] int get() const { return fd_; }

    // Opens the file again after a close that failed.
    void reopen(const fs::path& target) {
        fd_ = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    }

    // 0, or the errno of a failed close.
    [[nodiscard]] int close() {
        const int result = calls_.close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
    const RewriteCalls& calls_;
};

// 0, or the errno of the read that failed.
[[nodiscard]] int read_all(int fd, std::string& out) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(out.size()));
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (count == 0) {
            return 0;
        }
        out.append(buffer, static_cast<std::size_t>(count));
    }
}

// Writes `bytes` from the start of the file; `reached` is how far it got,
// also when it fails. 0, or the errno of the write that failed.
[[nodiscard]] int write_from_start(const RewriteCalls& calls, int fd, std::string_view bytes,
                                   std::size_t& reached) {
    reached = 0;
    while (reached < bytes.size()) {
        const ssize_t written = calls.pwrite(fd, bytes.data() + reached, bytes.size() - reached,
                                             static_cast<off_t>(reached));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : EIO;
        }
        reached += static_cast<std::size_t>(written);
    }
    return 0;
}

// Puts back the first `damaged` bytes of `old` and gives the file its old
// length. Only what was overwritten is written again, so that the old
// contents fit wherever they fitted before, also under a file size limit.
[[nodiscard]] int restore(const RewriteCalls& calls, int fd, std::string_view old,
                          std::size_t damaged) {
    std::size_t reached = 0;
    if (int error = write_from_start(calls, fd, old.substr(0, damaged), reached)) {
        return error;
    }
    if (calls.ftruncate(fd, static_cast<off_t>(old.size())) != 0 || calls.fsync(fd) != 0) {
        return errno;
    }
    return 0;
}

// Where the old contents go when they cannot be put back.
[[nodiscard]] fs::path temporary_folder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? fs::path(folder) : fs::path("/tmp");
}

// A new file in `folder` that holds `old`: its path, or the errno of the
// failure.
[[nodiscard]] int save_copy(const fs::path& folder, const fs::path& target, std::string_view old,
                            std::string& saved) {
    std::string pattern = (folder / (target.filename().string() + ".isi-lama-XXXXXX")).string();
    FileDescriptor file(::mkostemp(pattern.data(), O_CLOEXEC));
    if (file.get() < 0) {
        return errno;
    }
    int error = 0;
    for (std::string_view rest = old; !rest.empty() && error == 0;) {
        const ssize_t written = ::write(file.get(), rest.data(), rest.size());
        if (written < 0) {
            error = errno == EINTR ? 0 : errno;
        } else {
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    if (error == 0 && ::fsync(file.get()) != 0) {
        error = errno;
    }
    if (const int closed = file.close(); error == 0) {
        error = closed;
    }
    if (error != 0) {
        ::unlink(pattern.c_str());
        return error;
    }
    saved = std::move(pattern);
    return 0;
}

// The error of a rewrite that failed with `failure`, after the attempt to
// put `old` back gave `restore_error`.
[[noreturn]] void fail_rewrite(std::string failure, int restore_error, const fs::path& target,
                               std::string_view old) {
    if (restore_error == 0) {
        throw ExportError(failure + ". Isi lama file sudah dikembalikan.");
    }
    failure += ". Isi lama file tidak dapat dikembalikan (" + system_error_text(restore_error) +
               "), jadi file itu mungkin rusak";
    const fs::path folder = temporary_folder();
    std::string saved;
    if (const int error = save_copy(folder, target, old, saved); error != 0) {
        throw ExportError(failure + ", dan isi lamanya juga tidak dapat disimpan di " +
                          folder.string() + " (" + system_error_text(error) + ").");
    }
    throw ExportError(failure + "; isi lamanya tersimpan di " + saved + ".");
}

} // namespace

void rewrite_in_place(const fs::path& path, const fs::path& target, std::string_view bytes,
                      const RewriteCalls& calls) {
    RewrittenFile file(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY), calls);
    if (file.get() < 0) {
        const int error = errno;
        throw ExportError("Tidak dapat menyimpan " + path.string() + ": folder " +
                          target.parent_path().string() +
                          " tidak mengizinkan file baru, dan isi lama file tidak dapat dibaca "
                          "untuk disimpan dulu (" +
                          system_error_text(error) + ")");
    }
    std::string old;
    if (int error = read_all(file.get(), old)) {
        fail("Tidak dapat membaca", path, error);
    }

    // From here on the file changes: every failure puts `old` back.
    std::size_t damaged = 0;
    int error = write_from_start(calls, file.get(), bytes, damaged);
    if (error == 0 && bytes.size() < old.size()) {
        damaged = old.size();
        if (calls.ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) {
            error = errno;
        }
    }
    if (error == 0 && calls.fsync(file.get()) != 0) {
        error = errno;
    }
    if (error != 0) {
        std::string failure = failure_text("Gagal menulis", path, error);
        int restore_error = restore(calls, file.get(), old, damaged);
        if (const int closed = file.close(); restore_error == 0) {
            restore_error = closed;
        }
        fail_rewrite(std::move(failure), restore_error, target, old);
    }
    if (error = file.close(); error == 0) {
        return;
    }
    // The new contents reached the disk, but the close reports a failure.
    std::string failure = failure_text("Gagal menutup", path, error);
    damaged = std::max(damaged, old.size());
    file.reopen(target);
    const int reopen_error = errno;
    int restore_error = file.get() < 0 ? reopen_error : restore(calls, file.get(), old, damaged);
    if (file.get() >= 0) {
        if (const int closed = file.close(); restore_error == 0) {
            restore_error = closed;
        }
    }
    fail_rewrite(std::move(failure), restore_error, target, old);
}

} // namespace tavrilo
