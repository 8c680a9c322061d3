// The window for keyboard users: the focus ring and the read-only text
// areas under the keyboard.

#include "search_window/focus_ring.h"
#include "search_window/text_area.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTextCursor>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

using Accessibility = WindowTest;

// Tab from the query entry visits these, in this order, and comes back.
constexpr const char* TAB_CHAIN[] = {
    "search_button", "reset_button", "field_combo", "mode_combo",       "mark_check",  "sura_combo",
    "tree",          "copy_button",  "arabic_text", "translation_text", "query_entry",
};

TEST_F(Accessibility, TabReachesEveryControlAndBothTextAreas) {
    app().query_entry->setFocus();
    QStringList order;
    // Each press goes to whichever widget holds the focus, so every step continues from where the
    // last one landed. The chain has 11 names and ends with the query entry, so 11 presses must
    // make one full round.
    for (std::size_t i = 0; i < std::size(TAB_CHAIN); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QStringList expected;
    for (const char* name : TAB_CHAIN) {
        expected << QString::fromLatin1(name);
    }
    EXPECT_EQ(order, expected);
}

TEST_F(Accessibility, FocusRingSurroundsEachFocusedControlInGold) {
    load("search.xml");
    search_for(u"rahmat"_s);
    auto* ring = child<FocusRing>("focus_ring");
    // The focus is set after the search, so the first Tab starts from the query entry wherever the
    // search left the focus.
    app().query_entry->setFocus();
    constexpr int OUTSIDE = FocusRing::GAP + FocusRing::WIDTH;
    QWidget* previous = nullptr;
    for (const char* name : TAB_CHAIN) {
        SCOPED_TRACE(name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = child<QWidget>(name);
        ASSERT_TRUE(has_keyboard_focus(focused));
        ASSERT_EQ(ring->target(), focused);
        // The ring's geometry is compared in window coordinates, so the control's rectangle is
        // mapped out of its own parent first.
        const QRect around(focused->mapTo(&app(), QPoint(0, 0)), focused->size());
        // The ring's rectangle is the control's, grown by OUTSIDE on all four sides. If OUTSIDE
        // were 4, a control at (100, 40) sized 80x24 would need a ring at (96, 36) sized 88x32.
        EXPECT_EQ(ring->geometry(), around.adjusted(-OUTSIDE, -OUTSIDE, OUTSIDE, OUTSIDE));

        const QImage window = app().grab().toImage();
        const auto at = [&window](QPoint point) {
            // The grabbed image is measured in device pixels while the points are logical ones: at
            // a ratio of 2, point (10, 5) is read at pixel (20, 10).
            return window.pixelColor(point * window.devicePixelRatio()).name().toStdString();
        };
        const int middle = around.center().x();
        // Just outside the top and bottom edges, and at the left and right.
        EXPECT_EQ(at({middle, around.top() - OUTSIDE}), "#ffd54f");
        // QRect::bottom() is top + height - 1, so adding OUTSIDE lands on the ring's last row, not
        // one past it. With top 40, height 24 and OUTSIDE 4, that is row 67 of rows 36 to 67.
        EXPECT_EQ(at({middle, around.bottom() + OUTSIDE}), "#ffd54f");
        EXPECT_EQ(at({around.left() - OUTSIDE, around.center().y()}), "#ffd54f");
        EXPECT_EQ(at({around.right() + OUTSIDE, around.center().y()}), "#ffd54f");
        // The first control has no predecessor in this loop, so the check for a leftover ring
        // starts with the second.
        if (previous != nullptr) {
            const QRect before(previous->mapTo(&app(), QPoint(0, 0)), previous->size());
            EXPECT_NE(at({before.center().x(), before.top() - OUTSIDE}), "#ffd54f")
                << "the ring stayed on " << previous->objectName().toStdString();
        }
        previous = focused;
    }
}

TEST_F(Accessibility, FocusRingFollowsItsControlAndLeavesWithTheFocus) {
    auto* ring = child<FocusRing>("focus_ring");
    app().arabic_text->setFocus();
    ASSERT_EQ(ring->target(), app().arabic_text);
    app().resize(app().width() + 120, app().height() + 90);
    // Pending layout and resize events must run before the text area's new rectangle is read.
    QCoreApplication::processEvents();
    const QRect around(app().arabic_text->mapTo(&app(), QPoint(0, 0)), app().arabic_text->size());
    // Growing a rectangle equally on opposite sides keeps its center, so the two centers must
    // match exactly.
    EXPECT_EQ(ring->geometry().center(), around.center());
    EXPECT_EQ(ring->geometry().width(), around.width() + 2 * (FocusRing::GAP + FocusRing::WIDTH));

    QWidget other;
    other.show();
    other.activateWindow();
    // Window activation is asynchronous, so the test waits for it before expecting the ring to
    // have lost its target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.setFocus();
    EXPECT_EQ(ring->target(), nullptr);
}

// After Alt the keyboard is in the menu bar, where the Fusion style marks
// nothing until a menu opens; the ring marks the menu that would open.
TEST_F(Accessibility, FocusRingMarksTheMenuTheKeyboardIsOn) {
    auto* ring = child<FocusRing>("focus_ring");
    QMenuBar* bar = app().menuBar();
    app().query_entry->setFocus();
    QTest::keyPress(app().query_entry, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(app().query_entry, Qt::Key_Alt);
    ASSERT_EQ(ring->target(), bar);
    // actionGeometry() is relative to the menu bar, hence the shift to window coordinates. Unlike
    // the ring around a control, this one matches the menu's rectangle with no margin added.
    const auto menu_rect = [bar](int index) {
        return bar->actionGeometry(bar->actions()[index])
            .translated(bar->mapTo(bar->window(), QPoint(0, 0)));
    };
    EXPECT_EQ(ring->geometry(), menu_rect(0));
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(ring->geometry(), menu_rect(1));
    // Escape must hand the focus back to the widget that had it before Alt, and the ring with it.
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_EQ(ring->target(), app().query_entry);
}

TEST_F(Accessibility, TextAreasLetTheKeyboardSelectAndCopy) {
    TavriloApp::_set_text(app().translation_text, u"Yang Maha Pengasih"_s);
    app().translation_text->setFocus();
    QTest::keyClick(app().translation_text, Qt::Key_Home, Qt::ControlModifier);
    // Shift+End extends the selection only to the end of the current line, so this covers the
    // whole text only while it fits on one line.
    QTest::keyClick(app().translation_text, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(app().translation_text->textCursor().selectedText(), u"Yang Maha Pengasih"_s);
    QTest::keyClick(app().translation_text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Yang Maha Pengasih"_s);
    EXPECT_TRUE(app().translation_text->isReadOnly());
}

} // namespace
} // namespace tavrilo::gui_test
