// The suggestion line: filled after a search, its links by mouse and by
// keyboard, a verse shown by reference, and what empties it.
#include "search_window/texts/utf8_qstring.h"
#include "search_window/widgets/results_table.h"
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
    // A slip of one letter: a look-alike, offered as a link only.
    search_for(u"rahmad"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(line_text(), u"Mungkin maksud Anda: rahmat (2 ayat)"_s);
    EXPECT_EQ(link(0)->accessibleName(), u"Cari rahmat, 2 ayat"_s);
    EXPECT_EQ(row_count(), 0);
    // The panel keeps its height, so the table does not move.
    EXPECT_EQ(child<QWidget>("stats_panel")->height(), panel_height);
    EXPECT_EQ(table()->mapTo(&app(), QPoint()).y(), table_top);

    // A search that finds what it looks for has nothing to suggest.
    search_for(u"rahmat"_s);
    EXPECT_EQ(row_count(), 2);
    EXPECT_EQ(line_text(), QString());
}

// A query that finds nothing, whose first suggestion is a spelling the rules
// derive, shows that spelling's hits at once; the query field keeps what was
// typed.
TEST_F(SuggestionLineTest, ADerivedSpellingIsShownAtOnce) {
    struct Case {
        QString typed;
        QString shown;
        int rows;
    };
    for (const Case& c : {Case{u"الصلاة"_s, u"ٱلصَّلَوٰةَ"_s, 3}, Case{u"Firaun"_s, u"Fir'aun"_s, 2},
                          Case{u"sholat"_s, u"salat"_s, 3},
                          Case{u"يا أيها الذين آمنوا"_s, u"يَٰٓأَيُّهَا ٱلَّذِينَ ءَامَنُواْ"_s, 1}}) {
        SCOPED_TRACE(c.typed.toStdString());
        search_for(c.typed);
        EXPECT_EQ(query_entry()->text(), c.typed);
        EXPECT_EQ(row_count(), c.rows);
        EXPECT_TRUE(statistics().startsWith(u"Hasil \""_s % c.shown % u"\": "_s %
                                            QString::number(c.rows) % u" ayat cocok"_s))
            << statistics().toStdString();
        EXPECT_TRUE(status().startsWith(u"Pencarian selesai | "_s));
        QString line = line_text();
        line.remove(FSI).remove(PDI);
        EXPECT_EQ(line, u"Tidak ada hasil untuk \""_s % c.typed %
                            u"\"; ditampilkan hasil untuk \""_s % c.shown % u'"');
        // The hits are the spelling's: its matches are marked.
        EXPECT_EQ(table()->results().query().raw_text(), to_utf8(c.shown));
    }
}

TEST_F(SuggestionLineTest, ASpellingLinkSearchesForIt) {
    search_for(u"rahmad"_s);
    ASSERT_TRUE(link(0)->isVisible());
    QTest::mouseClick(link(0), Qt::LeftButton);
    EXPECT_EQ(query_entry()->text(), u"rahmat"_s);
    EXPECT_EQ(row_count(), 2);
    EXPECT_TRUE(statistics().startsWith(u"Hasil \"rahmat\""_s));
    // Spelled as the text has it now: the line has nothing more to say.
    EXPECT_EQ(line_text(), QString());
}

TEST_F(SuggestionLineTest, TabReachesTheLinksAndReturnOrSpaceActivates) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        search_for(u"rahmad"_s);
        ASSERT_TRUE(link(0)->isVisible());
        sura_combo()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(has_keyboard_focus(link(0)));
        QTest::keyClick(link(0), key);
        EXPECT_EQ(query_entry()->text(), u"rahmat"_s);
        EXPECT_EQ(row_count(), 2);
        EXPECT_EQ(dialogs().shown.size(), 0U);
    }
}

