#pragma once

#include <csignal>
#include <signal.h>

namespace tavrilo {

// For as long as it lives, a file size limit or a pipe closed by its reader
// makes a write fail (EFBIG, EPIPE), which the export reports and recovers
// from, instead of killing the program mid-write; and SIGINT, SIGTERM and
// SIGHUP first remove the temporary file named by TemporaryNameOnKill, then
// end the program as they would have. Every disposition is put back at the
// end. One export at a time: the guards do not nest.
class ExportSignals final {
public:
    ExportSignals();
    ExportSignals(const ExportSignals&) = delete;
    ExportSignals& operator=(const ExportSignals&) = delete;
    ~ExportSignals();

private:
    struct sigaction file_size_ {};
    struct sigaction pipe_ {};
};

// The name of one temporary file that a kill removes, from the moment it is
// made until release(). The name is kept in a static buffer, the only thing
// the signal handler reads, so that the handler needs nothing but unlink().
class TemporaryNameOnKill final {
public:
    TemporaryNameOnKill() = default;
    TemporaryNameOnKill(const TemporaryNameOnKill&) = delete;
    TemporaryNameOnKill& operator=(const TemporaryNameOnKill&) = delete;
    ~TemporaryNameOnKill() { release(); }

    // Runs `make_file`, which gives a name to a new file at `path` (by
    // mkostemp, which fills `path` in, or by linkat) and gives a result that
    // is negative on failure, with the kills blocked in this thread; the name
    // is kept for the handler when it succeeded. No kill can then fall
    // between the file's naming and the handler's knowing it.
    template <typename MakeFile> int make(char* path, MakeFile make_file) {
        const BlockedKills blocked;
        const int result = make_file();
        if (result >= 0) {
            keep(path);
        }
        return result;
    }

    // The handler no longer removes the file (it has been renamed or removed).
    void release();

private:
    // The kills held back in this thread for as long as it lives.
    class BlockedKills final {
    public:
        BlockedKills();
        BlockedKills(const BlockedKills&) = delete;
        BlockedKills& operator=(const BlockedKills&) = delete;
        ~BlockedKills();

    private:
        sigset_t before_{};
    };

    // Names `path` for the handler; a path too long for its buffer cannot
    // be made in the first place.
    void keep(const char* path);

    bool kept_ = false;
};

} // namespace tavrilo
