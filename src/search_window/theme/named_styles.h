#pragma once

#include <QStringView>
#include <array>
#include <optional>

namespace tavrilo {

struct FontLook {
    QStringView family;
    int point_size;
    bool bold;

    friend bool operator==(const FontLook&, const FontLook&) = default;
};

// A named set of look options; an option left empty is taken from the base
// style, and where no style sets it, from the Qt style.
struct NamedStyle {
    QStringView name;
    std::optional<QStringView> background{};
    std::optional<QStringView> foreground{};
    // The part of a table that no row covers.
    std::optional<QStringView> field_background{};
    std::optional<FontLook> font{};
    // The same on all four sides.
    std::optional<int> padding{};
    std::optional<int> row_height{};
};

// Other colours for a style while its widget is in a state: "active" while
// the pointer is over it, "selected" for a selected table row.
struct StateMap {
    QStringView style;
    QStringView state;
    QStringView background;
    QStringView foreground;
};

inline constexpr QStringView PAGE_COLOUR = u"#071a33";
inline constexpr QStringView PANEL_COLOUR = u"#0d2b4f";
// The gold of the titles, also the ring around the focused widget.
inline constexpr QStringView FOCUS_COLOUR = u"#ffd54f";

// In the order in which they are configured.
inline constexpr QStringView STATS_COLOUR = u"#123b67";

inline constexpr std::array<NamedStyle, 14> NAMED_STYLES{{
    {.name = u"TFrame", .background = PAGE_COLOUR},
    {.name = u"Panel.TFrame", .background = PANEL_COLOUR},
    {.name = u"TLabel",
     .background = PAGE_COLOUR,
     .foreground = u"#f4f7fb",
     .font = FontLook{u"Segoe UI", 10, false}},
    {.name = u"Title.TLabel",
     .background = PAGE_COLOUR,
     .foreground = u"#ffd54f",
     .font = FontLook{u"Segoe UI", 20, true}},
    {.name = u"Sub.TLabel",
     .background = PAGE_COLOUR,
     .foreground = u"#cfe8ff",
     .font = FontLook{u"Segoe UI", 10, false}},
    {.name = u"Stats.TLabel",
     .background = STATS_COLOUR,
     .foreground = u"#ffffff",
     .font = FontLook{u"Segoe UI", 11, true},
     .padding = 8},
    // The panel of the statistics line and the suggestion line below it.
    {.name = u"Stats.TFrame", .background = STATS_COLOUR},
    {.name = u"Suggestion.TLabel",
     .background = STATS_COLOUR,
     .foreground = u"#ffffff",
     .font = FontLook{u"Segoe UI", 11, true}},
    // A suggestion: a button that looks like a link (see style_sheet.cpp).
    {.name = u"Link.TButton",
     .background = STATS_COLOUR,
     .foreground = u"#ffd54f",
     .font = FontLook{u"Segoe UI", 11, true},
     .padding = 0},
    {.name = u"TButton", .font = FontLook{u"Segoe UI", 10, true}, .padding = 7},
    {.name = u"TCheckbutton",
     .background = PAGE_COLOUR,
     .foreground = u"#ffffff",
     .font = FontLook{u"Segoe UI", 10, false}},
    {.name = u"TCombobox", .padding = 5},
    {.name = u"Treeview",
     .background = u"#ffffff",
     .foreground = u"#111111",
     .field_background = u"#ffffff",
     .font = FontLook{u"Segoe UI", 10, false},
     .row_height = 30},
    {.name = u"Treeview.Heading",
     .background = u"#174f83",
     .foreground = u"#ffffff",
     .font = FontLook{u"Segoe UI", 10, true},
     .padding = 6},
}};

inline constexpr std::array<StateMap, 2> STATE_MAPS{{
    {u"TCheckbutton", u"active", PAGE_COLOUR, u"#ffd54f"},
    {u"Treeview", u"selected", u"#2b6ca3", u"#ffffff"},
}};

// The style as its widget shows it: each option it leaves empty comes from
// its base, the name after its first full stop, and so on down the chain;
// "Panel.TFrame" sets only its background and takes the rest from "TFrame".
// An option that no style of the chain sets stays empty: the Qt style's.
[[nodiscard]] NamedStyle resolve_style(QStringView name);

// The state map of a style for a state, if one is configured.
[[nodiscard]] std::optional<StateMap> find_state_map(QStringView style, QStringView state);

} // namespace tavrilo
