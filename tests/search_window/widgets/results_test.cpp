// The results table after a refill, the selection and the detail area.

#include "search_window/widgets/text_area.h"
#include "window_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

// Hits made directly from the records of details.xml, so that the view is
// tested apart from the search.
class Results : public WindowTest {
protected:
    // The base set-up has to run first, because the load works on the window it provides. The
    // record indices given to show_hits below count into the file loaded here.
    void SetUp() override {
        WindowTest::SetUp();
        load("details.xml");
    }

    // One hit per record index given, with counts that tell them apart.
    void show_hits(std::initializer_list<std::size_t> indices) {
        // The counts come from the index and not from the text: record 2 gets 3 Arabic and 30
        // Indonesian hits. A swapped column or a wrong record therefore shows up in a cell or in
        // the detail title.
        HitList hits;
        for (std::size_t index : indices) {
            hits.push_back(
                {share_record(app().loaded_records(), index), index + 1, 10 * (index + 1)});
        }
        // The method of this class hides the one it calls, so the qualifier is needed. Tests that
        // build their own HitList use the same qualified call.
        WindowTest::show_hits(std::move(hits));
    }

    // Sets the detail apart from every row, to see whether a row is shown.
    void mark_detail() const { detail_title()->setText(u"-"_s); }
};

// The four records differ in their translations: one that just fits, one that is a letter too
// long, one with control characters and an empty one.
TEST_F(Results, EachRowShowsItsHit) {
    show_hits({0, 1, 2, 3});
    ASSERT_EQ(row_count(), 4);
    EXPECT_EQ(row_cells(0), (QStringList{u"1"_s, u"3. Ali 'Imran"_s, u"1"_s, u"1"_s, u"10"_s,
                                         QString(160, u'é')}));
    // Record 1 has 161 letters, one more than record 0, which is shown whole. It is cut to 157 and
    // three dots, 160 characters again. The letter takes two bytes in UTF-8, so a limit counted in
    // bytes would fail here.
    EXPECT_EQ(row_cells(1)[5], QString(157, u'ā') + u"..."_s);
    // Only the line feed turns into a space; the carriage return and the tab stay in the cell.
    EXPECT_EQ(row_cells(2)[5], u"baris satu baris dua\rtiga\tempat"_s);
    // An empty translation leaves the cell empty; the placeholder text belongs to the detail area
    // alone.
    EXPECT_EQ(row_cells(3)[5], QString());
    // A row is the hit at its place in the list.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(shown_hits()[static_cast<std::size_t>(row)].record,
                  share_record(app().loaded_records(), static_cast<std::size_t>(row)));
    }
    const auto alignment = [this](int column) {
        return table()
            ->model()
            ->index(0, column)
            .data(Qt::TextAlignmentRole)
            .value<Qt::Alignment>();
    };
    for (int column : {0, 2, 3, 4}) {
        EXPECT_EQ(alignment(column), Qt::AlignCenter) << column;
    }
    // Only the horizontal part is compared here, so a vertical flag beside it does not matter. The
    // centred columns above are compared whole.
    for (int column : {1, 5}) {
        EXPECT_EQ(alignment(column) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
}

// The records repeat after the seventh hit, so place and record differ: row 9 holds record 2 but
// is numbered 10. The same record may appear in several rows.
TEST_F(Results, PositionCellCountsFromOne) {
    show_hits({0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3});
    EXPECT_EQ(row_cells(0)[0], u"1"_s);
    EXPECT_EQ(row_cells(9)[0], u"10"_s);
    EXPECT_EQ(shown_hits()[9].record, share_record(app().loaded_records(), 2));
}

TEST_F(Results, FirstRowIsSelectedCurrentAndVisibleWhileTheFocusStays) {
    app().load_xml(bundled_data());
    wait_for_load(app());
    // Each hit gets 0 Arabic and 1 Indonesian matches, which the detail title at the end repeats.
    HitList every_verse;
    for (std::size_t i = 0; i < app().loaded_records()->size(); ++i) {
        every_verse.push_back({share_record(app().loaded_records(), i), 0, 1});
    }
    WindowTest::show_hits(every_verse);
    // Selection, scroll position and focus are all moved away from the row that the refill should
    // show; otherwise the checks below could pass without the refill doing anything.
    select_row(5);
    table()->verticalScrollBar()->setValue(table()->verticalScrollBar()->maximum());
    query_entry()->setFocus();
    // The spies are made after the first fill and the selection of row 5, so they count the second
    // fill alone.
    const QSignalSpy resets(table()->model(), &QAbstractItemModel::modelReset);
    const QSignalSpy inserts(table()->model(), &QAbstractItemModel::rowsInserted);
    const QSignalSpy selections(table()->selectionModel(), &QItemSelectionModel::selectionChanged);

    WindowTest::show_hits(every_verse);

    // The whole list at once, not row by row, and the first row selected once.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
    // A model reset clears the selection without sending this signal, so the one signal comes from
    // selecting the first row.
    EXPECT_EQ(selections.count(), 1);
    EXPECT_EQ(selected_row(), 0);
    EXPECT_EQ(table()->currentIndex().row(), 0);
    EXPECT_TRUE(table()->viewport()->rect().intersects(row_rect(0)));
    EXPECT_TRUE(has_keyboard_focus(query_entry()));
    EXPECT_EQ(detail_title()->text(),
              u"QS Al-Fatihah (1):1  |  Hit Arab: 0  |  Hit Indonesia: 1"_s);
}

TEST_F(Results, ArrowKeysAndClicksSelectOneRowAndShowIt) {
    // Record 4 is left out, so row 4 holds record 5, a verse of another sura. The title then
    // proves that the row was looked up in the hits and not in the records.
    show_hits({0, 1, 2, 3, 5});
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_Down);
    EXPECT_EQ(selected_row(), 1);
    EXPECT_TRUE(detail_title()->text().startsWith(u"QS Ali 'Imran (3):2"_s));
    QTest::keyClick(table(), Qt::Key_Down);
    EXPECT_EQ(selected_row(), 2);
    QTest::keyClick(table(), Qt::Key_Up);
    EXPECT_EQ(selected_row(), 1);

    // The row must be inside the viewport before its rectangle is used as the place to click.
    table()->scrollTo(table()->model()->index(4, 0));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, QPoint(5, row_rect(4).center().y()));
    EXPECT_EQ(table()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(selected_row(), 4);
    EXPECT_TRUE(detail_title()->text().startsWith(u"QS An-Nisa (4):1"_s));
}

