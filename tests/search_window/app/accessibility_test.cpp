// The window for keyboard and screen-reader users: the focus ring, the
// read-only text areas under the keyboard, and the names and descriptions
// that screen readers announce.

#include "search_window/widgets/focus_ring.h"
#include "search_window/widgets/text_area.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

using Accessibility = WindowTest;

QString accessible_text(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QString() : accessible->text(kind);
}

// Tab from the query entry visits these, in this order, and comes back; the
// copy button is off while no verse is shown.
constexpr const char* TAB_CHAIN[] = {
    "search_button", "reset_button",     "field_combo",     "mode_combo",
    "mark_check",    "sura_combo",       "results_tab_bar", "tree",
    "arabic_text",   "translation_text", "query_entry",
};

TEST_F(Accessibility, TabReachesEveryControlAndBothTextAreas) {
    query_entry()->setFocus();
    QStringList order;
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

// With a verse shown, the buttons that read on from it come after the copy.
constexpr const char* TAB_CHAIN_WITH_VERSE[] = {
    "search_button", "reset_button",     "field_combo", "mode_combo",       "mark_check",
    "sura_combo",    "results_tab_bar",  "tree",        "copy_button",      "previous_button",
    "next_button",   "read_sura_button", "arabic_text", "translation_text", "query_entry",
};

TEST_F(Accessibility, FocusRingSurroundsEachFocusedControlInGold) {
    load("search.xml");
    // A word that every form finds no more of, so no link on the suggestion
    // line comes between the controls (rahmat would offer kerahmatan), and
    // whose verse has one before it, so reading back is offered too.
    search_for(u"penuh"_s);
    auto* ring = child<FocusRing>("focus_ring");
    query_entry()->setFocus();
    constexpr int OUTSIDE = FocusRing::GAP + FocusRing::WIDTH;
    QWidget* previous = nullptr;
    for (const char* name : TAB_CHAIN_WITH_VERSE) {
        SCOPED_TRACE(name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = child<QWidget>(name);
        ASSERT_TRUE(has_keyboard_focus(focused));
        ASSERT_EQ(ring->target(), focused);
        const QRect around(focused->mapTo(&app(), QPoint(0, 0)), focused->size());
        EXPECT_EQ(ring->geometry(), around.adjusted(-OUTSIDE, -OUTSIDE, OUTSIDE, OUTSIDE));

        const QImage window = app().grab().toImage();
        const auto at = [&window](QPoint point) {
            return window.pixelColor(point * window.devicePixelRatio()).name().toStdString();
        };
        const int middle = around.center().x();
        // Just outside the top and bottom edges, and at the left and right.
        EXPECT_EQ(at({middle, around.top() - OUTSIDE}), "#ffd54f");
        EXPECT_EQ(at({middle, around.bottom() + OUTSIDE}), "#ffd54f");
        EXPECT_EQ(at({around.left() - OUTSIDE, around.center().y()}), "#ffd54f");
        EXPECT_EQ(at({around.right() + OUTSIDE, around.center().y()}), "#ffd54f");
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
    arabic_text()->setFocus();
    ASSERT_EQ(ring->target(), arabic_text());
    app().resize(app().width() + 120, app().height() + 90);
    QCoreApplication::processEvents();
    const QRect around(arabic_text()->mapTo(&app(), QPoint(0, 0)), arabic_text()->size());
    EXPECT_EQ(ring->geometry().center(), around.center());
    EXPECT_EQ(ring->geometry().width(), around.width() + 2 * (FocusRing::GAP + FocusRing::WIDTH));

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.setFocus();
    EXPECT_EQ(ring->target(), nullptr);
}

// After Alt the keyboard is in the menu bar, where the Fusion style marks
// nothing until a menu opens; the ring marks the menu that would open.
TEST_F(Accessibility, FocusRingMarksTheMenuTheKeyboardIsOn) {
    auto* ring = child<FocusRing>("focus_ring");
    QMenuBar* bar = app().menuBar();
    query_entry()->setFocus();
    QTest::keyPress(query_entry(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(query_entry(), Qt::Key_Alt);
    ASSERT_EQ(ring->target(), bar);
    const auto menu_rect = [bar](int index) {
        return bar->actionGeometry(bar->actions()[index])
            .translated(bar->mapTo(bar->window(), QPoint(0, 0)));
    };
    EXPECT_EQ(ring->geometry(), menu_rect(0));
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(ring->geometry(), menu_rect(1));
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_EQ(ring->target(), query_entry());
}

TEST_F(Accessibility, TextAreasLetTheKeyboardSelectAndCopy) {
    translation_text()->show_text(u"Yang Maha Pengasih"_s);
    translation_text()->setFocus();
    QTest::keyClick(translation_text(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(translation_text(), Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(translation_text()->textCursor().selectedText(), u"Yang Maha Pengasih"_s);
    QTest::keyClick(translation_text(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Yang Maha Pengasih"_s);
    EXPECT_TRUE(translation_text()->isReadOnly());
}

// The label that a screen reader reads for a field: the one that the
// field's "labelled by" relation names.
QString labelled_by(QWidget* field) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
        return other->text(QAccessible::Name);
    }
    return {};
}

struct ExpectedName {
    const char* widget;
    QStringView name;
    bool described;
};

TEST_F(Accessibility, EveryControlHasAnIndonesianNameAndTheLabelledOnesTheirLabelsText) {
    const ExpectedName names[] = {
        {"search_button", u"CARI", false},
        {"reset_button", u"RESET", true},
        {"mark_check", u"Abaikan harakat/tanda Utsmani", true},
        {"tree", u"Hasil pencarian", true},
        {"copy_button", u"Salin Ayat + Terjemahan", false},
        {"arabic_text", u"Teks Arab ayat", false},
        {"translation_text", u"Terjemahan Indonesia ayat", false},
    };
    for (const ExpectedName& expected : names) {
        SCOPED_TRACE(expected.widget);
        auto* widget = child<QWidget>(expected.widget);
        EXPECT_EQ(accessible_text(widget, QAccessible::Name), expected.name.toString());
        if (expected.described) {
            EXPECT_FALSE(accessible_text(widget, QAccessible::Description).isEmpty());
        }
    }

    // The fields are labelled by their labels, without the access key
    // mark. On Linux Qt names a chooser by its value, as GTK does, and
    // screen readers read the label through the relation.
    const ExpectedName labelled[] = {
        {"query_entry", u"Kata / frasa:", false},
        {"field_combo", u"Cari pada:", true},
        {"mode_combo", u"Mode:", true},
        {"sura_combo", u"Surah:", true},
    };
    for (const ExpectedName& expected : labelled) {
        SCOPED_TRACE(expected.widget);
        auto* field = child<QWidget>(expected.widget);
        EXPECT_EQ(labelled_by(field), expected.name.toString());
        EXPECT_EQ(field->accessibleName(), expected.name.toString());
        if (expected.described) {
            EXPECT_FALSE(accessible_text(field, QAccessible::Description).isEmpty());
        }
    }
    EXPECT_EQ(accessible_text(query_entry(), QAccessible::Name), u"Kata / frasa:"_s);
    child<QComboBox>("field_combo")->setCurrentIndex(2);
    EXPECT_EQ(accessible_text(child<QWidget>("field_combo"), QAccessible::Value), u"Indonesia"_s);
    EXPECT_EQ(labelled_by(child<QWidget>("field_combo")), u"Cari pada:"_s);
}

TEST_F(Accessibility, LinesReportingAnOutcomeDescribeTheControlsThatAskedForIt) {
    load("search.xml");
    QWidget* search_button = child<QWidget>("search_button");
    QWidget* copy_button = child<QWidget>("copy_button");
    EXPECT_EQ(accessible_text(query_entry(), QAccessible::Description), statistics());

    query_entry()->setText(u"rahmat"_s);
    QTest::keyClick(query_entry(), Qt::Key_Return);
    ASSERT_TRUE(statistics().startsWith(u"Hasil \"rahmat\""_s));
    EXPECT_EQ(accessible_text(query_entry(), QAccessible::Description), statistics());
    EXPECT_EQ(accessible_text(search_button, QAccessible::Description), statistics());
    // The statistics line itself reads as it shows, not as its first cell.
    EXPECT_EQ(accessible_text(child<QWidget>("stats_label"), QAccessible::Name), statistics());

    copy_button->setFocus();
    QTest::keyClick(copy_button, Qt::Key_Space);
    ASSERT_TRUE(status().endsWith(u"disalin ke clipboard."_s));
    EXPECT_EQ(accessible_text(copy_button, QAccessible::Description), status());
}

} // namespace
} // namespace tavrilo::gui_test
