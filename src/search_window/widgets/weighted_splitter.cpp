/*
 * Keeps two sets of lengths: the shares, which are unrounded, and the sizes actually set, which
 * apply_shares works out from them. A resize adds to the shares by weight, while a drag or
 * restore_sizes replaces them. Rounding, minimums and the first pane's fit are not written back on
 * a resize, so they do not pile up.
 */
#include "search_window/widgets/weighted_splitter.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace tavrilo {

WeightedSplitter::WeightedSplitter(Qt::Orientation orientation, QList<int> weights, QWidget* parent)
    : QSplitter(orientation, parent)
    , weights(std::move(weights)) {
    // A dragged divider sets new shares; the first pane is fitted to them
    // at once, so the divider moves in whole rows.
    connect(this, &QSplitter::splitterMoved, this, [this] {
        shares.clear();
        for (const int size : sizes()) {
            shares << size;
        }
        // setSizes does not emit splitterMoved, so this does not call itself again.
        apply_shares();
    });
}

void WeightedSplitter::set_first_pane_fit(std::function<int(int)> fit) {
    first_pane_fit = std::move(fit);
}

void WeightedSplitter::restore_sizes(const QList<int>& lengths) {
    setSizes(lengths);
    // With the shares filled, the next resize spreads only the difference in length instead of
    // starting from the first pane's natural size.
    shares.clear();
    for (const int length : lengths) {
        shares << length;
    }
}

void WeightedSplitter::refit() {
    if (shares.size() == count() && count() >= 2) {
        apply_shares();
    }
}

int WeightedSplitter::length_of(const QWidget* pane, bool minimum) const {
    const QSize size = minimum ? pane->minimumSizeHint() : pane->sizeHint();
    return orientation() == Qt::Vertical ? size.height() : size.width();
}

QList<double> WeightedSplitter::starting_shares(int total) const {
    // Panes between the first and the last start at zero; apply_shares raises them to their
    // minimums.
    QList<double> start(count(), 0.0);
    start.front() = length_of(widget(0), false);
    start.back() = total - start.front();
    return start;
}

void WeightedSplitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    const QList<int> after = sizes();
    if (count() < 2 || weights.size() != count()) {
        return;
    }
    const int total = std::accumulate(after.begin(), after.end(), 0);
    if (shares.size() != count()) {
        shares = starting_shares(total);
    } else {
        // Measured against the shares, not the sizes on screen. With weights 1 and 3, shares 100
        // and 300 and a new total of 440, the 40 gained make them 110 and 330.
        const double delta = total - std::accumulate(shares.begin(), shares.end(), 0.0);
        const double weight_sum = std::accumulate(weights.begin(), weights.end(), 0.0);
        for (int i = 0; i < count(); ++i) {
            shares[i] += delta * weights[i] / weight_sum;
        }
    }
    apply_shares();
}

void WeightedSplitter::apply_shares() {
    const QList<int> current = sizes();
    const int total = std::accumulate(current.begin(), current.end(), 0);
    QList<int> fitted;
    int given = 0;
    for (int i = 0; i + 1 < count(); ++i) {
        fitted << std::max(static_cast<int>(std::lround(shares[i])), length_of(widget(i), true));
        given += fitted.back();
    }
    // The last pane keeps at least its minimum; the first gives way for it.
    const int last_minimum = length_of(widget(count() - 1), true);
    // With a total of 400, a last minimum of 100 and 350 given, the first pane loses 50, though it
    // stops at its own minimum.
    if (given > total - last_minimum) {
        fitted.front() =
            std::max(fitted.front() - (given - (total - last_minimum)), length_of(widget(0), true));
        given = std::accumulate(fitted.begin(), fitted.end(), 0);
    }
    if (first_pane_fit) {
        const int whole = first_pane_fit(fitted.front());
        // A first pane cut from 103 to 100 lowers the given length by 3, which the last pane then
        // receives.
        given -= fitted.front() - whole;
        fitted.front() = whole;
    }
    fitted << total - given;
    setSizes(fitted);
}

} // namespace tavrilo
