#pragma once

#include <QStringView>

class QApplication;

namespace tavrilo {

// Where the compiled Indonesian translation of Qt's own texts is embedded.
inline constexpr QStringView QT_TRANSLATION_RESOURCE = u":/tavrilo/translations/qt_id.qm";

// Runs before the QApplication is made, which reads the system locale once:
// the file dialogs take their dates and size units from it, and show
// "20/12/26 21.38" and "2 byte" rather than "20 Dec 2026" and "2 bytes".
// LC_ALL, where set, still wins over the dates.
void prepare_environment();

// Process-wide preparation before the window is made: font substitutions for
// the Windows font families the window names, and the Indonesian translation
// of Qt's own texts.
void prepare_application(QApplication& app);

} // namespace tavrilo
