#pragma once

#include <QStringView>

class QApplication;

namespace tavrilo {

// Where the compiled Indonesian translation of Qt's own texts is embedded.
inline constexpr QStringView QT_TRANSLATION_RESOURCE = u":/tavrilo/translations/qt_id.qm";

// The locale whose dates and size units the file dialogs should show.
inline constexpr const char* INDONESIAN_TIME_LOCALE = "id_ID.UTF-8";

// Runs before the QApplication is made, which reads the system locale once:
// with `time_locale` in LC_TIME the file dialogs show "20/12/26 21.38" and
// "2 byte" rather than "20 Dec 2026" and "2 bytes". LC_TIME is set only
// where the C library has that locale: an LC_TIME it lacks makes
// setlocale(LC_ALL, "") fail as a whole, leaving the process in the "C"
// locale with ASCII as its encoding. LC_ALL, where set, still wins.
void prepare_environment(const char* time_locale = INDONESIAN_TIME_LOCALE);

// Process-wide preparation before the window is made: font substitutions for
// the Windows font families the window names, and the Indonesian translation
// of Qt's own texts.
void prepare_application(QApplication& app);

} // namespace tavrilo
