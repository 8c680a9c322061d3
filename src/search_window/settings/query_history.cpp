/*
 * Keeps the recent queries in one list whose order is their age; loading a stored list goes
 * through the same steps as adding a query.
 */
#include "search_window/settings/query_history.h"

#include <algorithm>

namespace tavrilo {

QueryHistory::QueryHistory(const QStringList& stored) {
    // Oldest first, so that the newest ends on top.
    for (auto entry = stored.crbegin(); entry != stored.crend(); ++entry) {
        // A stored "a, b, a" ends as "a, b": the newer place wins.
        add(*entry);
    }
}

void QueryHistory::add(const QString& query) {
    const QString entry = query.trimmed();
    if (entry.isEmpty()) {
        return;
    }
    // Removed before it is put on top, so a repeat neither appears twice nor pushes out the oldest
    // entry.
    queries.removeAll(entry);
    queries.prepend(entry);
    if (queries.size() > LIMIT) {
        queries.resize(LIMIT);
    }
}

QStringList QueryHistory::starting_with(const QString& prefix) const {
    QStringList found;
    std::copy_if(
        queries.cbegin(), queries.cend(), std::back_inserter(found),
        [&](const QString& entry) { return entry.startsWith(prefix, Qt::CaseInsensitive); });
    return found;
}

} // namespace tavrilo
