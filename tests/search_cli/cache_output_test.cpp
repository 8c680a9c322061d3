// tavrilo-search prints the same bytes and ends with the same status whether
// it reads the data file (and then writes its cache), its cache in the
// user's cache folder, or the cache built beside the program.
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tavrilo {
namespace {

namespace fs = std::filesystem;

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Printed {
    int status = -1;
    std::string out;
    bool operator==(const Printed&) const = default;
};

class CacheOutput : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tavrilo-cli-cache-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // A copy of the program with no prebuilt cache beside it.
        fs::create_directory(dir / "bare");
        fs::copy_file(TAVRILO_SEARCH_BINARY, dir / "bare" / "tavrilo-search");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs `program` with `args` in `dir`, with `cache_home` as XDG_CACHE_HOME.
    Printed run(const fs::path& program, const fs::path& cache_home,
                const std::vector<std::string>& args) const {
        std::vector<std::string> argv_text{program.string()};
        argv_text.insert(argv_text.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : argv_text) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> env_text = {"XDG_CACHE_HOME=" + cache_home.string(),
                                             "HOME=" + dir.string(), "LC_ALL=C.UTF-8"};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view name(*entry);
            if (name.starts_with("ASAN_OPTIONS=") || name.starts_with("UBSAN_OPTIONS=") ||
                name.starts_with("LSAN_OPTIONS=")) {
                env_text.emplace_back(name);
            }
        }
        std::vector<char*> envp;
        for (std::string& entry : env_text) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);

        const fs::path out_path = dir / "stdout";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int spawned =
            posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        Printed printed;
        if (spawned != 0) {
            ADD_FAILURE() << "posix_spawn: " << spawned;
            return printed;
        }
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                ADD_FAILURE() << "tavrilo-search did not finish";
                return printed;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        printed.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        printed.out = read_bytes(out_path);
        return printed;
    }

    fs::path dir;
};

TEST_F(CacheOutput, TheSameWithoutACacheWithItsOwnAndWithThePrebuiltOne) {
    const std::vector<std::vector<std::string>> searches = {
        {"rahmat"},
        {"\u0627\u0644\u0644\u0647"},
        {"--keep-marks", "\u0645\u064E\u0646"},
        {"--contains", "--field", "indonesia", "--sura", "2", "yang"},
        {"--forms", "rahmat"},
        {"--json", "--juz", "30", "orang yang"},
        {"--per-sura", "--field", "arab", "\u0631\u062D\u0645\u0646"},
        {"--suggest", "rahmad"},
        {"tidakadakatasepertiini"},
    };
    const fs::path bare = dir / "bare" / "tavrilo-search";
    for (std::vector<std::string> args : searches) {
        args.insert(args.begin(), {"--data", TAVRILO_BUNDLED_DATA_FILE});
        const fs::path own = dir / "own-cache";
        const fs::path unused = dir / "unused-cache";
        fs::remove_all(own);
        fs::remove_all(unused);

        const Printed read = run(bare, own, args); // reads the file, writes the cache
        ASSERT_EQ(std::distance(fs::directory_iterator(own / "tavrilo-id"), {}), 1) << args.back();
        const Printed cached = run(bare, own, args);
        const Printed prebuilt = run(TAVRILO_SEARCH_BINARY, unused, args);
        EXPECT_FALSE(fs::exists(unused)) << "the prebuilt cache was not used";

        EXPECT_NE(read.status, -1) << args.back();
        EXPECT_FALSE(read.out.empty()) << args.back();
        EXPECT_TRUE(cached == read) << args.back();
        EXPECT_TRUE(prebuilt == read) << args.back();
    }
}

} // namespace
} // namespace tavrilo
