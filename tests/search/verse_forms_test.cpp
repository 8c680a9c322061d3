// The verses' normal forms kept with their load: a changed marks setting and
// a newly loaded file take effect with the next search, the forms outlive
// nothing they read, and searches that meet on a fresh load agree.
#include "search/verse_forms.h"
#include "search/verse_search.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tavrilo {
namespace {

SharedRecords records_of(std::vector<std::pair<std::string, std::string>> texts) {
    RecordList list;
    for (auto& [arabic, translation] : texts) {
        AyaRecord record;
        record.sura_index = 1;
        record.aya_index = static_cast<std::int64_t>(list.size()) + 1;
        record.arabic = std::move(arabic);
        record.translation = std::move(translation);
        list.push_back(std::move(record));
    }
    return std::make_shared<const RecordList>(std::move(list));
}

std::size_t hits_of(const SharedRecords& records, std::string_view text, bool ignore_marks) {
    return find_hits(records, SearchQuery(text, {}, MatchMode::whole_word, ignore_marks, {}))
        .size();
}

const std::string MIN = "\u0645\u0650\u0646"; // min, with kasra
const std::string MAN = "\u0645\u064E\u0646"; // man, with fatha

TEST(VerseForms, MarksSettingTakesEffectWithTheNextSearch) {
    const SharedRecords records = records_of({{MIN, "dari"}, {MIN + " " + MIN, "dari dari"}});
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(hits_of(records, MAN, true), 2u);
        EXPECT_EQ(hits_of(records, MAN, false), 0u);
        EXPECT_EQ(hits_of(records, MIN, false), 2u);
    }
}

TEST(VerseForms, EachLoadIsSearchedInItsOwnTexts) {
    const SharedRecords first = records_of({{MIN, "rahmat"}});
    EXPECT_EQ(hits_of(first, "rahmat", true), 1u);
    // Loads made and dropped in turn, each as large as the one before, so
    // that one may well take the place another left.
    for (int load = 0; load < 20; ++load) {
        const bool has_word = load % 2 == 0;
        const SharedRecords next = records_of({{MAN, has_word ? "rahmat" : "ampun"}});
        EXPECT_EQ(hits_of(next, "rahmat", true), has_word ? 1u : 0u) << load;
        EXPECT_EQ(hits_of(next, MAN, false), 1u) << load;
    }
    EXPECT_EQ(hits_of(first, "rahmat", true), 1u);
}

TEST(VerseForms, HoldTheRecordsTheyRead) {
    SharedRecords records = records_of({{MIN, "Dengan nama Allah"}});
    const std::shared_ptr<const VerseForms> forms = verse_forms_of(records);
    records.reset();
    EXPECT_EQ(forms->indonesian().at(0), "dengan nama allah");
    EXPECT_EQ(forms->arabic(true).at(0), "\u0645\u0646");
}

TEST(VerseForms, SearchesMeetingOnAFreshLoadAgree) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (int i = 0; i < 500; ++i) {
        texts.emplace_back(i % 3 == 0 ? MIN : MAN, i % 2 == 0 ? "rahmat Allah" : "Allah");
    }
    const SharedRecords records = records_of(texts);
    std::vector<std::size_t> counts(8);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < counts.size(); ++t) {
        threads.emplace_back([&, t] {
            counts[t] = t % 2 == 0
                            ? hits_of(records, "rahmat", true) + hits_of(records, MIN, false)
                            : hits_of(records, MIN, false) + hits_of(records, "rahmat", true);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const std::size_t count : counts) {
        EXPECT_EQ(count, 250u + 167u);
    }
}

} // namespace
} // namespace tavrilo
