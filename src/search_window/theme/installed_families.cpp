#include "search_window/theme/installed_families.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace tavrilo {

QStringList installed_families(QStringView family) {
    // Not QFontDatabase::hasFamily, which counts a family that fontconfig
    // would stand in for as installed.
    const QStringList installed = QFontDatabase::families();
    // As the database spells it: QFont keeps its substitutions in lower case.
    const auto spelled = [&installed](const QString& name) -> QString {
        for (const QString& candidate : installed) {
            if (candidate.compare(name, Qt::CaseInsensitive) == 0) {
                return candidate;
            }
        }
        return {};
    };
    const QString named = family.toString();
    if (const QString found = spelled(named); !found.isEmpty()) {
        return {found};
    }
    QStringList stand_ins;
    for (const QString& substitute : QFont::substitutes(named)) {
        if (const QString found = spelled(substitute); !found.isEmpty()) {
            stand_ins << found;
        }
    }
    return stand_ins.isEmpty() ? QStringList{named} : stand_ins;
}

} // namespace tavrilo
