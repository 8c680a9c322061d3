#include "base/failure_texts.h"
#include "export/csv_export.h"
#include "export/new_file.h"
#include "export/old_contents_backup.h"
#include "sample_hits.h"
#include "search/search_hit.h"
#include "unprivileged_child.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tavrilo {
namespace {

namespace fs = std::filesystem;
using testing::export_data;
using testing::NOBODY;
using testing::read_bytes;
using testing::run_unprivileged;
using testing::sample_hits;

class CsvSave : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tavrilo-export-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        golden = read_bytes(export_data("hits.csv"));
        // Outside `dir`, whose names the tests check, and open to the
        // unprivileged child, which makes its own folders in it.
        state = dir.string() + "-state";
        fs::create_directory(state);
        ASSERT_EQ(::chmod(state.c_str(), 0777), 0);
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
    }
    void TearDown() override {
        fs::remove_all(dir);
        fs::remove_all(state);
    }

    // The copies and notes in the backup folder.
    [[nodiscard]] std::set<std::string> backups() const {
        return fs::exists(backup_folder()) ? names_in(backup_folder()) : std::set<std::string>{};
    }

    // The names in `folder`, to see that no temporary file was left behind.
    static std::set<std::string> names_in(const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    static void write_file(const fs::path& path, const std::string& bytes, mode_t mode) {
        std::ofstream(path, std::ios::binary) << bytes;
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }

    static mode_t mode_of(const fs::path& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return st.st_mode & 07777;
    }

    fs::path dir;
    fs::path state;
    std::string golden;
};

TEST_F(CsvSave, NewFileGetsTheBitsCreatWouldGive) {
    for (mode_t mask : {mode_t{022}, mode_t{077}}) {
        SCOPED_TRACE(mask);
        fs::path path = dir / ("neu" + std::to_string(mask) + ".csv");
        mode_t old_mask = ::umask(mask);
        save_hits_csv(path, sample_hits());
        ::umask(old_mask);
        EXPECT_EQ(read_bytes(path), golden);
        EXPECT_EQ(mode_of(path), 0666 & ~mask);
    }
    EXPECT_EQ(names_in(dir), (std::set<std::string>{"neu18.csv", "neu63.csv"}));
}

TEST_F(CsvSave, ReplacedFileKeepsItsPermissionBits) {
    fs::path path = dir / "hasil.csv";
    write_file(path, "lama\r\n", 0604);
    save_hits_csv(path, sample_hits());
    EXPECT_EQ(read_bytes(path), golden);
    EXPECT_EQ(mode_of(path), 0604u);
    EXPECT_EQ(names_in(dir), std::set<std::string>{"hasil.csv"});
}

TEST_F(CsvSave, SymbolicLinkLeadsToTheFileReplaced) {
    fs::create_directory(dir / "nyata");
    write_file(dir / "nyata" / "target.csv", "lama\r\n", 0640);
    fs::create_symlink("nyata/target.csv", dir / "tautan.csv");
    fs::create_symlink("tautan.csv", dir / "tautan2.csv");
    fs::create_symlink("nyata/baru.csv", dir / "menggantung.csv");

    save_hits_csv(dir / "tautan2.csv", sample_hits());
    save_hits_csv(dir / "menggantung.csv", {});

    EXPECT_EQ(fs::read_symlink(dir / "tautan2.csv"), "tautan.csv");
    EXPECT_EQ(fs::read_symlink(dir / "tautan.csv"), "nyata/target.csv");
    EXPECT_EQ(read_bytes(dir / "nyata" / "target.csv"), golden);
    EXPECT_EQ(mode_of(dir / "nyata" / "target.csv"), 0640u);
    // A dangling link is kept too; the file it names is created.
    EXPECT_EQ(fs::read_symlink(dir / "menggantung.csv"), "nyata/baru.csv");
    EXPECT_EQ(read_bytes(dir / "nyata" / "baru.csv"), read_bytes(export_data("header_only.csv")));
    EXPECT_EQ(names_in(dir / "nyata"), (std::set<std::string>{"baru.csv", "target.csv"}));
}

