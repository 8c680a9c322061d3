#pragma once

#include <QVBoxLayout>

namespace tavrilo {

// A top-to-bottom column in which every text area shows whole lines: each
// area gets the height the column gives it, cut down to whole lines of its
// font; what one area cannot use goes to the next area below, and what the
// last one cannot use stays empty below it. Everything else in the column
// keeps its height and moves up with the areas.
class WholeLinesColumn final : public QVBoxLayout {
public:
    using QVBoxLayout::QVBoxLayout;

    void setGeometry(const QRect& rect) override;
};

} // namespace tavrilo
