/*
 * Checks that window settings survive a round trip through their file and that a bad file never
 * stops the program. The fixture points XDG_CONFIG_HOME at a temporary folder, so a store made
 * without a path reads and writes there. Most checks make a new store for each call, so that what
 * is loaded has to come from the file. Damage is tried on the whole file, on single values and on
 * the file's permissions.
 */
#include "search_window/settings/window_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tavrilo {
namespace {

// Every test has a configuration folder of its own: the real user's
// settings are never read or written.
class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The old value is kept because the variable belongs to the whole process, and tests that
        // run later would otherwise look in a folder that has been deleted.
        saved_home = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved_home); }

    [[nodiscard]] QString settings_path() const {
        return folder.path() + u"/tavrilo-id/tavrilo-id.conf"_s;
    }
    void write_file(const QByteArray& contents) const {
        // A fresh folder has no subfolder for the program yet, and opening a file for writing does
        // not create one.
        QDir().mkpath(folder.path() + u"/tavrilo-id"_s);
        QFile file(settings_path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QTemporaryDir folder;
    QByteArray saved_home;
};

// The values differ from the defaults, so a field that is not saved or not loaded shows up in the
// comparison.
WindowSettings changed_settings() {
    WindowSettings settings;
    // The length is given because the bytes contain a NUL, where the constructor would otherwise
    // stop.
    settings.geometry = QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6);
    settings.divider = {412, 230};
    settings.column_widths = {55, 210, 60, 80, 80, 700};
    settings.field = u"arabic"_s;
    settings.mode = u"contains"_s;
    settings.ignore_marks = false;
    settings.text_scale = TextScale::from_percent(130);
    // Commas, quotes, semicolons, equals signs and brackets have a meaning in an INI file, so
    // these queries come back whole only if they are escaped.
    settings.queries = {u"ٱلرَّحۡمَٰنِ"_s, u"orang, \"yang\" beriman"_s, u"a=b; [c]"_s};
    return settings;
}

void expect_defaults(const WindowSettings& loaded) {
    const WindowSettings defaults;
    EXPECT_TRUE(loaded.geometry.isEmpty());
    EXPECT_TRUE(loaded.divider.isEmpty());
    EXPECT_TRUE(loaded.column_widths.isEmpty());
    EXPECT_TRUE(loaded.field.isEmpty());
    EXPECT_TRUE(loaded.mode.isEmpty());
    EXPECT_EQ(loaded.ignore_marks, defaults.ignore_marks);
    EXPECT_EQ(loaded.text_scale, defaults.text_scale);
    EXPECT_TRUE(loaded.queries.isEmpty());
    EXPECT_TRUE(loaded.line_conditions.isEmpty());
    EXPECT_TRUE(loaded.line_heights.isEmpty());
}

TEST_F(SettingsStoreTest, LivesInTheUsersConfigurationFolder) {
    EXPECT_EQ(SettingsStore().path(), settings_path());
}

TEST_F(SettingsStoreTest, BringsBackWhatWasSaved) {
    const WindowSettings saved = changed_settings();
    SettingsStore().save(saved);
    ASSERT_TRUE(QFile::exists(settings_path()));
    const WindowSettings loaded = SettingsStore().load();
    EXPECT_EQ(loaded.geometry, saved.geometry);
    EXPECT_EQ(loaded.divider, saved.divider);
    EXPECT_EQ(loaded.column_widths, saved.column_widths);
    EXPECT_EQ(loaded.field, saved.field);
    EXPECT_EQ(loaded.mode, saved.mode);
    EXPECT_EQ(loaded.ignore_marks, saved.ignore_marks);
    EXPECT_EQ(loaded.text_scale, saved.text_scale);
    EXPECT_EQ(loaded.queries, saved.queries);

    // The queries alone, as a search stores them; the rest stays.
    SettingsStore().save_queries({u"sabar"_s});
    const WindowSettings again = SettingsStore().load();
    EXPECT_EQ(again.queries, QStringList{u"sabar"_s});
    EXPECT_EQ(again.divider, saved.divider);

    // The line heights alone, as the window stores them once measured; a
    // save of the rest leaves them.
    SettingsStore().save_line_heights(u"Noto Sans 11"_s, {29, 40});
    // The settings saved here carry no line heights of their own, yet the stored 29 and 40 must
    // remain. The queries, in contrast, are overwritten and return to the full list.
    SettingsStore().save(saved);
    const WindowSettings lines = SettingsStore().load();
    EXPECT_EQ(lines.line_conditions, u"Noto Sans 11"_s);
    EXPECT_EQ(lines.line_heights, (QList<int>{29, 40}));
    EXPECT_EQ(lines.queries, saved.queries);
}

