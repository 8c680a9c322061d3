#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <future>
#include <vector>

namespace tavrilo {

// One line of text in a font given by families, size and weight: the font
// is made on the thread that measures it, since a QFont shares its engines
// with its copies.
struct LineSample {
    QStringList families;
    int point_size = 0;
    bool bold = false;
    QString text;
};

// The heights of lines of text, as a label or a button measures them
// (QFontMetrics::size), measured on a worker thread. A text in letters that
// nothing else on screen shows yet, such as Arabic in the fallback of a
// Latin font or in the Arabic link font, brings fonts to load and a first
// shaping that cost more than most panels cost to build; beside the window
// that is being built, they cost it little.
class LineHeightsInBackground final {
public:
    // `measured`, if given, is called on the worker with the heights once
    // they are known.
    explicit LineHeightsInBackground(
        std::vector<LineSample> samples,
        std::function<void(const std::vector<int>&)> measured = nullptr);
    LineHeightsInBackground(const LineHeightsInBackground&) = delete;
    LineHeightsInBackground& operator=(const LineHeightsInBackground&) = delete;
    LineHeightsInBackground(LineHeightsInBackground&&) = default;
    LineHeightsInBackground& operator=(LineHeightsInBackground&&) = default;
    // Waits for the worker: no font of it outlives the window.
    ~LineHeightsInBackground();

    // The height of each sample, in the order given, waiting for the worker
    // if it is still at work; where no thread could be had, measured here.
    // Only once.
    [[nodiscard]] std::vector<int> take();

private:
    std::future<std::vector<int>> heights_;
};

// What the heights of `samples` are measured under, as one text: the
// samples, the Qt version, the platform and the screen's resolution. Heights
// measured at an earlier start under the same text are those of this start,
// unless the installed fonts have changed meanwhile.
[[nodiscard]] QString measuring_conditions(const std::vector<LineSample>& samples);

} // namespace tavrilo
