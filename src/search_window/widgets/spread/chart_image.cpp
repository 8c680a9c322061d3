/*
 * Turns a widget into image bytes, as a grabbed pixmap encoded to PNG or as paint commands
 * recorded by an SVG generator. Both ways write through one in-memory buffer, and the format can
 * be picked from a path's ending.
 */
#include "search_window/widgets/spread/chart_image.h"

#include "base/app_info.h"

#include <QBuffer>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace tavrilo {

ImageFormat image_format_for(const QString& path) {
    return path.endsWith(u".svg"_s, Qt::CaseInsensitive) ? ImageFormat::svg : ImageFormat::png;
}

QByteArray widget_image(QWidget* widget, ImageFormat format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == ImageFormat::png) {
        widget->grab().save(&buffer, "PNG");
        return bytes;
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(widget->size());
    svg.setViewBox(QRect(QPoint(0, 0), widget->size()));
    svg.setTitle(u"Sebaran hasil"_s);
    svg.setDescription(QString::fromUtf8(APP_NAME.data(), static_cast<qsizetype>(APP_NAME.size())));
    QPainter painter(&svg);
    widget->render(&painter);
    // The generator writes out its document when painting ends, so this has to come before `bytes`
    // is returned.
    painter.end();
    return bytes;
}

} // namespace tavrilo
