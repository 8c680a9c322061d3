/*
 * Checks the Indonesian texts for file errors, first word for word for a few common ones, then for
 * a longer list merely that the text is neither empty nor the system's own. Values outside that
 * list must fall back to the system's message.
 */
#include "base/failure_texts.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <system_error>

namespace tavrilo {
namespace {

TEST(SystemErrorText, FileErrorsAreIndonesian) {
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {ENOENT, "file atau folder tidak ada"},
        {EACCES, "akses ditolak"},
        {EISDIR, "berupa folder"},
        {ENOTDIR, "bukan folder"},
        {ENOSPC, "ruang penyimpanan habis"},
        {EROFS, "sistem file hanya-baca"},
        {EFBIG, "file terlalu besar"},
        {EMFILE, "terlalu banyak file terbuka"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(system_error_text(c.error), c.text);
    }
}

TEST(SystemErrorText, EveryFileErrorDiffersFromTheSystemsText) {
    // On Linux EWOULDBLOCK equals EAGAIN and ENOTSUP equals EOPNOTSUPP, so those values simply run
    // twice.
    for (int error : {EPERM,        ENOENT,    EINTR,     EIO,        ENXIO,       EBADF,  EAGAIN,
                      ENOMEM,       EACCES,    EBUSY,     EEXIST,     EXDEV,       ENODEV, ENOTDIR,
                      EISDIR,       EINVAL,    ENFILE,    EMFILE,     ETXTBSY,     EFBIG,  ENOSPC,
                      ESPIPE,       EROFS,     EMLINK,    EPIPE,      ELOOP,       EDQUOT, ESTALE,
                      ENAMETOOLONG, ENOTEMPTY, EOVERFLOW, EOPNOTSUPP, EWOULDBLOCK, ENOTSUP}) {
        SCOPED_TRACE(error);
        const std::string text = system_error_text(error);
        EXPECT_FALSE(text.empty());
        // An error without a text of its own would fall back to this very message, so a difference
        // shows that it has one.
        EXPECT_NE(text, std::system_category().message(error));
    }
}

TEST(SystemErrorText, OtherValuesKeepTheSystemsText) {
    // EDOM is a real error that has nothing to do with files; 9999 stands for a number the system
    // has no name for.
    for (int error : {EDOM, 9999}) {
        EXPECT_EQ(system_error_text(error), std::system_category().message(error));
    }
}

} // namespace
} // namespace tavrilo
