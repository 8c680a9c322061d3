// The window's start: its defaults, the start-up load and its three outcomes.

#include "export/old_contents_backup.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/widgets/text_area.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <optional>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

const QString NOT_FOUND_STATUS = u"XML belum ditemukan. Pilih File > Buka XML..."_s;
const QString STARTING_STATUS = u"Memuat data Al-Qur'an..."_s;

// The lookup also looks in a packaged resource folder, beside the program and
// in the system folder; a data file in the first two would be found before
// the working directory, and one in the last when the folder has none.
bool data_file_outside_working_directory() {
    const QString program_dir = QApplication::applicationDirPath();
    return QFileInfo::exists(program_dir + u"/../share/tavrilo-id/quran-uthmani-id.xml") ||
           QFileInfo::exists(program_dir + u"/quran-uthmani-id.xml") ||
           QFileInfo::exists(u"/usr/share/tavrilo-id/quran-uthmani-id.xml"_s);
}

TEST(Startup, WindowOpensWithDefaults) {
    ScriptedWindow scripted;
    TavriloApp& app = *scripted.window;

    EXPECT_EQ(app.objectName(), u"TavriloApp"_s);
    EXPECT_EQ(app.windowTitle(), u"Tavrilo ID v1.0.0"_s);
    EXPECT_EQ(app.size(), QSize(1280, 820));
    EXPECT_EQ(app.minimumSize(), QSize(980, 650));

    ASSERT_NE(app.loaded_records(), nullptr);
    EXPECT_TRUE(app.loaded_records()->empty());
    EXPECT_TRUE(table_of(app)->results().hits().empty());
    EXPECT_EQ(status_of(app), STARTING_STATUS);
    EXPECT_EQ(statistics_of(app), QString());

    // The widgets show the start values.
    EXPECT_EQ(query_entry_of(app)->text(), QString());
    EXPECT_EQ(app.findChild<QComboBox*>(u"field_combo"_s)->currentText(), u"Semua"_s);
    EXPECT_EQ(entries_of(app.findChild<QComboBox*>(u"field_combo"_s)),
              (QStringList{u"Semua"_s, u"Arab"_s, u"Indonesia"_s}));
    EXPECT_EQ(app.findChild<QComboBox*>(u"mode_combo"_s)->currentText(), u"Kata/Frasa utuh"_s);
    EXPECT_EQ(entries_of(app.findChild<QComboBox*>(u"mode_combo"_s)),
              (QStringList{u"Kata/Frasa utuh"_s, u"Mengandung teks"_s, u"Semua bentuk kata"_s}));
    EXPECT_TRUE(named_child<QCheckBox>(app, "mark_check")->isChecked());
    EXPECT_EQ(entries_of(chooser_of(app, "sura_combo")), QStringList{u"Semua Surah"_s});
    EXPECT_EQ(app.findChild<QLabel*>(u"status_label"_s)->text(), STARTING_STATUS);
    EXPECT_EQ(app.findChild<QLabel*>(u"stats_label"_s)->text(), QString());
    EXPECT_EQ(table_of(app)->model()->rowCount(), 0);
    EXPECT_EQ(named_child<QLabel>(app, "detail_title")->text(), u"Detail ayat"_s);
    EXPECT_EQ(named_child<TextArea>(app, "arabic_text")->toPlainText(), QString());
    EXPECT_EQ(named_child<TextArea>(app, "translation_text")->toPlainText(), QString());
}

// A combo box builds its popup list when it is first opened, not while the
// window is built and first painted: the list of each costs the start.
TEST(Startup, NoChooserHasItsListBeforeItIsOpened) {
    ScriptedWindow scripted;
    TavriloApp& app = *scripted.window;
    app.show();
    QCoreApplication::processEvents();
    const QList<QComboBox*> choosers = app.findChildren<QComboBox*>();
    ASSERT_FALSE(choosers.isEmpty());
    for (const QComboBox* chooser : choosers) {
        EXPECT_EQ(chooser->findChild<QAbstractItemView*>(), nullptr)
            << chooser->objectName().toStdString();
    }
}

