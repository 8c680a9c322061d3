#include "search_window/theme/installed_families.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace tavrilo {

QStringList installed_families(QStringView family) {
    // Not QFontDatabase::hasFamily, which counts a family that fontconfig
    // would stand in for as installed.
    const QStringList installed = QFontDatabase::families();
    const QString named = family.toString();
    if (installed.contains(named, Qt::CaseInsensitive)) {
        return {named};
    }
    QStringList stand_ins;
    for (const QString& substitute : QFont::substitutes(named)) {
        if (installed.contains(substitute, Qt::CaseInsensitive)) {
            stand_ins << substitute;
        }
    }
    return stand_ins.isEmpty() ? QStringList{named} : stand_ins;
}

} // namespace tavrilo
