#include "export/csv_export.h"
#include "sample_hits.h"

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

namespace tavrilo {
namespace {

namespace fs = std::filesystem;
using testing::export_data;
using testing::read_bytes;
using testing::sample_hits;

class CsvSave : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tavrilo-export-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        golden = read_bytes(export_data("hits.csv"));
    }
    void TearDown() override { fs::remove_all(dir); }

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

    constexpr int CANNOT_DROP = 99;
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t NOBODY = 65534;
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) {
            ::_exit(CANNOT_DROP);
        }
        int wrong = 0;
        try {
            save_hits_csv(locked / "boleh.csv", sample_hits());
        } catch (const ExportError&) {
            wrong |= 1;
        }
        for (const char* name : {"dilarang.csv", "baru.csv"}) {
            try {
                save_hits_csv(locked / name, sample_hits());
                wrong |= 2;
            } catch (const ExportError&) {
            }
        }
        ::_exit(wrong);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(locked.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == CANNOT_DROP) {
        GTEST_SKIP() << "tidak dapat berpindah ke pengguna biasa";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: writable file refused; 2: forbidden save went through";
    EXPECT_EQ(read_bytes(locked / "boleh.csv"), golden);
    EXPECT_EQ(read_bytes(locked / "dilarang.csv"), "lama\r\n");
    EXPECT_EQ(names_in(locked), (std::set<std::string>{"boleh.csv", "dilarang.csv"}));
}

// The save runs in a child whose file size limit is smaller than the CSV, so
// every write past the limit fails with EFBIG, whoever runs the test.
TEST_F(CsvSave, FailedWriteLeavesExistingFileAndNoTemporary) {
    constexpr rlim_t LIMIT = 4096;
    fs::path existing = dir / "lama.csv";
    fs::path fresh = dir / "baru.csv";
    write_file(existing, "isi lama\r\n", 0644);

    auto records = std::make_shared<const RecordList>(
        RecordList{{1, "Besar", 1, "", std::string(4 * LIMIT, 'x'), ""}});
    HitList big{{share_record(records, 0), 0, 1}};

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{LIMIT, LIMIT};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int failures = 0;
        for (const fs::path& path : {existing, fresh}) {
            try {
                save_hits_csv(path, big);
            } catch (const ExportError&) {
                ++failures;
            }
        }
        ::_exit(failures == 2 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "both saves should have failed";

    EXPECT_EQ(read_bytes(existing), "isi lama\r\n");
    EXPECT_EQ(names_in(dir), std::set<std::string>{"lama.csv"});
}

} // namespace
} // namespace tavrilo
