#pragma once

#include <cerrno>
#include <unistd.h>

namespace tavrilo {

// Owns one open POSIX file descriptor and closes it on every way out;
// close() reports the error that the destructor has to swallow.
class FileDescriptor final {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    [[nodiscard]] int get() const { return fd_; }

    // 0, or the errno of a failed close. Closing can report a write that
    // failed late (NFS, a full disk), so it is checked like a write.
    [[nodiscard]] int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

} // namespace tavrilo
