// Loading data files: the sura chooser, the two lines, failures and reloads.

#include "window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

using Loading = WindowTest;

TEST_F(Loading, ChooserListsEachSuraIndexOnceInFirstOccurrenceOrder) {
    load("order.xml");
    // 2 before 1 as in the file; the second "2" and the later "1" add
    // nothing, a sura without verses is left out, 007 reads as 7, and an
    // empty name leaves the entry ending in its space.
    EXPECT_EQ(entries_of(sura_combo()),
              (QStringList{u"Semua Surah"_s, u"2. Al-Baqarah"_s, u"1. Al-Fatihah"_s,
                           u"7. Al-A'raf"_s, u"-3. Minus"_s, u"5. "_s}));
    EXPECT_EQ(sura_combo()->currentText(), u"Semua Surah"_s);
    EXPECT_EQ(chooser("sura_combo")->currentText(), u"Semua Surah"_s);
}

TEST_F(Loading, LinesNameTheFileAndCountOnlyRealTranslations) {
    load("order.xml");
    // An empty translation and one of whitespace only are not counted.
    EXPECT_EQ(status(), u"Data aktif: order.xml | 7 ayat | 5 terjemahan Indonesia"_s);
    EXPECT_EQ(child<QLabel>("status_label")->text(), status());
    EXPECT_EQ(statistics(), u"Siap mencari pada 7 ayat. Masukkan kata atau frasa."_s);
    EXPECT_EQ(child<QLabel>("stats_label")->text(), statistics());
    EXPECT_TRUE(has_keyboard_focus(query_entry()));
}

TEST_F(Loading, CountsFromOneThousandOnAreGrouped) {
    app().load_xml(bundled_data());
    wait_for_load(app());
    ASSERT_TRUE(dialogs().shown.empty());
    EXPECT_EQ(status(),
              u"Data aktif: quran-uthmani-id.xml | 6,236 ayat | 6,236 terjemahan Indonesia"_s);
    EXPECT_EQ(statistics(), u"Siap mencari pada 6,236 ayat. Masukkan kata atau frasa."_s);
    EXPECT_EQ(sura_combo()->count(), 115);
    EXPECT_EQ(sura_combo()->itemText(114), u"114. An-Nas"_s);
}

TEST_F(Loading, FailedLoadAfterAGoodOneChangesNothing) {
    load("order.xml");
    choose(chooser("sura_combo"), u"7. Al-A'raf"_s);
    search_for(u"rahmat"_s);
    const QString status_before = status();
    ASSERT_TRUE(status_before.startsWith(u"Pencarian selesai"_s));
    const SharedRecords before = app().loaded_records();
    table()->setFocus();

    app().load_xml(fixture("bad_root.xml"));
    wait_for_load(app());

    EXPECT_EQ(boxes(),
              QStringList{u"error|Tavrilo ID|Gagal membaca XML:\nbad_root.xml: Root XML harus "
                          u"<quran>.\nData sebelumnya tetap digunakan."_s});
    EXPECT_EQ(app().loaded_records(), before);
    EXPECT_EQ(sura_combo()->count(), 6);
    EXPECT_EQ(sura_combo()->currentText(), u"7. Al-A'raf"_s);
    EXPECT_EQ(status(), status_before);
    EXPECT_TRUE(has_keyboard_focus(table()));
}

TEST_F(Loading, UnreadableFileShowsTheSystemDescriptionOnTheSecondLine) {
    app().load_xml(fixture("tidak_ada.xml"));
    wait_for_load(app());
    ASSERT_EQ(dialogs().shown.size(), 1U);
    const QStringList lines = dialogs().shown.front().text.split(u'\n');
    // Nothing was loaded before, so nothing is said to be still in use; the
    // system's description names the file already, and only once.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], u"Gagal membaca XML:"_s);
    EXPECT_EQ(lines[1].count(u"tidak_ada.xml"_s), 1) << lines[1].toStdString();
    EXPECT_EQ(status(), u"Memuat data Al-Qur'an..."_s);
}

