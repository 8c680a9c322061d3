#pragma once

#include <QObject>

class QWidget;

namespace tavrilo {

// Turns Ctrl with the mouse wheel over the watched widgets into steps of
// the text size, one per notch (a touchpad's smaller turns add up), in place
// of what the widget would do with it: a text area would zoom only itself.
class TextScaleWheel final : public QObject {
    Q_OBJECT

public:
    explicit TextScaleWheel(QObject* parent);

    // For a scroll area, its viewport: the wheel events go there.
    void watch(QWidget* widget);

signals:
    // +1 for a step larger (the wheel turned away from the reader), -1 smaller.
    void stepped(int steps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int turned = 0;
};

} // namespace tavrilo
