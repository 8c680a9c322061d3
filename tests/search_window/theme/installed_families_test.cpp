// The families the style sheet asks Qt for: an installed family as named, a
// missing one by its installed stand-ins in their order, and a missing one
// without any as named, for Qt to find what it can.
#include "search_window/theme/installed_families.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tavrilo {
namespace {

TEST(InstalledFamilies, AMissingFamilyIsNamedByItsInstalledStandIns) {
    QFont::insertSubstitutions(u"Tavrilo Uji Campuran"_s,
                               {u"Tavrilo Tidak Ada"_s, u"Noto Sans"_s, u"Amiri"_s});
    QFont::insertSubstitution(u"Tavrilo Uji Kosong"_s, u"Tavrilo Tidak Ada"_s);
    const struct {
        QString family;
        QString expected; // the families, joined by "|"
    } cases[] = {
        {u"Noto Sans"_s, u"Noto Sans"_s},
        // The Windows families, with the substitutions the application makes.
        {u"Segoe UI"_s, u"Noto Sans"_s},
        {u"Traditional Arabic"_s, u"Amiri Quran|Amiri"_s},
        {u"Tavrilo Uji Campuran"_s, u"Noto Sans|Amiri"_s},
        {u"Tavrilo Uji Kosong"_s, u"Tavrilo Uji Kosong"_s},
        {u"Tavrilo Tanpa Pengganti"_s, u"Tavrilo Tanpa Pengganti"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(installed_families(c.family).join(u'|').toStdString(), c.expected.toStdString())
            << c.family.toStdString();
    }
    QFont::removeSubstitutions(u"Tavrilo Uji Campuran"_s);
    QFont::removeSubstitutions(u"Tavrilo Uji Kosong"_s);
}

} // namespace
} // namespace tavrilo
