// Replays what the fuzz targets check on the inputs kept as fixtures: their
// seeds, and every input that once broke a property (text_findings/ and
// xml_findings/), so that a fault found once stays found.
#include "fixture_paths.h"
#include "text_invariants.h"
#include "xml_invariants.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace tavrilo {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> files_under(const fs::path& dir) {
    std::vector<fs::path> files;
    if (fs::is_directory(dir)) {
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzRegression, TextInputsKeepTheInvariants) {
    std::size_t replayed = 0;
    for (const char* folder : {"text_seeds", "text_findings"}) {
        for (const fs::path& file : files_under(testing::reliability_fixture(folder))) {
            SCOPED_TRACE(file.string());
            const std::string input = read_file(file);
            EXPECT_EQ(fuzz::broken_text_invariant(fuzz::split_text_input(input)), std::nullopt);
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0U);
}

// Every data file among the fixtures, whatever it was made to show, and the
// inputs that once broke the reader.
TEST(FuzzRegression, DataFilesLoadOrFailCleanly) {
    std::size_t replayed = 0;
    for (const fs::path& file : files_under(TAVRILO_TEST_DATA_DIR)) {
        const auto extension = file.extension();
        if (extension != ".xml" && extension != ".bin" &&
            file.parent_path().filename() != "xml_findings") {
            continue;
        }
        SCOPED_TRACE(file.string());
        EXPECT_EQ(fuzz::broken_load_invariant(file, fuzz::EXTERNAL_SECRET_TEXT), std::nullopt);
        ++replayed;
    }
    EXPECT_GT(replayed, 0U);
}

} // namespace
} // namespace tavrilo
