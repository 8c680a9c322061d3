// The results table as built: columns, the resize rule, headings, scroll
// bars; and the two text areas.

#include "search_window/app/tavrilo_app.h"
#include "search_window/widgets/results_table.h"
#include "search_window/widgets/text_area.h"
#include "window_fixture.h"

#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>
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
    // A heading sorts; no column is sorted until one is clicked.
    EXPECT_TRUE(tree->isSortingEnabled());
    EXPECT_TRUE(tree->header()->sectionsClickable());
    EXPECT_EQ(tree->header()->sortIndicatorSection(), -1);
    EXPECT_EQ(tree->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(child<QScrollBar>("tree_vscroll")->isVisible());
    // The horizontal bar only when a column is cut: the columns fit the
    // table, until the user widens one past the table's width.
    EXPECT_EQ(tree->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_FALSE(child<QScrollBar>("tree_hscroll")->isVisible());
    tree->header()->resizeSection(0, 2000);
    auto* bar = child<QScrollBar>("tree_hscroll");
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }, 2000));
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

void click_heading(ResultsTable* table, int column) {
    QHeaderView* header = table->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
}

TEST_F(Table, ClickingAHeadingSortsItsColumnAndAgainReverses) {
    load("search.xml");
    search_for(u"rahmat"_s);
    ASSERT_EQ(selected_row(), 0);
    const QString detail = detail_title()->text();
    // "sura:aya:Hit ID" of each row, top to bottom; ties keep file order
    // whichever way a column is sorted.
    const auto rows = [this] {
        QStringList shown;
        for (int row = 0; row < row_count(); ++row) {
            const QStringList cells = row_cells(row);
            EXPECT_EQ(cells[0], QString::number(row + 1)); // "No." numbers the rows shown
            shown << cells[1].section(u'.', 0, 0) + u':' + cells[2] + u':' + cells[4];
        }
        return shown;
    };
    ASSERT_EQ(rows(), (QStringList{u"1:2:1"_s, u"2:1:2"_s, u"0:1:1"_s, u"2:7:1"_s}));
    const struct {
        int column;
        QStringList rows;
    } clicks[] = {
        {4, {u"2:1:2"_s, u"1:2:1"_s, u"0:1:1"_s, u"2:7:1"_s}}, // the most first
        {4, {u"1:2:1"_s, u"0:1:1"_s, u"2:7:1"_s, u"2:1:2"_s}},
        {1, {u"0:1:1"_s, u"1:2:1"_s, u"2:1:2"_s, u"2:7:1"_s}}, // by sura number
        {1, {u"2:1:2"_s, u"2:7:1"_s, u"1:2:1"_s, u"0:1:1"_s}},
        {2, {u"2:1:2"_s, u"0:1:1"_s, u"1:2:1"_s, u"2:7:1"_s}},
        {0, {u"1:2:1"_s, u"2:1:2"_s, u"0:1:1"_s, u"2:7:1"_s}}, // file order again
    };
    for (const auto& click : clicks) {
        click_heading(table(), click.column);
        EXPECT_EQ(rows(), click.rows) << click.column;
        // The selection stays on its hit, and so does the detail.
        ASSERT_GE(selected_row(), 0);
        EXPECT_EQ(row_cells(selected_row())[1], u"1. Al-Fatihah"_s);
        EXPECT_EQ(detail_title()->text(), detail);
    }

    // The export writes the rows as they are shown.
    click_heading(table(), 4);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"urut.csv"_s);
    dialogs().file_answers.push_back(path);
    app().export_csv();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines[1].startsWith("2,Al-Baqarah,1,0,2,"));
    EXPECT_TRUE(lines[2].startsWith("1,Al-Fatihah,2,0,1,"));

    // A new search, and a reset, bring back file order without a sorted column.
    search_for(u"rahmat"_s);
    EXPECT_EQ(rows(), (QStringList{u"1:2:1"_s, u"2:1:2"_s, u"0:1:1"_s, u"2:7:1"_s}));
    EXPECT_EQ(table()->header()->sortIndicatorSection(), -1);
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
