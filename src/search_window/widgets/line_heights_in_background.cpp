#include "search_window/widgets/line_heights_in_background.h"

#include <QFont>
#include <QFontMetrics>
#include <system_error>
#include <utility>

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

LineHeightsInBackground::LineHeightsInBackground(std::vector<LineSample> samples) {
    auto work = [samples = std::move(samples)] {
        return measure(samples);
    };
    try {
        heights_ = std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        heights_ = std::async(std::launch::deferred, std::move(work));
    }
}

LineHeightsInBackground::~LineHeightsInBackground() {
    if (heights_.valid()) {
        heights_.wait();
    }
}

std::vector<int> LineHeightsInBackground::take() {
    return heights_.get();
}

} // namespace tavrilo
