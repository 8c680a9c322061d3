// Fontconfig started on a worker: waiting for it is safe with the worker
// alive, after it, and with none, and Qt's font list is whole after the wait.
#include "search_window/theme/fonts_in_background.h"

#include <QFontDatabase>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tavrilo {
namespace {

TEST(FontconfigInBackground, WaitingIsSafeWithAWorkerAfterItAndWithNone) {
    wait_for_fontconfig();
    {
        const FontconfigInBackground fontconfig;
        wait_for_fontconfig();
        wait_for_fontconfig();
        EXPECT_TRUE(QFontDatabase::families().contains(u"Noto Sans"_s));
    }
    wait_for_fontconfig();
}

} // namespace
} // namespace tavrilo
