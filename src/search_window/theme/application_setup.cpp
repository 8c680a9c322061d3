#include "search_window/theme/application_setup.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <clocale>
#include <locale.h>

namespace tavrilo {

namespace {

// The window names the Windows families; on Linux these installed families
// carry the Latin texts and the Uthmani marks (small high letters, end of
// ayah, rub el hizb) that other Arabic fonts show as boxes.
void substitute_fonts() {
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"), {QStringLiteral("Noto Sans")});
    QFont::insertSubstitutions(QStringLiteral("Traditional Arabic"),
                               {QStringLiteral("Amiri Quran"), QStringLiteral("Amiri")});
}

void install_qt_translation(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QT_TRANSLATION_RESOURCE.toString())) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

void prepare_environment(const char* time_locale) {
    if (locale_t probe = ::newlocale(LC_TIME_MASK, time_locale, locale_t{})) {
        ::freelocale(probe);
        qputenv("LC_TIME", time_locale);
    }
    // Only the language list: numbers and the rest of the C library's
    // locale stay as the user set them.
    qputenv("LANGUAGE", "id");
}

void prepare_application(QApplication& app) {
    substitute_fonts();
    // The program speaks only Indonesian, also where Qt takes words from the
    // locale, such as the file type names in the file dialogs.
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    install_qt_translation(app);
}

} // namespace tavrilo
