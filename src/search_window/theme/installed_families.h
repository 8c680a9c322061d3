#pragma once

#include <QStringList>
#include <QStringView>

namespace tavrilo {

// The families to ask Qt for when the window names `family`: the family
// itself where it is installed; else the installed families that stand in
// for it (QFont's substitutions, which the application sets up for the
// Windows families the window names), in their order; else the family
// alone, for Qt to find a stand-in as it can. The resolved font is the same
// either way, but a family that is not installed costs Qt a search through
// fontconfig's fallbacks for every size and weight the window uses: asked
// for by an installed name, the window's fonts load several times faster.
[[nodiscard]] QStringList installed_families(QStringView family);

} // namespace tavrilo
