#pragma once

#include <QColor>

namespace tavrilo {

// The chart sits on the window's panel colour; both sides' colours, the
// band's and the label colour keep at least 3:1 against it (WCAG).
inline const QColor SPREAD_BACKGROUND{0x0d, 0x2b, 0x4f};
inline const QColor SPREAD_ARABIC{0xff, 0xd5, 0x4f};    // the theme's gold
inline const QColor SPREAD_INDONESIA{0x81, 0xd4, 0xfa}; // light blue
inline const QColor SPREAD_VERSES{0xcf, 0xe8, 0xff};    // pale blue
inline const QColor SPREAD_LABELS{0xf4, 0xf7, 0xfb};    // axis and legend texts
inline const QColor SPREAD_GRID{0x2b, 0x4f, 0x75};      // faint, only a guide
inline const QColor SPREAD_MAKKIYAH{0xce, 0x93, 0xd8};  // light purple
inline const QColor SPREAD_MADANIYAH{0xa5, 0xd6, 0xa7}; // light green

} // namespace tavrilo
