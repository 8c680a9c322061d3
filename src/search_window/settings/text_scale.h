#pragma once

namespace tavrilo {

// How large the verse texts are drawn, as a share of their normal size: in
// steps of 10% from 70% to 250%. A stored or asked-for size between the
// steps goes to the nearest one, one outside them to the end it passed:
// from_percent(104) is 100%, from_percent(900) 250%.
class TextScale final {
public:
    static constexpr int SMALLEST = 70;
    static constexpr int NORMAL = 100;
    static constexpr int LARGEST = 250;
    static constexpr int STEP = 10;

    constexpr TextScale() = default;
    [[nodiscard]] static TextScale from_percent(int percent);

    [[nodiscard]] int percent() const { return share; }
    // 1.0 at the normal size.
    [[nodiscard]] double factor() const { return share / 100.0; }
    [[nodiscard]] double scaled(double point_size) const { return point_size * factor(); }

    // One step larger or smaller; at an end, the same size.
    [[nodiscard]] TextScale larger() const;
    [[nodiscard]] TextScale smaller() const;
    [[nodiscard]] bool is_largest() const { return share == LARGEST; }
    [[nodiscard]] bool is_smallest() const { return share == SMALLEST; }

    friend bool operator==(TextScale, TextScale) = default;

private:
    constexpr explicit TextScale(int percent)
        : share(percent) {}

    int share = NORMAL;
};

} // namespace tavrilo
