#include "search_window/theme/application_setup.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder and complains when there is none.
    QTemporaryDir runtime_dir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime_dir.isValid()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_dir.path()));
    }
    // Copies that exports keep, and the start-up's reports of them, stay in
    // a folder of this run, never the user's.
    QTemporaryDir state_dir;
    if (state_dir.isValid()) {
        qputenv("XDG_STATE_HOME", QFile::encodeName(state_dir.path()));
    }
    // Nothing a test does reaches the user's own settings.
    QTemporaryDir config_dir;
    if (config_dir.isValid()) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_dir.path()));
    }
    QApplication app(argc, argv);
    tavrilo::prepare_application(app);
    return RUN_ALL_TESTS();
}
