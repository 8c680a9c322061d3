// The window's start: its defaults, the start-up load and its three outcomes.

#include "search_window/text_area.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

// Set before the warning box opens and left standing after it; the missing-file test compares it
// at both moments.
const QString NOT_FOUND_STATUS = u"XML belum ditemukan. Pilih File > Buka XML..."_s;
const QString STARTING_STATUS = u"Memuat data Al-Qur'an..."_s;

// The lookup also looks in a packaged resource folder, beside the program and
// in the system folder; a data file in the first two would be found before
// the working directory, and one in the last when the folder has none.
bool data_file_outside_working_directory() {
    // Folder of the running test program, so the first two paths follow the build and not the
    // current directory.
    const QString program_dir = QApplication::applicationDirPath();
    return QFileInfo::exists(program_dir + u"/../share/tavrilo-id/quran-uthmani-id.xml") ||
           QFileInfo::exists(program_dir + u"/quran-uthmani-id.xml") ||
           QFileInfo::exists(u"/usr/share/tavrilo-id/quran-uthmani-id.xml"_s);
}

// Looks at a window whose event loop has not yet run the load, so the values seen are those from
// before any data.
TEST(Startup, WindowOpensWithDefaultsAndArmsTheLoad) {
    ScriptedWindow scripted;
    TavriloApp& app = *scripted.window;

    EXPECT_EQ(app.objectName(), u"TavriloApp"_s);
    EXPECT_EQ(app.windowTitle(), u"Tavrilo ID v1.0.0"_s);
    EXPECT_EQ(app.size(), QSize(1280, 820));
    EXPECT_EQ(app.minimumSize(), QSize(980, 650));

    // A null pointer has to end the test here, since the next line dereferences it.
    ASSERT_NE(app.records, nullptr);
    EXPECT_TRUE(app.records->empty());
    EXPECT_TRUE(app.current_hits.empty());
    EXPECT_EQ(app.query_var.value(), QString());
    EXPECT_EQ(app.field_var.value(), u"Semua"_s);
    EXPECT_EQ(app.match_var.value(), u"Kata/Frasa utuh"_s);
    EXPECT_TRUE(app.ignore_marks_var.value());
    EXPECT_EQ(app.sura_var.value(), u"Semua Surah"_s);
    EXPECT_EQ(app.status_var.value(), STARTING_STATUS);
    EXPECT_EQ(app.stats_var.value(), QString());

    // The widgets show the same values from the start.
    EXPECT_EQ(app.query_entry->text(), QString());
    EXPECT_EQ(app.findChild<QComboBox*>(u"field_combo"_s)->currentText(), u"Semua"_s);
    EXPECT_EQ(entries_of(app.findChild<QComboBox*>(u"field_combo"_s)),
              (QStringList{u"Semua"_s, u"Arab"_s, u"Indonesia"_s}));
    EXPECT_EQ(app.findChild<QComboBox*>(u"mode_combo"_s)->currentText(), u"Kata/Frasa utuh"_s);
    EXPECT_EQ(entries_of(app.findChild<QComboBox*>(u"mode_combo"_s)),
              (QStringList{u"Kata/Frasa utuh"_s, u"Mengandung teks"_s}));
    EXPECT_TRUE(app.mark_check->isChecked());
    EXPECT_EQ(entries_of(app.sura_combo), QStringList{u"Semua Surah"_s});
    EXPECT_EQ(app.findChild<QLabel*>(u"status_label"_s)->text(), STARTING_STATUS);
    EXPECT_EQ(app.findChild<QLabel*>(u"stats_label"_s)->text(), QString());
    EXPECT_EQ(app.tree->topLevelItemCount(), 0);
    EXPECT_EQ(app.detail_title->text(), u"Detail ayat"_s);
    EXPECT_EQ(app.arabic_text->toPlainText(), QString());
    EXPECT_EQ(app.translation_text->toPlainText(), QString());

    // The constructor reads nothing; the load waits 80 ms on the event loop.
    auto* timer = app.findChild<QTimer*>(u"autoload_timer"_s);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    // This is the period the timer was given, not the time it has left, so a slow test run does
    // not change it.
    EXPECT_EQ(timer->interval(), 80);
    EXPECT_TRUE(scripted.dialogs->shown.empty());
    scripted.stop_autoload();
}

