#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <array>

class QLabel;
class QPushButton;

namespace tavrilo {

// One link of the suggestion line: what it shows and what a screen reader
// says for it.
struct SuggestionLink {
    QString text;
    QString accessible_name;
};

// The line under the statistics line: a note, if any, "Mungkin maksud Anda: "
// and up to five links separated by " · ". Each link is a flat button, so that Tab reaches
// it and Return or Space activates it. The line keeps its height when empty.
class SuggestionLine final : public QFrame {
    Q_OBJECT

public:
    static constexpr int MAX_LINKS = 5;

    explicit SuggestionLine(QWidget* parent);

    // Shows `note` (what the search did instead, or why a reference shows
    // less), then the links, or nothing when both are empty; at most
    // MAX_LINKS links.
    void show_links(const QList<SuggestionLink>& links, const QString& note = {});
    void clear();
    // Fixes the line's height at that of a line with links, in the fonts
    // the style sheet gives: the panel does not change height when it fills.
    void keep_height();
    [[nodiscard]] int link_count() const { return shown; }

signals:
    // The link at `position` was clicked, or activated from the keyboard.
    void activated(int position);

private:
    QLabel* intro;
    std::array<QPushButton*, MAX_LINKS> links{};
    std::array<QLabel*, MAX_LINKS - 1> separators{};
    int shown = 0;
};

} // namespace tavrilo
