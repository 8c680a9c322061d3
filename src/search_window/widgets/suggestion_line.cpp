/*
 * Builds one fixed set of widgets in the constructor and afterwards only refills, shows and hides
 * them. show_links is the path for every change of content: clear and show_note call it with an
 * empty list, which hides the links, their separators and the menu button. Buttons and menu
 * entries alike report an index into the list last passed in, so whoever handles activated must
 * still have that list. keep_height measures with the first link button and puts its text back.
 */
#include "search_window/widgets/suggestion_line.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

// Hands back the pointer it was given, in its own type, so that a widget can be created and named
// in one expression. Name and property are set before the widget is first polished, which is when
// style sheet selectors are matched against them.
template <typename Widget>
Widget* styled(Widget* widget, const QString& name, const QString& style) {
    widget->setObjectName(name);
    widget->setProperty("tavriloStyle", style);
    return widget;
}

// One Arabic character is enough, so an Arabic word followed by a Latin count such as "(9 ayat)"
// counts as Arabic; empty text does not.
bool holds_arabic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

// The style sheet gives a link that shows Arabic the Arabic font.
void show_as_arabic(QPushButton* link, bool arabic) {
    // A property never set reads as false, so a new link that shows Latin text needs no polishing.
    if (link->property("arabic").toBool() == arabic) {
        return;
    }
    link->setProperty("arabic", arabic);
    // A changed property does not make Qt match the style sheet again; taking the style off and
    // putting it on does. The new font can change the size hint, so the layout is told as well.
    link->style()->unpolish(link);
    link->style()->polish(link);
    link->updateGeometry();
}

} // namespace

SuggestionLine::SuggestionLine(QWidget* parent)
    : QFrame(parent) {
    auto* layout = new QHBoxLayout(this);
    // Directly under the statistics line, whose padding already sets it off;
    // a small margin below keeps the smallest window's text areas a whole line.
    layout->setContentsMargins(8, 0, 8, 3);
    layout->setSpacing(0);
    intro = styled(new QLabel(u"Mungkin maksud Anda: "_s, this), u"suggestion_intro"_s,
                   u"Suggestion.TLabel"_s);
    intro->setTextFormat(Qt::PlainText);
    layout->addWidget(intro, 0, Qt::AlignVCenter);
    for (int i = 0; i < MAX_LINKS; ++i) {
        if (i > 0) {
            QLabel* separator =
                styled(new QLabel(u" · "_s, this), u"suggestion_separator_"_s + QString::number(i),
                       u"Suggestion.TLabel"_s);
            layout->addWidget(separator, 0, Qt::AlignVCenter);
            // The separator in front of link i is kept at i - 1, as the first link has none.
            separators[static_cast<std::size_t>(i - 1)] = separator;
        }
        auto* link = styled(new QPushButton(this), u"suggestion_link_"_s + QString::number(i),
                            u"Link.TButton"_s);
        link->setFlat(true);
        link->setCursor(Qt::PointingHandCursor);
        // Return activates the focused link as Space does.
        link->setAutoDefault(true);
        layout->addWidget(link, 0, Qt::AlignVCenter);
        // Connected once for good: a button's place in the row is also its link's index in the
        // list, whatever text it shows later.
        connect(link, &QPushButton::clicked, this, [this, i] { emit activated(i); });
        links[static_cast<std::size_t>(i)] = link;
    }
    more = styled(new QPushButton(this), u"suggestion_more"_s, u"Link.TButton"_s);
    more->setFlat(true);
    more->setCursor(Qt::PointingHandCursor);
    more->setAutoDefault(true);
    more_menu = new QMenu(more);
    more_menu->setObjectName(u"suggestion_more_menu"_s);
    more->setMenu(more_menu);
    layout->addWidget(more, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    // Comes last because show_links touches every widget made above.
    clear();
}

void SuggestionLine::show_links(const QList<SuggestionLink>& shown_links, const QString& intro_text,
                                const QString& more_text, const QString& note) {
    shown = static_cast<int>(std::min<qsizetype>(shown_links.size(), MAX_LINKS));
    QString text = note;
    // A note "X" with links gives "X · Mungkin maksud Anda: "; without links the note stands
    // alone, with no intro.
    if (shown > 0) {
        text += (note.isEmpty() ? QString() : u" · "_s) +
                (intro_text.isEmpty() ? u"Mungkin maksud Anda: "_s : intro_text);
    }
    intro->setText(text);
    // The menu holds every link, the shown ones too, so that one list reaches all.
    more_menu->clear();
    const bool has_more = shown_links.size() > MAX_LINKS && !more_text.isEmpty();
    if (has_more) {
        for (int i = 0; i < shown_links.size(); ++i) {
            // The entries are made anew on each call; clearing the menu deleted the old ones, and
            // their connections went with them. With eight links the row shows five and the menu
            // lists eight, numbered 0 to 7.
            QAction* action = more_menu->addAction(shown_links[i].text);
            action->setObjectName(u"suggestion_more_"_s + QString::number(i));
            connect(action, &QAction::triggered, this, [this, i] { emit activated(i); });
        }
    }
    // The layout has no spacing, so two spaces set the button off from the last link; a screen
    // reader gets the text without them.
    more->setText(has_more ? u"  "_s % more_text : QString());
    more->setAccessibleName(has_more ? more_text : QString());
    more->setVisible(has_more);
    for (int i = 0; i < MAX_LINKS; ++i) {
        QPushButton* link = links[static_cast<std::size_t>(i)];
        const bool visible = i < shown;
        if (visible) {
            link->setText(shown_links[i].text);
            link->setAccessibleName(shown_links[i].accessible_name);
            show_as_arabic(link, holds_arabic(shown_links[i].text));
        } else {
            link->setText(QString());
            link->setAccessibleName(QString());
        }
        link->setVisible(visible);
        if (i > 0) {
            separators[static_cast<std::size_t>(i - 1)]->setVisible(visible);
        }
    }
}

void SuggestionLine::keep_height(int arabic_sample_height) {
    QPushButton* sample = links.front();
    const QString shown = sample->text();
    // A Latin sample stands in for the link's text, so the height is the same whether the line is
    // filled or empty. Polishing comes before measuring, since until then the style sheet's fonts
    // may not be in effect.
    sample->setText(u"Ag"_s);
    ensurePolished();
    intro->ensurePolished();
    sample->ensurePolished();
    const int latin = sample->sizeHint().height();
    // The same box around a line of the Arabic font's height.
    const int arabic = latin -
                       sample->fontMetrics().size(Qt::TextShowMnemonic, sample->text()).height() +
                       arabic_sample_height;
    const int content = std::max({intro->sizeHint().height(), latin, arabic});
    sample->setText(shown);
    const QMargins margins = layout()->contentsMargins();
    setFixedHeight(content + margins.top() + margins.bottom());
}

void SuggestionLine::clear() {
    show_links({});
}

void SuggestionLine::show_note(const QString& note) {
    show_links({});
    // Must follow show_links, which has just overwritten the intro with empty text.
    intro->setText(note);
}

} // namespace tavrilo
