#include "search_window/widgets/history_entry.h"
#include "search_window/settings/query_history.h"
#include "search_window/widgets/text_scale_wheel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tavrilo {
namespace {

QueryHistory history_of(const QStringList& searched) {
    QueryHistory history;
    for (const QString& query : searched) {
        history.add(query);
    }
    return history;
}

TEST(HistoryEntry, UpAndDownStepThroughTheQueriesAndBackToWhatWasTyped) {
    QLineEdit entry;
    HistoryEntry offered(&entry, history_of({u"rahmat"_s, u"sabar"_s, u"zakat"_s}));
    entry.setText(u"sed"_s);
    const struct {
        Qt::Key key;
        QString text;
    } steps[] = {
        {Qt::Key_Up, u"zakat"_s},  {Qt::Key_Up, u"sabar"_s},   {Qt::Key_Up, u"rahmat"_s},
        {Qt::Key_Up, u"rahmat"_s}, {Qt::Key_Down, u"sabar"_s}, {Qt::Key_Down, u"zakat"_s},
        {Qt::Key_Down, u"sed"_s},  {Qt::Key_Down, u"sed"_s},
    };
    for (const auto& step : steps) {
        QTest::keyClick(&entry, step.key);
        EXPECT_EQ(entry.text(), step.text);
    }
    // An edit starts again from the newest.
    QTest::keyClick(&entry, Qt::Key_Up);
    QTest::keyClick(&entry, Qt::Key_A);
    QTest::keyClick(&entry, Qt::Key_Up);
    EXPECT_EQ(entry.text(), u"zakat"_s);
    QTest::keyClick(&entry, Qt::Key_Down);
    EXPECT_EQ(entry.text(), u"zakata"_s);

    offered.offer(QueryHistory());
    QTest::keyClick(&entry, Qt::Key_Up);
    EXPECT_EQ(entry.text(), u"zakata"_s);
}

TEST(HistoryEntry, TheListOffersThoseThatBeginWithWhatIsTyped) {
    QLineEdit entry;
    HistoryEntry offered(&entry, history_of({u"rahmat"_s, u"sabar"_s, u"Rahim"_s}));
    QCompleter* completer = entry.completer();
    ASSERT_EQ(completer, offered.completer());
    completer->setCompletionPrefix(u"ra"_s);
    QStringList shown;
    for (int row = 0; row < completer->completionModel()->rowCount(); ++row) {
        shown.append(completer->completionModel()->index(row, 0).data().toString());
    }
    EXPECT_EQ(shown, (QStringList{u"Rahim"_s, u"rahmat"_s}));
}

void turn_wheel(QWidget* widget, int delta, Qt::KeyboardModifiers modifiers) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

TEST(TextScaleWheel, CtrlWithTheWheelStepsTheSizeInsteadOfZooming) {
    QTextEdit area;
    area.setReadOnly(true);
    area.resize(200, 100);
    const qreal point_size = area.font().pointSizeF();
    TextScaleWheel wheel(&area);
    wheel.watch(area.viewport());
    QSignalSpy steps(&wheel, &TextScaleWheel::stepped);

    turn_wheel(area.viewport(), 120, Qt::ControlModifier);
    turn_wheel(area.viewport(), -240, Qt::ControlModifier);
    // A touchpad's small turns add up to a notch.
    turn_wheel(area.viewport(), 60, Qt::ControlModifier);
    turn_wheel(area.viewport(), 60, Qt::ControlModifier);
    turn_wheel(area.viewport(), 120, Qt::NoModifier);
    ASSERT_EQ(steps.count(), 3);
    EXPECT_EQ(steps[0][0].toInt(), 1);
    EXPECT_EQ(steps[1][0].toInt(), -2);
    EXPECT_EQ(steps[2][0].toInt(), 1);
    EXPECT_EQ(area.font().pointSizeF(), point_size);
    EXPECT_EQ(area.document()->defaultFont().pointSizeF(), point_size);
}

} // namespace
} // namespace tavrilo