TEST_F(CsvSave, UnopenablePathsFailNamingThePathAndCreateNothing) {
    fs::create_directory(dir / "folder.csv");
    const fs::path cases[] = {dir / "folder.csv", dir / "tidak-ada" / "hasil.csv"};
    for (const fs::path& path : cases) {
        SCOPED_TRACE(path);
        try {
            save_hits_csv(path, sample_hits());
            ADD_FAILURE() << "no error";
        } catch (const ExportError& error) {
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos)
                << error.what();
        }
    }
    EXPECT_TRUE(fs::is_empty(dir / "folder.csv"));
    EXPECT_EQ(names_in(dir), std::set<std::string>{"folder.csv"});
}

TEST_F(CsvSave, DeviceThatFailsOnWriteIsAnError) {
    if (!fs::is_character_file("/dev/full")) {
        GTEST_SKIP() << "/dev/full tidak ada";
    }
    EXPECT_THROW(save_hits_csv("/dev/full", sample_hits()), ExportError);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(CsvSave, PipeIsWrittenStraightInto) {
    fs::path pipe = dir / "pipa.csv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A reader must exist before the writer may open; the bytes fit in the
    // pipe's buffer, so the save does not wait for them to be read.
    int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    save_hits_csv(pipe, sample_hits());
    std::string received(golden.size() + 1, '\0');
    ssize_t got = ::read(reader, received.data(), received.size());
    ::close(reader);
    ASSERT_GE(got, 0);
    received.resize(static_cast<std::size_t>(got));
    EXPECT_EQ(received, golden);
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// Root passes every permission check, so the saves run in a child that has
// dropped to an unprivileged user where the test runs as root.
TEST_F(CsvSave, FolderThatRefusesNewFilesStillTakesWritableFile) {
    const fs::path locked = dir / "terkunci";
    fs::create_directory(locked);
    write_file(locked / "boleh.csv", "lama\r\n", 0666);
    write_file(locked / "dilarang.csv", "lama\r\n", 0444);
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);

    const auto report = run_unprivileged([&] {
        std::string wrong;
        try {
            save_hits_csv(locked / "boleh.csv", sample_hits());
        } catch (const ExportError& error) {
            wrong += std::string("writable file refused: ") + error.what() + "; ";
        }
        for (const char* name : {"dilarang.csv", "baru.csv"}) {
            try {
                save_hits_csv(locked / name, sample_hits());
                wrong += std::string("forbidden save went through: ") + name + "; ";
            } catch (const ExportError&) {
            }
        }
        return wrong;
    });
    ::chmod(locked.c_str(), 0755);
    if (!report) {
        GTEST_SKIP() << "tidak dapat berpindah ke pengguna biasa";
    }
    EXPECT_EQ(*report, "");
    EXPECT_EQ(read_bytes(locked / "boleh.csv"), golden);
    EXPECT_EQ(read_bytes(locked / "dilarang.csv"), "lama\r\n");
    EXPECT_EQ(names_in(locked), (std::set<std::string>{"boleh.csv", "dilarang.csv"}));
    // The copy of the old contents went once the new ones were synced.
    EXPECT_EQ(backups(), std::set<std::string>{});
}

// A CSV far larger than the file size limit of the child that saves it, so
// that every write past the limit fails with EFBIG.
constexpr rlim_t SIZE_LIMIT = 4096;

HitList hits_past_the_limit() {
    auto records = std::make_shared<const RecordList>(
        RecordList{{1, "Besar", 1, "", std::string(4 * SIZE_LIMIT, 'x'), ""}});
    return {{share_record(records, 0), 0, 1}};
}

// SIGXFSZ keeps its default, which ends the process: the export itself has
// to keep a write past the limit from killing it.
void limit_file_size() {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{SIZE_LIMIT, SIZE_LIMIT};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// "" when SIGXFSZ and SIGPIPE have their default disposition again.
std::string signals_put_back() {
    std::string wrong;
    for (int signal_number : {SIGXFSZ, SIGPIPE}) {
        struct sigaction action {};
        ::sigaction(signal_number, nullptr, &action);
        if (action.sa_handler != SIG_DFL) {
            wrong += "signal " + std::to_string(signal_number) + " not put back; ";
        }
    }
    return wrong;
}

// The folder refuses a new file, so the file is written over once its old
// contents are saved; the write fails half-way and the old contents go back,
// and their copy goes. Old contents too large to be saved under the limit
// refuse the export and leave the file as it was. A file that may be written
// but not read cannot be kept, and is refused.
TEST_F(CsvSave, FailedWriteOverAFileInALockedFolderPutsTheOldContentsBack) {
    const fs::path locked = dir / "ro";
    fs::create_directory(locked);
    const std::string one_line = "surah_index,surah_name\r\n";
    const std::string past_limit(2 * SIZE_LIMIT, 'y');
    write_file(locked / "old.csv", one_line, 0666);
    write_file(locked / "besar.csv", past_limit, 0666);
    write_file(locked / "tulis-saja.csv", one_line, 0222);
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);

    const auto report = run_unprivileged([&] {
        limit_file_size();
        std::string messages;
        for (const char* name : {"old.csv", "besar.csv", "tulis-saja.csv"}) {
            try {
                save_hits_csv(locked / name, hits_past_the_limit());
                messages += "no error|";
            } catch (const ExportError& error) {
                messages += std::string(error.what()) + "|";
            }
        }
        return messages + signals_put_back();
    });
    ::chmod(locked.c_str(), 0755);
    if (!report) {
        GTEST_SKIP() << "tidak dapat berpindah ke pengguna biasa";
    }
    const std::string refusal = ": folder " + locked.string() + " tidak mengizinkan file baru, ";
    EXPECT_EQ(*report, "Gagal menulis " + (locked / "old.csv").string() +
                           ": file terlalu besar. Isi lama file sudah dikembalikan.|"
                           "Tidak dapat menyimpan " +
                           (locked / "besar.csv").string() + refusal +
                           "dan isi lama file tidak dapat disimpan dulu di " +
                           backup_folder().string() +
                           " (file terlalu besar); file tidak diubah|"
                           "Tidak dapat menyimpan " +
                           (locked / "tulis-saja.csv").string() + refusal +
                           "dan isi lama file tidak dapat dibaca untuk disimpan dulu (akses "
                           "ditolak)|");
    EXPECT_EQ(read_bytes(locked / "old.csv"), one_line);
    EXPECT_EQ(read_bytes(locked / "besar.csv"), past_limit);
    ::chmod((locked / "tulis-saja.csv").c_str(), 0644);
    EXPECT_EQ(read_bytes(locked / "tulis-saja.csv"), one_line);
    EXPECT_EQ(names_in(locked), (std::set<std::string>{"besar.csv", "old.csv", "tulis-saja.csv"}));
    EXPECT_EQ(backups(), std::set<std::string>{});
}

struct Owner {
    uid_t user;
    gid_t group;
    bool operator==(const Owner&) const = default;
};

Owner owner_of(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return {st.st_uid, st.st_gid};
}

// The replaced file keeps its owner and group where the saving process may
// give them: root both, a member of the file's group the group. Making files
// of other owners needs root.
TEST_F(CsvSave, ReplacedFileKeepsItsOwnerAndGroupWherePossible) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "perlu root untuk membuat file milik pengguna lain";
    }
    constexpr gid_t USERS = 100;
    const fs::path shared = dir / "bersama";
    fs::create_directory(shared);
    ASSERT_EQ(::chown(shared.c_str(), NOBODY, NOBODY), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    struct Case {
        const char* name;
        Owner before;
        bool as_nobody;
        Owner after;
    };
    const Case cases[] = {
        {"milik-nobody.csv", {NOBODY, NOBODY}, false, {NOBODY, NOBODY}},
        {"grup-users.csv", {0, USERS}, true, {NOBODY, USERS}},
        {"milik-root.csv", {0, 0}, true, {NOBODY, NOBODY}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = shared / c.name;
        write_file(path, "lama\r\n", 0666);
        ASSERT_EQ(::chown(path.c_str(), c.before.user, c.before.group), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
        auto save = [&] {
            save_hits_csv(path, sample_hits());
            return std::string();
        };
        if (c.as_nobody) {
            EXPECT_EQ(run_unprivileged(save, {USERS}), std::string());
        } else {
            save();
        }
        EXPECT_EQ(read_bytes(path), golden);
        EXPECT_TRUE(owner_of(path) == c.after)
            << owner_of(path).user << ":" << owner_of(path).group;
        EXPECT_EQ(mode_of(path), 0666u);
    }
    EXPECT_EQ(names_in(shared).size(), std::size(cases));
}

// The save runs in a child whose file size limit is smaller than the CSV, so
// every write past the limit fails with EFBIG, whoever runs the test; the
// limit's signal does not end the child, and no temporary file is left.
TEST_F(CsvSave, FailedWriteLeavesExistingFileAndNoTemporary) {
    fs::path existing = dir / "lama.csv";
    fs::path fresh = dir / "baru.csv";
    write_file(existing, "isi lama\r\n", 0644);
    const HitList big = hits_past_the_limit();

    for (bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "O_TMPFILE" : "hidden name");
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            NewFile::allow_unnamed(unnamed);
            limit_file_size();
            int failures = 0;
            for (const fs::path& path : {existing, fresh}) {
                try {
                    save_hits_csv(path, big);
                } catch (const ExportError&) {
                    ++failures;
                }
            }
            ::_exit(failures == 2 && signals_put_back().empty() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "both saves should have failed";
        EXPECT_EQ(read_bytes(existing), "isi lama\r\n");
        EXPECT_EQ(names_in(dir), std::set<std::string>{"lama.csv"});
    }
}

// A named pipe, a device or a socket is refused where only a regular file
// may be the target (the window's export): the pipe is never opened, so the
// save does not wait for a reader that never comes.
TEST_F(CsvSave, NonRegularTargetsAreRefusedWhereOnlyAFileWillDo) {
    const fs::path pipe = dir / "pipa.csv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        fs::path path;
        const char* kind;
    };
    std::vector<Case> cases = {{pipe, "pipa bernama"}};
    if (fs::is_character_file("/dev/null")) {
        cases.push_back({"/dev/null", "perangkat"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            save_hits_csv(c.path, sample_hits(), SaveTarget::regular_file);
            ADD_FAILURE() << "no error";
        } catch (const ExportError& error) {
            EXPECT_EQ(std::string(error.what()), "Tidak dapat menyimpan " + c.path.string() +
                                                     ": bukan file biasa (" + c.kind +
                                                     "); pilih nama file lain");
        }
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// A reader that closes the pipe half-way makes the write fail with EPIPE;
// SIGPIPE does not end the program.
TEST_F(CsvSave, PipeClosedByItsReaderIsAWriteError) {
    const fs::path pipe = dir / "pipa.csv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    auto records = std::make_shared<const RecordList>(
        RecordList{{1, "Besar", 1, "", std::string(1 << 20, 'x'), ""}});
    const HitList big = {{share_record(records, 0), 0, 1}};

    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        const int fd = ::open(pipe.c_str(), O_RDONLY);
        char byte = 0;
        ::_exit(fd >= 0 && ::read(fd, &byte, 1) == 1 ? 0 : 1); // closes the pipe
    }
    std::string failure = "no error";
    try {
        save_hits_csv(pipe, big);
    } catch (const ExportError& error) {
        failure = error.what();
    }
    int status = 0;
    ::waitpid(reader, &status, 0);
    EXPECT_EQ(failure, "Gagal menulis " + pipe.string() + ": " + system_error_text(EPIPE));
    EXPECT_EQ(signals_put_back(), "");
}

} // namespace
} // namespace tavrilo
