// Heights in whole table rows and text lines, one height for the statistics
// line, and a status line that shortens itself rather than being cut.

#include "search_window/texts/bidi_display.h"
#include "search_window/widgets/status_line.h"
#include "search_window/widgets/suggestion_line.h"
#include "search_window/widgets/text_area.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

class Fit : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        app().load_xml(bundled_data());
        wait_for_load(app());
        search_for(u"rahmat"_s);
        ASSERT_GT(row_count(), 20);
    }

    void resize_to(QSize size) {
        app().resize(size);
        QCoreApplication::processEvents();
    }

    [[nodiscard]] int row_height() const { return row_rect(0).height(); }

    [[nodiscard]] int whole_rows() const {
        const int viewport = table()->viewport()->height();
        EXPECT_EQ(viewport % row_height(), 0) << "a row is cut off at the bottom";
        return viewport / row_height();
    }

    [[nodiscard]] QList<int> pane_heights() const { return child<QSplitter>("paned")->sizes(); }
};

// The lines an area shows, by the height of the first line of the text it
// holds; a cut line fails the test.
int whole_lines(const TextArea* area) {
    const QTextLine first = area->document()->firstBlock().layout()->lineAt(0);
    const int line = qRound(first.height());
    const int viewport = area->viewport()->height();
    EXPECT_EQ(viewport % line, 0) << area->objectName().toStdString() << ": a line is cut off";
    return viewport / line;
}

// Four rows leave the verse two lines of its own at the default size.
TEST_F(Fit, DefaultSizeShowsFourWholeRowsAndTwoVerseLines) {
    ASSERT_EQ(app().size(), QSize(1280, 820));
    EXPECT_GE(whole_rows(), 4);
    EXPECT_GE(whole_lines(arabic_text()), 2);
    EXPECT_GE(whole_lines(translation_text()), 1);
}

TEST_F(Fit, LargerWindowsShowWholeRowsAndLinesToo) {
    const QSize sizes[] = {{1280, 821},  {1280, 847},  {1366, 900}, {1440, 933},
                           {1600, 1000}, {1920, 1080}, {1280, 820}};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        resize_to(size);
        EXPECT_GE(whole_rows(), 4);
        EXPECT_GE(whole_lines(arabic_text()), 1);
        EXPECT_GE(whole_lines(translation_text()), 1);
    }
}

TEST_F(Fit, GrowingAndShrinkingBackRestoresThePanes) {
    const QList<int> start = pane_heights();
    const int rows = whole_rows();
    // The results pane takes three fifths of what the window gains, in
    // whole rows; the detail pane the rest.
    resize_to({1280, 820 + 300});
    EXPECT_EQ(whole_rows(), rows + 300 * 3 / 5 / row_height());
    resize_to({1280, 820});
    EXPECT_EQ(pane_heights(), start);

    // Small steps add up as one large step does.
    for (int step = 0; step < 60; ++step) {
        resize_to({1280, 820 + 5 * (step + 1)});
    }
    EXPECT_EQ(whole_rows(), rows + 300 * 3 / 5 / row_height());
    resize_to(app().minimumSize());
    resize_to({1280, 820});
    EXPECT_EQ(pane_heights(), start);
}

TEST_F(Fit, DraggedDividerStopsAtWholeRows) {
    auto* paned = child<QSplitter>("paned");
    QSplitterHandle* handle = paned->handle(1);
    const QPoint grip = handle->rect().center();
    for (const int drag : {47, -20, 13}) {
        SCOPED_TRACE(drag);
        const int rows = whole_rows();
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, grip + QPoint(0, drag));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(0, drag));
        // Down by 47 px shows one more whole row, up by 20 one fewer.
        EXPECT_EQ(whole_rows(), rows + drag / row_height() + (drag < 0 ? -1 : 0));
        EXPECT_GE(whole_lines(arabic_text()), 1);
        EXPECT_GE(whole_lines(translation_text()), 1);
    }
}

// The statistics line and the suggestion line are as tall as their tallest
// text, as the label and the links measure it themselves: nothing is cut,
// and nothing is taller than it has to be.
TEST_F(Fit, StatisticsAndSuggestionLinesAreAsTallAsTheirTallestText) {
    auto* stats = child<QLabel>("stats_label");
    const QString shown = stats->text();
    int tallest = 0;
    for (const QString& text : {u"Hasil"_s, u"Hasil \"ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ ۖ ۚ ۛ\": 1 ayat cocok"_s}) {
        stats->setText(text);
        tallest = std::max(tallest, stats->sizeHint().height());
    }
    stats->setText(shown);
    EXPECT_EQ(stats->height(), tallest);

    auto* line = child<SuggestionLine>("suggestion_line");
    auto* link = child<QPushButton>("suggestion_link_0");
    int tallest_link = 0;
    for (const QString& text : {u"rahmat (9 ayat)"_s, SuggestionLine::ARABIC_SAMPLE.toString()}) {
        line->show_links({{text, text}});
        tallest_link = std::max(tallest_link, link->sizeHint().height());
    }
    const QMargins margins = line->layout()->contentsMargins();
    EXPECT_EQ(line->height(), tallest_link + margins.top() + margins.bottom());
}

TEST_F(Fit, StatisticsLineKeepsOneHeightForEveryQuery) {
    auto* stats = child<QLabel>("stats_label");
    auto* paned = child<QWidget>("paned");
    const int height = stats->height();
    const int paned_top = paned->y();
    const QString lines[] = {
        QString(),
        u"Siap mencari pada 6,236 ayat. Masukkan kata atau frasa."_s,
        u"Hasil \"ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ\": 3 ayat cocok | 3 kemunculan Arab | 0 kemunculan "
        u"Indonesia | total 3 kemunculan"_s,
        u"Hasil \"وَإِذۡ قُلۡنَا لِلۡمَلَٰٓئِكَةِ ٱسۡجُدُواْ ۖ ۚ ۛ ۗ\": 1 ayat cocok"_s,
        u"Hasil \"ۖ ۗ ۘ ۙ ۚ ۛ ۜ ۞ ۩\": 0 ayat cocok"_s,
    };
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        // What the statistics line shows for the line.
        stats->setText(statistics_for_display(line));
        QCoreApplication::processEvents();
        EXPECT_EQ(stats->height(), height);
        EXPECT_EQ(paned->y(), paned_top);
    }
}

TEST_F(Fit, StatusLineShortensAtTheSmallestSizeAndKeepsItsWholeText) {
    auto* status = child<StatusLine>("status_label");
    const QString whole = status->text();
    ASSERT_FALSE(whole.isEmpty());
    EXPECT_EQ(status->shown_text(), whole);

    resize_to(app().minimumSize());
    const QString shown = status->shown_text();
    EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    EXPECT_TRUE(whole.startsWith(shown.chopped(1)));
    EXPECT_LE(status->fontMetrics().horizontalAdvance(shown), status->contentsRect().width());
    // Clear of the notice at its right.
    const auto* notice = child<QWidget>("notice_label");
    EXPECT_LT(status->x() + status->width(), notice->x());

    EXPECT_EQ(status->text(), whole);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(status);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), whole);
    EXPECT_EQ(accessible->role(), QAccessible::StatusBar);

    const QPoint inside = status->rect().center();
    QHelpEvent asked(QEvent::ToolTip, inside, status->mapToGlobal(inside));
    QApplication::sendEvent(status, &asked);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), whole);
    QToolTip::hideText();
}

} // namespace
} // namespace tavrilo::gui_test
