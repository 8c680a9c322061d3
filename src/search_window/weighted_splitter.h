#pragma once

#include <QList>
#include <QSplitter>

namespace tavrilo {

// A split pane that shares every gain or loss of its length between its
// panes in fixed proportions, starting from their natural sizes. Qt's
// stretch factors weigh the panes' whole sizes instead, which moves the
// divider by other amounts.
class WeightedSplitter final : public QSplitter {
    Q_OBJECT

public:
    WeightedSplitter(Qt::Orientation orientation, QList<int> weights, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QList<int> natural_sizes() const;

    QList<int> weights;
    bool sized = false;
};

} // namespace tavrilo
