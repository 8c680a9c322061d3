#include "search_window/widgets/suggestion_line.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

template <typename Widget>
Widget* styled(Widget* widget, const QString& name, const QString& style) {
    widget->setObjectName(name);
    widget->setProperty("tavriloStyle", style);
    return widget;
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
            separators[static_cast<std::size_t>(i - 1)] = separator;
        }
        auto* link = styled(new QPushButton(this), u"suggestion_link_"_s + QString::number(i),
                            u"Link.TButton"_s);
        link->setFlat(true);
        link->setCursor(Qt::PointingHandCursor);
        // Return activates the focused link as Space does.
        link->setAutoDefault(true);
        layout->addWidget(link, 0, Qt::AlignVCenter);
        connect(link, &QPushButton::clicked, this, [this, i] { emit activated(i); });
        links[static_cast<std::size_t>(i)] = link;
    }
    layout->addStretch(1);
    clear();
}

void SuggestionLine::show_links(const QList<SuggestionLink>& shown_links) {
    shown = static_cast<int>(std::min<qsizetype>(shown_links.size(), MAX_LINKS));
    intro->setText(shown > 0 ? u"Mungkin maksud Anda: "_s : QString());
    for (int i = 0; i < MAX_LINKS; ++i) {
        QPushButton* link = links[static_cast<std::size_t>(i)];
        const bool visible = i < shown;
        if (visible) {
            link->setText(shown_links[i].text);
            link->setAccessibleName(shown_links[i].accessible_name);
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

void SuggestionLine::keep_height() {
    QPushButton* sample = links.front();
    sample->setText(u"Ag"_s);
    ensurePolished();
    intro->ensurePolished();
    sample->ensurePolished();
    const int content = std::max(intro->sizeHint().height(), sample->sizeHint().height());
    sample->setText(QString());
    const QMargins margins = layout()->contentsMargins();
    setFixedHeight(content + margins.top() + margins.bottom());
}

void SuggestionLine::clear() {
    show_links({});
}

void SuggestionLine::show_note(const QString& note) {
    show_links({});
    intro->setText(note);
}

} // namespace tavrilo
