/*
 * Tests the small helpers around the reader's widgets: stepping through earlier queries, resizing
 * text with the wheel, replacing a view's copy key, fitting a preview to a cell and wrapping a row
 * of widgets. The first three are attached to ordinary Qt widgets and are driven by simulated
 * keys, wheel events or a completion prefix. The last two are checked by measured widths and
 * geometry. No widget is shown.
 */
#include "search_window/settings/query_history.h"
#include "search_window/widgets/history_entry.h"
#include "search_window/widgets/key_command.h"
#include "search_window/widgets/preview_fit.h"
#include "search_window/widgets/text_scale_wheel.h"
#include "search_window/widgets/wrapping_row.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tavrilo {
namespace {

QueryHistory history_of(const QStringList& searched) {
    QueryHistory history;
    for (const QString& query : searched) {
        // Queries are added in the order given, so the last one is the newest and the first that
        // Up brings back.
        history.add(query);
    }
    return history;
}

TEST(HistoryEntry, UpAndDownStepThroughTheQueriesAndBackToWhatWasTyped) {
    QLineEdit entry;
    HistoryEntry offered(&entry, history_of({u"rahmat"_s, u"sabar"_s, u"zakat"_s}));
    // This text is in no history; it has to come back once Down passes the newest query.
    entry.setText(u"sed"_s);
    const struct {
        Qt::Key key;
        QString text;
    } steps[] = {
        {Qt::Key_Up, u"zakat"_s},  {Qt::Key_Up, u"sabar"_s},   {Qt::Key_Up, u"rahmat"_s},
        {Qt::Key_Up, u"rahmat"_s}, {Qt::Key_Down, u"sabar"_s}, {Qt::Key_Down, u"zakat"_s},
        {Qt::Key_Down, u"sed"_s},  {Qt::Key_Down, u"sed"_s},
    };
    // The steps run on one entry, each from where the last one left it. Up at the oldest query and
    // Down at the typed text change nothing.
    for (const auto& step : steps) {
        QTest::keyClick(&entry, step.key);
        EXPECT_EQ(entry.text(), step.text);
    }
    // An edit starts again from the newest.
    QTest::keyClick(&entry, Qt::Key_Up);
    // Typing "a" after the recalled "zakat" makes "zakata", which becomes the typed text that Down
    // returns to.
    QTest::keyClick(&entry, Qt::Key_A);
    QTest::keyClick(&entry, Qt::Key_Up);
    EXPECT_EQ(entry.text(), u"zakat"_s);
    QTest::keyClick(&entry, Qt::Key_Down);
    EXPECT_EQ(entry.text(), u"zakata"_s);

    // With an empty history Up has nowhere to go and must leave the text alone.
    offered.offer(QueryHistory());
    QTest::keyClick(&entry, Qt::Key_Up);
    EXPECT_EQ(entry.text(), u"zakata"_s);
}

TEST(HistoryEntry, TheListOffersThoseThatBeginWithWhatIsTyped) {
    QLineEdit entry;
    HistoryEntry offered(&entry, history_of({u"rahmat"_s, u"sabar"_s, u"Rahim"_s}));
    QCompleter* completer = entry.completer();
    ASSERT_EQ(completer, offered.completer());
    // Setting the prefix directly fills the completion model without opening the popup.
    completer->setCompletionPrefix(u"ra"_s);
    QStringList shown;
    for (int row = 0; row < completer->completionModel()->rowCount(); ++row) {
        shown.append(completer->completionModel()->index(row, 0).data().toString());
    }
    // Case is ignored and the newest comes first, so "Rahim", added last, stands before "rahmat".
    EXPECT_EQ(shown, (QStringList{u"Rahim"_s, u"rahmat"_s}));
}

void turn_wheel(QWidget* widget, int delta, Qt::KeyboardModifiers modifiers) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    // The delta is the vertical angle, where 120 is one notch of an ordinary wheel and a negative
    // value turns towards the user.
    QWheelEvent wheel(at, widget->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

TEST(TextScaleWheel, CtrlWithTheWheelStepsTheSizeInsteadOfZooming) {
    QTextEdit area;
    // QTextEdit zooms on Ctrl with the wheel only while it is read-only, so this is what gives the
    // helper something to prevent.
    area.setReadOnly(true);
    area.resize(200, 100);
    const qreal point_size = area.font().pointSizeF();
    TextScaleWheel wheel(&area);
    // Wheel events over a scroll area go to its viewport, not to the area itself.
    wheel.watch(area.viewport());
    QSignalSpy steps(&wheel, &TextScaleWheel::stepped);

    turn_wheel(area.viewport(), 120, Qt::ControlModifier);
    turn_wheel(area.viewport(), -240, Qt::ControlModifier);
    // A touchpad's small turns add up to a notch.
    turn_wheel(area.viewport(), 60, Qt::ControlModifier);
    turn_wheel(area.viewport(), 60, Qt::ControlModifier);
    turn_wheel(area.viewport(), 120, Qt::NoModifier);
    // Five turns give three signals: 120 gives 1, -240 gives -2, and the two turns of 60 give a
    // single 1 together. The turn without Ctrl gives none.
    ASSERT_EQ(steps.count(), 3);
    EXPECT_EQ(steps[0][0].toInt(), 1);
    EXPECT_EQ(steps[1][0].toInt(), -2);
    EXPECT_EQ(steps[2][0].toInt(), 1);
    EXPECT_EQ(area.font().pointSizeF(), point_size);
    EXPECT_EQ(area.document()->defaultFont().pointSizeF(), point_size);
}

TEST(KeyCommand, CtrlCRunsTheCommandInPlaceOfTheViewsCopy) {
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(u"114. An-Nas"_s));
    QTreeView view;
    view.setModel(&model);
    view.setCurrentIndex(model.index(0, 0));
    int copies = 0;
    new KeyCommand(&view, QKeySequence::Copy, [&copies] { ++copies; });
    // A marker: the view's own copy would replace it with the current cell's text, "114. An-Nas".
    QApplication::clipboard()->setText(u"before"_s);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(QApplication::clipboard()->text(), u"before"_s);
    // Other keys still reach the view.
    QTest::keyClick(&view, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(copies, 1);
}

TEST(PreviewFit, ShowsTheMatchInBoldWithinTheCellsWidth) {
    // 2:255 is long; "Allah" first matches at its start, "tidur" far inside.
    const std::string translation =
        "Allah, tidak ada tuhan selain Dia. Yang Mahahidup, Yang terus menerus mengurus "
        "(makhluk-Nya), tidak mengantuk dan tidak tidur. Milik-Nya apa yang ada di langit dan "
        "apa yang ada di bumi.";
    // The span is half open: "tidur" takes up positions 120 to 124 of the translation.
    const std::vector<TextSpan> sleep{{120, 125}};
    QFont font(u"Noto Sans"_s);
    font.setPointSize(10);
    for (const int width : {120, 200, 400}) {
        const FittedPreview fitted = fit_preview(translation, sleep, font, width);
        // The width is measured with the match in bold, as bold letters can be wider than plain
        // ones.
        EXPECT_LE(marked_width(fitted.text, fitted.bold, font), width) << width;
        ASSERT_EQ(fitted.bold.size(), 1U) << width;
        // The bold span counts from the start of the shortened text, dots included, not from the
        // start of the translation.
        EXPECT_EQ(fitted.text.mid(fitted.bold[0].start, 5), u"tidur"_s) << width;
        EXPECT_TRUE(fitted.text.startsWith(u"..."_s)) << width;
        EXPECT_TRUE(fitted.text.endsWith(u"..."_s)) << width;
    }
    const FittedPreview whole = fit_preview(translation, sleep, font, 5000);
    // At 5000 px everything fits, so no dots are added at either end.
    EXPECT_EQ(whole.text, QString::fromStdString(translation));
    // Wider cells show more around the match.
    EXPECT_LT(fit_preview(translation, sleep, font, 120).text.size(),
              fit_preview(translation, sleep, font, 400).text.size());
}

TEST(WrappingRow, WrapsOntoASecondLineOnlyWhereTheRowIsTooNarrow) {
    QWidget row;
    auto* layout = new WrappingRow(&row, 14, 6);
    QList<QWidget*> parts;
    for (int i = 0; i < 4; ++i) {
        auto* part = new QWidget(&row);
        // The heights are 20, 24, 28 and 32, so a line's height shows which part is the tallest in
        // it.
        part->setFixedSize(100, 20 + 4 * i);
        layout->addWidget(part);
        parts.append(part);
    }
    // One line needs 4 * 100 + 3 * 14 = 442 px. At 441 the fourth part moves down: the first line
    // is 28 high, then a gap of 6, then 32. At 300 only two parts fit on a line, as three need
    // 328.
    const struct {
        int width;
        int lines;
        int height;
    } cases[] = {{442, 1, 32},
                 {441, 2, 28 + 6 + 32},
                 {300, 2, 24 + 6 + 32},
                 {100, 4, 20 + 24 + 28 + 32 + 3 * 6}};
    for (const auto& test : cases) {
        EXPECT_EQ(layout->line_count(test.width), test.lines) << test.width;
        EXPECT_EQ(layout->heightForWidth(test.width), test.height) << test.width;
        layout->setGeometry(QRect(0, 0, test.width, test.height));
        for (QWidget* part : parts) {
            // QRect::right() and bottom() name the last pixel inside, so the limit is one less
            // than the size.
            EXPECT_LE(part->geometry().right(), test.width - 1) << test.width;
            EXPECT_LE(part->geometry().bottom(), test.height - 1) << test.width;
            for (QWidget* other : parts) {
                EXPECT_TRUE(part == other || !part->geometry().intersects(other->geometry()));
            }
        }
    }
    EXPECT_EQ(layout->sizeHint(), QSize(442, 32));
    // The narrowest width is that of the widest part, and the height is that of the tallest, not
    // of four stacked lines.
    EXPECT_EQ(layout->minimumSize(), QSize(100, 32));
}

} // namespace
} // namespace tavrilo
