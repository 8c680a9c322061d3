#pragma once

#include "search_window/settings/query_history.h"

#include <QObject>
#include <QString>

class QCompleter;
class QLineEdit;
class QStringListModel;

namespace tavrilo {

// Offers the queries searched before in a query entry: a completer list of
// those that begin with what is typed, and, while that list is closed, Up
// and Down to step back through them and forward again to what was typed.
class HistoryEntry final : public QObject {
    Q_OBJECT

public:
    HistoryEntry(QLineEdit* entry, const QueryHistory& history);

    // After the history changed: the entry offers it from now on.
    void offer(const QueryHistory& history);

    [[nodiscard]] QCompleter* completer() const { return list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(int towards_older);

    QLineEdit* entry;
    QStringListModel* queries;
    QCompleter* list;
    // Where Up and Down stand: -1 on what was typed, else an entry.
    int position = -1;
    QString typed;
    bool popup_named = false;
};

} // namespace tavrilo
