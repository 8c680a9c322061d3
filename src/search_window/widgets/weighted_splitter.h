#pragma once

#include <QList>
#include <QSplitter>
#include <functional>

namespace tavrilo {

// A split pane that shares every gain or loss of its length between its
// panes in fixed proportions. Qt's stretch factors weigh the panes' whole
// sizes instead, which moves the divider by other amounts.
//
// It starts with the first pane at its natural size and the last pane
// taking the rest. The first pane may be given a fit: the greatest length
// up to a given one at which it shows only whole rows of its content; the
// pixels it cannot use go to the last pane. The shares themselves are kept
// apart from the fitted sizes, so that growing and shrinking back, or any
// number of small steps, ends where it began.
class WeightedSplitter final : public QSplitter {
    Q_OBJECT

public:
    WeightedSplitter(Qt::Orientation orientation, QList<int> weights, QWidget* parent);

    void set_first_pane_fit(std::function<int(int)> fit);
    // The panes at these lengths, as a dragged divider leaves them: for the
    // divider of a window that starts again where it was left.
    void restore_sizes(const QList<int>& lengths);
    // Fits the first pane again, after its rows changed height.
    void refit();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] int length_of(const QWidget* pane, bool minimum) const;
    [[nodiscard]] QList<double> starting_shares(int total) const;
    // Sets the panes from the shares, the first one fitted.
    void apply_shares();

    QList<int> weights;
    std::function<int(int)> first_pane_fit;
    // Each pane's length before fitting; empty until the first layout.
    QList<double> shares;
};

} // namespace tavrilo