TEST(Startup, MissingDataFileGivesStatusThenWarning) {
    // A file in one of these places would be loaded and no warning would come, so the result would
    // depend on the machine.
    if (data_file_outside_working_directory()) {
        GTEST_SKIP() << "a data file is installed where the lookup finds it first";
    }
    // Declared before the window so that it is destroyed after it; the window does not outlive the
    // folder it works in.
    WorkingDirectory empty_folder;
    ScriptedWindow scripted;
    QString status_while_warning;
    // Copies the status while the box is still open. Read after the box alone, the status could
    // not show whether it was set before or after the warning.
    scripted.dialogs->while_open = [&](const ShownDialog&) {
        status_while_warning = scripted.window->status_var.value();
    };
    scripted.run_autoload();

    // Stops the test on an empty list, where front() would be undefined.
    ASSERT_EQ(scripted.dialogs->shown.size(), 1U);
    const ShownDialog& box = scripted.dialogs->shown.front();
    EXPECT_EQ(box.kind, DialogKind::warning);
    EXPECT_EQ(box.title, u"Tavrilo ID"_s);
    EXPECT_EQ(box.text, u"quran-uthmani-id.xml tidak ditemukan.\nSilakan pilih file XML melalui "
                        u"menu File > Buka XML..."_s);
    EXPECT_EQ(status_while_warning, NOT_FOUND_STATUS);
    EXPECT_EQ(scripted.window->status_var.value(), NOT_FOUND_STATUS);
    EXPECT_EQ(scripted.window->stats_var.value(), QString());
    EXPECT_TRUE(scripted.window->records->empty());
    EXPECT_EQ(entries_of(scripted.window->sura_combo), QStringList{u"Semua Surah"_s});
}

TEST(Startup, DataFileInWorkingDirectoryIsLoaded) {
    if (data_file_outside_working_directory()) {
        GTEST_SKIP() << "a data file is installed where the lookup finds it first";
    }
    WorkingDirectory folder;
    // Copied under the name the lookup asks for. Without the file the test would run into the
    // missing-file outcome, so a failed copy ends it.
    ASSERT_TRUE(QFile::copy(fixture("order.xml"), folder.path() + u"/quran-uthmani-id.xml"));
    ScriptedWindow scripted;
    // Needed for the focus check at the end: a widget has keyboard focus only while its window is
    // active.
    scripted.show_active();
    scripted.run_autoload();

    EXPECT_TRUE(scripted.dialogs->shown.empty());
    EXPECT_EQ(scripted.window->records->size(), 7U);
    // The fixture has 7 verses but 5 translations, so a line that showed one count in both places
    // would fail.
    EXPECT_EQ(scripted.window->status_var.value(),
              u"Data aktif: quran-uthmani-id.xml | 7 ayat | 5 terjemahan Indonesia"_s);
    EXPECT_EQ(scripted.window->stats_var.value(),
              u"Siap mencari pada 7 ayat. Masukkan kata atau frasa."_s);
    EXPECT_TRUE(has_keyboard_focus(scripted.window->query_entry));
}

TEST(Startup, FailedStartupLoadKeepsTheStartingLines) {
    if (data_file_outside_working_directory()) {
        GTEST_SKIP() << "a data file is installed where the lookup finds it first";
    }
    WorkingDirectory folder;
    // The file is present and found; what fails is the reading, at its root element. That
    // separates this case from the missing file, which gives a warning instead of an error.
    ASSERT_TRUE(QFile::copy(fixture("bad_root.xml"), folder.path() + u"/quran-uthmani-id.xml"));
    ScriptedWindow scripted;
    scripted.run_autoload();

    ASSERT_EQ(scripted.dialogs->shown.size(), 1U);
    EXPECT_EQ(scripted.dialogs->shown.front().kind, DialogKind::error);
    EXPECT_EQ(scripted.dialogs->shown.front().text,
              u"Gagal membaca XML:\nquran-uthmani-id.xml: Root XML harus <quran>."_s);
    // Unlike the missing-file case, which puts its own line here, a failed read leaves the status
    // as it was at the start.
    EXPECT_EQ(scripted.window->status_var.value(), STARTING_STATUS);
    EXPECT_EQ(scripted.window->stats_var.value(), QString());
    EXPECT_TRUE(scripted.window->records->empty());
}

} // namespace
} // namespace tavrilo::gui_test
