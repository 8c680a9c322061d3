/*
 * Opens the application window without data and checks the colours, fonts and row heights it ends
 * up with. Backgrounds are read from pictures of the widgets, text colours mostly from palettes,
 * and fonts through QFontInfo. The fixture builds a new window for each test, and expect_look
 * holds the checks that must pass both under Fusion and under another Qt style. The Qt style is
 * shared by the whole application, so the fixture sets it back after each test.
 */
#include "search_window/app/tavrilo_app.h"
#include "search_window/dialogs/qt_dialogs.h"
#include "search_window/theme/theme_selection.h"
#include "search_window/widgets/results_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace tavrilo {
namespace {

// The rectangle of the whole row on the table's viewport.
QRect row_rect(const QTreeView* table, int row) {
    const QAbstractItemModel* rows = table->model();
    // visualRect covers one cell; uniting the first and the last cell takes in the columns between
    // them.
    return table->visualRect(rows->index(row, 0)) |
           table->visualRect(rows->index(row, rows->columnCount() - 1));
}

// QColor::name gives "#rrggbb" in lower case without the alpha, so the expected colours are
// written that way.
std::string hex(const QColor& colour) {
    return colour.name().toStdString();
}

// A colour as the widget paints it, read from a picture of the widget.
QColor painted(QWidget* widget, QPoint where) {
    // Points are given in logical pixels but the grabbed image has device pixels: at a ratio of 2,
    // (3, 10) is read at (6, 20).
    return widget->grab().toImage().pixelColor(where * widget->devicePixelRatio());
}

// Counts exact matches only. The blended pixels at the smoothed edges of letters are left out, so
// a count above zero needs at least one pixel of the full colour.
int pixels_of(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

class WindowLook : public ::testing::Test {
protected:
    void SetUp() override {
        // No data: the look does not depend on it.
        window = std::make_unique<TavriloApp>(std::make_unique<QtDialogs>(), SettingsStore(),
                                              StartupLoad::none);
        // Tall enough for a few rows in the table whatever the fonts' line
        // heights make of the detail area.
        window->resize(1280, 1200);
        window->show();
        window->activateWindow();
        // Activation arrives through the event loop. Focus and the palette's colour group depend
        // on it, so a test does not start in a window that never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A test may leave another Qt style in the application, and the next test would then start
    // under it.
    void TearDown() override { use_style(WINDOW_STYLE, &QStyleFactory::create); }

    template <typename Widget = QWidget> Widget* child(const char* name) const {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        // ASSERT_NE needs a function that returns void, so a missing widget is recorded by name
        // here and null goes back to the caller.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    [[nodiscard]] ResultsTable* table() const { return child<ResultsTable>("tree"); }

    // Rows "i | 2. Al-Baqarah | 64 | 0 | 1 | Kemudian".
    void add_rows(int count) const {
        // The hits share one immutable record, so the rows differ only in their number.
        const auto verse =
            std::make_shared<const AyaRecord>(AyaRecord{2, "Al-Baqarah", 64, "", "Kemudian", ""});
        table()->show_hits(HitList(static_cast<std::size_t>(count), SearchHit{verse, 0, 1}), {});
    }

    // The colours, fonts and row height that every Qt style must show.
    void expect_look() const;

    std::unique_ptr<TavriloApp> window;
};

struct SurfaceCase {
    const char* object_name;
    const char* colour;
};

const SurfaceCase SURFACES[] = {
    {"outer", "#071a33"},
    {"header", "#071a33"},
    {"footer", "#071a33"},
    {"searchbox", "#0d2b4f"},
    {"row1", "#0d2b4f"},
    {"row2", "#0d2b4f"},
    {"results_frame", "#0d2b4f"},
    {"detail_frame", "#0d2b4f"},
    {"stats_label", "#123b67"},
    {"mark_check", "#071a33"},
    {"query_entry", "#ffffff"},
    {"arabic_text", "#fffdf2"},
    {"translation_text", "#ffffff"},
};

// A null colour or a null family means that this part is not checked. With a null family the size
// and the weight are skipped as well, so the 0 and false of "field_label" are never compared.
struct TextCase {
    const char* object_name;
    const char* colour;
    const char* family;
    int point_size;
    bool bold;
};

const TextCase TEXTS[] = {
    {"title_label", "#ffd54f", "Noto Sans", 20, true},
    {"subtitle_label", "#cfe8ff", "Noto Sans", 10, false},
    {"status_label", "#cfe8ff", "Noto Sans", 10, false},
    {"notice_label", "#cfe8ff", "Noto Sans", 10, false},
    {"stats_label", "#ffffff", "Noto Sans", 11, true},
    {"mark_check", "#ffffff", "Noto Sans", 10, false},
    {"search_button", nullptr, "Noto Sans", 10, true},
    {"tree", "#111111", "Noto Sans", 10, false},
    {"query_label", "#ffffff", "Noto Sans", 10, true},
    {"field_label", "#ffffff", nullptr, 0, false},
    {"detail_title", "#ffd54f", "Noto Sans", 12, true},
    {"query_entry", "#111111", "Noto Sans", 14, false},
    {"arabic_text", "#111111", "Amiri Quran", 20, false},
    {"translation_text", "#111111", "Noto Sans", 11, false},
};

void WindowLook::expect_look() const {
    for (const SurfaceCase& c : SURFACES) {
        SCOPED_TRACE(c.object_name);
        // One pixel in from the corner lies outside the text, so the background is what is read. A
        // border wider than one pixel in another colour would fail here.
        EXPECT_EQ(hex(painted(child(c.object_name), {1, 1})), c.colour);
    }
    for (const TextCase& c : TEXTS) {
        SCOPED_TRACE(c.object_name);
        QWidget* widget = child(c.object_name);
        if (c.colour != nullptr) {
            // The widget names the palette role it draws its text with, so labels and entries can
            // be checked alike.
            EXPECT_EQ(hex(widget->palette().color(widget->foregroundRole())), c.colour);
        }
        if (c.family != nullptr) {
            // QFontInfo describes the font that is really used, not the one asked for. If the
            // family is not installed, the substitute's name shows up here.
            const QFontInfo font(widget->font());
            EXPECT_EQ(font.family().toStdString(), c.family);
            EXPECT_EQ(font.pointSize(), c.point_size);
            EXPECT_EQ(font.bold(), c.bold);
        }
    }
    // The headings' font is the header's own.
    const QFontInfo heading(table()->header()->font());
    EXPECT_TRUE(heading.bold());
    EXPECT_EQ(heading.pointSize(), 10);

    add_rows(3);
    // Making the first row current also selects it, which is why row 0 is expected in blue and the
    // others in white.
    table()->setCurrentIndex(table()->model()->index(0, 0));
    child<QLineEdit>("query_entry")->setFocus();
    // The entry must hold the focus, so that the rows are checked as they look without it.
    ASSERT_FALSE(table()->hasFocus());
    QWidget* rows = table()->viewport();
    for (int i = 0; i < 3; ++i) {
        const QRect row = row_rect(table(), i);
        EXPECT_EQ(row.height(), 30) << "row " << i;
        // Left of the centred number, where no text is drawn.
        EXPECT_EQ(hex(painted(rows, {3, row.center().y()})), i == 0 ? "#2b6ca3" : "#ffffff");
    }
    // Three rows of 30 px end at y = 90, so y = 110 lies 20 px below the last one. The table has
    // to be taller than that, which the window's height provides.
    EXPECT_EQ(hex(painted(rows, {3, 3 * 30 + 20})), "#ffffff") << "the area below the rows";
    EXPECT_EQ(hex(painted(table()->header()->viewport(), {3, 3})), "#174f83");
}

TEST_F(WindowLook, ThemedWidgetsNameTheirStyles) {
    const std::pair<const char*, const char*> styles[] = {
        {"outer", "TFrame"},
        {"header", "TFrame"},
        {"footer", "TFrame"},
        {"searchbox", "Panel.TFrame"},
        {"row1", "Panel.TFrame"},
        {"row2", "Panel.TFrame"},
        {"results_frame", "Panel.TFrame"},
        {"detail_frame", "Panel.TFrame"},
        {"detail_top", "Panel.TFrame"},
        {"title_label", "Title.TLabel"},
        {"subtitle_label", "Sub.TLabel"},
        {"status_label", "Sub.TLabel"},
        {"notice_label", "Sub.TLabel"},
        {"stats_label", "Stats.TLabel"},
        {"search_button", "TButton"},
        {"reset_button", "TButton"},
        {"copy_button", "TButton"},
        {"mark_check", "TCheckbutton"},
        {"field_combo", "TCombobox"},
        {"mode_combo", "TCombobox"},
        {"sura_combo", "TCombobox"},
        {"tree", "Treeview"},
    };
    // The style sheet picks its widgets by this property, with selectors such as
    // [tavriloStyle="Treeview"], so a wrong value would cost the widget its look.
    for (const auto& [name, style] : styles) {
        EXPECT_EQ(child(name)->property("tavriloStyle").toString().toStdString(), style) << name;
    }
    for (const char* plain :
         {"query_label", "field_label", "mode_label", "sura_label", "query_entry", "detail_title",
          "arabic_text", "translation_text", "paned"}) {
        // An invalid variant means the property was never set, which differs from one set to an
        // empty string.
        EXPECT_FALSE(child(plain)->property("tavriloStyle").isValid()) << plain;
    }
}

TEST_F(WindowLook, ShowsTheColoursFontsAndRowsOfItsStyles) {
    EXPECT_EQ(QApplication::style()->name(), u"fusion"_s);
    expect_look();
}

TEST_F(WindowLook, TheLookHoldsWhenFusionCannotBeMade) {
    QApplication::setStyle(QStyleFactory::create(u"Windows"_s));
    // The factory yields no style, so Windows stays in place while the window is configured again.
    // The same checks must then pass without any help from Fusion.
    configure_window_style(*window, [](const QString&) -> QStyle* { return nullptr; });
    EXPECT_EQ(QApplication::style()->name(), u"windows"_s);
    expect_look();
}

// Takes the selected row through three states: focus elsewhere in the window, focus on the table,
// and another window active. The second row is used, so a highlight stuck on the first would be
// noticed.
TEST_F(WindowLook, SelectedRowIsBlueWithAndWithoutFocus) {
    add_rows(2);
    ResultsTable* tree = table();
    tree->setCurrentIndex(tree->model()->index(1, 0));
    const QRect row = row_rect(tree, 1);
    // Allows a difference of 8 in each channel: for #2b6ca3, #336ca3 still passes and #346ca3 does
    // not.
    const auto near = [](const QColor& colour, const QColor& expected) {
        return std::abs(colour.red() - expected.red()) <= 8 &&
               std::abs(colour.green() - expected.green()) <= 8 &&
               std::abs(colour.blue() - expected.blue()) <= 8;
    };
    const auto light_pixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                // The darkest channel decides, so smoothed letter edges count when they are nearly
                // white, while the row's own #2b6ca3 does not, its red being only 43.
                count += std::min({colour.red(), colour.green(), colour.blue()}) >= 200 ? 1 : 0;
            }
        }
        return count;
    };

    child<QLineEdit>("query_entry")->setFocus();
    QImage picture = tree->viewport()->grab().toImage();
    EXPECT_EQ(hex(picture.pixelColor(3, row.center().y())), "#2b6ca3");
    EXPECT_GT(pixels_of(picture.copy(row), Qt::white), 0) << "white text";
    // Kept for the comparison with the focused row. QImage compares contents, so one differing
    // pixel, such as part of a focus frame, is enough to fail.
    const QImage unfocused_row = picture.copy(row);

    // With the focus the row looks exactly the same: no focus frame of the
    // Qt style tints it.
    tree->setFocus();
    picture = tree->viewport()->grab().toImage();
    EXPECT_TRUE(near(picture.pixelColor(3, row.center().y()), QColor(u"#2b6ca3"_s)));
    EXPECT_EQ(hex(picture.pixelColor(3, row.center().y())), "#2b6ca3");
    EXPECT_GT(light_pixels(picture.copy(row)), 0) << "light text";
    EXPECT_EQ(picture.copy(row), unfocused_row);

    // Another window has the focus.
    QWidget other;
    other.show();
    other.activateWindow();
    // Without the wait the picture could still show the table in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    picture = tree->viewport()->grab().toImage();
    EXPECT_EQ(hex(picture.pixelColor(3, row.center().y())), "#2b6ca3");
    EXPECT_GT(pixels_of(picture.copy(row), Qt::white), 0) << "white text";

    // Qt takes the highlight from the Inactive group once another window is active, so both groups
    // must hold the same colours.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(hex(tree->palette().color(group, QPalette::Highlight)), "#2b6ca3");
        EXPECT_EQ(hex(tree->palette().color(group, QPalette::HighlightedText)), "#ffffff");
    }
}

