#pragma once

#include <QString>
#include <QStringView>

class QStyle;
class QWidget;

namespace tavrilo {

// Makes a Qt style by name; null when there is no such style.
using StyleFactory = QStyle* (*)(const QString& name);

// The window's Qt style: a flat look drawn the same on every platform.
inline constexpr QStringView WINDOW_STYLE = u"Fusion";

// Makes the Qt style named `style_name` the application's style. Where the
// factory cannot make it, the current style stays and the result is false.
bool use_style(QStringView style_name, StyleFactory make_style);

// Selects the window's theme, silently keeping the current Qt style where
// it cannot be made, then gives the window its style sheet.
void configure_window_style(QWidget& window, StyleFactory make_style);

} // namespace tavrilo
