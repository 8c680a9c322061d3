#include "search_window/app/tavrilo_app.h"
#include "search_window/theme/application_setup.h"

#include <QApplication>

namespace {

// The program writes nothing to a console, not even Qt's own diagnostics
// (missing fonts, platform plugin notes).
void drop_message(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                  const QString& /*message*/) {}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(drop_message);
    tavrilo::prepare_environment();
    QApplication app(argc, argv);
    tavrilo::prepare_application(app);
    tavrilo::TavriloApp window;
    window.show();
    return QApplication::exec();
}
