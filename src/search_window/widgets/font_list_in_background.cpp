/*
 * Starts a thread that asks for the font families only to have Qt load them, ignoring a failed
 * start.
 */
#include "search_window/widgets/font_list_in_background.h"

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

namespace tavrilo {

FontListInBackground::FontListInBackground() {
    try {
        worker_ = std::jthread([] { (void)QFontDatabase::families(); });
    } catch (const std::system_error&) {
    }
}

} // namespace tavrilo