TEST_F(Loading, ReloadRebuildsTheChooserAndKeepsEarlierResults) {
    load("search.xml");
    search_for(u"rahmat"_s);
    ASSERT_EQ(row_count(), 4);
    // Each change searches again, with the chooser's sura.
    choose(chooser("field_combo"), u"Indonesia"_s);
    choose(chooser("sura_combo"), u"0. Nol"_s);
    ASSERT_EQ(row_count(), 1);
    const QString detail = detail_title()->text();
    table()->setFocus();

    load("search.xml");

    EXPECT_EQ(chooser("sura_combo")->currentText(), u"Semua Surah"_s);
    EXPECT_EQ(sura_combo()->count(), 4);
    EXPECT_EQ(status(), u"Data aktif: search.xml | 6 ayat | 6 terjemahan Indonesia"_s);
    EXPECT_EQ(statistics(), u"Siap mencari pada 6 ayat. Masukkan kata atau frasa."_s);
    EXPECT_TRUE(has_keyboard_focus(query_entry()));
    // The search settings other than the sura, and the results, stay.
    EXPECT_EQ(chooser("field_combo")->currentText(), u"Indonesia"_s);
    EXPECT_EQ(query_entry()->text(), u"rahmat"_s);
    EXPECT_EQ(row_count(), 1);
    EXPECT_EQ(shown_hits().size(), 1U);
    EXPECT_EQ(detail_title()->text(), detail);
}

TEST_F(Loading, OpenCommandAsksForAnXmlFileAndLoadsIt) {
    dialogs().file_answers.push_back(fixture("order.xml"));
    app().open_xml();
    wait_for_load(app());

    ASSERT_EQ(dialogs().shown.size(), 1U);
    const ShownDialog& dialog = dialogs().shown.front();
    EXPECT_EQ(dialog.kind, DialogKind::open_file);
    EXPECT_EQ(dialog.title, u"Pilih quran-uthmani-id.xml"_s);
    EXPECT_EQ(dialog.request.filters, (QStringList{u"XML (*.xml)"_s, u"Semua file (*)"_s}));
    EXPECT_EQ(app().loaded_records()->size(), 7U);
    EXPECT_EQ(status(), u"Data aktif: order.xml | 7 ayat | 5 terjemahan Indonesia"_s);
}

// The file is parsed on a worker: the command returns at once, the status
// line and the busy cursor say that a load runs, the window keeps its data
// until the outcome comes through the event loop, and then shows the new
// data.
TEST_F(Loading, LoadRunsBesideTheEventLoop) {
    load("order.xml");
    const SharedRecords before = app().loaded_records();
    app().load_xml(bundled_data());

    EXPECT_TRUE(app().loading());
    EXPECT_EQ(status(), u"Memuat quran-uthmani-id.xml\u2026"_s);
    EXPECT_EQ(child<QLabel>("status_label")->text(), status());
    EXPECT_EQ(app().cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(app().loaded_records(), before);

    wait_for_load(app());
    EXPECT_EQ(app().loaded_records()->size(), 6236U);
    EXPECT_EQ(status(),
              u"Data aktif: quran-uthmani-id.xml | 6,236 ayat | 6,236 terjemahan Indonesia"_s);
    EXPECT_EQ(app().cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(dialogs().shown.empty());
}

// A load asked for while another runs stops that one; only the last one
// asked for gives its data, or its failure, and only once.
TEST_F(Loading, ASecondLoadTakesThePlaceOfTheFirst) {
    app().load_xml(bundled_data());
    app().load_xml(fixture("order.xml"));
    EXPECT_EQ(status(), u"Memuat order.xml\u2026"_s);
    wait_for_load(app());
    EXPECT_EQ(app().loaded_records()->size(), 7U);
    EXPECT_TRUE(dialogs().shown.empty());

    search_for(u"rahmat"_s);
    const QString status_before = status();
    app().load_xml(bundled_data());
    app().load_xml(fixture("bad_root.xml"));
    wait_for_load(app());
    EXPECT_EQ(app().loaded_records()->size(), 7U);
    EXPECT_EQ(boxes(), QStringList{u"error|Tavrilo ID|Gagal membaca XML:\nbad_root.xml: Root XML "
                                   u"harus <quran>.\nData sebelumnya tetap digunakan."_s});
    // The status line says again what it said before the loads.
    EXPECT_EQ(status(), status_before);
}

// Closing the window while a load runs stops it: nothing is reported to
// the window that is gone (the sanitizer build would see a report reach
// freed memory).
TEST_F(Loading, ClosingTheWindowStopsARunningLoad) {
    ScriptedWindow other;
    other.window->load_xml(bundled_data());
    ASSERT_TRUE(other.window->loading());
    other.window.reset();
    // Any outcome posted by the worker went with the window.
    QApplication::processEvents();
    EXPECT_TRUE(app().loaded_records()->empty());
}

TEST_F(Loading, CancelledOpenDialogChangesNothing) {
    load("order.xml");
    const SharedRecords before = app().loaded_records();
    const QString status_before = status();
    dialogs().file_answers.push_back(QString());
    app().open_xml();

    ASSERT_EQ(dialogs().shown.size(), 1U);
    EXPECT_EQ(app().loaded_records(), before);
    EXPECT_EQ(status(), status_before);
}

} // namespace
} // namespace tavrilo::gui_test
