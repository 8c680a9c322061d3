#pragma once

#include <QString>
#include <QStringList>

namespace tavrilo {

// The queries searched last, newest first: at most 20, each once. A query
// searched again moves to the top; the text is kept as typed, trimmed, and
// compared exactly, so "Rahmat" and "rahmat" are two entries.
class QueryHistory final {
public:
    static constexpr qsizetype LIMIT = 20;

    QueryHistory() = default;
    // A stored list, cleaned as add() would have made it: blank and repeated
    // entries dropped, at most LIMIT kept.
    explicit QueryHistory(const QStringList& stored);

    void add(const QString& query);
    void clear() { queries.clear(); }

    [[nodiscard]] const QStringList& entries() const { return queries; }
    [[nodiscard]] bool empty() const { return queries.isEmpty(); }
    // The entries that begin with `prefix`, letter case aside, newest first;
    // all of them for an empty prefix.
    [[nodiscard]] QStringList starting_with(const QString& prefix) const;

private:
    QStringList queries;
};

} // namespace tavrilo
