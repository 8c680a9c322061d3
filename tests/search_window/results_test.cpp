// The results table after a refill, the selection and the detail area.

#include "search_window/text_area.h"
#include "window_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

// Hits made directly from the records of details.xml, so that the view is
// tested apart from the search.
class Results : public WindowTest {
protected:
    // The base class sets up first and details.xml is loaded after it, so each test here starts
    // with those records in place and show_hits can pick them by index.
    void SetUp() override {
        WindowTest::SetUp();
        load("details.xml");
    }

    // One hit per record index given, with counts that tell them apart.
    void show_hits(std::initializer_list<std::size_t> indices) {
        // The hits are written straight into the window's list and the refill is then called by
        // hand, so no query runs. An index must lie within the loaded records, and the same index
        // may be given twice.
        app().current_hits.clear();
        for (std::size_t index : indices) {
            // Both counts follow from the record index: record 2 gets 3 Arabic and 30 Indonesian
            // hits. A cell or title that mixes up the two counts, or takes another hit's,
            // therefore shows a wrong number.
            app().current_hits.push_back(
                {share_record(app().records, index), index + 1, 10 * (index + 1)});
        }
        app()._populate_results();
    }

    // The rectangle is in viewport coordinates and moves as the table scrolls, so take it after
    // any scrolling and use it with the viewport, not with the tree itself.
    [[nodiscard]] QRect row_rect(int row) const {
        return app().tree->visualItemRect(app().tree->topLevelItem(row));
    }
};

TEST_F(Results, EachRowShowsItsHit) {
    show_hits({0, 1, 2, 3});
    ASSERT_EQ(row_count(), 4);
    // Record 0 has a translation of exactly 160 characters, the longest that the cell still shows
    // whole.
    EXPECT_EQ(row_cells(0), (QStringList{u"1"_s, u"3. Ali 'Imran"_s, u"1"_s, u"1"_s, u"10"_s,
                                         QString(160, u'é')}));
    // Record 1 has 161 characters, one too many: the cell keeps 157 and adds three dots, which
    // makes 160 again.
    EXPECT_EQ(row_cells(1)[5], QString(157, u'ā') + u"..."_s);
    // Only the line feed becomes a space here; the carriage return and the tab reach the cell
    // unchanged.
    EXPECT_EQ(row_cells(2)[5], u"baris satu baris dua\rtiga\tempat"_s);
    // An empty translation leaves the cell empty. The placeholder text for it belongs to the
    // detail area alone.
    EXPECT_EQ(row_cells(3)[5], QString());
    for (int row = 0; row < 4; ++row) {
        // The row's identifier is its index counted from zero, kept as text in the first column,
        // whereas the visible position cell counts from one.
        EXPECT_EQ(app().tree->topLevelItem(row)->data(0, Qt::UserRole).toString(),
                  QString::number(row));
    }
    const QTreeWidgetItem* first = app().tree->topLevelItem(0);
    for (int column : {0, 2, 3, 4}) {
        EXPECT_EQ(Qt::Alignment(first->textAlignment(column)), Qt::AlignCenter) << column;
    }
    // The vertical part of the alignment is masked out, since only the left edge matters for the
    // two text columns.
    for (int column : {1, 5}) {
        EXPECT_EQ(Qt::Alignment(first->textAlignment(column)) & Qt::AlignHorizontal_Mask,
                  Qt::AlignLeft);
    }
}

TEST_F(Results, PositionCellCountsFromOne) {
    // Eleven hits reach past the first two-digit position: row 9 shows 10 while its identifier
    // stays 9. Records 0 to 3 come twice, so a row stands for a hit and not for a record.
    show_hits({0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3});
    EXPECT_EQ(row_cells(0)[0], u"1"_s);
    EXPECT_EQ(row_cells(9)[0], u"10"_s);
    EXPECT_EQ(app().tree->topLevelItem(9)->data(0, Qt::UserRole).toString(), u"9"_s);
}

