#include "export/export_signals.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

namespace tavrilo {

namespace {

// The kills that end a program politely, and so can be cleaned up after.
constexpr std::array<int, 3> KILLS = {SIGINT, SIGTERM, SIGHUP};

// Read by the handler only. `armed` is set after the name is complete and
// cleared before it changes.
char temporary_path[PATH_MAX];
volatile std::sig_atomic_t armed = 0;
std::array<struct sigaction, KILLS.size()> previous_kills{};
std::array<bool, KILLS.size()> handled{};

extern "C" void remove_temporary_and_end(int signal_number) {
    const int saved_errno = errno;
    if (armed != 0) {
        ::unlink(temporary_path);
        armed = 0;
    }
    // The disposition the program had, then the signal again: it takes its
    // usual course (by default the end of the program) once this returns.
    for (std::size_t i = 0; i < KILLS.size(); ++i) {
        if (KILLS[i] == signal_number) {
            ::sigaction(signal_number, &previous_kills[i], nullptr);
        }
    }
    ::raise(signal_number);
    errno = saved_errno;
}

void ignore(int signal_number, struct sigaction& previous) {
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    sigemptyset(&ignored.sa_mask);
    ::sigaction(signal_number, &ignored, &previous);
}

sigset_t kill_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal_number : KILLS) {
        sigaddset(&set, signal_number);
    }
    return set;
}

} // namespace

ExportSignals::ExportSignals() {
    ignore(SIGXFSZ, file_size_);
    ignore(SIGPIPE, pipe_);
    for (std::size_t i = 0; i < KILLS.size(); ++i) {
        ::sigaction(KILLS[i], nullptr, &previous_kills[i]);
        // A kill the program ignores (nohup) stays ignored.
        handled[i] = previous_kills[i].sa_handler != SIG_IGN;
        if (handled[i]) {
            struct sigaction action {};
            action.sa_handler = remove_temporary_and_end;
            sigemptyset(&action.sa_mask);
            ::sigaction(KILLS[i], &action, nullptr);
        }
    }
}

ExportSignals::~ExportSignals() {
    for (std::size_t i = 0; i < KILLS.size(); ++i) {
        if (handled[i]) {
            ::sigaction(KILLS[i], &previous_kills[i], nullptr);
        }
    }
    ::sigaction(SIGPIPE, &pipe_, nullptr);
    ::sigaction(SIGXFSZ, &file_size_, nullptr);
}

TemporaryNameOnKill::BlockedKills::BlockedKills() {
    const sigset_t kills = kill_set();
    ::pthread_sigmask(SIG_BLOCK, &kills, &before_);
}

TemporaryNameOnKill::BlockedKills::~BlockedKills() {
    const int saved_errno = errno;
    ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    errno = saved_errno;
}

void TemporaryNameOnKill::keep(const char* path) {
    release();
    const std::size_t length = std::strlen(path);
    if (length >= sizeof temporary_path) {
        return;
    }
    std::memcpy(temporary_path, path, length + 1);
    armed = 1;
    kept_ = true;
}

void TemporaryNameOnKill::release() {
    if (kept_) {
        armed = 0;
        kept_ = false;
    }
}

} // namespace tavrilo
