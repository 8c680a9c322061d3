#pragma once

#include <QLayout>
#include <QList>

namespace tavrilo {

// A row of widgets that wraps onto further lines when it is too narrow for
// all of them, each widget keeping its natural size: the search settings
// stay whole at the window's smallest width rather than being squeezed or
// cut. Qt has no such layout; this is the shape of its flow layout example.
class WrappingRow final : public QLayout {
public:
    WrappingRow(QWidget* parent, int item_gap, int line_gap);
    ~WrappingRow() override;
    WrappingRow(const WrappingRow&) = delete;
    WrappingRow& operator=(const WrappingRow&) = delete;

    void addItem(QLayoutItem* item) override;
    [[nodiscard]] int count() const override { return static_cast<int>(items.size()); }
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    [[nodiscard]] QLayoutItem* takeAt(int index) override;

    [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

    // The number of lines the row takes at `width`.
    [[nodiscard]] int line_count(int width) const;

private:
    // Lays the items out in `rect` (only measuring unless `place`); gives
    // the height used and the number of lines.
    int arrange(const QRect& rect, bool place, int* lines = nullptr) const;

    QList<QLayoutItem*> items;
    int item_gap;
    int line_gap;
};

} // namespace tavrilo
