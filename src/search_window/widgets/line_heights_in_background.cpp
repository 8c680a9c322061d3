/*
 * Measures the heights of text lines away from the calling thread, and builds a text key of the
 * conditions they were measured under. The constructor hands one closure, which owns its samples
 * and callback, to std::async; the callback gets the heights first, then the future carries them
 * to take(). The key is made separately, from the samples and the primary screen.
 */
#include "search_window/widgets/line_heights_in_background.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <system_error>
#include <utility>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

std::vector<int> measure(const std::vector<LineSample>& samples) {
    std::vector<int> heights;
    heights.reserve(samples.size());
    for (const LineSample& sample : samples) {
        const QFont font(sample.families, sample.point_size,
                         sample.bold ? QFont::Bold : QFont::Normal);
        heights.push_back(QFontMetrics(font).size(Qt::TextShowMnemonic, sample.text).height());
    }
    return heights;
}

} // namespace

LineHeightsInBackground::LineHeightsInBackground(
    std::vector<LineSample> samples, std::function<void(const std::vector<int>&)> measured) {
    auto work = [samples = std::move(samples), measured = std::move(measured)] {
        std::vector<int> heights = measure(samples);
        if (measured) {
            measured(heights);
        }
        return heights;
    };
    try {
        // Passing work as an lvalue copies it, so the original is still whole for the fallback
        // when no thread can be started.
        heights_ = std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        // Deferred work runs in whichever thread first calls get() or wait(), callback included.
        heights_ = std::async(std::launch::deferred, std::move(work));
    }
}

LineHeightsInBackground::~LineHeightsInBackground() {
    // take() leaves the future without a state, and waiting on such a future is undefined.
    if (heights_.valid()) {
        heights_.wait();
    }
}

std::vector<int> LineHeightsInBackground::take() {
    return heights_.get();
}

QString measuring_conditions(const std::vector<LineSample>& samples) {
    QStringList parts{QString::fromLatin1(qVersion()), QGuiApplication::platformName()};
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        parts << QString::number(screen->logicalDotsPerInchY())
              << QString::number(screen->devicePixelRatio());
    }
    for (const LineSample& sample : samples) {
        // A 12 point bold sample in families A and B adds A,B|12|bold| and then its text.
        parts << sample.families.join(u',') << QString::number(sample.point_size)
              << (sample.bold ? u"bold"_s : u"normal"_s) << sample.text;
    }
    return parts.join(u'|');
}

} // namespace tavrilo
