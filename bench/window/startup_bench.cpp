// One start of a window, timed by bench/whole_process.py: `bare` shows a
// plain Qt window with a label and an empty tree, `window` the program's
// window, set up as the program sets it up (locale, fonts, translation);
// each ends once its label (the program's: the statistics line,
// with the data file loaded) has been painted with text. At that moment it
// writes on its output the milliseconds since TAVRILO_LAUNCH_NS, the
// monotonic clock's nanoseconds when its caller started it, so that the time
// the process takes to end (a worker still building the suggestions is
// waited for) is not counted. Run in the folder that holds the data file.
#include "search_window/app/tavrilo_app.h"
#include "search_window/theme/application_setup.h"
#include "search_window/theme/fonts_in_background.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

constexpr int GIVE_UP_MS = 20000;

void tell_time() {
    const char* launch = std::getenv("TAVRILO_LAUNCH_NS");
    if (launch == nullptr) {
        return;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto elapsed = std::chrono::nanoseconds(now).count() - std::strtoll(launch, nullptr, 10);
    std::printf("%.3f\n", static_cast<double>(elapsed) / 1e6);
    std::fflush(stdout);
}

// Ends the event loop right after `label` is first painted with text.
class PaintedWithText final : public QObject {
public:
    explicit PaintedWithText(QLabel* label)
        : QObject(label)
        , label(label) {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done && watched == label && event->type() == QEvent::Paint &&
            !label->text().isEmpty()) {
            done = true;
            QTimer::singleShot(0, this, [] {
                tell_time();
                QApplication::quit();
            });
        }
        return false;
    }

private:
    QLabel* label;
    bool done = false;
};

} // namespace

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::string_view(argv[1]) == "bare";
    // The program's window starts as the program starts it; the bare one
    // as any Qt program.
    std::optional<tavrilo::FontconfigInBackground> fontconfig;
    if (!bare) {
        tavrilo::prepare_environment();
        fontconfig.emplace();
    }
    QApplication app(argc, argv);
    QTimer::singleShot(GIVE_UP_MS, &app, [] {
        std::fputs("startup_bench: the window never got ready\n", stderr);
        QApplication::exit(1);
    });
    if (bare) {
        QMainWindow window;
        auto* centre = new QWidget(&window);
        auto* layout = new QVBoxLayout(centre);
        auto* label = new QLabel(QStringLiteral("Tavrilo ID"), centre);
        layout->addWidget(label);
        layout->addWidget(new QTreeWidget(centre));
        window.setCentralWidget(centre);
        window.resize(1280, 820);
        new PaintedWithText(label);
        window.show();
        return QApplication::exec();
    }
    tavrilo::prepare_application(app);
    tavrilo::TavriloApp window;
    auto* stats = window.findChild<QLabel*>(QStringLiteral("stats_label"));
    if (stats == nullptr) {
        std::fputs("startup_bench: the window has no stats_label\n", stderr);
        return 1;
    }
    new PaintedWithText(stats);
    window.show();
    return QApplication::exec();
}
