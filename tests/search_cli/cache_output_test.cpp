// tavrilo-search prints the same bytes and ends with the same status whether
// it reads the data file (and then writes its cache), its cache in the
// user's cache folder (sound, or with a damaged byte), or the
// cache built beside the program.
#include "program_run.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {
namespace {

namespace fs = std::filesystem;

using testing::read_bytes;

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

    // Runs `program` with `args`, its output in `dir`, with `cache_home` as
    // XDG_CACHE_HOME.
    Printed run(const fs::path& program, const fs::path& cache_home,
                const std::vector<std::string>& args) const {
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
        const testing::ProgramRun run =
            testing::run_program(program, args, dir, envp.data(), std::chrono::seconds(60));
        return {run.status, run.out};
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
        // A byte of its records damaged: passed over where it is read.
        const fs::path own_file = fs::directory_iterator(own / "tavrilo-id")->path();
        std::string bytes = read_bytes(own_file);
        bytes[bytes.size() / 8] = static_cast<char>(bytes[bytes.size() / 8] ^ 0x20);
        std::ofstream(own_file, std::ios::binary | std::ios::trunc) << bytes;
        const Printed damaged = run(bare, own, args);
        const Printed mended = run(bare, own, args);
        EXPECT_FALSE(fs::exists(unused)) << "the prebuilt cache was not used";

        EXPECT_NE(read.status, -1) << args.back();
        EXPECT_FALSE(read.out.empty()) << args.back();
        EXPECT_TRUE(cached == read) << args.back();
        EXPECT_TRUE(prebuilt == read) << args.back();
        EXPECT_TRUE(damaged == read) << args.back();
        EXPECT_TRUE(mended == read) << args.back();
    }
}

TEST_F(CacheOutput, SuggestionsWithTheSideTheyReadDamagedAreTheSame) {
    const fs::path bare = dir / "bare" / "tavrilo-search";
    const fs::path own = dir / "own-cache";
    const std::vector<std::string> args = {"--data", TAVRILO_BUNDLED_DATA_FILE, "--suggest",
                                           "rahmad"};
    const Printed read = run(bare, own, args);
    // A byte of the translation's tokens in the index: the side a Latin
    // word reads, when it first asks for it.
    const fs::path own_file = fs::directory_iterator(own / "tavrilo-id")->path();
    std::string bytes = read_bytes(own_file);
    const std::size_t at = bytes.rfind("dengannamaallah");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 4] = static_cast<char>(bytes[at + 4] ^ 0x20);
    std::ofstream(own_file, std::ios::binary | std::ios::trunc) << bytes;
    const Printed damaged = run(bare, own, args);
    const Printed mended = run(bare, own, args);

    EXPECT_EQ(read.status, 0);
    EXPECT_TRUE(damaged == read) << damaged.out;
    EXPECT_TRUE(mended == read) << mended.out;
}

} // namespace
} // namespace tavrilo
