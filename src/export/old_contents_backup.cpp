/*
 * Keeps a synced copy of a file's contents in a folder of the user's, and later finds the copies
 * that were left there. store writes the copy, then a note whose first line is the path the copy
 * was taken from, then syncs the folder. take_unreported_backups goes by the notes: a copy without
 * one is invisible to it, and a line appended to the note records which reader has been told. Runs
 * of the program share nothing but these files, so the order in which they are written and removed
 * carries the meaning.
 */
#include "export/old_contents_backup.h"

#include "base/file_descriptor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tavrilo {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view NOTE_ENDING = ".target";
constexpr std::string_view NAME_LETTERS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int NAME_TRIES = 100;

std::string_view reader_mark(BackupReader reader) {
    return reader == BackupReader::window_start ? "window_start" : "export_to_file";
}

// A relative HOME is passed over, as the backups would then move with the working directory. The
// user's entry in the password database comes next, and the root folder last.
fs::path home_folder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid());
        entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return "/";
}

// 0, or the errno of the write that failed.
int write_all(int fd, std::string_view bytes) {
    // write may take fewer bytes than it was offered, so the rest is offered again until nothing
    // is left.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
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

// Writes `bytes` to a file at `path` that must not exist yet, and syncs it.
// 0, or the errno; a file begun is removed on failure.
int write_exclusive(const fs::path& path, std::string_view bytes) {
    FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    // On EEXIST the file at `path` is somebody else's copy or note, so this must return before the
    // unlink below.
    if (file.get() < 0) {
        return errno;
    }
    int error = write_all(file.get(), bytes);
    if (error == 0 && ::fsync(file.get()) != 0) {
        error = errno;
    }
    // The file is closed in either case, but the result of the close counts only when nothing
    // failed before it, so the first error is the one reported.
    if (const int closed = file.close(); error == 0) {
        error = closed;
    }
    if (error != 0) {
        ::unlink(path.c_str());
    }
    return error;
}

// The folder and every missing folder above it, each private to the user.
int make_folders(const fs::path& folder) {
    fs::path made;
    // For "/home/u/.local" this tries "/", "/home", "/home/u" and "/home/u/.local" in turn; those
    // already there give EEXIST and are passed over.
    for (const fs::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            return errno;
        }
    }
    // mkdir gives EEXIST for a plain file of that name too, so only this check tells whether the
    // last part is a folder.
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return errno;
    }
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

// Syncing a file does not make its name in the folder durable; that takes a sync of the folder
// itself.
int sync_folder(const fs::path& folder) {
    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.get() < 0) {
        return errno;
    }
    return ::fsync(handle.get()) == 0 ? 0 : errno;
}

std::string unique_suffix() {
    std::array<unsigned char, 6> random{};
    (void)::getrandom(random.data(), random.size(), 0);
    std::string suffix;
    for (unsigned char byte : random) {
        // The remainder maps a byte to one of 62 letters: 0 gives 'A', 61 gives '9' and 62 gives
        // 'A' again.
        suffix += NAME_LETTERS[byte % NAME_LETTERS.size()];
    }
    return suffix;
}

fs::path note_of(const fs::path& copy) {
    return copy.string() + std::string(NOTE_ENDING);
}

