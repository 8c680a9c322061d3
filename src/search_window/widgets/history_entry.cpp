#include "search_window/widgets/history_entry.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringListModel>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace tavrilo {

HistoryEntry::HistoryEntry(QLineEdit* entry, const QueryHistory& history)
    : QObject(entry)
    , entry(entry)
    , queries(new QStringListModel(this))
    , list(new QCompleter(queries, this)) {
    setObjectName(u"query_history"_s);
    list->setCaseSensitivity(Qt::CaseInsensitive);
    list->setFilterMode(Qt::MatchStartsWith);
    list->setCompletionMode(QCompleter::PopupCompletion);
    list->setModelSorting(QCompleter::UnsortedModel);
    entry->setCompleter(list);
    entry->installEventFilter(this);
    // Typing starts from the new text: the next Up goes to the newest entry.
    connect(entry, &QLineEdit::textEdited, this, [this] { position = -1; });
    offer(history);
}

void HistoryEntry::offer(const QueryHistory& history) {
    queries->setStringList(history.entries());
    position = -1;
}

bool HistoryEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == entry && event->type() == QEvent::KeyPress && !popup_named) {
        // The completer makes its list when first asked for it; a list
        // nobody types for is never made.
        list->popup()->setObjectName(u"query_history_list"_s);
        popup_named = true;
    }
    if (watched == entry && event->type() == QEvent::KeyPress && !list->popup()->isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up) {
                step(1);
                return true;
            }
            if (key->key() == Qt::Key_Down) {
                step(-1);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void HistoryEntry::step(int towards_older) {
    const QStringList entries = queries->stringList();
    const int target = std::clamp(position + towards_older, -1, int(entries.size()) - 1);
    if (target == position) {
        return;
    }
    if (position == -1) {
        typed = entry->text();
    }
    position = target;
    // Set as a program change, not an edit: the completer stays closed.
    entry->setText(position == -1 ? typed : entries[position]);
}

} // namespace tavrilo
