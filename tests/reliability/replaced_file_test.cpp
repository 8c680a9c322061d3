// The default data file found by the lookup, then changed before it is read:
// the read sees only what is there by then and fails cleanly.
#include "base/app_info.h"
#include "fixture_paths.h"
#include "verse_data/quran_xml.h"
#include "verse_data/resource_lookup.h"
#include "verse_data/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>

namespace tavrilo {
namespace {

using ::testing::HasSubstr;
using testing::reliability_fixture;
using testing::TempDir;

namespace fs = std::filesystem;

// Binary mode keeps the fixture's bytes as they are. A file that cannot be opened gives an empty
// string.
std::string read_fixture(std::string_view name) {
    std::ifstream in(reliability_fixture(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes the working directory `dir` for as long as it lives.
class WorkingDirectory final {
public:
    // The old directory is stored before the switch, since the destructor needs it to go back.
    explicit WorkingDirectory(const fs::path& dir)
        : previous(fs::current_path()) {
        fs::current_path(dir);
    }
    // A copy would switch the directory back a second time, at the end of its own life.
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;
    ~WorkingDirectory() { fs::current_path(previous); }

private:
    fs::path previous;
};

// One way to change the file between lookup and read. `replace` is a plain function pointer, so
// the lambdas below cannot capture and get all they need as arguments.
struct Replacement {
    const char* name;
    void (*replace)(const TempDir& dir, const fs::path& found);
    const char* description; // a part of the description, "{path}" for the path itself
};

const Replacement REPLACEMENTS[] = {
    {"renamed garbage over it",
     [](const TempDir& dir, const fs::path& found) {
         // The new file is complete before the rename puts it in place, so `found` then names a
         // different file, unlike the next case, which writes under the same name.
         fs::rename(dir.write("incoming.tmp", read_fixture("garbage.bin")), found);
     },
     "dokumen tidak tersusun dengan benar (token tidak sah)"},
    {"truncated in place",
     [](const TempDir& dir, const fs::path& found) {
         // Only the file name of `found` is used. This hits the right file because the test has
         // checked that `found` lies in `dir`.
         dir.write(found.filename(), read_fixture("truncated_in_tag.xml"));
     },
     "token tidak ditutup"},
    {"removed", [](const TempDir&, const fs::path& found) { fs::remove(found); }, "{path}"},
    {"replaced by a folder",
     [](const TempDir&, const fs::path& found) {
         fs::remove(found);
         // The file has to go first, as a directory cannot be created over it.
         fs::create_directory(found);
     },
     "{path}"},
    {"replaced by a broken link",
     [](const TempDir& dir, const fs::path& found) {
         fs::remove(found);
         // The target is never created, so the link exists but following it fails.
         fs::create_symlink(dir.path() / "nowhere.xml", found);
     },
     "{path}"},
    // Nobody ever writes into the pipe: opening it must not wait for a writer.
    {"replaced by a named pipe",
     [](const TempDir&, const fs::path& found) {
         fs::remove(found);
         // ASSERT_EQ returns from this lambda only, not from the test, and needs the lambda to
         // return void.
         ASSERT_EQ(::mkfifo(found.c_str(), 0600), 0);
     },
     "{path}"},
    {"replaced by a link to an endless device",
     [](const TempDir&, const fs::path& found) {
         fs::remove(found);
         // The device never reports an end of file, so reading it to the end would never finish.
         fs::create_symlink("/dev/zero", found);
     },
     "{path}"},
};

// Each round gets its own folder, finds and loads a good file there, changes it, and then loads
// the same path again.
TEST(ReplacedAfterLookup, ReadFailsCleanly) {
    for (const Replacement& replacement : REPLACEMENTS) {
        SCOPED_TRACE(replacement.name);
        const TempDir dir;
        // Declared after `dir` and so destroyed before it: the process leaves the folder before
        // the folder's own cleanup runs.
        const WorkingDirectory cwd(dir.path());
        dir.write(XML_FILENAME, read_fixture("good.xml"));

        const std::optional<fs::path> found = find_default_xml();
        ASSERT_TRUE(found.has_value());
        // The replacement would otherwise change or delete a file outside the temporary folder, so
        // the whole test stops before it comes to that.
        if (!fs::equivalent(found->parent_path(), dir.path())) {
            GTEST_SKIP() << "a data file beside the test program is found first: " << *found;
        }
        // Shows that the file was good up to here, so the failure below comes from the
        // replacement.
        ASSERT_EQ(load_quran_xml(*found).size(), 3U);

        replacement.replace(dir, *found);
        try {
            const RecordList records = load_quran_xml(*found);
            ADD_FAILURE() << "loaded " << records.size() << " records";
        } catch (const DataError& error) {
            // The folder differs from round to round, so the table holds a marker and the real
            // path is put in here.
            const std::string expected = replacement.description == std::string_view("{path}")
                                             ? found->string()
                                             : replacement.description;
            EXPECT_THAT(error.what(), HasSubstr(expected));
        }
    }
}

} // namespace
} // namespace tavrilo
