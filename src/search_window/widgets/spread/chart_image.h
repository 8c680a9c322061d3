#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace tavrilo {

enum class ImageFormat { png, svg };

// SVG for a name ending in ".svg" (in any case), PNG for any other.
[[nodiscard]] ImageFormat image_format_for(const QString& path);

// The widget as it is on screen, drawn into PNG or SVG bytes.
[[nodiscard]] QByteArray widget_image(QWidget* widget, ImageFormat format);

} // namespace tavrilo
