#pragma once

#include <QComboBox>
#include <QList>
#include <QString>
#include <QVariant>

namespace tavrilo {

// A read-only drop-down chooser as wide as a number of average characters
// of its own font, whatever its entries hold.
// Each entry carries, as its item data, what it means to the program, so
// that nothing reads a meaning back from the text shown.
class Chooser final : public QComboBox {
    Q_OBJECT

public:
    struct Choice {
        QString text;
        QVariant data;
    };

    Chooser(int width_chars, const QList<Choice>& choices, QWidget* parent);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

private:
    int width_chars;
};

} // namespace tavrilo
