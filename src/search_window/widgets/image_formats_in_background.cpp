#include "search_window/widgets/image_formats_in_background.h"

#include <QImageReader>
#include <system_error>

namespace tavrilo {

ImageFormatsInBackground::ImageFormatsInBackground() {
    try {
        // Asking which formats can be read loads each plugin to ask it.
        worker_ = std::jthread([] { (void)QImageReader::supportedImageFormats(); });
    } catch (const std::system_error&) {
    }
}

} // namespace tavrilo
