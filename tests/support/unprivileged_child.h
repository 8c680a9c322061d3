#pragma once

#include <cerrno>
#include <exception>
#include <functional>
#include <grp.h>
#include <optional>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tavrilo::testing {

// The user and group "nobody", whom permission checks apply to.
inline constexpr uid_t NOBODY = 65534;

// Runs `check` in a forked child and gives the text it returned (by the
// tests' custom: empty when all was well, else what went wrong). Root passes
// every permission check, so where the test runs as root the child first
// drops to user and group nobody, with `groups` as its supplementary groups;
// otherwise it runs as the test's own user. Gives nullopt when the child
// could not drop its privileges. An exception or an abnormal end of the
// child comes back as a text that says so.
inline std::optional<std::string> run_unprivileged(const std::function<std::string()>& check,
                                                   const std::vector<gid_t>& groups = {}) {
    constexpr int CANNOT_DROP = 99;
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) {
        return "pipe() failed";
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return "fork() failed";
    }
    if (child == 0) {
        ::close(pipe_ends[0]);
        if (::geteuid() == 0 && (::setgroups(groups.size(), groups.data()) != 0 ||
                                 ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) {
            ::_exit(CANNOT_DROP);
        }
        std::string report;
        try {
            report = check();
        } catch (const std::exception& error) {
            report = std::string("exception: ") + error.what();
        }
        for (std::size_t done = 0; done < report.size();) {
            const ssize_t written =
                ::write(pipe_ends[1], report.data() + done, report.size() - done);
            if (written <= 0) {
                ::_exit(1);
            }
            done += static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(pipe_ends[1]);
    std::string report;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(pipe_ends[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        report.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == CANNOT_DROP) {
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return report + " [child ended with status " + std::to_string(status) + "]";
    }
    return report;
}

} // namespace tavrilo::testing
