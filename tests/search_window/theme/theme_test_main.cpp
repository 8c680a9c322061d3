#include "search_window/theme/application_setup.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window remembers its settings: here in a folder of the test's own.
    QTemporaryDir config_dir;
    if (config_dir.isValid()) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_dir.path()));
    }
    QApplication app(argc, argv);
    tavrilo::prepare_application(app);
    return RUN_ALL_TESTS();
}
