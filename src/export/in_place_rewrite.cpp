#include "export/in_place_rewrite.h"

#include "base/failure_texts.h"
#include "base/file_descriptor.h"
#include "export/export_error.h"
#include "export/export_failure.h"
#include "export/old_contents_backup.h"
#include "export/pause_point.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>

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

// The most written by one call, so that a write over the old file stops at
// a known point when a test asks it to.
constexpr std::size_t WRITE_PIECE = std::size_t{1} << 20;

// Writes `bytes` from the start of the file; `reached` is how far it got,
// also when it fails. 0, or the errno of the write that failed.
[[nodiscard]] int write_from_start(const RewriteCalls& calls, int fd, std::string_view bytes,
                                   std::size_t& reached, bool over_old = false) {
    reached = 0;
    while (reached < bytes.size()) {
        const ssize_t written =
            calls.pwrite(fd, bytes.data() + reached, std::min(bytes.size() - reached, WRITE_PIECE),
                         static_cast<off_t>(reached));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : EIO;
        }
        const bool first = reached == 0;
        reached += static_cast<std::size_t>(written);
        if (first && over_old) {
            pause_point(WriteStage::over_old_file_begun);
        }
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

// The error of a rewrite that failed with `failure`, after the attempt to
// put the old contents back gave `restore_error`. The backup is removed
// only when the file holds its old contents again.
[[noreturn]] void fail_rewrite(std::string failure, int restore_error,
                               const OldContentsBackup& backup) {
    if (restore_error == 0) {
        backup.remove();
        throw ExportError(failure + ". Isi lama file sudah dikembalikan.");
    }
    throw ExportError(
        failure + ". Isi lama file tidak dapat dikembalikan (" + system_error_text(restore_error) +
        "), jadi file itu mungkin rusak; isi lamanya tersimpan di " + backup.copy().string() + ".");
}

} // namespace

void rewrite_in_place(const fs::path& path, const fs::path& target, std::string_view bytes,
                      const RewriteCalls& calls) {
    // O_NONBLOCK: should the file have become a named pipe since it was
    // looked at, the open fails instead of waiting for a reader.
    RewrittenFile file(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK), calls);
    if (file.get() < 0) {
        const int error = errno;
        throw ExportError("Tidak dapat menyimpan " + path.string() + ": folder " +
                          target.parent_path().string() +
                          " tidak mengizinkan file baru, dan isi lama file tidak dapat dibaca "
                          "untuk disimpan dulu (" +
                          system_error_text(error) + ")");
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        fail("Tidak dapat membaca", path, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        fail("Tidak dapat menyimpan", path, EINVAL);
    }
    std::string old;
    if (int error = read_all(file.get(), old)) {
        fail("Tidak dapat membaca", path, error);
    }
    // The old contents reach the disk elsewhere before the first byte of the
    // file changes, so that not even a kill or a power cut loses them.
    int backup_error = 0;
    const std::optional<OldContentsBackup> backup =
        OldContentsBackup::store(fs::absolute(target).lexically_normal(), old, backup_error);
    if (!backup) {
        throw ExportError("Tidak dapat menyimpan " + path.string() + ": folder " +
                          target.parent_path().string() +
                          " tidak mengizinkan file baru, dan isi lama file tidak dapat disimpan "
                          "dulu di " +
                          backup_folder().string() + " (" + system_error_text(backup_error) +
                          "); file tidak diubah");
    }

    // From here on the file changes: every failure puts `old` back.
    std::size_t damaged = 0;
    int error = write_from_start(calls, file.get(), bytes, damaged, true);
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
        fail_rewrite(std::move(failure), restore_error, *backup);
    }
    if (error = file.close(); error == 0) {
        // The new contents are synced: the copy has done its work.
        backup->remove();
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
    fail_rewrite(std::move(failure), restore_error, *backup);
}

} // namespace tavrilo
