/*
 * Checks how a style name resolves to its options, which style and state pairs carry colours of
 * their own, and what a failed or successful change of the Qt style does. The first two tests only
 * read values through resolve_style and find_state_map. The last one replaces the application-wide
 * QStyle, so it needs a running QApplication, and it ends with Fusion in place.
 */
#include "search_window/theme/named_styles.h"
#include "search_window/theme/theme_selection.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace tavrilo {
namespace {

// An empty optional is an expectation too: the resolved style must leave that option unset, since
// optional is compared with optional.
struct ResolveCase {
    QStringView name;
    std::optional<QStringView> background;
    std::optional<QStringView> foreground;
    std::optional<FontLook> font;
    std::optional<int> padding;
    std::optional<int> row_height;
};

// Every style sets what it shows itself, except the panel, which takes the
// rest from "TFrame"; the headings inherit nothing from the table rows.
const ResolveCase RESOLVE_CASES[] = {
    {u"TFrame", u"#071a33", {}, {}, {}, {}},
    {u"Panel.TFrame", u"#0d2b4f", {}, {}, {}, {}},
    {u"Stats.TLabel", u"#123b67", u"#ffffff", FontLook{u"Segoe UI", 11, true}, 8, {}},
    {u"Sub.TLabel", u"#071a33", u"#cfe8ff", FontLook{u"Segoe UI", 10, false}, {}, {}},
    {u"TButton", {}, {}, FontLook{u"Segoe UI", 10, true}, 7, {}},
    {u"Treeview", u"#ffffff", u"#111111", FontLook{u"Segoe UI", 10, false}, {}, 30},
    {u"Treeview.Heading", u"#174f83", u"#ffffff", FontLook{u"Segoe UI", 10, true}, 6, {}},
    // Not configured: a prefix chain reaches the configured base.
    {u"Wide.Panel.TFrame", u"#0d2b4f", {}, {}, {}, {}},
    {u"Note.TLabel", u"#071a33", u"#f4f7fb", FontLook{u"Segoe UI", 10, false}, {}, {}},
    {u"Unknown", {}, {}, {}, {}, {}},
};

TEST(NamedStyles, ResolveFillsOptionsFromTheBaseStyle) {
    for (const ResolveCase& c : RESOLVE_CASES) {
        SCOPED_TRACE(c.name.toString().toStdString());
        const NamedStyle style = resolve_style(c.name);
        EXPECT_EQ(style.background, c.background);
        EXPECT_EQ(style.foreground, c.foreground);
        EXPECT_EQ(style.font, c.font);
        EXPECT_EQ(style.padding, c.padding);
        EXPECT_EQ(style.row_height, c.row_height);
    }
    // The cases have no column for the field background, so it is checked apart.
    EXPECT_EQ(resolve_style(u"Treeview").field_background, std::optional<QStringView>(u"#ffffff"));
    EXPECT_EQ(resolve_style(u"Treeview.Heading").field_background, std::nullopt);
}

TEST(NamedStyles, StateMapsColourOnlyTheCheckBoxAndTheSelectedRow) {
    const auto active = find_state_map(u"TCheckbutton", u"active");
    ASSERT_TRUE(active);
    EXPECT_EQ(active->background, u"#071a33");
    EXPECT_EQ(active->foreground, u"#ffd54f");
    const auto selected = find_state_map(u"Treeview", u"selected");
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->background, u"#2b6ca3");
    EXPECT_EQ(selected->foreground, u"#ffffff");
    // Without a map of its own a style gives an empty result, not the colours of its normal state.
    EXPECT_FALSE(find_state_map(u"TButton", u"active"));
    EXPECT_FALSE(find_state_map(u"Treeview.Heading", u"selected"));
}

TEST(ThemeSelection, AStyleThatCannotBeMadeLeavesTheCurrentOne) {
    // Starts from a style other than Fusion, so that the change at the end can be seen.
    QApplication::setStyle(QStyleFactory::create(u"Windows"_s));
    // Good for comparing addresses only while this style is in place: QApplication deletes it when
    // another is set.
    const QStyle* before = QApplication::style();
    EXPECT_FALSE(use_style(WINDOW_STYLE, [](const QString&) -> QStyle* { return nullptr; }));
    EXPECT_EQ(QApplication::style(), before);
    // The real factory also returns null for a name it has no style for.
    EXPECT_FALSE(use_style(u"alt", &QStyleFactory::create));
    EXPECT_EQ(QApplication::style(), before);

    EXPECT_TRUE(use_style(WINDOW_STYLE, &QStyleFactory::create));
    EXPECT_EQ(QApplication::style()->name(), u"fusion"_s);
}

} // namespace
} // namespace tavrilo
