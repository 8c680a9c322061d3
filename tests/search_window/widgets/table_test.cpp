// The results table as built: columns, the resize rule, headings, scroll
// bars; and the two text areas.

#include "search_window/app/tavrilo_app.h"
#include "search_window/widgets/results_table.h"
#include "search_window/widgets/text_area.h"
#include "window_fixture.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

using Table = WindowTest;

QList<int> widths(const QTreeView* tree) {
    QList<int> result;
    for (int i = 0; i < tree->header()->count(); ++i) {
        result << tree->header()->sectionSize(i);
    }
    return result;
}

int total(const QList<int>& values) {
    int sum = 0;
    for (int value : values) {
        sum += value;
    }
    return sum;
}

TEST_F(Table, HasSixColumnsWithHeadingsAndNoHierarchy) {
    ResultsTable* tree = table();
    ASSERT_EQ(tree->model()->columnCount(), 6);
    QStringList headings;
    for (int i = 0; i < 6; ++i) {
        headings << tree->model()->headerData(i, Qt::Horizontal).toString();
    }
    EXPECT_EQ(headings, (QStringList{u"No."_s, u"Surah"_s, u"Ayat"_s, u"Hit Arab"_s, u"Hit ID"_s,
                                     u"Terjemahan Indonesia (ringkas)"_s}));
    EXPECT_EQ(column_of("no"), 0);
    EXPECT_EQ(column_of("translation"), 5);
    EXPECT_FALSE(tree->rootIsDecorated());
    EXPECT_EQ(tree->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(tree->isSortingEnabled());
    EXPECT_FALSE(tree->header()->sectionsClickable());
    EXPECT_EQ(tree->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(tree->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(child<QScrollBar>("tree_vscroll")->isVisible());
    EXPECT_TRUE(child<QScrollBar>("tree_hscroll")->isVisible());
}

TEST_F(Table, StretchingColumnsFillTheWidth) {
    ResultsTable* tree = table();
    const QList<int> start = widths(tree);
    // The fixed columns keep their widths; sura and translation take up
    // the rest of the viewport between them.
    EXPECT_EQ(start[0], 55);
    EXPECT_EQ(start[2], 60);
    EXPECT_EQ(start[3], 80);
    EXPECT_EQ(start[4], 80);
    EXPECT_EQ(total(start), tree->viewport()->width());
    for (int i = 0; i < tree->header()->count(); ++i) {
        EXPECT_EQ(tree->header()->sectionResizeMode(i), QHeaderView::Interactive);
    }

    app().resize(app().width() + 200, app().height());
    QCoreApplication::processEvents();
    const QList<int> wider = widths(tree);
    EXPECT_EQ(wider[1], start[1] + 100);
    EXPECT_EQ(wider[5], start[5] + 100);
    EXPECT_EQ(wider[0], 55);
    EXPECT_EQ(total(wider), tree->viewport()->width());

    app().resize(app().width() - 200, app().height());
    QCoreApplication::processEvents();
    EXPECT_EQ(widths(tree), start);
}

// Narrow enough to hold "Surah" at its minimum width while the translation
// column still gives way: growing back must not leave the width that the
// sura column kept to it alone.
TEST_F(Table, StretchingColumnsReturnToTheirSharesWhenTheWindowSizeReturns) {
    ResultsTable* tree = table();
    const QList<int> start = widths(tree);
    for (const QSize& size : {QSize(1900, 820), app().minimumSize(), QSize(1280, 820),
                              app().minimumSize(), QSize(1600, 900), QSize(1280, 820)}) {
        app().resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(total(widths(tree)), tree->viewport()->width());
    }
    EXPECT_EQ(widths(tree), start);

    app().resize(app().minimumSize());
    QCoreApplication::processEvents();
    EXPECT_EQ(widths(tree)[1], 140) << "the sura column at its minimum";
}

TEST_F(Table, DraggedEdgeIsTakenUpByTheStretchingColumnsToItsRight) {
    QHeaderView* header = table()->header();
    const QList<int> start = widths(table());

    header->resizeSection(0, 105); // the user widens "No." by 50
    QList<int> now = widths(table());
    EXPECT_EQ(now[0], 105);
    EXPECT_EQ(now[1], start[1] - 25);
    EXPECT_EQ(now[5], start[5] - 25);
    EXPECT_EQ(total(now), total(start));

    header->resizeSection(1, now[1] + 40); // wider sura: only translation is right of it
    EXPECT_EQ(widths(table())[5], now[5] - 40);
}

TEST_F(Table, NoColumnGoesBelowItsMinimumWidth) {
    QHeaderView* header = table()->header();
    constexpr int MINIMUM[] = {45, 140, 50, 70, 70, 300};
    for (int i = 0; i < 6; ++i) {
        header->resizeSection(i, 10);
        EXPECT_EQ(header->sectionSize(i), MINIMUM[i]) << "column " << i;
    }
    // Widening a fixed column as far as it goes leaves the stretching
    // columns at their minimum widths; the table then scrolls sideways.
    header->resizeSection(0, 2000);
    EXPECT_EQ(header->sectionSize(1), 140);
    EXPECT_EQ(header->sectionSize(5), 300);
}

TEST_F(Table, ClickingAHeadingNeitherSortsNorSelects) {
    load("search.xml");
    search_for(u"rahmat"_s);
    ASSERT_EQ(selected_row(), 0);
    const QString first_sura = row_cells(0)[1];
    QHeaderView* header = table()->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    EXPECT_EQ(row_cells(0)[1], first_sura);
    EXPECT_EQ(selected_row(), 0);
}

TEST_F(Table, TextAreasAreReadOnlyWrappingAndPadded) {
    for (TextArea* area : {arabic_text(), translation_text()}) {
        EXPECT_TRUE(area->isReadOnly());
        EXPECT_EQ(area->lineWrapMode(), QTextEdit::WidgetWidth);
        EXPECT_EQ(area->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        // 12 px left and right, 10 px above and below the text.
        const QRect inside = area->contentsRect();
        const QRect text = area->viewport()->geometry();
        EXPECT_EQ(text.left() - inside.left(), 12);
        EXPECT_EQ(inside.right() - text.right(), 12);
        EXPECT_EQ(text.top() - inside.top(), 10);
        EXPECT_EQ(inside.bottom() - text.bottom(), 10);
    }
}

// The height of one line as the area lays out `word`, repeated on as many
// lines as the area is meant to show and one more.
int laid_out_line_height(TextArea* area, const QString& word, int lines) {
    QStringList text;
    for (int i = 0; i <= lines; ++i) {
        text << word;
    }
    area->show_text(text.join(u'\n'));
    return qRound(area->document()->size().height()) / (lines + 1);
}

TEST_F(Table, TextAreaHeightsCountLinesOfTheirOwnFont) {
    // At its natural height an area shows exactly its lines, none cut: the
    // Arabic area 4, the translation area 5, each in its own font.
    const auto natural_text_height = [](TextArea* area) {
        area->resize(area->width(), area->sizeHint().height());
        return area->viewport()->height();
    };
    TextArea* arabic = arabic_text();
    TextArea* translation = translation_text();
    EXPECT_EQ(natural_text_height(arabic), 4 * laid_out_line_height(arabic, u"ٱلرَّحۡمَٰنِ"_s, 4));
    EXPECT_EQ(natural_text_height(translation),
              5 * laid_out_line_height(translation, u"rahmat"_s, 5));
    EXPECT_EQ(arabic->line_height(), laid_out_line_height(arabic, u"ٱلرَّحۡمَٰنِ"_s, 4));

    // A font that a style sheet sets later is taken up.
    translation->setStyleSheet(u"font-size: 22pt;"_s);
    translation->ensurePolished();
    EXPECT_EQ(translation->font().pointSize(), 22);
    EXPECT_EQ(natural_text_height(translation),
              5 * laid_out_line_height(translation, u"rahmat"_s, 5));
}

TEST_F(Table, TypingIntoATextAreaChangesNothing) {
    translation_text()->show_text(u"isi tetap"_s);
    translation_text()->setFocus();
    QTest::keyClicks(translation_text(), u"abc"_s);
    QTest::keyClick(translation_text(), Qt::Key_Backspace);
    QTest::keyClick(translation_text(), Qt::Key_Delete);
    EXPECT_EQ(translation_text()->toPlainText(), u"isi tetap"_s);
    EXPECT_TRUE(translation_text()->isReadOnly());
}

Qt::Alignment alignment_of_block(const QTextEdit* area, int block) {
    return area->document()->findBlockByNumber(block).blockFormat().alignment();
}

TEST_F(Table, RtlTagRightJustifiesTheWholeTextAndEndsWithIt) {
    arabic_text()->show_text(u"بِسۡمِ\nٱلرَّحۡمَٰنِ"_s, u"rtl"_s);
    ASSERT_EQ(arabic_text()->document()->blockCount(), 2);
    for (int block = 0; block < 2; ++block) {
        EXPECT_EQ(alignment_of_block(arabic_text(), block), Qt::AlignRight | Qt::AlignAbsolute);
    }
    EXPECT_TRUE(arabic_text()->isReadOnly());

    // Text written without the tag is not right-justified.
    arabic_text()->show_text(u"latin"_s);
    EXPECT_FALSE(alignment_of_block(arabic_text(), 0) & Qt::AlignRight);
    EXPECT_EQ(arabic_text()->toPlainText(), u"latin"_s);
}

} // namespace
} // namespace tavrilo::gui_test