TEST_F(WindowLook, CheckBoxTextTurnsGoldUnderThePointer) {
    auto* check = child<QCheckBox>("mark_check");
    const QColor gold(u"#ffd54f"_s);
    const QImage before = check->grab().toImage();
    // With gold already present, finding it after the hover would prove nothing.
    EXPECT_EQ(pixels_of(before, gold), 0);
    EXPECT_GT(pixels_of(before, QColor(u"#ffffff"_s)), 0);

    QTest::mouseMove(check, check->rect().center());
    // The enter event comes through the event loop, so the wait lets it arrive before the picture
    // is taken.
    ASSERT_TRUE(QTest::qWaitFor([check] { return check->underMouse(); }, 2000));
    const QImage hovered = check->grab().toImage();
    EXPECT_GT(pixels_of(hovered, gold), 0);
    // Only the text changes: the hover state's background is the same as the normal one.
    EXPECT_EQ(hex(hovered.pixelColor(1, 1)), "#071a33");
}

// The statistics line's padding is the same on all four sides: its text
// starts 8 px in, with no indent of Qt's own on top.
TEST_F(WindowLook, StatisticsTextStartsAtItsPadding) {
    auto* stats = child<QLabel>("stats_label");
    stats->setText(u"Hasil"_s);
    QCoreApplication::processEvents();
    const QImage image = stats->grab().toImage();
    int first_text_column = -1;
    // Scans column by column from the left and stops at the first pixel that is not exactly the
    // background, even a faint letter edge. If no text is drawn the result stays -1 and fails the
    // lower bound.
    for (int x = 0; x < image.width() && first_text_column < 0; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (hex(image.pixelColor(x, y)) != "#123b67") {
                first_text_column = x;
                break;
            }
        }
    }
    EXPECT_GE(first_text_column, 8);
    EXPECT_LE(first_text_column, 10); // the first glyph's own side bearing
}

