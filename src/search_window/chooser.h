#pragma once

#include <QComboBox>
#include <QStringList>

namespace tavrilo {

// A read-only drop-down chooser as wide as a number of average characters
// of its own font, whatever its entries hold.
class Chooser final : public QComboBox {
    Q_OBJECT

public:
    Chooser(int width_chars, const QStringList& choices, QWidget* parent);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

private:
    int width_chars;
};

} // namespace tavrilo