TEST_F(Results, DoubleClickAnywhereShowsTheSelectedRow) {
    show_hits({0, 1});
    select_row(1);
    const QString shown = detail_title()->text();
    QHeaderView* header = table()->header();
    // The point lies 20 pixels inside the section, away from its edge, where a double click would
    // go to the resize handle.
    const QPoint on_heading(header->sectionViewportPosition(5) + 20, header->height() / 2);
    // The point must lie under the last row, or the click would simply hit a row; the assertion
    // after it makes sure of that.
    const QPoint below_rows(5, table()->viewport()->height() - 3);
    ASSERT_GT(below_rows.y(), row_rect(1).bottom());

    for (auto [target, point] :
         {std::pair{header->viewport(), on_heading}, std::pair{table()->viewport(), below_rows}}) {
        // The selection does not change in this loop, so only the double click can bring the title
        // back.
        mark_detail();
        QTest::mouseDClick(target, Qt::LeftButton, {}, point);
        EXPECT_EQ(selected_row(), 1);
        EXPECT_EQ(detail_title()->text(), shown);
    }

    // With nothing selected a double click shows nothing.
    table()->clearSelection();
    // The mark is set after the selection is cleared, so that it also overwrites whatever clearing
    // did to the title.
    mark_detail();
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, on_heading);
    EXPECT_EQ(detail_title()->text(), u"-"_s);
}

TEST_F(Results, DetailShowsTheVerseWithItsBismillahOnVerseOne) {
    const struct {
        std::size_t record;
        QString title;
        QString arabic;
        QString translation;
    } cases[] = {
        {0, u"QS Ali 'Imran (3):1  |  Hit Arab: 1  |  Hit Indonesia: 10"_s, u"بِسْمِ ٱللَّهِ\nالٓمٓ"_s,
         QString(160, u'é')},
        {1, u"QS Ali 'Imran (3):2  |  Hit Arab: 2  |  Hit Indonesia: 20"_s, u"ٱللَّهُ لَآ إِلَٰهَ"_s,
         QString(161, u'ā')},
        // A bismillah on another verse than the first is not shown; an
        // empty translation gets the placeholder.
        {3, u"QS Ali 'Imran (3):4  |  Hit Arab: 4  |  Hit Indonesia: 40"_s, u"مِن قَبْلُ"_s,
         u"[Terjemahan Indonesia tidak tersedia pada ayat ini]"_s},
        // Whitespace is a translation like any other.
        {4, u"QS Ali 'Imran (3):5  |  Hit Arab: 5  |  Hit Indonesia: 50"_s, u"إِنَّ ٱللَّهَ"_s, u"   "_s},
        {5, u"QS An-Nisa (4):1  |  Hit Arab: 6  |  Hit Indonesia: 60"_s, u"يَٰٓأَيُّهَا ٱلنَّاسُ"_s,
         u"Wahai manusia"_s},
        // Any non-empty bismillah counts, even one of spaces.
        {6, u"QS Al-Ma'idah (5):1  |  Hit Arab: 7  |  Hit Indonesia: 70"_s, u"  \nيَٰٓأَيُّهَا ٱلَّذِينَ"_s,
         u"Wahai orang-orang yang beriman"_s},
    };
    // Each pass shows a list of one hit, whose row is selected by the refill and so fills the
    // detail. The counts in the titles follow from the record index: record 3 gives 4 and 40.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.record);
        show_hits({test.record});
        EXPECT_EQ(detail_title()->text(), test.title);
        EXPECT_EQ(arabic_text()->toPlainText(), test.arabic);
        EXPECT_EQ(translation_text()->toPlainText(), test.translation);
        const QTextDocument* arabic = arabic_text()->document();
        // Alignment belongs to a block, and the bismillah and the verse are separate blocks, so
        // each is checked. Without AlignAbsolute, Qt would mirror AlignRight in right-to-left
        // text.
        for (QTextBlock block = arabic->begin(); block.isValid(); block = block.next()) {
            EXPECT_EQ(block.blockFormat().alignment(), Qt::AlignRight | Qt::AlignAbsolute);
        }
        EXPECT_FALSE(translation_text()->document()->begin().blockFormat().alignment() &
                     Qt::AlignRight);
    }
}

