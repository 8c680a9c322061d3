// The suggestions over the bundled data: the case list they are tuned on,
// the counts they claim, the queries that need none, verse references and
// hostile queries.
#include "searched_count.h"
#include "suggest/suggestions.h"
#include "suggestion_cases.h"
#include "text_matching/normal_forms.h"
#include "verse_data/quran_xml.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tavrilo {
namespace {

const SuggestionIndex& bundled_index() {
    static const SuggestionIndex index(
        std::make_shared<const RecordList>(load_quran_xml(TAVRILO_BUNDLED_DATA_FILE)));
    return index;
}

std::vector<Suggestion> suggestions_for(std::string_view query, SearchSides sides = {},
                                        std::optional<std::int64_t> sura = std::nullopt) {
    return suggest(bundled_index(),
                   SearchQuery(query, sides, MatchMode::whole_word, true, {.sura = sura}));
}

WholeWordCount searched(std::string_view text, SearchSides sides,
                        std::optional<std::int64_t> sura) {
    return searched(bundled_index().records(), text, sides, sura);
}

// The place (from 1) of the meant spelling among the spelling suggestions,
// or 0 when it is not there.
int place_of(std::string_view meant, const std::vector<Suggestion>& suggestions, bool arabic) {
    auto normal = [arabic](std::string_view text) {
        return arabic ? normalize_arabic(text, true) : normalize_indonesian(text);
    };
    int place = 0;
    for (const Suggestion& suggestion : suggestions) {
        if (suggestion.kind != Suggestion::Kind::spelling) {
            continue;
        }
        ++place;
        if (normal(suggestion.text) == normal(meant)) {
            return place;
        }
    }
    return 0;
}

void check_case_list(std::span<const testing::MeantSpelling> cases, bool arabic, const char* name) {
    int first = 0;
    int top_three = 0;
    for (const testing::MeantSpelling& c : cases) {
        SCOPED_TRACE(std::string(c.typed));
        const std::vector<Suggestion> suggestions = suggestions_for(c.typed);
        const int place = place_of(c.meant, suggestions, arabic);
        first += place == 1;
        top_three += place >= 1 && place <= 3;
        EXPECT_GE(place, 1) << "meant: " << c.meant;
        EXPECT_LE(place, c.top) << "meant: " << c.meant;
        // The counts of the first suggestion are those of the search.
        ASSERT_FALSE(suggestions.empty());
        const WholeWordCount claimed = suggestions.front().count;
        const WholeWordCount found = searched(suggestions.front().text, {}, std::nullopt);
        EXPECT_EQ(claimed.verses, found.verses) << suggestions.front().text;
        EXPECT_EQ(claimed.occurrences, found.occurrences) << suggestions.front().text;
        EXPECT_GT(found.verses, 0U);
    }
    std::printf("%s: %d of %zu first, %d among the first three\n", name, first, cases.size(),
                top_three);
}

TEST(CaseList, KeyboardArabicLeadsToTheMushafSpelling) {
    check_case_list(testing::KEYBOARD_ARABIC, true, "keyboard Arabic");
}

TEST(CaseList, CommonIndonesianLeadsToTheTranslationSpelling) {
    check_case_list(testing::COMMON_INDONESIAN, false, "common Indonesian");
}

// Every suggestion, with each field and with a sura, claims what the search finds.
TEST(Counts, EverySuggestionClaimsWhatTheSearchFinds) {
    struct Setting {
        SearchSides sides;
        std::optional<std::int64_t> sura;
    };
    const Setting settings[] = {
        {{true, true}, std::nullopt},
        {{true, false}, std::nullopt},
        {{false, true}, std::nullopt},
        {{true, true}, 2},
        {{false, true}, 7},
    };
    const std::string_view queries[] = {"الصلاة", "به",   "يا أيها الذين آمنوا", "ٱلسَّمَٰوَٰتِ", "sholat",
                                        "Firaun", "Luth", "rosul alloh"};
    for (const Setting& setting : settings) {
        for (const std::string_view query : queries) {
            SCOPED_TRACE(std::string(query));
            for (const Suggestion& s : suggestions_for(query, setting.sides, setting.sura)) {
                const WholeWordCount found = searched(s.text, setting.sides, setting.sura);
                EXPECT_EQ(s.count.verses, found.verses) << s.text;
                EXPECT_EQ(s.count.occurrences, found.occurrences) << s.text;
                EXPECT_GT(found.verses, 0U) << s.text;
                EXPECT_NE(normalize_arabic(s.text), normalize_arabic(query));
            }
        }
    }
}

// Spelled as the data has it, with no likelier spelling of the same word:
// nothing to say. Where the text writes the same word more often another
// way, that spelling and only that.
TEST(Counts, ASpellingOfTheDataGetsOnlyALikelierOne) {
    for (const std::string_view query :
         {"الله", "الرحمن", "هذا", "ذلك", "الأعراب", "بسم الله الرحمن الرحيم", "rahmat", "Allah",
          "orang yang beriman", "Musa", "Haman", "kota"}) {
        SCOPED_TRACE(std::string(query));
        EXPECT_TRUE(suggestions_for(query).empty()) << suggestions_for(query).front().text;
    }
    struct Likelier {
        std::string_view typed;
        std::string_view meant;
    };
    for (const Likelier& c : {Likelier{"به", "بِهِۦ"}, Likelier{"له", "لَهُۥ"},
                              Likelier{"Firaun", "Fir'aun"}, Likelier{"Luth", "Luṭ"}}) {
        SCOPED_TRACE(std::string(c.typed));
        const std::vector<Suggestion> suggestions = suggestions_for(c.typed);
        ASSERT_FALSE(suggestions.empty());
        EXPECT_EQ(suggestions.front().text, c.meant);
        for (const Suggestion& s : suggestions) {
            EXPECT_GT(s.count.occurrences, searched(c.typed, {}, std::nullopt).occurrences);
        }
    }
}

TEST(References, LeadToTheirVerse) {
    struct Reference {
        std::string_view query;
        std::int64_t sura; // 0: no verse
        std::int64_t aya;
    };
    const Reference references[] = {
        {"2:255", 2, 255},
        {"QS 2:255", 2, 255},
        {"QS. Al-Baqarah: 255", 2, 255},
        {"Al-Baqarah 255", 2, 255},
        {"al baqarah ayat 255", 2, 255},
        {"baqarah:255", 2, 255},
        {"surat yasin ayat 1", 36, 1},
        {"QS Ali Imran (3):104", 3, 104},
        {"Q.S. Al-Ikhlas: 1", 112, 1},
        {"surah al-kautsar ayat 3", 108, 3},
        {"asy-syams 1", 91, 1},
        {"adz dzariyat 1", 51, 1},
        {"at taubah 5", 9, 5},
        {"QS An Nisa: 1", 4, 1},
        {"abasa 1", 80, 1},
        {"al baqoroh 2", 2, 2},
        {"surat ke-2 ayat 3", 2, 3},
        {"٢:٢٥٥", 2, 255},
        // No such verse, no such sura, or not clearly a reference.
        {"2:287", 0, 0},
        {"115:1", 0, 0},
        {"0:1", 0, 0},
        {"99999999999999999999:1", 0, 0},
        {"2:99999999999999999999", 0, 0},
        {"QS Ali Imran (4):104", 0, 0},
        {"2 255", 0, 0},
        {"al baqarah", 0, 0},
        {"rahmat 2", 0, 0},
    };
    const RecordList& records = *bundled_index().records();
    for (const Reference& r : references) {
        SCOPED_TRACE(std::string(r.query));
        const std::vector<Suggestion> suggestions = suggestions_for(r.query);
        const bool verse =
            !suggestions.empty() && suggestions.front().kind == Suggestion::Kind::verse;
        ASSERT_EQ(verse, r.sura != 0);
        if (verse) {
            EXPECT_EQ(records[suggestions.front().record].sura_index, r.sura);
            EXPECT_EQ(records[suggestions.front().record].aya_index, r.aya);
        }
    }
}

TEST(References, AJuzNamedTheWayReadersNameIt) {
    struct Named {
        std::string_view query;
        int juz; // 0: no juz
    };
    const Named named[] = {
        {"juz 30", 30},
        {"Juz 1", 1},
        {"JUZ 15", 15},
        {"juz1", 1},
        {"juz ke-3", 3},
        {"juz amma", 30},
        {"Juz 'Amma", 30},
        {"juz \u02BFamma", 30},
        {"  juz  29 ", 29},
        {"juz \u0663\u0660", 30},
        // Out of range, or not only a juz.
        {"juz 0", 0},
        {"juz 31", 0},
        {"juz", 0},
        {"juz 2 3", 0},
        {"juz amma 2", 0},
        {"juzz 3", 0},
        {"rahmat juz 30", 0},

    };
    for (const Named& n : named) {
        SCOPED_TRACE(std::string(n.query));
        const std::vector<Suggestion> suggestions = suggestions_for(n.query);
        const bool juz = !suggestions.empty() && suggestions.front().kind == Suggestion::Kind::juz;
        ASSERT_EQ(juz, n.juz != 0);
        if (juz) {
            EXPECT_EQ(suggestions.front().juz, n.juz);
            EXPECT_EQ(suggestions.size(), 1U);
        }
    }
    // A file numbered another way has no juz to offer.
    RecordList cut(bundled_index().records()->begin(), bundled_index().records()->begin() + 300);
    const SuggestionIndex index(std::make_shared<const RecordList>(std::move(cut)));
    EXPECT_TRUE(suggest(index, SearchQuery("juz 1", {}, MatchMode::whole_word, true, {})).empty());
}

// Whatever is typed, suggestions come back (or none), and whatever they
// claim the search finds.
TEST(BadInput, AnyQueryGetsSuggestionsThatHoldOrNone) {
    const std::string marks_only = "\u064E\u064F\u0650\u0651\u0652\u0670\u06E1";
    const std::string queries[] = {
        std::string(100'000, 'a'),
        std::string(50'000, ' ') + "sholat",
        std::string(2000, 'x') + " " + std::string(2000, 'y'),
        marks_only,
        "?!...(:)",
        "salat ٱلصَّلَوٰةَ rahmat",
        "\xFF\xFEsho\xC3lat",
        "\xD8",
        "99999999999999999999999999999",
        "a b c d e f g h i j",
        std::string(40, 'o'),
        "الصلاة الزكاة الكتاب السماوات إبراهيم القيامة",
    };
    for (const std::string& query : queries) {
        SCOPED_TRACE(query.substr(0, 40));
        for (const SearchSides sides :
             {SearchSides{true, true}, SearchSides{true, false}, SearchSides{false, true}}) {
            const std::vector<Suggestion> suggestions = suggestions_for(query, sides);
            EXPECT_LE(suggestions.size(), MAX_SUGGESTIONS);
            for (const Suggestion& s : suggestions) {
                const WholeWordCount found = searched(s.text, sides, std::nullopt);
                EXPECT_EQ(s.count.verses, found.verses) << s.text;
                EXPECT_EQ(s.count.occurrences, found.occurrences) << s.text;
            }
        }
    }
}

} // namespace
} // namespace tavrilo
