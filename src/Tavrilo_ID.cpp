#include "search_window/app/tavrilo_app.h"
#include "search_window/theme/application_setup.h"
#include "search_window/theme/fonts_in_background.h"

#include <QApplication>
#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// What the platform plugin said last ("could not connect to display"): the
// reason behind Qt's fatal message when no window can be opened.
QMutex platform_note_lock;
QString platform_note;

QString one_line(QString text) {
    return text.replace(u'\n', u' ').replace(u'\r', u' ').simplified();
}

// The program writes nothing to a console, not even Qt's own diagnostics
// (missing fonts, platform plugin notes), except when Qt cannot go on: then
// one line says why, and the program ends with status 1 instead of
// aborting, which would look like a crash and say nothing.
void handle_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QByteArrayView category = context.category != nullptr ? context.category : "";
    if (type != QtFatalMsg) {
        if ((type == QtWarningMsg || type == QtCriticalMsg) && category.startsWith("qt.qpa.xcb")) {
            const QMutexLocker locked(&platform_note_lock);
            platform_note = one_line(message);
        }
        return;
    }
    QString reason;
    {
        const QMutexLocker locked(&platform_note_lock);
        reason = platform_note;
    }
    // Qt's own text begins with its one-sentence summary.
    const QString summary = one_line(message.section(u'\n', 0, 0));
    QString line;
    if (reason.isEmpty()) {
        line = u"tavrilo-id: Tavrilo ID tidak dapat berjalan: "_s % summary;
    } else {
        line =
            u"tavrilo-id: jendela Tavrilo ID tidak dapat dibuka (tidak ada tampilan grafis?): "_s %
            reason % u" ("_s % summary % u")"_s;
    }
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
    // The program is half made here: no destructor and no exit handler may
    // run on it.
    std::_Exit(1);
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(handle_message);
    tavrilo::prepare_environment();
    const tavrilo::FontconfigInBackground fontconfig;
    QApplication app(argc, argv);
    tavrilo::prepare_application(app);
    tavrilo::TavriloApp window;
    window.show();
    return QApplication::exec();
}
