#include "export/file_replace.h"

#include "base/file_descriptor.h"
#include "export/export_failure.h"
#include "export/in_place_rewrite.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tavrilo {

namespace {

namespace fs = std::filesystem;

// The kernel's own limit on links followed in one lookup.
constexpr int MAX_LINK_HOPS = 40;

[[noreturn]] void fail_open(const fs::path& path, int error) {
    fail("Tidak dapat membuka", path, error);
}

// Removes the temporary file unless it has been renamed into place.
class TemporaryName final {
public:
    explicit TemporaryName(std::string name)
        : name_(std::move(name)) {}
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;
    ~TemporaryName() {
        if (!name_.empty()) {
            ::unlink(name_.c_str());
        }
    }

    [[nodiscard]] const char* c_str() const { return name_.c_str(); }
    void release() { name_.clear(); }

private:
    std::string name_;
};

// 0, or the errno of the write that failed.
[[nodiscard]] int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Follows the final component through any chain of symbolic links, so that
// the file the link leads to is replaced and the link stays a link. A
// dangling link gives the path it points at, which is then created.
[[nodiscard]] fs::path follow_links(const fs::path& path) {
    fs::path current = path;
    for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
        std::error_code error;
        fs::file_status status = fs::symlink_status(current, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            fail_open(path, error.value());
        }
        if (!fs::is_symlink(status)) {
            return current;
        }
        fs::path target = fs::read_symlink(current, error);
        if (error) {
            fail_open(path, error.value());
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    fail_open(path, ELOOP);
}

// The permission bits that creat() with 0666 would give a new file.
[[nodiscard]] mode_t new_file_mode() {
    // umask() can only be read by setting it; it is put back at once.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void write_straight(const fs::path& path, const fs::path& target, std::string_view bytes) {
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        fail_open(path, errno);
    }
    if (int error = write_all(file.get(), bytes)) {
        fail("Gagal menulis", path, error);
    }
    if (int error = file.close()) {
        fail("Gagal menutup", path, error);
    }
}

// What to do when the folder refuses the new file or the rename.
enum class OnRefusal { fail, report };

[[nodiscard]] bool is_refusal(int error) {
    return error == EACCES || error == EPERM;
}

// Gives the new file the owner and group of the old one as far as this
// process may: only root may give a file away, anyone may keep the group
// when they belong to it. What may not be kept is left as the new file has
// it.
void keep_owner(int fd, const fs::path& path, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) {
        return;
    }
    if (errno == EPERM && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) {
        return;
    }
    if (errno != EPERM) {
        fail("Gagal mengatur pemilik", path, errno);
    }
}

// Gives false, having left everything as it was, when `on_refusal` is
// report and the folder refuses: no new file may be made in it, or the old
// one may not be replaced (a sticky folder such as /tmp, another's file).
// `old` is the file replaced, or nullptr when there is none.
bool write_and_rename(const fs::path& path, const fs::path& target, mode_t mode,
                      const struct stat* old, std::string_view bytes, OnRefusal on_refusal) {
    std::string pattern = target.string() + ".XXXXXX";
    FileDescriptor file(::mkostemp(pattern.data(), O_CLOEXEC));
    if (file.get() < 0) {
        if (on_refusal == OnRefusal::report && is_refusal(errno)) {
            return false;
        }
        fail_open(path, errno);
    }
    TemporaryName temporary(pattern);

    if (int error = write_all(file.get(), bytes)) {
        fail("Gagal menulis", path, error);
    }
    // Before the mode: a change of owner clears the set-user-ID bits.
    if (old != nullptr) {
        keep_owner(file.get(), path, *old);
    }
    if (::fchmod(file.get(), mode) != 0) {
        fail("Gagal mengatur hak akses", path, errno);
    }
    // Without this a crash soon after the rename can leave an empty file
    // where the old one was.
    if (::fsync(file.get()) != 0) {
        fail("Gagal menulis", path, errno);
    }
    if (int error = file.close()) {
        fail("Gagal menutup", path, error);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        if (on_refusal == OnRefusal::report && is_refusal(errno)) {
            return false;
        }
        fail("Gagal mengganti", path, errno);
    }
    temporary.release();
    return true;
}

} // namespace

void replace_file_contents(const fs::path& path, std::string_view bytes) {
    const fs::path target = follow_links(path);

    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0) {
        if (errno != ENOENT) {
            fail_open(path, errno);
        }
        // Nothing there yet; a missing folder fails when the new file is made.
        write_and_rename(path, target, new_file_mode(), nullptr, bytes, OnRefusal::fail);
        return;
    }
    if (S_ISDIR(existing.st_mode)) {
        fail_open(path, EISDIR);
    }
    if (!S_ISREG(existing.st_mode)) {
        write_straight(path, target, bytes);
        return;
    }
    // A file that could not be opened for writing is left alone, as a
    // direct write would have to leave it, even where the folder would
    // allow it to be replaced.
    if (FileDescriptor probe(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
        probe.get() < 0) {
        fail_open(path, errno);
    }
    if (!write_and_rename(path, target, existing.st_mode & 07777, &existing, bytes,
                          OnRefusal::report)) {
        // The file may be written but not replaced: write over it, keeping
        // its old contents to put back, rather than refuse the export.
        rewrite_in_place(path, target, bytes);
    }
}

} // namespace tavrilo
