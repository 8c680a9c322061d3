// The suggestion line: filled after a search, its links by mouse and by
// keyboard, a verse shown by reference, and what empties it.
#include "search_window/widgets/suggestion_line.h"
#include "search_window/widgets/text_area.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

class SuggestionLineTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        load("suggestions.xml");
    }

    [[nodiscard]] QPushButton* link(int i) const {
        return child<QPushButton>(("suggestion_link_" + std::to_string(i)).c_str());
    }

    // The line as it reads: the intro and the visible links.
    [[nodiscard]] QString line_text() const {
        QString text = child<QLabel>("suggestion_intro")->text();
        for (int i = 0; i < SuggestionLine::MAX_LINKS; ++i) {
            if (link(i)->isVisible()) {
                text += (i > 0 ? u" · "_s : QString()) + link(i)->text();
            }
        }
        return text;
    }
};

constexpr QChar FSI(0x2068);
constexpr QChar PDI(0x2069);

TEST_F(SuggestionLineTest, FilledAfterEverySearchInOneHeight) {
    search_for(u"rahmat"_s);
    QCoreApplication::processEvents();
    const int panel_height = child<QWidget>("stats_panel")->height();
    const int table_top = table()->mapTo(&app(), QPoint()).y();
    search_for(u"الصلاة"_s);
    QCoreApplication::processEvents();
    // The spelling, then the search by every form, which finds its verses too.
    EXPECT_EQ(line_text(), u"Mungkin maksud Anda: "_s % FSI % u"ٱلصَّلَوٰةَ" % PDI %
                               u" (3 ayat) · Semua bentuk kata: 3 ayat");
    EXPECT_EQ(link(0)->accessibleName(), u"Cari ٱلصَّلَوٰةَ, 3 ayat"_s);
    EXPECT_EQ(link(1)->accessibleName(), u"Cari semua bentuk kata, 3 ayat"_s);
    // The panel keeps its height, so the table does not move.
    EXPECT_EQ(child<QWidget>("stats_panel")->height(), panel_height);
    EXPECT_EQ(table()->mapTo(&app(), QPoint()).y(), table_top);

    // A search that finds what it looks for has nothing to suggest.
    search_for(u"rahmat"_s);
    EXPECT_EQ(row_count(), 2);
    EXPECT_EQ(line_text(), QString());

    search_for(u"Firaun"_s);
    EXPECT_EQ(line_text(), u"Mungkin maksud Anda: Fir'aun (2 ayat)"_s);
}

TEST_F(SuggestionLineTest, ASpellingLinkSearchesForIt) {
    search_for(u"يا أيها الذين آمنوا"_s);
    ASSERT_TRUE(link(0)->isVisible());
    QTest::mouseClick(link(0), Qt::LeftButton);
    EXPECT_EQ(query_entry()->text(), u"يَٰٓأَيُّهَا ٱلَّذِينَ ءَامَنُواْ"_s);
    EXPECT_EQ(row_count(), 1);
    EXPECT_TRUE(statistics().startsWith(u"Hasil \"يَٰٓأَيُّهَا"_s));
    // Spelled as the text has it now: the line has nothing more to say.
    EXPECT_EQ(line_text(), QString());
}

TEST_F(SuggestionLineTest, TabReachesTheLinksAndReturnOrSpaceActivates) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        search_for(u"sholat"_s);
        ASSERT_TRUE(link(0)->isVisible());
        sura_combo()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(has_keyboard_focus(link(0)));
        QTest::keyClick(link(0), key);
        EXPECT_EQ(query_entry()->text(), u"salat"_s);
        EXPECT_EQ(row_count(), 3);
        EXPECT_EQ(dialogs().shown.size(), 0U);
    }
}

TEST_F(SuggestionLineTest, AReferenceShowsItsVerseAlone) {
    search_for(u"QS. Al-Baqarah: 2"_s);
    EXPECT_EQ(line_text(), u"Mungkin maksud Anda: QS Al-Baqarah (2):2"_s);
    EXPECT_EQ(link(0)->accessibleName(), u"Tampilkan ayat QS Al-Baqarah (2):2"_s);
    link(0)->setFocus();
    QTest::keyClick(link(0), Qt::Key_Return);

    ASSERT_EQ(shown_hits().size(), 1U);
    EXPECT_EQ(shown_hits().front().record->aya_index, 2);
    EXPECT_EQ(row_count(), 1);
    EXPECT_EQ(row_cells(0), (QStringList{u"1"_s, u"2. Al-Baqarah"_s, u"2"_s, u"0"_s, u"0"_s,
                                         u"Fir'aun dan rahmat"_s}));
    EXPECT_EQ(detail_title()->text(),
              u"QS Al-Baqarah (2):2  |  Hit Arab: 0  |  Hit Indonesia: 0"_s);
    EXPECT_EQ(statistics(), u"Menampilkan QS Al-Baqarah (2):2 dari rujukan ayat."_s);
    EXPECT_EQ(status(), u"Rujukan ayat | QS Al-Baqarah (2):2 ditampilkan"_s);

    app().copy_detail();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"QS Al-Baqarah (2):2\n\nلَهُۥ\n\nFir'aun dan rahmat"_s);
}

// A verse shown by reference counts nothing, so nothing in it is marked,
// even where the search before found the verse.
TEST_F(SuggestionLineTest, AVerseShownByReferenceMarksNothing) {
    search_for(u"rahmat"_s);
    ASSERT_FALSE(translation_text()->extraSelections().isEmpty());
    search_for(u"QS. Al-Baqarah: 2"_s);
    ASSERT_EQ(line_text(), u"Mungkin maksud Anda: QS Al-Baqarah (2):2"_s);
    app().activate_suggestion(0);
    ASSERT_EQ(shown_hits().size(), 1U);
    EXPECT_EQ(shown_hits().front().total_count(), 0U);
    // Neither the reference nor an earlier query is the search of the row.
    EXPECT_TRUE(table()->results().query().raw_text().empty());
    EXPECT_TRUE(arabic_text()->extraSelections().isEmpty());
    EXPECT_TRUE(translation_text()->extraSelections().isEmpty());
}

TEST_F(SuggestionLineTest, ResetAndALoadEmptyIt) {
    search_for(u"الصلاة"_s);
    ASSERT_NE(line_text(), QString());
    app().reset_search();
    EXPECT_EQ(line_text(), QString());
    // Nothing is left to activate.
    app().activate_suggestion(0);
    EXPECT_EQ(row_count(), 0);

    search_for(u"2:1"_s);
    ASSERT_NE(line_text(), QString());
    load("details.xml");
    EXPECT_EQ(line_text(), QString());
    // The next search suggests from the file loaded now.
    search_for(u"الصلاة"_s);
    EXPECT_EQ(line_text(), QString());
    search_for(u"QS 3:3"_s);
    EXPECT_EQ(line_text(), u"Mungkin maksud Anda: QS Ali 'Imran (3):3"_s);
}

} // namespace
} // namespace tavrilo::gui_test
