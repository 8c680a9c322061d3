#include "export/file_replace.h"

#include "base/file_descriptor.h"
#include "export/export_error.h"
#include "export/export_failure.h"
#include "export/export_signals.h"
#include "export/in_place_rewrite.h"
#include "export/new_file.h"
#include "export/old_contents_backup.h"
#include "export/pause_point.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace tavrilo {

namespace {

namespace fs = std::filesystem;

// The kernel's own limit on links followed in one lookup.
constexpr int MAX_LINK_HOPS = 40;

[[noreturn]] void fail_open(const fs::path& path, int error) {
    fail("Tidak dapat membuka", path, error);
}

// The most written by one call, so that a write stops at a known point when
// a test asks it to.
constexpr std::size_t WRITE_PIECE = std::size_t{1} << 20;

// 0, or the errno of the write that failed. `stage`, when given, is the
// pause point after the first piece.
[[nodiscard]] int write_all(int fd, std::string_view bytes, const WriteStage* stage = nullptr) {
    bool first = true;
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), std::min(bytes.size(), WRITE_PIECE));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        if (first && stage != nullptr) {
            pause_point(*stage);
        }
        first = false;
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
    NewFile file(target);
    if (file.error() != 0) {
        if (on_refusal == OnRefusal::report && is_refusal(file.error())) {
            return false;
        }
        fail_open(path, file.error());
    }
    constexpr WriteStage BEGUN = WriteStage::new_file_begun;
    if (int error = write_all(file.fd(), bytes, &BEGUN)) {
        fail("Gagal menulis", path, error);
    }
    // Before the mode: a change of owner clears the set-user-ID bits.
    if (old != nullptr) {
        keep_owner(file.fd(), path, *old);
    }
    if (::fchmod(file.fd(), mode) != 0) {
        fail("Gagal mengatur hak akses", path, errno);
    }
    // Without this a crash soon after the rename can leave an empty file
    // where the old one was.
    if (::fsync(file.fd()) != 0) {
        fail("Gagal menulis", path, errno);
    }
    if (const NewFile::Placing placing = file.put_in_place(); placing.error != 0) {
        if (placing.in_close) {
            fail("Gagal menutup", path, placing.error);
        }
        if (on_refusal == OnRefusal::report && is_refusal(placing.error)) {
            return false;
        }
        fail("Gagal mengganti", path, placing.error);
    }
    return true;
}

// "pipa bernama": what kind of thing a path names that is not a regular file.
[[nodiscard]] std::string_view kind_of(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return "pipa bernama";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "perangkat";
    }
    if (S_ISSOCK(mode)) {
        return "soket";
    }
    return "bukan file biasa";
}

} // namespace

std::vector<std::string> replace_file_contents(const fs::path& path, std::string_view bytes,
                                               SaveTarget allowed) {
    // For the whole export: a size limit or a reader gone is an error to
    // report, and a kill takes no temporary file with it.
    const ExportSignals signals;
    const fs::path target = follow_links(path);

    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0) {
        if (errno != ENOENT) {
            fail_open(path, errno);
        }
        // Nothing there yet; a missing folder fails when the new file is made.
        write_and_rename(path, target, new_file_mode(), nullptr, bytes, OnRefusal::fail);
        return {};
    }
    if (S_ISDIR(existing.st_mode)) {
        fail_open(path, EISDIR);
    }
    if (!S_ISREG(existing.st_mode)) {
        if (allowed == SaveTarget::regular_file) {
            throw ExportError("Tidak dapat menyimpan " + path.string() + ": bukan file biasa (" +
                              std::string(kind_of(existing.st_mode)) + "); pilih nama file lain");
        }
        write_straight(path, target, bytes);
        return {};
    }
    // The copies that an export to this file killed earlier left behind are
    // told of once, when the export has gone well.
    const fs::path absolute = fs::absolute(target).lexically_normal();
    std::vector<std::string> notes;
    // A file that could not be opened for writing is left alone, as a
    // direct write would have to leave it, even where the folder would
    // allow it to be replaced. O_NONBLOCK: a file turned into a named pipe
    // since the stat fails here instead of waiting for a reader.
    if (FileDescriptor probe(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        probe.get() < 0) {
        fail_open(path, errno);
    }
    if (!write_and_rename(path, target, existing.st_mode & 07777, &existing, bytes,
                          OnRefusal::report)) {
        // The file may be written but not replaced: write over it, its old
        // contents kept safe elsewhere first, rather than refuse the export.
        rewrite_in_place(path, target, bytes);
    }
    for (const LeftoverBackup& leftover :
         take_unreported_backups(BackupReader::export_to_file, &absolute)) {
        notes.push_back(leftover_text(leftover));
    }
    return notes;
}

} // namespace tavrilo