TEST_F(SettingsStoreTest, AMissingFileGivesTheDefaults) {
    expect_defaults(SettingsStore().load());
}

// Bytes that no INI file holds, a NUL among them.
constexpr char BINARY_GARBAGE[] = "\x00\xff\xfe[\x01\x02=\n\x00garbage";

TEST_F(SettingsStoreTest, ADamagedFileGivesTheDefaultsAndIsReplacedBySaving) {
    // The size is passed because the array begins with a NUL; one is taken off for the terminator
    // that the compiler adds.
    const QByteArray damaged[] = {
        QByteArray::fromRawData(BINARY_GARBAGE, sizeof(BINARY_GARBAGE) - 1),
        "[window\ndivider=\n=5\n\\\n[[[",
        QByteArray(70'000, '['),
    };
    for (const QByteArray& contents : damaged) {
        write_file(contents);
        expect_defaults(SettingsStore().load());
        SettingsStore().save(changed_settings());
        // One value that reads back is enough to show that the damaged contents no longer get in
        // the way.
        EXPECT_EQ(SettingsStore().load().divider, changed_settings().divider);
    }
}

TEST_F(SettingsStoreTest, ADamagedValueGivesItsDefaultAlone) {
    // Each damaged value stands beside sound ones: field is given two names and falls back, while
    // mode in the same section is kept. A list with one bad entry, such as abc or -3, is dropped
    // as a whole.
    write_file("[window]\n"
               "divider=400, abc\n"
               "[results]\n"
               "column_widths=55, -3, 60\n"
               "[search]\n"
               "field=arabic, indonesian\n"
               "mode=contains\n"
               "ignore_marks=maybe\n"
               "[view]\n"
               "text_scale=999999999999999999\n"
               "[history]\n"
               "queries=sabar\n");
    const WindowSettings loaded = SettingsStore().load();
    EXPECT_TRUE(loaded.divider.isEmpty());
    EXPECT_TRUE(loaded.column_widths.isEmpty());
    EXPECT_TRUE(loaded.field.isEmpty());
    EXPECT_EQ(loaded.mode, u"contains"_s);
    EXPECT_TRUE(loaded.ignore_marks);
    // This number does not fit an int and counts as damage, so the scale returns to normal. The
    // 1000 below is a readable number and is brought down to the largest scale instead.
    EXPECT_EQ(loaded.text_scale, TextScale());
    EXPECT_EQ(loaded.queries, QStringList{u"sabar"_s});

    write_file("[view]\ntext_scale=1000\n");
    EXPECT_EQ(SettingsStore().load().text_scale.percent(), TextScale::LARGEST);
}

TEST_F(SettingsStoreTest, AnUnreadableOrUnwritablePlaceIsNoFailure) {
    // A folder where the file should be: nothing to read, nothing written.
    QDir().mkpath(settings_path());
    expect_defaults(SettingsStore().load());
    SettingsStore().save(changed_settings());
    // Saving must leave the folder in place and neither replace nor remove it.
    EXPECT_TRUE(QFileInfo(settings_path()).isDir());
    QDir(settings_path()).removeRecursively();

    // The rest relies on a read being refused by file permissions, which does not happen for root.
    if (geteuid() == 0) {
        GTEST_SKIP() << "file permissions do not bind the superuser";
    }
    SettingsStore().save(changed_settings());
    // With only the write permission left, the file exists but cannot be opened for reading, which
    // must give the same defaults as a missing file.
    ASSERT_TRUE(QFile::setPermissions(settings_path(), QFileDevice::WriteOwner));
    expect_defaults(SettingsStore().load());
    QFile::setPermissions(settings_path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace
} // namespace tavrilo
