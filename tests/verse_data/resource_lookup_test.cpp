/*
 * Checks which places the program considers for its XML data file, in what order, and which of
 * them wins. The tests build throwaway program and working folders on disk, get an ordered list of
 * paths from resource_candidates and let first_regular_file pick from such a list. Where the
 * program path and working folder are passed in, the expected list is exact; where they come from
 * the running process, the expectation is worked out from the real surroundings. The system folder
 * is a fixed absolute path outside the temporary tree, so its contents are allowed for rather than
 * assumed.
 */
#include "base/app_info.h"
#include "temp_dir.h"
#include "unprivileged_child.h"
#include "verse_data/resource_lookup.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace tavrilo {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

const fs::path SYSTEM_DIR = "/usr/share/tavrilo-id";

// A program folder <root>/bin with a program file in it, and a separate
// working folder <root>/work.
struct Layout {
    // Writing the program file already creates bin, but nothing is written to work, so it has to
    // be made here. The members are ready by the time this body runs.
    Layout() { fs::create_directory(work); }

    // Must stay the first member: the ones below are built from it in declaration order, and it is
    // destroyed last, taking the whole tree with it.
    TempDir root;
    fs::path program = root.write("bin/tavrilo-id", "");
    fs::path bin = root.path() / "bin";
    fs::path work = root.path() / "work";

    [[nodiscard]] std::vector<fs::path> candidates() const {
        return resource_candidates(XML_FILENAME, program, work);
    }
};

TEST(ResourceCandidates, ProgramFolderThenWorkingFolderThenSystem) {
    const Layout layout;
    EXPECT_EQ(layout.candidates(),
              (std::vector<fs::path>{layout.bin / XML_FILENAME, layout.work / XML_FILENAME,
                                     SYSTEM_DIR / XML_FILENAME}));
}

TEST(ResourceCandidates, InstalledLayoutPutsItsResourceFolderFirst) {
    const Layout layout;
    // The resource folder is found relative to the program: <root>/bin/tavrilo-id leads to
    // <root>/share/tavrilo-id. No XML file is put there, since the folder alone is enough to list
    // it.
    fs::create_directories(layout.root.path() / "share/tavrilo-id");
    EXPECT_EQ(layout.candidates(),
              (std::vector<fs::path>{layout.root.path() / "share/tavrilo-id" / XML_FILENAME,
                                     layout.bin / XML_FILENAME, layout.work / XML_FILENAME,
                                     SYSTEM_DIR / XML_FILENAME}));
}

TEST(ResourceCandidates, AFileInPlaceOfTheResourceFolderIsNoInstalledLayout) {
    const Layout layout;
    layout.root.write("share/tavrilo-id", "");
    EXPECT_EQ(layout.candidates().size(), 3U);
}

TEST(ResourceCandidates, ProgramPathHasItsSymbolicLinksResolved) {
    const Layout layout;
    const fs::path link = layout.root.path() / "links/tavrilo-id";
    fs::create_directories(link.parent_path());
    // The link lies in links and its target in bin, so an unresolved path would put links first in
    // the list.
    fs::create_symlink(layout.program, link);
    const auto candidates = resource_candidates(XML_FILENAME, link, layout.work);
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front(), fs::canonical(layout.bin) / XML_FILENAME);
}

TEST(ResourceCandidates, PlacesThatCannotBeDeterminedAreLeftOut) {
    const Layout layout;
    // An unknown working folder or a program path that does not exist drops only its own entry;
    // the others keep their order.
    EXPECT_EQ(resource_candidates("a.xml", layout.program, std::nullopt),
              (std::vector<fs::path>{layout.bin / "a.xml", SYSTEM_DIR / "a.xml"}));
    EXPECT_EQ(resource_candidates("a.xml", layout.root.path() / "no/such/program", layout.work),
              (std::vector<fs::path>{layout.work / "a.xml", SYSTEM_DIR / "a.xml"}));
}

TEST(ResourceCandidates, RunningProgramUsesItsOwnFolderAndTheWorkingFolder) {
    const auto candidates = resource_candidates("a.xml");
    const fs::path program_dir = fs::canonical("/proc/self/exe").parent_path();
    const bool installed = fs::is_directory(program_dir.parent_path() / "share/tavrilo-id");
    ASSERT_EQ(candidates.size(), installed ? 4U : 3U);
    // With 4 candidates the first is the installed resource folder. Skipping it leaves the same
    // three places at rest[0] to rest[2] in both cases.
    const auto* rest = candidates.data() + (installed ? 1 : 0);
    EXPECT_EQ(rest[0], program_dir / "a.xml");
    EXPECT_EQ(rest[1], fs::current_path() / "a.xml");
    EXPECT_EQ(rest[2], SYSTEM_DIR / "a.xml");
}