// The heights the statistics line keeps for Arabic texts are measured at
// the first start and stored once the window has been painted; a later
// start takes the stored ones, and measures again once painted, in case
// the fonts have changed: stored heights that are not those measured give
// way to them.
TEST(Startup, LineHeightsAreStoredAndCheckedAtTheNextStart) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const SettingsStore store(folder.path() + u"/tavrilo-id.conf"_s);
    // The heights of the statistics line and of the suggestion line.
    const auto line_heights = [](const TavriloApp& app) {
        return QList<int>{named_child<QLabel>(app, "stats_label")->height(),
                          named_child<QWidget>(app, "suggestion_line")->height()};
    };

    QList<int> measured;
    WindowSettings stored;
    {
        ScriptedWindow first(StartupLoad::none, store);
        measured = line_heights(*first.window);
        first.window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !store.load().line_heights.isEmpty(); }));
        stored = store.load();
        EXPECT_FALSE(stored.line_conditions.isEmpty());
    }

    // Heights stored under the same conditions are taken as the window is
    // built, before it is painted.
    QList<int> taller = stored.line_heights;
    taller[0] += 40;
    taller[1] += 40;
    store.save_line_heights(stored.line_conditions, taller);
    ScriptedWindow next(StartupLoad::none, store);
    EXPECT_EQ(line_heights(*next.window), (QList<int>{measured[0] + 40, measured[1] + 40}));
    next.window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return line_heights(*next.window) == measured; }));
    EXPECT_EQ(store.load().line_heights, stored.line_heights);

    // Under other conditions (another font, another screen) they are
    // measured anew.
    store.save_line_heights(u"other"_s, taller);
    ScriptedWindow other(StartupLoad::none, store);
    EXPECT_EQ(line_heights(*other.window), measured);
}

// The file is already being read when the window has been built, before the
// event loop has run once; the window fills in from the loop.
TEST(Startup, TheLoadRunsWhileTheWindowIsBuilt) {
    if (data_file_outside_working_directory()) {
        GTEST_SKIP() << "a data file is installed where the lookup finds it first";
    }
    WorkingDirectory folder;
    ASSERT_TRUE(QFile::copy(fixture("order.xml"), folder.path() + u"/quran-uthmani-id.xml"));
    ScriptedWindow scripted(StartupLoad::default_file);
    TavriloApp& app = *scripted.window;

    EXPECT_TRUE(app.loading());
    EXPECT_TRUE(app.loaded_records()->empty());
    EXPECT_EQ(status_of(app), u"Memuat quran-uthmani-id.xml\u2026"_s);
    EXPECT_EQ(statistics_of(app), QString());
    EXPECT_EQ(entries_of(chooser_of(app, "sura_combo")), QStringList{u"Semua Surah"_s});

    scripted.finish_startup();
    EXPECT_TRUE(scripted.dialogs->shown.empty());
    EXPECT_EQ(app.loaded_records()->size(), 7U);
    EXPECT_EQ(statistics_of(app), u"Siap mencari pada 7 ayat. Masukkan kata atau frasa."_s);
}

TEST(Startup, MissingDataFileGivesStatusThenWarning) {
    if (data_file_outside_working_directory()) {
        GTEST_SKIP() << "a data file is installed where the lookup finds it first";
    }
    WorkingDirectory empty_folder;
    ScriptedWindow scripted(StartupLoad::default_file);
    QString status_while_warning;
    scripted.dialogs->while_open = [&](const ShownDialog&) {
        status_while_warning = status_of(*scripted.window);
    };
    scripted.finish_startup();

    ASSERT_EQ(scripted.dialogs->shown.size(), 1U);
    const ShownDialog& box = scripted.dialogs->shown.front();
    EXPECT_EQ(box.kind, DialogKind::warning);
    EXPECT_EQ(box.title, u"Tavrilo ID"_s);
    EXPECT_EQ(box.text, u"quran-uthmani-id.xml tidak ditemukan.\nSilakan pilih file XML melalui "
                        u"menu File > Buka XML..."_s);
    EXPECT_EQ(status_while_warning, NOT_FOUND_STATUS);
    EXPECT_EQ(status_of(*scripted.window), NOT_FOUND_STATUS);
    EXPECT_EQ(statistics_of(*scripted.window), QString());
    EXPECT_TRUE(scripted.window->loaded_records()->empty());
    EXPECT_EQ(entries_of(chooser_of(*scripted.window, "sura_combo")),
              QStringList{u"Semua Surah"_s});
}

