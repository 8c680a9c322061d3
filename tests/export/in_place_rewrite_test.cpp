// Writing over a file whose folder allows no new file: every failure after
// the first change puts the old contents back, or saves them elsewhere.
#include "export/csv_export.h"
#include "export/in_place_rewrite.h"
#include "sample_hits.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrilo {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;

enum class Call { pwrite, ftruncate, fsync, close };

// The file system's calls, but the `nth` call of one kind (from 1) fails
// with EIO, and with `lasting` every later one of that kind too. Writes take
// at most 5 bytes at a time, so that a failure can come half-way.
class FaultyCalls final {
public:
    FaultyCalls(Call call, int nth, bool lasting)
        : call_(call)
        , nth_(nth)
        , lasting_(lasting) {
        calls.pwrite = [this](int fd, const void* data, std::size_t size, off_t offset) {
            return fails(Call::pwrite) ? ssize_t{-1}
                                       : ::pwrite(fd, data, std::min<std::size_t>(size, 5), offset);
        };
        calls.ftruncate = [this](int fd, off_t length) {
            return fails(Call::ftruncate) ? -1 : ::ftruncate(fd, length);
        };
        calls.fsync = [this](int fd) {
            return fails(Call::fsync) ? -1 : ::fsync(fd);
        };
        calls.close = [this](int fd) {
            // Linux closes the descriptor also when close() reports an error.
            const bool failing = fails(Call::close);
            ::close(fd);
            return failing ? -1 : 0;
        };
    }
    FaultyCalls(const FaultyCalls&) = delete;
    FaultyCalls& operator=(const FaultyCalls&) = delete;

    RewriteCalls calls;

private:
    bool fails(Call call) {
        if (call != call_) {
            return false;
        }
        ++count_;
        if (count_ == nth_ || (lasting_ && count_ > nth_)) {
            errno = EIO;
            return true;
        }
        return false;
    }

    Call call_;
    int nth_;
    bool lasting_;
    int count_ = 0;
};

// Points TMPDIR at `folder` for as long as it lives.
class TemporaryFolder final {
public:
    explicit TemporaryFolder(const fs::path& folder) {
        if (const char* value = std::getenv("TMPDIR")) {
            previous = value;
        }
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        if (previous) {
            ::setenv("TMPDIR", previous->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }

private:
    std::optional<std::string> previous;
};

class InPlaceRewrite : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tavrilo-rewrite-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "hasil.csv";
        fs::create_directory(dir / "sementara");
        std::ofstream(file, std::ios::binary) << OLD;
    }
    void TearDown() override { fs::remove_all(dir); }

    // The ExportError's text, or "no error".
    std::string failure_of(std::string_view bytes, const RewriteCalls& calls) const {
        try {
            rewrite_in_place(file, file, bytes, calls);
        } catch (const ExportError& error) {
            return error.what();
        }
        return "no error";
    }

    static constexpr std::string_view OLD = "isi lama: satu, dua, tiga\r\n";
    static constexpr std::string_view LONGER = "isi baru yang lebih panjang dari isi lama\r\n";
    static constexpr std::string_view SHORTER = "baru\r\n";

    fs::path dir;
    fs::path file;
};

TEST_F(InPlaceRewrite, WritesOverTheFile) {
    for (std::string_view bytes : {LONGER, SHORTER}) {
        rewrite_in_place(file, file, bytes);
        EXPECT_EQ(read_bytes(file), bytes);
    }
}

TEST_F(InPlaceRewrite, EveryFailureAfterTheFirstWritePutsTheOldContentsBack) {
    struct Case {
        Call call;
        int nth;
        std::string_view bytes;
        std::string step;
    };
    const Case cases[] = {
        {Call::pwrite, 3, LONGER, "Gagal menulis"}, // after 10 bytes
        {Call::ftruncate, 1, SHORTER, "Gagal menulis"}, {Call::fsync, 1, LONGER, "Gagal menulis"},
        {Call::fsync, 1, SHORTER, "Gagal menulis"},     {Call::close, 1, LONGER, "Gagal menutup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step + " " + std::to_string(static_cast<int>(c.call)));
        FaultyCalls faulty(c.call, c.nth, false);
        EXPECT_EQ(failure_of(c.bytes, faulty.calls),
                  c.step + " " + file.string() +
                      ": kesalahan masukan/keluaran. Isi lama file sudah dikembalikan.");
        EXPECT_EQ(read_bytes(file), OLD);
    }
    EXPECT_EQ(fs::directory_iterator(dir / "sementara"), fs::directory_iterator());
}

TEST_F(InPlaceRewrite, OldContentsThatCannotBePutBackAreSavedElsewhere) {
    const TemporaryFolder temporary(dir / "sementara");
    FaultyCalls dying(Call::pwrite, 3, true);
    const std::string failure = failure_of(LONGER, dying.calls);

    const std::string expected_start =
        "Gagal menulis " + file.string() +
        ": kesalahan masukan/keluaran. Isi lama file tidak dapat dikembalikan (kesalahan "
        "masukan/keluaran), jadi file itu mungkin rusak; isi lamanya tersimpan di ";
    ASSERT_TRUE(failure.starts_with(expected_start)) << failure;
    ASSERT_TRUE(failure.ends_with(".")) << failure;
    const fs::path saved =
        failure.substr(expected_start.size(), failure.size() - expected_start.size() - 1);
    EXPECT_EQ(saved.parent_path(), dir / "sementara");
    EXPECT_TRUE(saved.filename().string().starts_with("hasil.csv.isi-lama-")) << saved;
    EXPECT_EQ(read_bytes(saved), OLD);
    struct stat st {};
    ASSERT_EQ(::stat(saved.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u); // the old contents may be private
    // What reached the file before the disk gave up.
    EXPECT_EQ(read_bytes(file), std::string(LONGER.substr(0, 10)) + std::string(OLD.substr(10)));
}

TEST_F(InPlaceRewrite, SayingSoWhenTheOldContentsCannotBeSavedEither) {
    const fs::path missing = dir / "tidak-ada";
    const TemporaryFolder temporary(missing);
    FaultyCalls dying(Call::pwrite, 3, true);
    EXPECT_EQ(failure_of(LONGER, dying.calls),
              "Gagal menulis " + file.string() +
                  ": kesalahan masukan/keluaran. Isi lama file tidak dapat dikembalikan "
                  "(kesalahan masukan/keluaran), jadi file itu mungkin rusak, dan isi lamanya "
                  "juga tidak dapat disimpan di " +
                  missing.string() + " (file atau folder tidak ada).");
}

} // namespace
} // namespace tavrilo
