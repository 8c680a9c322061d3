#pragma once

#include <QLabel>
#include <QString>

namespace tavrilo {

// The window's status line: one line of text that, when the line is too
// narrow for it, ends in "…" rather than being cut off. Its text stays
// whole: the tooltip shows it, and screen readers, to which the line is the
// window's status bar, read it.
class StatusLine final : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent);

    // The text as it is drawn at the line's current width.
    [[nodiscard]] QString shown_text() const;

    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tavrilo
