/*
 * Checks the list of past queries without a window or a settings file. Queries go in through add
 * or as a stored list, and the tests compare the order, the limit of twenty and the lookup by
 * first letters.
 */
#include "search_window/settings/query_history.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tavrilo {
namespace {

TEST(QueryHistory, KeepsTheNewestFirstEachOnce) {
    const struct {
        const char* what;
        QStringList searched;
        QStringList entries;
    } cases[] = {
        {"newest first", {u"rahmat"_s, u"sabar"_s}, {u"sabar"_s, u"rahmat"_s}},
        {"a repeat moves to the top",
         {u"rahmat"_s, u"sabar"_s, u"ٱللَّهِ"_s, u"rahmat"_s},
         {u"rahmat"_s, u"ٱللَّهِ"_s, u"sabar"_s}},
        {"trimmed, blanks ignored", {u"  rahmat "_s, u"   "_s, u""_s, u"rahmat"_s}, {u"rahmat"_s}},
        {"letter case counts", {u"Rahmat"_s, u"rahmat"_s}, {u"rahmat"_s, u"Rahmat"_s}},
    };
    // Each case starts with an empty history, and its queries are added from left to right, so the
    // expected list reads the other way round.
    for (const auto& test : cases) {
        QueryHistory history;
        for (const QString& query : test.searched) {
            history.add(query);
        }
        EXPECT_EQ(history.entries(), test.entries) << test.what;
    }
}

TEST(QueryHistory, HoldsTheLastTwenty) {
    QueryHistory history;
    for (int i = 1; i <= 25; ++i) {
        history.add(u"kata %1"_s.arg(i));
    }
    ASSERT_EQ(history.entries().size(), 20);
    // Of 25 queries the five oldest, 1 to 5, have dropped out, which leaves 25 down to 6.
    EXPECT_EQ(history.entries().front(), u"kata 25"_s);
    EXPECT_EQ(history.entries().back(), u"kata 6"_s);
    // A repeat of one that is still held does not push another out.
    history.add(u"kata 6"_s);
    EXPECT_EQ(history.entries().size(), 20);
    EXPECT_EQ(history.entries().front(), u"kata 6"_s);
    // Query 6 was the last and moved to the top, so 7 is now the last.
    EXPECT_EQ(history.entries().back(), u"kata 7"_s);
    history.clear();
    EXPECT_TRUE(history.empty());
}

TEST(QueryHistory, OffersThoseThatBeginWithWhatIsTyped) {
    QueryHistory history;
    for (const QString& query : {u"rahmat"_s, u"sabar"_s, u"Rahim"_s, u"ٱلرَّحۡمَٰنِ"_s}) {
        history.add(query);
    }
    // The letter case is ignored in this lookup, though add keeps Rahmat and rahmat apart. Rahim
    // was added later and comes first.
    EXPECT_EQ(history.starting_with(u"ra"_s), (QStringList{u"Rahim"_s, u"rahmat"_s}));
    EXPECT_EQ(history.starting_with(u"ٱلرَّ"_s), QStringList{u"ٱلرَّحۡمَٰنِ"_s});
    EXPECT_EQ(history.starting_with(u""_s), history.entries());
    EXPECT_TRUE(history.starting_with(u"zakat"_s).isEmpty());
}

TEST(QueryHistory, CleansAStoredList) {
    QStringList stored;
    for (int i = 1; i <= 30; ++i) {
        stored.append(u"kata %1"_s.arg(i));
    }
    // The list now begins with kata 1, kata 1, a blank and kata 2. Cleaning drops the repeat and
    // the blank before the limit applies, so kata 20 is the last one kept; a stored list is
    // already newest first and keeps its order.
    stored.insert(1, u"kata 1"_s);
    stored.insert(2, u"  "_s);
    const QueryHistory history(stored);
    ASSERT_EQ(history.entries().size(), 20);
    EXPECT_EQ(history.entries().front(), u"kata 1"_s);
    EXPECT_EQ(history.entries()[1], u"kata 2"_s);
    EXPECT_EQ(history.entries().back(), u"kata 20"_s);
}

} // namespace
} // namespace tavrilo
