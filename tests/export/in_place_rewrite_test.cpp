// Writing over a file whose folder allows no new file: every failure after
// the first change puts the old contents back, and a copy of them is saved
// before the first change.
#include "export/csv_export.h"
#include "export/in_place_rewrite.h"
#include "export/old_contents_backup.h"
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
#include <vector>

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

// Points XDG_STATE_HOME at `folder` for as long as it lives.
class StateFolder final {
public:
    explicit StateFolder(const fs::path& folder) {
        if (const char* value = std::getenv("XDG_STATE_HOME")) {
            previous = value;
        }
        ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
    }
    StateFolder(const StateFolder&) = delete;
    StateFolder& operator=(const StateFolder&) = delete;
    ~StateFolder() {
        if (previous) {
            ::setenv("XDG_STATE_HOME", previous->c_str(), 1);
        } else {
            ::unsetenv("XDG_STATE_HOME");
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
        std::ofstream(file, std::ios::binary) << OLD;
        state.emplace(dir / "state");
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

    [[nodiscard]] static bool no_backups() {
        return !fs::exists(backup_folder()) || fs::is_empty(backup_folder());
    }

    fs::path dir;
    fs::path file;
    std::optional<StateFolder> state;
};

TEST_F(InPlaceRewrite, WritesOverTheFile) {
    for (std::string_view bytes : {LONGER, SHORTER}) {
        rewrite_in_place(file, file, bytes);
        EXPECT_EQ(read_bytes(file), bytes);
    }
    EXPECT_TRUE(no_backups());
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
    // The file holds its old contents again: their copy is not needed.
    EXPECT_TRUE(no_backups());
}

TEST_F(InPlaceRewrite, OldContentsThatCannotBePutBackStayInTheirCopy) {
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
    EXPECT_EQ(saved.parent_path(), dir / "state" / "tavrilo-id" / "backups");
    EXPECT_TRUE(saved.filename().string().starts_with("hasil.csv.")) << saved;
    EXPECT_EQ(read_bytes(saved), OLD);
    struct stat st {};
    ASSERT_EQ(::stat(saved.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u); // the old contents may be private
    // What reached the file before the disk gave up.
    EXPECT_EQ(read_bytes(file), std::string(LONGER.substr(0, 10)) + std::string(OLD.substr(10)));
    // The copy is told of once at the next start of the window.
    const std::vector<LeftoverBackup> leftovers =
        take_unreported_backups(BackupReader::window_start);
    EXPECT_EQ(leftovers, (std::vector<LeftoverBackup>{{file, saved}}));
    EXPECT_EQ(take_unreported_backups(BackupReader::window_start), std::vector<LeftoverBackup>{});
}

// Without a copy of the old contents nothing is written over: the export is
// refused and the file is left as it was.
TEST_F(InPlaceRewrite, RefusedWhenTheOldContentsCannotBeSaved) {
    std::ofstream(dir / "berkas", std::ios::binary) << "bukan folder";
    const StateFolder blocked(dir / "berkas");
    FaultyCalls calls(Call::pwrite, 1, true);
    EXPECT_EQ(failure_of(LONGER, calls.calls),
              "Tidak dapat menyimpan " + file.string() + ": folder " + dir.string() +
                  " tidak mengizinkan file baru, dan isi lama file tidak dapat disimpan dulu di " +
                  (dir / "berkas" / "tavrilo-id" / "backups").string() +
                  " (bukan folder); file tidak diubah");
    EXPECT_EQ(read_bytes(file), OLD);
}

} // namespace
} // namespace tavrilo
