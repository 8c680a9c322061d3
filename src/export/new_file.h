#pragma once

#include "export/export_signals.h"

#include <filesystem>
#include <string>

namespace tavrilo {

// A new file that takes the place of `target` only once it is complete, so
// that an export killed at any moment leaves nothing behind. Where the file
// system allows it the file is made without a name (O_TMPFILE), so that a
// kill, even SIGKILL, takes it with the process; it is named only when
// complete. Elsewhere it gets a unique hidden name beside the target at
// once, which the handlers of SIGINT, SIGTERM and SIGHUP remove.
class NewFile final {
public:
    // Opens the new file in the folder of `target`; check error().
    explicit NewFile(const std::filesystem::path& target);
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    // Closes the file and removes its temporary name, unless it is in place.
    ~NewFile();

    // 0, or the errno of the failed open (EACCES where the folder refuses).
    [[nodiscard]] int error() const { return error_; }
    [[nodiscard]] int fd() const { return fd_; }

    // What put_in_place gives: 0, or the errno of the step that failed.
    struct Placing {
        int error = 0;
        bool in_close = false; // the close (a late write failure), else naming or renaming
    };

    // For a complete, synced file: names it, closes it and puts it at the
    // target, replacing whatever file is there.
    [[nodiscard]] Placing put_in_place();

    // For tests: makes every new file take the path of a file system that
    // refuses O_TMPFILE, a hidden name from the start.
    static void allow_unnamed(bool allowed) noexcept;

private:
    // Gives the unnamed file the hidden temporary name; 0 or errno.
    [[nodiscard]] int link_hidden();

    std::filesystem::path target_;
    std::string temporary_; // the hidden name, once it has one
    TemporaryNameOnKill name_on_kill_;
    int fd_ = -1;
    int error_ = 0;
    bool unnamed_ = false;
    bool placed_ = false;
};

} // namespace tavrilo
