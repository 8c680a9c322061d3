/*
 * Looks up styles and state colours in the constant tables. resolve_style follows a name through
 * its bases, while find_state_map wants an exact match of style and state.
 */
#include "search_window/theme/named_styles.h"

#include <algorithm>

namespace tavrilo {

namespace {

const NamedStyle* find_style(QStringView name) {
    const auto found = std::ranges::find(NAMED_STYLES, name, &NamedStyle::name);
    return found == NAMED_STYLES.end() ? nullptr : &*found;
}

template <typename T> void fill(std::optional<T>& option, const std::optional<T>& base) {
    // The walk runs from the most specific style to its base, so a value already present must win.
    // A zero counts as present: "Link.TButton" keeps its padding of 0 against the 7 of "TButton".
    if (!option) {
        option = base;
    }
}

} // namespace

NamedStyle resolve_style(QStringView name) {
    NamedStyle resolved{.name = name};
    // "Panel.TFrame" -> "TFrame"; "A.B.TLabel" -> "B.TLabel" -> "TLabel".
    for (QStringView link = name; !link.isEmpty();) {
        // A link without an entry is skipped. "Treeview.Heading" goes on to "Heading", not to
        // "Treeview", so it gets no row height.
        if (const NamedStyle* style = find_style(link)) {
            fill(resolved.background, style->background);
            fill(resolved.foreground, style->foreground);
            fill(resolved.field_background, style->field_background);
            fill(resolved.font, style->font);
            fill(resolved.padding, style->padding);
            fill(resolved.row_height, style->row_height);
        }
        const qsizetype dot = link.indexOf(u'.');
        link = dot < 0 ? QStringView{} : link.sliced(dot + 1);
    }
    return resolved;
}

std::optional<StateMap> find_state_map(QStringView style, QStringView state) {
    const auto found = std::ranges::find_if(
        STATE_MAPS, [&](const StateMap& map) { return map.style == style && map.state == state; });
    if (found == STATE_MAPS.end()) {
        return std::nullopt;
    }
    return *found;
}

} // namespace tavrilo
