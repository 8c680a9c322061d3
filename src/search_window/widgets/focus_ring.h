#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace tavrilo {

// A ring around whichever widget of the window has the keyboard focus. It
// lies just outside the widget's edges, over the panel around it, so it
// hides nothing of the widget and looks the same on a button, a chooser,
// the table or a text area, whatever the Qt style draws for focus itself.
// While the keyboard is in the menu bar (after Alt), the ring marks the
// menu that Return or Down would open, inside the bar's edges; the Fusion
// style itself marks it only once the menu is open.
class FocusRing final : public QWidget {
    Q_OBJECT

public:
    static constexpr int WIDTH = 2;
    // Between the widget's edge and the ring, drawn in `edge`: a dark line
    // inside the light ring keeps it plain on light surfaces too.
    static constexpr int GAP = 1;

    FocusRing(QWidget* window, const QColor& colour, const QColor& edge);

    // The widget the ring is drawn around, or null while it is hidden.
    [[nodiscard]] QWidget* target() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();
    void stop_watching();

    [[nodiscard]] QRect ring_geometry() const;

    QColor colour;
    QColor edge;
    QPointer<QWidget> followed;
    QMetaObject::Connection menu_moves;
    // The followed widget and its parents: any of them moving moves it.
    QList<QPointer<QWidget>> watched;
};

} // namespace tavrilo