// The whole of a small file, or nullopt.
std::optional<std::string> read_note(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (file.get() < 0) {
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// O_APPEND keeps the path in the first line intact. A mark that cannot be written is passed over
// in silence, and the reader is then given that copy again next time.
void append_mark(const fs::path& note, BackupReader reader) {
    FileDescriptor file(::open(note.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW));
    if (file.get() >= 0) {
        std::string line(reader_mark(reader));
        line.push_back('\n');
        (void)write_all(file.get(), line);
    }
}

} // namespace

fs::path backup_folder() {
    fs::path state;
    // An empty or relative value counts as unset.
    if (const char* value = std::getenv("XDG_STATE_HOME"); value != nullptr && *value == '/') {
        state = value;
    } else {
        state = home_folder() / ".local" / "state";
    }
    return state / "tavrilo-id" / "backups";
}

std::optional<OldContentsBackup> OldContentsBackup::store(const fs::path& file,
                                                          std::string_view contents, int& error) {
    const fs::path folder = backup_folder();
    if ((error = make_folders(folder)) != 0) {
        return std::nullopt;
    }
    // The copy first: a note is written only beside a complete copy, so a
    // note always tells of one.
    for (int attempt = 0; attempt < NAME_TRIES; ++attempt) {
        std::string name = file.filename().string();
        name.push_back('.');
        name.append(unique_suffix());
        const fs::path copy = folder / name;
        // A removal cut short can leave a note without its copy. Taking that name would make the
        // writing of the new note fail with EEXIST and end the whole store, so another name is
        // tried instead.
        if (::access(note_of(copy).c_str(), F_OK) == 0) {
            continue;
        }
        error = write_exclusive(copy, contents);
        if (error == EEXIST) {
            continue;
        }
        if (error != 0) {
            return std::nullopt;
        }
        std::string note = file.string();
        note.push_back('\n');
        error = write_exclusive(note_of(copy), note);
        if (error == 0) {
            error = sync_folder(folder);
        }
        // A copy without a durable note might never be reported, so a failure here takes back the
        // copy as well.
        if (error != 0) {
            ::unlink(note_of(copy).c_str());
            ::unlink(copy.c_str());
            return std::nullopt;
        }
        return OldContentsBackup(copy);
    }
    error = EEXIST;
    return std::nullopt;
}

void OldContentsBackup::remove() const {
    // The note goes last: a copy without a note is never reported, a note
    // without its copy is passed over.
    ::unlink(copy_.c_str());
    ::unlink(note_of(copy_).c_str());
}

std::vector<LeftoverBackup> take_unreported_backups(BackupReader reader, const fs::path* file) {
    std::vector<LeftoverBackup> found;
    const fs::path folder = backup_folder();
    std::error_code error;
    // An error while listing ends the loop, and what was found until then is still returned.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // A file named just ".target" would leave an empty name for the copy.
        if (!name.ends_with(NOTE_ENDING) || name.size() == NOTE_ENDING.size()) {
            continue;
        }
        const fs::path copy = folder / name.substr(0, name.size() - NOTE_ENDING.size());
        std::error_code ignored;
        // symlink_status does not follow links, so a link under the copy's name is not taken for a
        // copy.
        if (!fs::is_regular_file(fs::symlink_status(copy, ignored))) {
            continue;
        }
        const std::optional<std::string> note = read_note(entry->path());
        const std::size_t line_end = note ? note->find('\n') : std::string::npos;
        if (line_end == std::string::npos || line_end == 0) {
            continue; // a note cut short by a crash
        }
        const fs::path origin = note->substr(0, line_end);
        if (file != nullptr && origin != *file) {
            continue;
        }
        // The search starts at the newline that ends the path, so only a whole line after it can
        // match: "/home/u/a.csv", newline, "window_start", newline is marked for window_start,
        // while a folder of that name within the path is not mistaken for a mark.
        std::string mark(1, '\n');
        mark.append(reader_mark(reader));
        mark.push_back('\n');
        if (note->find(mark, line_end) != std::string::npos) {
            continue;
        }
        found.push_back({origin, copy});
    }
    // A directory is listed in no particular order; sorting by path makes the result repeatable.
    std::sort(found.begin(), found.end(),
              [](const LeftoverBackup& a, const LeftoverBackup& b) { return a.copy < b.copy; });
    // The marks are set before the caller sees the list, so a caller that drops it will not be
    // given these copies again.
    for (const LeftoverBackup& leftover : found) {
        append_mark(note_of(leftover.copy), reader);
    }
    return found;
}

std::string leftover_text(const LeftoverBackup& leftover) {
    std::string text = "Isi lama ";
    text.append(leftover.file.string()).append(" tersimpan di ").append(leftover.copy.string());
    text.push_back('.');
    return text;
}

} // namespace tavrilo
