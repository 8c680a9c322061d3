#include "verse_data/file_reading.h"

#include "base/data_error.h"
#include "base/failure_texts.h"
#include "base/file_descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrilo {

namespace {

[[noreturn]] void fail(std::string_view what, const std::filesystem::path& path, int error) {
    throw DataError(std::string(what) + " " + path.string() + ": " + system_error_text(error));
}

} // namespace

std::string read_whole_file(const std::filesystem::path& path) {
    // O_NONBLOCK keeps a named pipe from blocking the open until a writer
    // comes; it changes nothing for a regular file.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) {
        fail("Tidak dapat membuka", path, errno);
    }

    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        fail("Tidak dapat membaca", path, errno);
    }
    // A pipe or a device may never end (/dev/zero) or never answer; only a
    // regular file is read. A directory is left to read(), which describes
    // it as one.
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        throw DataError("Tidak dapat membaca " + path.string() + ": bukan file biasa");
    }

    std::string content;
    if (info.st_size > 0) {
        content.reserve(static_cast<std::size_t>(info.st_size));
    }

    // read() on a directory fails with EISDIR, which gives it its description.
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("Tidak dapat membaca", path, errno);
        }
        if (count == 0) {
            return content;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

} // namespace tavrilo