TEST(FirstRegularFile, TakesTheFirstRegularFileAndNothingElse) {
    const TempDir dir;
    const fs::path missing = dir.path() / "missing.xml";
    const fs::path folder = dir.path() / "folder" / XML_FILENAME;
    // Creates a folder that itself bears the XML file name, so this candidate exists but is not a
    // regular file.
    fs::create_directories(folder);
    const fs::path broken = dir.path() / "broken.xml";
    fs::create_symlink(dir.path() / "nowhere.xml", broken);
    const fs::path file = dir.write("file.xml", "<quran/>");
    const fs::path link = dir.path() / "link.xml";
    fs::create_symlink(file, link);
    const fs::path through_file = file / XML_FILENAME; // a file on the way: ENOTDIR
    const fs::path later = dir.write("later.xml", "");

    // A link to a regular file counts, and the result is the link's own path, not its target. The
    // next check swaps link and file to show that order alone decides.
    EXPECT_EQ(first_regular_file({missing, folder, broken, through_file, link, file, later}), link);
    EXPECT_EQ(first_regular_file({missing, folder, broken, file, link}), file);
    EXPECT_EQ(first_regular_file({missing, folder, broken, through_file}), std::nullopt);
    EXPECT_EQ(first_regular_file({}), std::nullopt);
}

// Root may search every folder, so the lookup runs as an unprivileged user.
TEST(FirstRegularFile, AFolderThatMayNotBeSearchedIsPassedOver) {
    const TempDir dir;
    // The other user must be able to pass through the temporary folder, or open.xml would be out
    // of reach as well.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    const fs::path locked = dir.path() / "locked";
    const fs::path hidden = dir.write("locked/" + std::string(XML_FILENAME), "");
    const fs::path open = dir.write("open.xml", "");
    fs::permissions(locked, fs::perms::none);
    const auto found = testing::run_unprivileged([&] {
        // The text "(none)" keeps a lookup without a match apart from an empty result of
        // run_unprivileged, which skips the test.
        const auto first = first_regular_file({hidden, open});
        return first ? first->string() : std::string("(none)");
    });
    // Restored before any skip or check can end the test, because TempDir has to enter this folder
    // to delete it and ignores errors while doing so.
    fs::permissions(locked, fs::perms::owner_all);
    if (!found) {
        GTEST_SKIP() << "tidak dapat berpindah ke pengguna biasa";
    }
    EXPECT_EQ(*found, open.string());
}

// The candidates that find_default_xml examines, for a given layout.
TEST(FindDefaultXml, LookupOrderOverTheCandidates) {
    const Layout layout;
    const fs::path in_work = layout.work / XML_FILENAME;

    // Nothing anywhere (the system folder may hold a real file on this machine).
    const auto nothing = first_regular_file(layout.candidates());
    EXPECT_TRUE(!nothing || nothing->parent_path() == SYSTEM_DIR);

    // A folder of that name in the working folder is passed over.
    fs::create_directory(in_work);
    EXPECT_NE(first_regular_file(layout.candidates()), in_work);
    // The same path is used again by the next step, and creating a link fails where something
    // already exists.
    fs::remove(in_work);

    // A broken link there too.
    fs::create_symlink(layout.root.path() / "gone.xml", in_work);
    EXPECT_NE(first_regular_file(layout.candidates()), in_work);
    fs::remove(in_work);

    // A link to a regular file is taken.
    const fs::path data = layout.root.write("elsewhere/data.xml", "<quran/>");
    fs::create_symlink(data, in_work);
    EXPECT_EQ(first_regular_file(layout.candidates()), in_work);

    // The file beside the program beats the one in the working folder.
    const fs::path beside_program = layout.root.write("bin/" + std::string(XML_FILENAME), "");
    // The link in the working folder is still there, so two candidates match and the order settles
    // it.
    EXPECT_EQ(first_regular_file(layout.candidates()), beside_program);

    // And the installed resource folder beats both.
    const fs::path packaged =
        layout.root.write("share/tavrilo-id/" + std::string(XML_FILENAME), "<quran/>");
    // Writing the file also created share/tavrilo-id, and candidates() builds its list anew on
    // each call, so the new first place shows up here.
    EXPECT_EQ(first_regular_file(layout.candidates()), packaged);
}

TEST(FindDefaultXml, FindsTheFileInTheWorkingFolder) {
    const TempDir dir;
    const fs::path file = dir.write(XML_FILENAME, "<quran/>");
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    const auto found = find_default_xml();
    // The working folder belongs to the whole process, so it is put back before the checks and
    // before the temporary folder is removed.
    fs::current_path(before);

    const fs::path program_dir = fs::canonical("/proc/self/exe").parent_path();
    // A data file beside the test program ranks ahead of the working folder, so the expected path
    // depends on whether one is there.
    if (fs::is_regular_file(program_dir / XML_FILENAME)) {
        EXPECT_EQ(found, program_dir / XML_FILENAME);
    } else {
        EXPECT_EQ(found, file);
    }
}

} // namespace
} // namespace tavrilo
