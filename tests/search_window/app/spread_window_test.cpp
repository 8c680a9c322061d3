// The juz in the window: the chooser and its filter with the sura, the
// statistics and status lines, the "Sebaran" tab following the table, a bar
// chosen, the chart saved, and a juz typed by name.
#include "search_window/widgets/results_table.h"
#include "verse_data/standard_numbering.h"
#include "window_fixture.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

class SpreadWindow : public WindowTest {
protected:
    // An ASSERT ends only the function it stands in, so after a failed load the failure is
    // recorded but the calling test goes on.
    void load_bundled() {
        app().load_xml(bundled_data());
        wait_for_load(app());
        ASSERT_TRUE(dialogs().shown.empty());
    }
    [[nodiscard]] QComboBox* juz_combo() const { return chooser("juz_combo"); }
    [[nodiscard]] QTabBar* tabs() const { return child<QTabBar>("results_tab_bar"); }
    // The label that introduces suggestions also carries the notice about a juz and a sura that do
    // not meet.
    [[nodiscard]] QString note() const { return child<QLabel>("suggestion_intro")->text(); }
};

TEST_F(SpreadWindow, TheJuzNarrowsTheSearchAndTheStatusNamesIt) {
    load_bundled();
    // Thirty juz and the entry for the whole text.
    EXPECT_EQ(entries_of(juz_combo()).size(), 31);
    EXPECT_EQ(entries_of(juz_combo()).front(), u"Semua Juz"_s);
    EXPECT_EQ(entries_of(juz_combo()).back(), u"Juz 30"_s);
    choose(juz_combo(), u"Juz 30"_s);
    search_for(u"rahmat"_s);
    // Without a hit the loop below would pass without checking a verse.
    ASSERT_GT(row_count(), 0);
    for (const SearchHit& hit : shown_hits()) {
        // The juz is worked out from each hit's own sura and verse number, not read back from the
        // chooser.
        EXPECT_EQ(juz_of(hit.record->sura_index, hit.record->aya_index), 30);
    }
    EXPECT_TRUE(status().endsWith(u" | Surah: Semua Surah | Juz: 30"_s)) << status().toStdString();

    choose(juz_combo(), u"Semua Juz"_s);
    search_for(u"rahmat"_s);
    // With no juz chosen the line ends at the sura: checking the end shows that no juz part is
    // left over from the search before.
    EXPECT_TRUE(status().endsWith(u" | Surah: Semua Surah"_s)) << status().toStdString();
}

TEST_F(SpreadWindow, ASuraOutsideTheJuzSaysSo) {
    load_bundled();
    // The two filters apply together. Al-Baqarah lies in juz 1 to 3 and juz 30 begins at sura 78,
    // so no verse can pass both.
    choose(sura_combo(), u"2. Al-Baqarah"_s);
    choose(juz_combo(), u"Juz 30"_s);
    search_for(u"Allah"_s);
    EXPECT_EQ(row_count(), 0);
    // The note names the sura without the number its chooser entry has.
    EXPECT_EQ(note(), u"Juz 30 tidak memuat Surah Al-Baqarah."_s);
    EXPECT_TRUE(statistics().contains(u"0 ayat cocok"_s));
    // Where they meet, the verses they share.
    choose(juz_combo(), u"Juz 1"_s);
    search_for(u"Allah"_s);
    ASSERT_GT(row_count(), 0);
    // Juz 1 ends at 2:141. With one sura in file order the last hit has the highest verse number,
    // so checking it covers the others.
    EXPECT_LE(shown_hits().back().record->aya_index, 141);
    EXPECT_NE(note(), u"Juz 1 tidak memuat Surah Al-Baqarah."_s);
}

TEST_F(SpreadWindow, AnotherFileHasNoJuzAndSaysWhy) {
    // The small file has no juz to choose, so the chooser is off and its tooltip gives the reason.
    load("search.xml");
    EXPECT_FALSE(juz_combo()->isEnabled());
    EXPECT_FALSE(juz_combo()->toolTip().isEmpty());
    // Loading the bundled data afterwards has to undo both: the chooser works again and the reason
    // is gone.
    load_bundled();
    EXPECT_TRUE(juz_combo()->isEnabled());
    EXPECT_TRUE(juz_combo()->toolTip().isEmpty());
}

