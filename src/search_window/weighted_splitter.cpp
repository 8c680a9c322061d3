/*
 * Reads the pane sizes before the base class lays them out anew, measures how far the total
 * changed, and adds that difference by weight to the old sizes. Until the first such sharing, the
 * size hints stand in for the old sizes.
 */
#include "search_window/weighted_splitter.h"

#include <QResizeEvent>
#include <algorithm>
#include <numeric>
#include <utility>

namespace tavrilo {

WeightedSplitter::WeightedSplitter(Qt::Orientation orientation, QList<int> weights, QWidget* parent)
    : QSplitter(orientation, parent)
    , weights(std::move(weights)) {}

QList<int> WeightedSplitter::natural_sizes() const {
    QList<int> result;
    for (int i = 0; i < count(); ++i) {
        const QSize hint = widget(i)->sizeHint();
        result << (orientation() == Qt::Vertical ? hint.height() : hint.width());
    }
    return result;
}

void WeightedSplitter::resizeEvent(QResizeEvent* event) {
    QList<int> before = sized ? sizes() : natural_sizes();
    QSplitter::resizeEvent(event);
    const QList<int> after = sizes();
    if (before.size() != count() || weights.size() != count() || count() == 0) {
        return;
    }
    const int delta = std::accumulate(after.begin(), after.end(), 0) -
                      std::accumulate(before.begin(), before.end(), 0);
    const int weight_sum = std::accumulate(weights.begin(), weights.end(), 0);
    int given = 0;
    // With weights 1 and 2, old sizes 100 and 200 and a new total of 400, delta is 100: the shares
    // are 33 and 67, which gives 133 and 267.
    for (int i = 0; i < count(); ++i) {
        // The last pane takes the pixels that rounding leaves over.
        const int share = i == count() - 1 ? delta - given : delta * weights[i] / weight_sum;
        before[i] = std::max(before[i] + share, 0);
        given += share;
    }
    sized = true;
    setSizes(before);
}

} // namespace tavrilo