// A reference that is no text shows its verses at once, counting nothing.
TEST_F(SuggestionLineTest, AReferenceShowsItsVersesAtOnce) {
    search_for(u"QS. Al-Baqarah: 2"_s);
    EXPECT_EQ(query_entry()->text(), u"QS. Al-Baqarah: 2"_s);
    EXPECT_EQ(line_text(), QString());
    ASSERT_EQ(shown_hits().size(), 1U);
    EXPECT_EQ(shown_hits().front().record->aya_index, 2);
    EXPECT_EQ(row_cells(0), (QStringList{u"1"_s, u"2. Al-Baqarah"_s, u"2"_s, u"0"_s, u"0"_s,
                                         u"Fir'aun dan rahmat"_s}));
    EXPECT_EQ(detail_title()->text(),
              u"QS Al-Baqarah (2):2  |  Hit Arab: 0  |  Hit Indonesia: 0"_s);
    EXPECT_EQ(statistics(), u"Menampilkan QS Al-Baqarah (2):2 dari rujukan ayat."_s);
    EXPECT_EQ(status(), u"Rujukan ayat | QS Al-Baqarah (2):2 ditampilkan"_s);

    app().copy_detail();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"QS Al-Baqarah (2):2\n\nلَهُۥ\n\nFir'aun dan rahmat"_s);

    struct Case {
        QString query;
        QString stats;
        QString line;
        int rows;
    };
    const QString none = u"Hasil \"%1\": 0 ayat cocok | 0 kemunculan Arab | 0 kemunculan "
                         u"Indonesia | total 0 kemunculan"_s;
    for (const Case& c : {
             Case{u"1:1-2"_s, u"Menampilkan QS Al-Fatihah (1):1-2 dari rujukan ayat."_s, {}, 2},
             Case{
                 u"al baqarah"_s, u"Menampilkan QS Al-Baqarah (2):1-2 dari rujukan ayat."_s, {}, 2},
             // Past the sura's end: a range is cut, a verse is not there.
             Case{u"2:2-7"_s, u"Menampilkan QS Al-Baqarah (2):2 dari rujukan ayat."_s,
                  u"Surah Al-Baqarah hanya memiliki 2 ayat."_s, 1},
             Case{u"2:9"_s, none.arg(u"2:9"_s), u"Surah Al-Baqarah hanya memiliki 2 ayat."_s, 0},
             // No such sura: no reference.
             Case{u"3:1"_s, none.arg(u"3:1"_s), {}, 0},
         }) {
        SCOPED_TRACE(c.query.toStdString());
        search_for(c.query);
        EXPECT_EQ(statistics(), c.stats);
        EXPECT_EQ(line_text(), c.line);
        EXPECT_EQ(row_count(), c.rows);
        if (c.rows > 0) {
            EXPECT_EQ(status(), u"Rujukan ayat | "_s % c.stats.mid(12, c.stats.size() - 12 - 19) %
                                    u" ditampilkan"_s);
        }
    }
}

// A verse shown by reference counts nothing, so nothing in it is marked,
// even where the search before found the verse.
TEST_F(SuggestionLineTest, AVerseShownByReferenceMarksNothing) {
    search_for(u"rahmat"_s);
    ASSERT_FALSE(translation_text()->extraSelections().isEmpty());
    search_for(u"QS. Al-Baqarah: 2"_s);
    ASSERT_EQ(shown_hits().size(), 1U);
    EXPECT_EQ(shown_hits().front().total_count(), 0U);
    // Neither the reference nor an earlier query is the search of the row.
    EXPECT_TRUE(table()->results().query().raw_text().empty());
    EXPECT_TRUE(arabic_text()->extraSelections().isEmpty());
    EXPECT_TRUE(translation_text()->extraSelections().isEmpty());
}

// A query that is text and reference alike searches the text and offers
// the reference as a link, which shows the whole sura.
TEST_F(SuggestionLineTest, TextAndReferenceOffersTheReference) {
    app().load_xml(bundled_data());
    wait_for_load(app());
    search_for(u"Yusuf"_s);
    EXPECT_TRUE(statistics().startsWith(u"Hasil \"Yusuf\": 56 ayat cocok"_s));
    EXPECT_EQ(line_text(), u"Mungkin maksud Anda: QS Yusuf (12):1-111"_s);
    app().activate_suggestion(0);
    EXPECT_EQ(row_count(), 111);
    EXPECT_EQ(statistics(), u"Menampilkan QS Yusuf (12):1-111 dari rujukan ayat."_s);
    EXPECT_EQ(status(), u"Rujukan ayat | QS Yusuf (12):1-111 ditampilkan"_s);
    EXPECT_EQ(query_entry()->text(), u"Yusuf"_s);
}

TEST_F(SuggestionLineTest, ResetAndALoadEmptyIt) {
    search_for(u"الصلاة"_s);
    ASSERT_NE(line_text(), QString());
    app().reset_search();
    EXPECT_EQ(line_text(), QString());
    // Nothing is left to activate.
    app().activate_suggestion(0);
    EXPECT_EQ(row_count(), 0);

    search_for(u"rahmad"_s);
    ASSERT_NE(line_text(), QString());
    load("details.xml");
    EXPECT_EQ(line_text(), QString());
    // The next search suggests from the file loaded now.
    search_for(u"الصلاة"_s);
    EXPECT_EQ(line_text(), QString());
    search_for(u"QS 3:3"_s);
    EXPECT_EQ(statistics(), u"Menampilkan QS Ali 'Imran (3):3 dari rujukan ayat."_s);
}

} // namespace
} // namespace tavrilo::gui_test
