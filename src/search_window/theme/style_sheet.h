#pragma once

#include "search_window/theme/named_styles.h"

#include <QString>
#include <QStringView>

namespace tavrilo {

// The object name of the main window, which scopes every rule of the sheet.
inline constexpr QStringView WINDOW_OBJECT_NAME = u"TavriloApp";
// The dynamic property by which a themed widget names its style.
inline constexpr const char* STYLE_PROPERTY = "tavriloStyle";

// The window's whole style sheet: the named styles with their state maps,
// applied to the widgets whose style property names them, and the plain
// widgets' own looks, applied by object name. Every selector starts at the
// main window, so dialogs and message boxes keep Qt's look. `text_scale`
// enlarges the verse texts of the detail and the table's rows with their
// height: 1.3 gives the Arabic area 26 pt and 39 px rows.
[[nodiscard]] QString build_style_sheet(double text_scale = 1.0);

// The font of a link that shows Arabic.
[[nodiscard]] FontLook arabic_link_font();

} // namespace tavrilo
