#include "export/new_file.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace tavrilo {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view NAME_LETTERS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int NAME_TRIES = 100;

std::atomic<bool> unnamed_allowed{true};

// ".hasil.csv.": the start of a hidden name beside the target.
std::string hidden_prefix(const fs::path& target) {
    std::string name(1, '.');
    name.append(target.filename().string());
    name.push_back('.');
    return (target.parent_path() / name).string();
}

// Six letters that make a hidden name unique.
std::string unique_suffix() {
    std::array<unsigned char, 6> random{};
    if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
        // Without the kernel's randomness the address of a local and the
        // time still differ from one try to the next often enough.
        auto mixed = reinterpret_cast<std::uintptr_t>(&random) ^
                     static_cast<std::uintptr_t>(::getpid()) ^
                     static_cast<std::uintptr_t>(::time(nullptr));
        for (unsigned char& byte : random) {
            byte = static_cast<unsigned char>(mixed);
            mixed = mixed * 6364136223846793005U + 1442695040888963407U;
        }
    }
    std::string suffix;
    for (unsigned char byte : random) {
        suffix += NAME_LETTERS[byte % NAME_LETTERS.size()];
    }
    return suffix;
}

// An unnamed file can be given a name through its descriptor: by
// AT_EMPTY_PATH where the process may (it needs CAP_DAC_READ_SEARCH), else
// through /proc.
int link_descriptor(int fd, const char* name) {
    if (::linkat(fd, "", AT_FDCWD, name, AT_EMPTY_PATH) == 0) {
        return 0;
    }
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW);
}

[[nodiscard]] bool tmpfile_is_refused(int error) {
    // The file system, or an old kernel, does not know O_TMPFILE.
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

} // namespace

NewFile::NewFile(const fs::path& target)
    : target_(target) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    // Naming an unnamed file needs /proc (or root's AT_EMPTY_PATH).
    if (unnamed_allowed.load() && (::geteuid() == 0 || ::access("/proc/self/fd", X_OK) == 0)) {
        fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            unnamed_ = true;
            return;
        }
        if (!tmpfile_is_refused(errno)) {
            error_ = errno;
            return;
        }
    }
    temporary_ = hidden_prefix(target) + "XXXXXX";
    fd_ = name_on_kill_.make(temporary_.data(),
                             [&] { return ::mkostemp(temporary_.data(), O_CLOEXEC); });
    if (fd_ < 0) {
        error_ = errno;
        temporary_.clear();
    }
}

NewFile::~NewFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    if (!placed_ && !temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
}

void NewFile::allow_unnamed(bool allowed) noexcept {
    unnamed_allowed.store(allowed);
}

int NewFile::link_hidden() {
    const std::string prefix = hidden_prefix(target_);
    for (int attempt = 0; attempt < NAME_TRIES; ++attempt) {
        std::string name = prefix + unique_suffix();
        if (name_on_kill_.make(name.data(), [&] { return link_descriptor(fd_, name.c_str()); }) ==
            0) {
            temporary_ = std::move(name);
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

NewFile::Placing NewFile::put_in_place() {
    if (unnamed_) {
        if (int error = link_hidden()) {
            return {error, false};
        }
    }
    const int closing = ::close(fd_);
    fd_ = -1;
    if (closing != 0) {
        return {errno, true};
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        return {errno, false};
    }
    placed_ = true;
    name_on_kill_.release();
    return {};
}

} // namespace tavrilo