// Names and translations are data: markup in them is shown as written, and a
// translation beginning with an Arabic letter is still left-justified.
TEST_F(Results, DetailShowsDataAsWrittenAndLeftJustified) {
    // The translation opens with an Arabic word, from which automatic direction detection would
    // take the whole paragraph as right-to-left.
    const auto record = std::make_shared<const AyaRecord>(
        AyaRecord{7, "<b>Al</b>", 2, "بِسْمِ", "بسم kata <i>dan</i> makna", ""});
    WindowTest::show_hits({{record, 1, 1}});
    // With automatic format detection a label would read the tags in the name as rich text and
    // hide them.
    EXPECT_EQ(detail_title()->textFormat(), Qt::PlainText);
    EXPECT_EQ(app().findChild<QLabel*>(u"stats_label"_s)->textFormat(), Qt::PlainText);
    EXPECT_EQ(app().findChild<QLabel*>(u"status_label"_s)->textFormat(), Qt::PlainText);

    QTextDocument* translation = translation_text()->document();
    // The width is far more than the short text needs, so a right-justified line would begin well
    // away from the left edge. Lines exist only once the layout has run.
    translation->setTextWidth(600);
    translation->documentLayout()->documentSize(); // lays the text out
    const QTextLine first_line = translation->begin().layout()->lineAt(0);
    ASSERT_TRUE(first_line.isValid());
    EXPECT_LT(first_line.naturalTextRect().left(), 1.0);
}

TEST_F(Results, TranslationAreaKeepsTheLineBreaks) {
    // This is the record whose line feed becomes a space in the table cell; the detail has to keep
    // it.
    show_hits({2});
    EXPECT_TRUE(translation_text()->toPlainText().startsWith(u"baris satu\nbaris dua"_s));
}

TEST_F(Results, NoHitsEmptyTheTableAndSaySo) {
    // The first list gives the table, the selection and the detail something that the empty list
    // must clear.
    show_hits({0, 1});
    show_hits({});
    EXPECT_EQ(row_count(), 0);
    EXPECT_TRUE(table()->selectionModel()->selectedRows().isEmpty());
    // With no hits the title falls back to its heading, and the message appears in the translation
    // area.
    EXPECT_EQ(detail_title()->text(), u"Detail ayat"_s);
    EXPECT_EQ(arabic_text()->toPlainText(), QString());
    EXPECT_EQ(translation_text()->toPlainText(), u"Tidak ada hasil."_s);
}

TEST_F(Results, LoadingAnotherFileLeavesTableAndDetail) {
    show_hits({0, 1, 2});
    select_row(2);
    const QString title = detail_title()->text();
    const QString arabic = arabic_text()->toPlainText();
    // Each hit holds its record by shared pointer, so the record outlives the list it was loaded
    // with. An index into the loaded records would lead into the new file from here on.
    load("other_name.xml");
    EXPECT_EQ(row_count(), 3);
    EXPECT_EQ(selected_row(), 2);
    EXPECT_EQ(detail_title()->text(), title);
    EXPECT_EQ(arabic_text()->toPlainText(), arabic);
    // The old hits still lead to their own records.
    mark_detail();
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, row_rect(2).center());
    EXPECT_EQ(detail_title()->text(), title);
}

} // namespace
} // namespace tavrilo::gui_test
