#include "search_window/theme/theme_selection.h"

#include "search_window/theme/style_sheet.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace tavrilo {

bool use_style(QStringView style_name, StyleFactory make_style) {
    if (QApplication::style()->name().compare(style_name, Qt::CaseInsensitive) == 0) {
        return true;
    }
    QStyle* style = make_style(style_name.toString());
    if (style == nullptr) {
        return false;
    }
    QApplication::setStyle(style);
    return true;
}

void configure_window_style(QWidget& window, StyleFactory make_style) {
    // A theme that cannot be had is no fault: the sheet goes on top of
    // whatever style is current.
    use_style(WINDOW_STYLE, make_style);
    window.setStyleSheet(build_style_sheet());
}

} // namespace tavrilo
