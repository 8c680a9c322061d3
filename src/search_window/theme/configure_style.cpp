/*
 * Delegates the application's style setup to configure_window_style, with QStyleFactory::create as
 * the factory.
 */
#include "search_window/app/tavrilo_app.h"
#include "search_window/theme/theme_selection.h"

#include <QStyleFactory>

namespace tavrilo {

void TavriloApp::_configure_style() {
    configure_window_style(*this, &QStyleFactory::create);
}

} // namespace tavrilo
