// Exports killed at a known point of their writing: a forked child stops at
// the writer's pause point and is killed there, so that no timing decides
// what the kill meets.
#include "export/csv_export.h"
#include "export/new_file.h"
#include "export/old_contents_backup.h"
#include "export/pause_point.h"
#include "sample_hits.h"
#include "unprivileged_child.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tavrilo {
namespace {

namespace fs = std::filesystem;
using testing::NOBODY;
using testing::read_bytes;
using testing::run_unprivileged;

int pause_pipe = -1;
WriteStage awaited_stage = WriteStage::new_file_begun;

// Tells the parent where the writer stands and waits there for the kill.
void stop_here(WriteStage stage) {
    if (stage != awaited_stage) {
        return;
    }
    const char stopped = 's';
    (void)::write(pause_pipe, &stopped, 1);
    for (;;) {
        ::pause();
    }
}

// Old contents and new ones longer than the writer's first piece, so that
// the kill falls in the middle of the writing.
const std::string OLD_CONTENTS = "surah_index,surah_name\r\n" + std::string(3 << 20, 'o');

HitList long_hits() {
    static const auto records = std::make_shared<const RecordList>(
        RecordList{{1, "Panjang", 1, "", std::string(3 << 20, 'n'), ""}});
    return {{share_record(records, 0), 0, 1}};
}

std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

struct Kill {
    int signal_number;
    bool unnamed; // O_TMPFILE allowed
};

class KilledExport : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tavrilo-killed-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
        state = dir.string() + "-state";
        fs::create_directory(state);
        ASSERT_EQ(::chmod(state.c_str(), 0777), 0);
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(dir / "ro", fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir);
        fs::remove_all(state);
    }

    // Saves to `path` in a child, dropped to user nobody when `unprivileged`
    // and the test runs as root, kills it with `kill` once it has reached
    // `stage`, and gives its wait status; nullopt when the child could not
    // drop its privileges or ended without reaching the stage.
    static std::optional<int> save_and_kill(const fs::path& path, WriteStage stage, Kill kill,
                                            bool unprivileged) {
        int ends[2];
        if (::pipe(ends) != 0) {
            return std::nullopt;
        }
        const pid_t child = ::fork();
        if (child < 0) {
            return std::nullopt;
        }
        if (child == 0) {
            ::close(ends[0]);
            if (unprivileged && ::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) {
                ::_exit(99);
            }
            pause_pipe = ends[1];
            awaited_stage = stage;
            NewFile::allow_unnamed(kill.unnamed);
            set_pause_hook(stop_here);
            try {
                save_hits_csv(path, long_hits());
            } catch (...) {
            }
            ::_exit(0);
        }
        ::close(ends[1]);
        char stopped = 0;
        const bool reached = ::read(ends[0], &stopped, 1) == 1;
        ::close(ends[0]);
        if (reached) {
            ::kill(child, kill.signal_number);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return reached ? std::optional<int>(status) : std::nullopt;
    }

    static void write_old(const fs::path& path) {
        std::ofstream(path, std::ios::binary) << OLD_CONTENTS;
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    }

    fs::path dir;
    fs::path state;
};

// A kill while the new file is written leaves the old file as it was and no
// temporary file: an unnamed one goes with the process whatever the kill,
// a named one is removed by the handler of the polite kills, which then end
// the program as they would have.
TEST_F(KilledExport, WhileTheNewFileIsWrittenLeavesNothingBehind) {
    const Kill kills[] = {
        {SIGKILL, true}, {SIGTERM, true}, {SIGTERM, false}, {SIGINT, false}, {SIGHUP, false}};
    const fs::path path = dir / "hasil.csv";
    const fs::path fresh = dir / "baru.csv";
    write_old(path);
    for (const Kill& kill : kills) {
        SCOPED_TRACE(std::to_string(kill.signal_number) + (kill.unnamed ? " unnamed" : " named"));
        for (const fs::path& target : {path, fresh}) {
            const std::optional<int> status =
                save_and_kill(target, WriteStage::new_file_begun, kill, false);
            ASSERT_TRUE(status) << "the writer never reached its pause point";
            EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == kill.signal_number) << *status;
            EXPECT_EQ(names_in(dir), std::set<std::string>{"hasil.csv"});
            EXPECT_EQ(read_bytes(path), OLD_CONTENTS);
        }
    }
}

// A file in a folder that allows no new file is written over; killed half
// way, the file is damaged, but its old contents were saved before the
// first byte changed. The copy is told of once at the next start of the
// window, and once by the next export to that file.
TEST_F(KilledExport, WhileWritingOverAFileLeavesItsOldContentsSaved) {
    const fs::path locked = dir / "ro";
    fs::create_directory(locked);
    const fs::path path = locked / "w.csv";
    write_old(path);
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);

    const std::optional<int> status =
        save_and_kill(path, WriteStage::over_old_file_begun, {SIGKILL, true}, true);
    if (!status) {
        GTEST_SKIP() << "tidak dapat berpindah ke pengguna biasa";
    }
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL) << *status;
    EXPECT_NE(read_bytes(path), OLD_CONTENTS);
    EXPECT_EQ(names_in(locked), std::set<std::string>{"w.csv"});

    const std::vector<LeftoverBackup> leftovers =
        take_unreported_backups(BackupReader::window_start);
    ASSERT_EQ(leftovers.size(), 1U);
    EXPECT_EQ(leftovers[0].file, path);
    EXPECT_EQ(read_bytes(leftovers[0].copy), OLD_CONTENTS);
    EXPECT_EQ(leftover_text(leftovers[0]),
              "Isi lama " + path.string() + " tersimpan di " + leftovers[0].copy.string() + ".");
    EXPECT_EQ(take_unreported_backups(BackupReader::window_start), std::vector<LeftoverBackup>{});

    // Two exports to the file: the first tells of the copy, the second not.
    const auto notes = run_unprivileged([&] {
        std::string told;
        for (int run = 0; run < 2; ++run) {
            for (const std::string& note : save_hits_csv(path, long_hits())) {
                told += std::to_string(run) + ": " + note + "|";
            }
        }
        return told;
    });
    ASSERT_TRUE(notes);
    EXPECT_EQ(*notes, "0: " + leftover_text(leftovers[0]) + "|");
    // The copy stays for the user: nothing deletes it.
    EXPECT_EQ(read_bytes(leftovers[0].copy), OLD_CONTENTS);
    EXPECT_EQ(names_in(locked), std::set<std::string>{"w.csv"});
}

} // namespace
} // namespace tavrilo