TEST_F(SpreadWindow, TheChartFollowsTheTableAndABarSearchesItsSura) {
    load_bundled();
    search_for(u"rahmat"_s);
    // Taken while the table is shown, to compare with the sum of the chart's numbers.
    const int hits = row_count();
    tabs()->setCurrentIndex(1);
    auto* spread_table = child<QTableView>("spread_table");
    ASSERT_TRUE(spread_table->isVisible());
    EXPECT_FALSE(table()->isVisible());
    QAbstractItemModel* numbers = spread_table->model();
    // One row for each sura, those without a hit included.
    ASSERT_EQ(numbers->rowCount(), 114);
    int verses = 0;
    for (int row = 0; row < numbers->rowCount(); ++row) {
        // Column 2 holds the number of verses found in the sura. Each hit is one verse of one
        // sura, so the sum must be the number of rows in the table.
        verses += numbers->index(row, 2).data().toString().toInt();
    }
    EXPECT_EQ(verses, hits);

    // Return on Al-A'raf's row: the same search in that sura alone, back in
    // the table.
    spread_table->setCurrentIndex(numbers->index(6, 0));
    // Rows count from 0, so the chosen row 6 is sura 7.
    QTest::keyClick(spread_table, Qt::Key_Return);
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_TRUE(table()->isVisible());
    EXPECT_TRUE(sura_combo()->currentText().startsWith(u"7. "_s));
    // The jump sets the sura and leaves the juz chooser at its entry for the whole text, so no
    // second filter narrows the result.
    EXPECT_EQ(juz_combo()->currentText(), u"Semua Juz"_s);
    ASSERT_GT(row_count(), 0);
    for (const SearchHit& hit : shown_hits()) {
        EXPECT_EQ(hit.record->sura_index, 7);
    }
    EXPECT_TRUE(statistics().startsWith(u"Hasil \"rahmat\": "_s)) << statistics().toStdString();
}

// The spread is made when its tab is first shown, after the detail pane:
// Tab still reaches its controls in the table's place.
TEST_F(SpreadWindow, TabReachesTheSpreadWhereTheTableWas) {
    load("search.xml");
    search_for(u"rahmat"_s);
    // Showing the tab comes before the keys, because this creates the controls that Tab has to
    // reach.
    tabs()->setCurrentIndex(1);
    tabs()->setFocus();
    QStringList order;
    for (int i = 0; i < 5; ++i) {
        // The focus moves with each press, so the widget that gets the next key is asked for anew.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order,
              (QStringList{u"spread_axis_combo"_s, u"spread_measure_combo"_s,
                           u"spread_save_button"_s, u"spread_chart_view"_s, u"spread_table"_s}));
    child<QWidget>("spread_axis_combo")->setFocus();
    // Going backwards from the first control must lead to the tab bar, which shows that the order
    // holds in both directions.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), tabs());
}

TEST_F(SpreadWindow, TheChartIsSavedAsPngOrSvg) {
    WorkingDirectory here;
    load_bundled();
    search_for(u"rahmat"_s);
    tabs()->setCurrentIndex(1);
    for (const QString& name : {u"sebaran.png"_s, u"sebaran.svg"_s}) {
        const QString path = here.path() % u'/' % name;
        // The answer is queued before the click, because the click opens the file dialog that
        // takes it.
        dialogs().file_answers.push_back(path);
        child<QPushButton>("spread_save_button")->click();
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = saved.readAll();
        if (name.endsWith(u".png"_s)) {
            // Each PNG file starts with the byte 0x89 and the letters PNG, so this tells a real
            // image from a file that merely has the ending.
            EXPECT_TRUE(bytes.startsWith("\x89PNG"));
        } else {
            // Looked for anywhere in the file, since an XML declaration may stand before the root
            // element.
            EXPECT_TRUE(bytes.contains("<svg"));
        }
        EXPECT_EQ(status(), u"Grafik tersimpan: "_s % path);
    }
}

TEST_F(SpreadWindow, AJuzTypedByNameIsShownAsAReferenceShowsItsVerse) {
    load_bundled();
    search_for(u"juz amma"_s);
    // The typed name is offered as a suggestion, and the juz is shown once that is activated.
    app().activate_suggestion(0);
    // Juz 30 runs from sura 78 to the end and has 564 verses. They are listed as verses to read,
    // so the first one counts no match on either side.
    EXPECT_EQ(row_count(), 564);
    EXPECT_EQ(statistics(), u"Menampilkan Juz 30 (564 ayat) dari rujukan juz."_s);
    EXPECT_EQ(status(), u"Rujukan juz | Juz 30 ditampilkan"_s);
    EXPECT_EQ(shown_hits().front().record->sura_index, 78);
    EXPECT_EQ(shown_hits().front().arabic_count + shown_hits().front().indonesia_count, 0U);
}

} // namespace
} // namespace tavrilo::gui_test
