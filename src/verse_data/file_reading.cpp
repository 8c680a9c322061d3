#include "verse_data/file_reading.h"

#include "base/data_error.h"
#include "base/failure_texts.h"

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

FileReader::FileReader(const std::filesystem::path& path)
    : path_(path)
    // O_NONBLOCK keeps a named pipe from blocking the open until a writer
    // comes; it changes nothing for a regular file.
    , file_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)) {
    if (file_.get() < 0) {
        fail("Tidak dapat membuka", path_, errno);
    }
    struct stat info {};
    if (::fstat(file_.get(), &info) != 0) {
        fail("Tidak dapat membaca", path_, errno);
    }
    // A pipe or a device may never end (/dev/zero) or never answer; only a
    // regular file is read. A directory is left to read(), which describes
    // it as one.
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        throw DataError("Tidak dapat membaca " + path_.string() + ": bukan file biasa");
    }
}

std::size_t FileReader::read_some(char* buffer, std::size_t size) {
    for (;;) {
        // read() on a directory fails with EISDIR, which gives it its description.
        const ssize_t count = ::read(file_.get(), buffer, size);
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR) {
            fail("Tidak dapat membaca", path_, errno);
        }
    }
}

} // namespace tavrilo