TEST_F(Results, FirstRowIsSelectedCurrentAndVisibleWhileTheFocusStays) {
    app()._load_path(bundled_data());
    app().current_hits.clear();
    for (std::size_t i = 0; i < app().records->size(); ++i) {
        // With counts of 0 and 1 for every hit, the title expected at the end also shows that a
        // count of zero is written out.
        app().current_hits.push_back({share_record(app().records, i), 0, 1});
    }
    app()._populate_results();
    // Scrolling to the end and moving the focus to the query entry set up the state that the
    // second refill must deal with: it has to bring the first row back into view without taking
    // the focus.
    app().tree->verticalScrollBar()->setValue(app().tree->verticalScrollBar()->maximum());
    app().query_entry->setFocus();

    app()._populate_results();

    EXPECT_EQ(selected_identifier(), u"0"_s);
    EXPECT_EQ(app().tree->currentItem(), app().tree->topLevelItem(0));
    // Intersecting is enough, so a row that is only partly in view counts as visible.
    EXPECT_TRUE(app().tree->viewport()->rect().intersects(row_rect(0)));
    EXPECT_TRUE(has_keyboard_focus(app().query_entry));
    EXPECT_EQ(app().detail_title->text(),
              u"QS Al-Fatihah (1):1  |  Hit Arab: 0  |  Hit Indonesia: 1"_s);
}

TEST_F(Results, ArrowKeysAndClicksSelectOneRowAndShowIt) {
    // Record 4 is left out, so row 4 holds record 5. The row index and the record index differ
    // there, and the title after the click shows that the hit is looked up by row.
    show_hits({0, 1, 2, 3, 5});
    app().tree->setFocus();
    QTest::keyClick(app().tree, Qt::Key_Down);
    EXPECT_EQ(selected_identifier(), u"1"_s);
    EXPECT_TRUE(app().detail_title->text().startsWith(u"QS Ali 'Imran (3):2"_s));
    QTest::keyClick(app().tree, Qt::Key_Down);
    EXPECT_EQ(selected_identifier(), u"2"_s);
    QTest::keyClick(app().tree, Qt::Key_Up);
    EXPECT_EQ(selected_identifier(), u"1"_s);

    // The click below is aimed at a point in the viewport, so the row must be scrolled into view
    // before its rectangle is taken.
    app().tree->scrollToItem(app().tree->topLevelItem(4));
    QTest::mouseClick(app().tree->viewport(), Qt::LeftButton, {},
                      QPoint(5, row_rect(4).center().y()));
    EXPECT_EQ(app().tree->selectedItems().size(), 1);
    EXPECT_EQ(selected_identifier(), u"4"_s);
    EXPECT_TRUE(app().detail_title->text().startsWith(u"QS An-Nisa (4):1"_s));
}

TEST_F(Results, DoubleClickAnywhereShowsTheSelectedRow) {
    show_hits({0, 1});
    // The refill selects row 0. Moving to row 1 makes the test notice a double click that falls
    // back to the first row.
    app().tree->setCurrentItem(app().tree->topLevelItem(1));
    const QString shown = app().detail_title->text();
    QHeaderView* header = app().tree->header();
    const QPoint on_heading(header->sectionViewportPosition(5) + 20, header->height() / 2);
    const QPoint below_rows(5, app().tree->viewport()->height() - 3);
    // The second point lies three pixels above the viewport's lower edge and is only useful if no
    // row reaches it.
    ASSERT_GT(below_rows.y(), row_rect(1).bottom());

    for (auto [target, point] : {std::pair{header->viewport(), on_heading},
                                 std::pair{app().tree->viewport(), below_rows}}) {
        // The detail is emptied before each double click, so the title can only come back through
        // the click itself.
        app()._clear_detail();
        QTest::mouseDClick(target, Qt::LeftButton, {}, point);
        EXPECT_EQ(selected_identifier(), u"1"_s);
        EXPECT_EQ(app().detail_title->text(), shown);
    }

    // With nothing selected a double click shows nothing.
    app().tree->clearSelection();
    // clearSelection leaves the tree's current item as it was, so the double click after it shows
    // that the selection decides, not the current item.
    app()._clear_detail();
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, on_heading);
    EXPECT_EQ(app().detail_title->text(), u"Detail ayat"_s);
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
    for (const auto& test : cases) {
        SCOPED_TRACE(test.record);
        // A single hit becomes row 0, which the refill selects, so the detail area is filled
        // without any click.
        show_hits({test.record});
        EXPECT_EQ(app().detail_title->text(), test.title);
        EXPECT_EQ(app().arabic_text->toPlainText(), test.arabic);
        EXPECT_EQ(app().translation_text->toPlainText(), test.translation);
        const QTextDocument* arabic = app().arabic_text->document();
        // Each line break starts a new block with a format of its own, so the bismillah and the
        // verse are checked separately. AlignAbsolute keeps Qt from swapping right and left in
        // right-to-left text.
        for (QTextBlock block = arabic->begin(); block.isValid(); block = block.next()) {
            EXPECT_EQ(block.blockFormat().alignment(), Qt::AlignRight | Qt::AlignAbsolute);
        }
        EXPECT_FALSE(app().translation_text->document()->begin().blockFormat().alignment() &
                     Qt::AlignRight);
    }
}