TEST_F(WindowLook, CheckBoxIndicatorStandsOutTickedOrNot) {
    auto* check = child<QCheckBox>("mark_check");
    QStyleOptionButton option;
    // Gives the option the check box's current rectangle, state and palette, from which the style
    // works out where the indicator lies.
    option.initFrom(check);
    const QRect indicator =
        check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
    // QImage::copy takes the whole image when given a null rectangle, so the counts below would
    // then include pixels outside the indicator.
    ASSERT_TRUE(indicator.isValid());
    check->setChecked(false);
    EXPECT_EQ(hex(painted(check, indicator.center())), "#ffffff");
    // The tick is drawn in #111111, so an empty box must have no such pixel and a ticked one at
    // least one.
    EXPECT_EQ(pixels_of(check->grab().toImage().copy(indicator), QColor(u"#111111"_s)), 0);
    check->setChecked(true);
    EXPECT_GT(pixels_of(check->grab().toImage().copy(indicator), QColor(u"#111111"_s)), 0);
}

TEST_F(WindowLook, DialogsOfTheWindowKeepQtsLook) {
    // A sheet set on the application would reach dialogs without a parent too, and comparing the
    // two kinds would not reveal it.
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    // The window's sheet can pass down to a dialog that has the window as its parent. The dialog
    // without a parent shows Qt's plain look to compare with.
    QMessageBox own(QMessageBox::Warning, u"Tavrilo ID"_s, u"x"_s, QMessageBox::Ok, window.get());
    QMessageBox free(QMessageBox::Warning, u"Tavrilo ID"_s, u"x"_s, QMessageBox::Ok);
    QFileDialog own_dialog(window.get());
    QFileDialog free_dialog;
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{&own, &free, &own_dialog, &free_dialog}) {
        // Sheet fonts and colours are applied when a widget is polished, normally on first show.
        // These dialogs are never shown, so without this step they could look equal although the
        // sheet reaches them.
        dialog->ensurePolished();
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            widget->ensurePolished();
        }
    }
    // The lambda returns void, as ASSERT_NE requires; a null widget ends this one comparison and
    // the test goes on.
    const auto same_look = [](QWidget* a, QWidget* b) {
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->palette(), b->palette()) << a->objectName().toStdString();
        EXPECT_EQ(a->font(), b->font()) << a->objectName().toStdString();
    };
    same_look(&own, &free);
    same_look(own.findChild<QLabel*>(u"qt_msgbox_label"_s),
              free.findChild<QLabel*>(u"qt_msgbox_label"_s));
    // These are the object names of widgets inside Qt's own file dialog, so the lookup depends on
    // Qt building that dialog itself.
    for (const QString& name : {u"lookInLabel"_s, u"fileNameEdit"_s, u"treeView"_s}) {
        same_look(own_dialog.findChild<QWidget*>(name), free_dialog.findChild<QWidget*>(name));
    }
}

} // namespace
} // namespace tavrilo
