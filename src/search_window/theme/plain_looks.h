#pragma once

#include "search_window/theme/named_styles.h"

#include <QStringView>
#include <array>
#include <optional>

namespace tavrilo {

// The look of a widget that names no style and carries its own colours and
// font; it is found by its object name.
struct PlainLook {
    QStringView object_name;
    QStringView background;
    QStringView foreground;
    // Empty: the font that Qt gives the widget.
    std::optional<FontLook> font;
    // Neither raised nor sunken.
    bool flat_border;
    // Above and below the text.
    std::optional<int> vertical_padding;
};

inline constexpr std::array<PlainLook, 9> PLAIN_LOOKS{{
    {u"query_label", PANEL_COLOUR, u"#ffffff", FontLook{u"Segoe UI", 10, true}, false, {}},
    {u"field_label", PANEL_COLOUR, u"#ffffff", {}, false, {}},
    {u"mode_label", PANEL_COLOUR, u"#ffffff", {}, false, {}},
    {u"sura_label", PANEL_COLOUR, u"#ffffff", {}, false, {}},
    {u"juz_label", PANEL_COLOUR, u"#ffffff", {}, false, {}},
    {u"query_entry", u"#ffffff", u"#111111", FontLook{u"Segoe UI", 14, false}, true, 7},
    {u"detail_title", PANEL_COLOUR, u"#ffd54f", FontLook{u"Segoe UI", 12, true}, false, {}},
    {u"arabic_text", u"#fffdf2", u"#111111", FontLook{u"Traditional Arabic", 20, false}, true, {}},
    {u"translation_text", u"#ffffff", u"#111111", FontLook{u"Segoe UI", 11, false}, true, {}},
}};

} // namespace tavrilo