// Names and translations are data: markup in them is shown as written, and a
// translation beginning with an Arabic letter is still left-justified.
TEST_F(Results, DetailShowsDataAsWrittenAndLeftJustified) {
    // The record is made by hand and goes straight to the detail area, without a file or a table
    // row. Its translation opens with an Arabic word, which would make Qt take the paragraph for
    // right-to-left.
    const auto record = std::make_shared<const AyaRecord>(
        AyaRecord{7, "<b>Al</b>", 2, "بِسْمِ", "بسم kata <i>dan</i> makna", ""});
    app()._render_detail({record, 1, 1});
    EXPECT_EQ(app().detail_title->textFormat(), Qt::PlainText);
    EXPECT_EQ(app().findChild<QLabel*>(u"stats_label"_s)->textFormat(), Qt::PlainText);
    EXPECT_EQ(app().findChild<QLabel*>(u"status_label"_s)->textFormat(), Qt::PlainText);

    QTextDocument* translation = app().translation_text->document();
    // The text is much shorter than 600 units, so a right-aligned line would start far from zero.
    // The layout has to be done first, or there would be no line to measure.
    translation->setTextWidth(600);
    translation->documentLayout()->documentSize(); // lays the text out
    const QTextLine first_line = translation->begin().layout()->lineAt(0);
    ASSERT_TRUE(first_line.isValid());
    EXPECT_LT(first_line.naturalTextRect().left(), 1.0);
}

TEST_F(Results, TranslationAreaKeepsTheLineBreaks) {
    // This is the record whose table cell shows a space in place of the line break.
    show_hits({2});
    EXPECT_TRUE(app().translation_text->toPlainText().startsWith(u"baris satu\nbaris dua"_s));
}

TEST_F(Results, NoHitsEmptyTheTableAndSaySo) {
    // The table is filled first, so that the empty refill has rows, a selection and a detail to
    // remove.
    show_hits({0, 1});
    show_hits({});
    EXPECT_EQ(row_count(), 0);
    EXPECT_TRUE(app().tree->selectedItems().isEmpty());
    EXPECT_EQ(app().detail_title->text(), u"Detail ayat"_s);
    EXPECT_EQ(app().arabic_text->toPlainText(), QString());
    EXPECT_EQ(app().translation_text->toPlainText(), u"Tidak ada hasil."_s);
}

TEST_F(Results, LoadingAnotherFileLeavesTableAndDetail) {
    show_hits({0, 1, 2});
    // Row 2 is chosen because a load that refilled the table would move the selection back to row
    // 0.
    app().tree->setCurrentItem(app().tree->topLevelItem(2));
    const QString title = app().detail_title->text();
    const QString arabic = app().arabic_text->toPlainText();
    load("other_name.xml");
    EXPECT_EQ(row_count(), 3);
    EXPECT_EQ(selected_identifier(), u"2"_s);
    EXPECT_EQ(app().detail_title->text(), title);
    EXPECT_EQ(app().arabic_text->toPlainText(), arabic);
    // The old hits still lead to their own records.
    app()._show_selected();
    // Showing the selection again reads the record through its hit. The title stays the same
    // because the hit shares ownership of its record, which therefore outlives the load of the
    // other file.
    EXPECT_EQ(app().detail_title->text(), title);
}

} // namespace
} // namespace tavrilo::gui_test
