#include "search_window/theme/theme_selection.h"

#include "search_window/theme/style_sheet.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <array>
#include <utility>

namespace tavrilo {

namespace {

constexpr QStringView WINDOW_THEME = u"clam";

constexpr std::array<std::pair<QStringView, QStringView>, 1> THEME_STYLES{{
    {u"clam", u"Fusion"},
}};

} // namespace

std::optional<QString> qt_style_for_theme(QStringView theme) {
    const auto found =
        std::ranges::find(THEME_STYLES, theme, &std::pair<QStringView, QStringView>::first);
    if (found == THEME_STYLES.end()) {
        return std::nullopt;
    }
    return found->second.toString();
}

bool use_theme(QStringView theme, StyleFactory make_style) {
    const std::optional<QString> style_name = qt_style_for_theme(theme);
    if (!style_name) {
        return false;
    }
    if (QApplication::style()->name().compare(*style_name, Qt::CaseInsensitive) == 0) {
        return true;
    }
    QStyle* style = make_style(*style_name);
    if (style == nullptr) {
        return false;
    }
    QApplication::setStyle(style);
    return true;
}

void configure_window_style(QWidget& window, StyleFactory make_style) {
    // A theme that cannot be had is no fault: the sheet goes on top of
    // whatever style is current.
    use_theme(WINDOW_THEME, make_style);
    window.setStyleSheet(build_style_sheet());
}

} // namespace tavrilo