// An export killed while it wrote over a file left that file's old contents
// in a copy: the next start says so once, while it loads, and the start
// after that says nothing.
TEST(Startup, LeftoverCopyOfAFileIsToldOfOnce) {
    if (data_file_outside_working_directory()) {
        GTEST_SKIP() << "a data file is installed where the lookup finds it first";
    }
    WorkingDirectory folder;
    ASSERT_TRUE(QFile::copy(fixture("order.xml"), folder.path() + u"/quran-uthmani-id.xml"));
    const std::filesystem::path file = to_utf8(folder.path() + u"/hasil.csv"_s);
    int error = 0;
    const std::optional<OldContentsBackup> copy =
        OldContentsBackup::store(file, "isi lama\r\n", error);
    ASSERT_TRUE(copy) << error;

    for (const bool first : {true, false}) {
        SCOPED_TRACE(first);
        ScriptedWindow scripted(StartupLoad::default_file);
        scripted.finish_startup();
        QStringList boxes;
        for (const ShownDialog& shown : scripted.dialogs->shown) {
            boxes << shown.text;
        }
        EXPECT_EQ(boxes, first ? QStringList{u"Isi lama "_s % to_qstring(file.string()) %
                                             u" tersimpan di "_s %
                                             to_qstring(copy->copy().string()) % u"."_s}
                               : QStringList{});
        EXPECT_EQ(scripted.window->loaded_records()->size(), 7U);
    }
    copy->remove();
}

TEST(Startup, DataFileInWorkingDirectoryIsLoaded) {
    if (data_file_outside_working_directory()) {
        GTEST_SKIP() << "a data file is installed where the lookup finds it first";
    }
    WorkingDirectory folder;
    ASSERT_TRUE(QFile::copy(fixture("order.xml"), folder.path() + u"/quran-uthmani-id.xml"));
    ScriptedWindow scripted(StartupLoad::default_file);
    scripted.show_active();
    scripted.finish_startup();

    EXPECT_TRUE(scripted.dialogs->shown.empty());
    EXPECT_EQ(scripted.window->loaded_records()->size(), 7U);
    EXPECT_EQ(status_of(*scripted.window),
              u"Data aktif: quran-uthmani-id.xml | 7 ayat | 5 terjemahan Indonesia"_s);
    EXPECT_EQ(statistics_of(*scripted.window),
              u"Siap mencari pada 7 ayat. Masukkan kata atau frasa."_s);
    EXPECT_TRUE(has_keyboard_focus(query_entry_of(*scripted.window)));
}

TEST(Startup, FailedStartupLoadKeepsTheStartingLines) {
    if (data_file_outside_working_directory()) {
        GTEST_SKIP() << "a data file is installed where the lookup finds it first";
    }
    WorkingDirectory folder;
    ASSERT_TRUE(QFile::copy(fixture("bad_root.xml"), folder.path() + u"/quran-uthmani-id.xml"));
    ScriptedWindow scripted(StartupLoad::default_file);
    scripted.finish_startup();

    ASSERT_EQ(scripted.dialogs->shown.size(), 1U);
    EXPECT_EQ(scripted.dialogs->shown.front().kind, DialogKind::error);
    EXPECT_EQ(scripted.dialogs->shown.front().text,
              u"Gagal membaca XML:\nquran-uthmani-id.xml: Root XML harus <quran>."_s);
    EXPECT_EQ(status_of(*scripted.window), STARTING_STATUS);
    EXPECT_EQ(statistics_of(*scripted.window), QString());
    EXPECT_TRUE(scripted.window->loaded_records()->empty());
}

} // namespace
} // namespace tavrilo::gui_test
