#pragma once

#include <QString>
#include <QStringView>
#include <optional>

class QStyle;
class QWidget;

namespace tavrilo {

// Makes a Qt style by name; null when there is no such style.
using StyleFactory = QStyle* (*)(const QString& name);

// The Qt style that stands in for a theme name: "clam", a flat look drawn
// the same on every platform, is Qt's "Fusion".
[[nodiscard]] std::optional<QString> qt_style_for_theme(QStringView theme);

// Makes the Qt style for `theme` the application's style. Where there is
// none, or the factory cannot make it, the current style stays and the
// result is false.
bool use_theme(QStringView theme, StyleFactory make_style);

// Selects the window's theme, silently keeping the current Qt style where
// it cannot be made, then gives the window its style sheet.
void configure_window_style(QWidget& window, StyleFactory make_style);

} // namespace tavrilo
