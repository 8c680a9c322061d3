#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>

class QLabel;
class QMenu;
class QPushButton;

namespace tavrilo {

// One link of the suggestion line: what it shows and what a screen reader
// says for it.
struct SuggestionLink {
    QString text;
    QString accessible_name;
};

// The line under the statistics line: a note, if any, an intro ("Mungkin
// maksud Anda: ", "Bentuk yang ditemukan: ") and up to five links separated
// by " · ". Each link is a flat button, so that Tab reaches it and Return or
// Space activates it. Where there are more, a last button ("+3 bentuk lain")
// opens a menu of all of them. The line keeps its height when empty.
class SuggestionLine final : public QFrame {
    Q_OBJECT

public:
    static constexpr int MAX_LINKS = 5;

    explicit SuggestionLine(QWidget* parent);

    // Shows `note` (what the search did instead, or why a reference shows
    // less), then the links, or nothing when both are empty; at most
    // MAX_LINKS links, the rest behind `more_text` (a menu of every link)
    // when that is given. An empty `intro_text` is "Mungkin maksud Anda: ".
    void show_links(const QList<SuggestionLink>& links, const QString& intro_text = {},
                    const QString& more_text = {}, const QString& note = {});
    void clear();
    // A plain note in place of the links: why a search could find nothing.
    void show_note(const QString& note);
    // A link in the Arabic font, with its marks above and below: the
    // tallest link the line shows.
    static constexpr QStringView ARABIC_SAMPLE = u"\u2068ٱلصَّلَوٰةَ\u2069 (9 ayat)";

    // Fixes the line's height at that of a line with links, in the fonts
    // the style sheet gives: the panel does not change height when it fills.
    // `arabic_sample_height` is the height of ARABIC_SAMPLE's text in the
    // Arabic link font (QFontMetrics::size); an Arabic link differs from a
    // Latin one only in its font.
    void keep_height(int arabic_sample_height);
    [[nodiscard]] int link_count() const { return shown; }

signals:
    // The link at `position` was clicked, or activated from the keyboard.
    void activated(int position);

private:
    QLabel* intro;
    std::array<QPushButton*, MAX_LINKS> links{};
    std::array<QLabel*, MAX_LINKS - 1> separators{};
    QPushButton* more = nullptr;
    QMenu* more_menu = nullptr;
    int shown = 0;
};

} // namespace tavrilo
