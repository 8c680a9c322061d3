// The suggestions over the bundled data: the case list they are tuned on,
// the counts they claim, the queries that need none, verse references and
// hostile queries.
#include "searched_count.h"
#include "suggest/suggestions.h"
#include "suggestion_cases.h"
#include "text_matching/arabic_script.h"
#include "text_matching/normal_forms.h"
#include "verse_data/quran_xml.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tavrilo {
namespace {

// The file is parsed and indexed once, on the first call, and the tests of this program share the
// result. It is const, so no test can change what another one sees.
const SuggestionIndex& bundled_index() {
    static const SuggestionIndex index(
        std::make_shared<const RecordList>(load_quran_xml(TAVRILO_BUNDLED_DATA_FILE)));
    return index;
}

// The defaults are the settings most tests here rely on: whole words, marks ignored, and no limit
// to one sura when `sura` is empty. A count compared with these suggestions has to be taken with
// the same settings.
std::vector<Suggestion> suggestions_for(std::string_view query, SearchSides sides = {},
                                        std::optional<std::int64_t> sura = std::nullopt) {
    return suggest(bundled_index(),
                   SearchQuery(query, sides, MatchMode::whole_word, true, {.sura = sura}));
}

// Counts over the index's own records, so that a suggestion's claim and the count it is held
// against come from the same text.
WholeWordCount searched(std::string_view text, SearchSides sides,
                        std::optional<std::int64_t> sura) {
    return searched(bundled_index().records(), text, sides, sura);
}

// The place (from 1) of the meant spelling among the spelling suggestions,
// or 0 when it is not there.
int place_of(std::string_view meant, const std::vector<Suggestion>& suggestions, bool arabic) {
    // Both sides are compared in normal form, so a suggestion matches the meant spelling even
    // where the two differ only in what normalizing removes, such as the marks on Arabic letters.
    auto normal = [arabic](std::string_view text) {
        return arabic ? normalize_arabic(text, true) : normalize_indonesian(text);
    };
    // Only spellings move the place on. With a sura's verses first, then spellings A and B, the
    // place of B is 2, not 3.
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

// Each case must find its meant spelling no lower than the place it allows in `top`. The totals
// for first place and the first three are only printed; they fail nothing.
void check_case_list(std::span<const testing::MeantSpelling> cases, bool arabic, const char* name) {
    int first = 0;
    int top_three = 0;
    for (const testing::MeantSpelling& c : cases) {
        SCOPED_TRACE(std::string(c.typed));
        const std::vector<Suggestion> suggestions = suggestions_for(c.typed);
        const int place = place_of(c.meant, suggestions, arabic);
        first += place == 1;
        top_three += place >= 1 && place <= 3;
        // Needed beside the upper limit: a spelling that is not found has place 0, which would
        // pass `place <= c.top`.
        EXPECT_GE(place, 1) << "meant: " << c.meant;
        EXPECT_LE(place, c.top) << "meant: " << c.meant;
        // The counts of the first suggestion are those of the search.
        ASSERT_FALSE(suggestions.empty());
        const WholeWordCount claimed = suggestions.front().count;
        const WholeWordCount found = searched(suggestions.front().text, {}, std::nullopt);
        EXPECT_EQ(claimed.verses, found.verses) << suggestions.front().text;
        EXPECT_EQ(claimed.occurrences, found.occurrences) << suggestions.front().text;
        // Equal counts alone would also hold for a suggestion that claims 0 and finds 0.
        EXPECT_GT(found.verses, 0U);
    }
    std::printf("%s: %d of %zu first, %d among the first three\n", name, first, cases.size(),
                top_three);
}

// The flag picks the normal form used for comparing: true for the Arabic one, false, as in the
// next test, for the Indonesian one. It has to fit the script of the list.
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
    // The sides and the sura go both into the suggestions and into the count that checks them. A
    // claim made over the whole text would show up as too high in the settings limited to sura 2
    // or 7.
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
            // A query without suggestions under some setting passes here without a check; this
            // test is about what is claimed, not about whether something is offered.
            for (const Suggestion& s : suggestions_for(query, setting.sides, setting.sura)) {
                const WholeWordCount found = searched(s.text, setting.sides, setting.sura);
                EXPECT_EQ(s.count.verses, found.verses) << s.text;
                EXPECT_EQ(s.count.occurrences, found.occurrences) << s.text;
                EXPECT_GT(found.verses, 0U) << s.text;
                // A suggestion that equals the query once normalized would only send the reader
                // back to the same search.
                EXPECT_NE(normalize_arabic(s.text), normalize_arabic(query));
            }
        }
    }
}

// In containment mode and with the marks kept, a suggestion counts as the
// search does with those settings: following it finds what it says.
TEST(Counts, EverySuggestionCountsInTheQuerysModeAndMarks) {
    struct Setting {
        MatchMode mode;
        bool ignore_marks;
        SearchSides sides;
        std::optional<std::int64_t> sura;
    };
    const Setting settings[] = {
        {MatchMode::contains, true, {true, true}, std::nullopt},
        {MatchMode::whole_word, false, {true, true}, std::nullopt},
        {MatchMode::contains, false, {true, false}, std::nullopt},
        {MatchMode::contains, true, {false, true}, 2},
        {MatchMode::whole_word, false, {true, true}, 2},
    };
    const std::string_view queries[] = {"الصلاة", "به",     "يا أيها الذين آمنوا", "ٱلسَّمَٰوَٰتِ", "مَن",
                                        "sholat", "Firaun", "rosul alloh",         "Qur'an"};
    // Counts the suggestions really compared. The loops run 5 settings by 9 queries, 45 pairs, and
    // would pass without checking anything if suggest() returned nothing for them; the lower limit
    // after the loops rules that out.
    std::size_t checked = 0;
    for (const Setting& setting : settings) {
        for (const std::string_view query : queries) {
            SCOPED_TRACE(std::string(query));
            // The typed query and the one that does the counting must agree in sides, mode, marks
            // and sura. If a setting is added to one, it has to be added to the other, or the
            // counts are of different searches.
            const SearchQuery typed(query, setting.sides, setting.mode, setting.ignore_marks,
                                    {.sura = setting.sura});
            for (const Suggestion& s : suggest(bundled_index(), typed)) {
                const WholeWordCount found =
                    searched(bundled_index().records(),
                             SearchQuery(s.text, setting.sides, setting.mode, setting.ignore_marks,
                                         {.sura = setting.sura}));
                EXPECT_EQ(s.count.verses, found.verses) << s.text;
                EXPECT_EQ(s.count.occurrences, found.occurrences) << s.text;
                EXPECT_GT(found.verses, 0U) << s.text;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 15U);
    // The figures that differ from the default settings.
    const SearchQuery contained("sholat", {}, MatchMode::contains, true, {});
    // The first suggestion for "sholat" has to carry the count of "salat" found inside longer
    // words as well, not the count as a whole word.
    EXPECT_EQ(
        suggest(bundled_index(), contained).front().count.verses,
        searched(bundled_index().records(), SearchQuery("salat", {}, MatchMode::contains, true, {}))
            .verses);
    // With the marks kept, the suggestion's own vowel marks matter. That is why the texts are
    // compared with `false`, which leaves the marks in: another vowelling of the same letters
    // would not do.
    const SearchQuery marked("الصلاة", {}, MatchMode::whole_word, false, {});
    const Suggestion first = suggest(bundled_index(), marked).front();
    EXPECT_EQ(normalize_arabic(first.text, false), normalize_arabic("ٱلصَّلَوٰةَ", false));
    // The same text searched with the marks ignored finds more verses. If the claim were taken
    // from the default settings, the two numbers would be equal and this would fail.
    EXPECT_LT(first.count.verses, searched(first.text, {}, std::nullopt).verses);
}

// Spelled as the data has it, with no likelier spelling of the same word:
// nothing to say. Where the text writes the same word more often another
// way, that spelling and only that.
TEST(Counts, ASpellingOfTheDataGetsOnlyALikelierOne) {
    for (const std::string_view query :
         {"الله", "الرحمن", "هذا", "ذلك", "الأعراب", "بسم الله الرحمن الرحيم", "rahmat", "Allah",
          "orang yang beriman", "Musa", "Haman", "kota"}) {
        SCOPED_TRACE(std::string(query));
        // The message is evaluated only when the check fails, that is, when there is a suggestion,
        // so front() is not called on an empty list.
        EXPECT_TRUE(suggestions_for(query).empty()) << suggestions_for(query).front().text;
    }
    struct Likelier {
        std::string_view typed;
        std::string_view meant;
    };
    // These typed forms do have a more frequent spelling. The first suggestion is compared as
    // exact text, not in normal form, so marks, apostrophes and letters such as the one ending
    // "Luṭ" must be just those of the data.
    for (const Likelier& c : {Likelier{"به", "بِهِۦ"}, Likelier{"له", "لَهُۥ"},
                              Likelier{"Firaun", "Fir'aun"}, Likelier{"Luth", "Luṭ"}}) {
        SCOPED_TRACE(std::string(c.typed));
        const std::vector<Suggestion> suggestions = suggestions_for(c.typed);
        ASSERT_FALSE(suggestions.empty());
        EXPECT_EQ(suggestions.front().text, c.meant);
        for (const Suggestion& s : suggestions) {
            // Strictly more, and in occurrences rather than verses: a spelling that is only as
            // frequent as the typed one is no reason to suggest it. This holds for the later
            // suggestions too, not just the first.
            EXPECT_GT(s.count.occurrences, searched(c.typed, {}, std::nullopt).occurrences);
        }
    }
}

// The verses a suggestion of verses names, as "2:255", "18:10-12" or
// "9:14 10:57", or "" for none.
std::string verses_named(const std::vector<Suggestion>& suggestions) {
    // A span holds positions in the record list, with `last` included, so sura and verse numbers
    // have to be looked up here.
    const RecordList& records = *bundled_index().records();
    std::string named;
    for (const Suggestion& s : suggestions) {
        if (s.kind != Suggestion::Kind::verse) {
            continue;
        }
        for (const VerseSpan& span : s.verses) {
            if (!named.empty()) {
                named += ' ';
            }
            // The sura is written once, from the first record, so a span is taken to stay inside
            // one sura. Records 18:10 to 18:12 become "18:10-12"; a span of one record stops at
            // "2:255". Spans are joined by a space, whether they belong to one suggestion or to
            // several.
            named += std::to_string(records[span.first].sura_index) + ':' +
                     std::to_string(records[span.first].aya_index);
            if (span.last != span.first) {
                named += '-' + std::to_string(records[span.last].aya_index);
            }
        }
    }
    return named;
}

TEST(References, LeadToTheirVerses) {
    struct Reference {
        std::string_view query;
        std::string_view verses; // "": none
    };
    // Some neighbouring rows differ on purpose. "QS 18" is the whole sura while "18" alone is
    // nothing, and "2:280-300" is cut to 2:286 while "2:300" names no verse. "QS Ali Imran
    // (3):104" works but "(4)" does not, since name and number then disagree. A range that runs
    // backwards, "2:10-5", is not turned round.
    const Reference references[] = {
        {"2:255", "2:255"},
        {"QS 2:255", "2:255"},
        {"QS. Al-Baqarah: 255", "2:255"},
        {"Q.S. Al-Baqarah [2]: 255", "2:255"},
        {"QS. Al-Baqarah (2): 255", "2:255"},
        {"Al-Baqarah 255", "2:255"},
        {"al baqarah ayat 255", "2:255"},
        {"baqarah:255", "2:255"},
        {"2/255", "2:255"},
        {"2 255", "2:255"},
        {"112 1", "112:1"},
        {"surat yasin ayat 1", "36:1"},
        {"QS Ali Imran (3):104", "3:104"},
        {"Q.S. Al-Ikhlas: 1", "112:1"},
        {"surah al-kautsar ayat 3", "108:3"},
        {"asy-syams 1", "91:1"},
        {"adz dzariyat 1", "51:1"},
        {"at taubah 5", "9:5"},
        {"QS An Nisa: 1", "4:1"},
        {"abasa 1", "80:1"},
        {"al baqoroh 2", "2:2"},
        {"surat ke-2 ayat 3", "2:3"},
        {"٢:٢٥٥", "2:255"},
        // Ranges and whole suras.
        {"18:10-12", "18:10-12"},
        {"Al Ikhlas 1-4", "112:1-4"},
        {"QS. Ath-Thalaq: 2-3", "65:2-3"},
        {"QS Al-Kahfi [18]: 1–10", "18:1-10"},
        {"al kahfi", "18:1-110"},
        {"al baqarah", "2:1-286"},
        {"QS 18", "18:1-110"},
        {"surat yasin", "36:1-83"},
        {"yasin", "36:1-83"},
        {"2:280-300", "2:280-286"},
        // The usual Indonesian names, never another sura's verse.
        {"Al-Insyirah 5", "94:5"},
        {"Asy-Syarh 5", "94:5"},
        {"Alam Nasyrah 1", "94:1"},
        {"Al-Insyiqaq 5", "84:5"},
        {"Yasin 1", "36:1"},
        {"Ya-Sin 1", "36:1"},
        {"Al-Kautsar 1", "108:1"},
        {"Al-Kawthar 1", "108:1"},
        {"Al-Kausar 1", "108:1"},
        {"Quraisy 1", "106:1"},
        {"Al-Lahab 1", "111:1"},
        {"Al-Masad 1", "111:1"},
        {"Al-Lail 1", "92:1"},
        {"Ad-Dhuha 1", "93:1"},
        {"Al-Gasyiyah 1", "88:1"},
        {"At-Takatsur 1", "102:1"},
        {"Al-Jatsiyah 1", "45:1"},
        {"Al-Muddatstsir 1", "74:1"},
        {"Fussilat 1", "41:1"},
        {"Al-Mu'min 1", "40:1"},
        {"Al-Mu'minun 1", "23:1"},
        {"Al-Isra' 1", "17:1"},
        {"Bani Israil 1", "17:1"},
        {"An-Nas 1", "114:1"},
        {"An-Nasr 1", "110:1"},
        // Verses known by a name.
        {"ayat kursi", "2:255"},
        {"Ayat Al-Kursi", "2:255"},
        {"ayatul kursi", "2:255"},
        {"amanar rasul", "2:285-286"},
        {"Amanarrasul", "2:285-286"},
        {"ayat seribu dinar", "65:2-3"},
        {"ayat 1000 dinar", "65:2-3"},
        {"ayat nur", "24:35"},
        {"ayat syifa", "9:14 10:57 16:69 17:82 26:80 41:44"},
        {"ayat asy-syifa", "9:14 10:57 16:69 17:82 26:80 41:44"},
        {"wahyu pertama", "96:1-5"},
        {"ayat pertama turun", "96:1-5"},
        // No such verse, no such sura, or not clearly a reference.
        {"2:287", ""},
        {"2:300", ""},
        {"115:1", ""},
        {"0:1", ""},
        {"QS 115", ""},
        {"99999999999999999999:1", ""},
        {"2:99999999999999999999", ""},
        {"QS Ali Imran (4):104", ""},
        {"2:10-5", ""},
        {"2:0", ""},
        {"18", ""},
        {"rahmat 2", ""},
        {"kursi", ""},
    };
    for (const Reference& r : references) {
        SCOPED_TRACE(std::string(r.query));
        // Spellings offered beside the verses are skipped by verses_named, so an empty string
        // means no verse suggestion, not an empty list.
        EXPECT_EQ(verses_named(suggestions_for(r.query)), r.verses);
    }
}

// A reference beyond its sura's last verse says where the sura ends; one
// within it says nothing.
TEST(References, PastTheSurasEndSaySo) {
    struct Reference {
        std::string_view query;
        std::int64_t last_aya; // 0: nothing said
    };
    // "2:280-300" is here as well as in the table above: its verses are offered up to 286, and the
    // end is told too. "115:1" has no sura whose end could be named. The last number is too large
    // for 64 bits and still counts as past the end.
    for (const Reference& r :
         {Reference{"2:300", 286}, Reference{"2:280-300", 286}, Reference{"QS Al-Ikhlas: 5", 4},
          Reference{"2:286", 0}, Reference{"al kahfi", 0}, Reference{"115:1", 0},
          Reference{"2:99999999999999999999", 286}}) {
        SCOPED_TRACE(std::string(r.query));
        // The reading is asked for directly, since the sura's end is part of it and not one of the
        // suggestions.
        const ReferenceReading reading = read_verse_reference(bundled_index(), r.query);
        ASSERT_EQ(reading.past_end.has_value(), r.last_aya != 0);
        if (reading.past_end) {
            EXPECT_EQ(reading.past_end->last_aya, r.last_aya);
            // The name is worked out from the verse count: 4 stands for Al-Ikhlas, anything else
            // for Al-Baqarah. A row for a third sura needs a name of its own in the table.
            EXPECT_EQ(reading.past_end->sura_name, r.last_aya == 4 ? "Al-Ikhlas" : "Al-Baqarah");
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
        // The empty list is tested first, because front() needs an element. A row with juz 0 may
        // still get other suggestions, as long as a juz is not the first of them.
        const bool juz = !suggestions.empty() && suggestions.front().kind == Suggestion::Kind::juz;
        ASSERT_EQ(juz, n.juz != 0);
        if (juz) {
            EXPECT_EQ(suggestions.front().juz, n.juz);
            // A juz stands alone: no spelling or sura is offered beside it.
            EXPECT_EQ(suggestions.size(), 1U);
        }
    }
    // A file numbered another way has no juz to offer.
    RecordList cut(bundled_index().records()->begin(), bundled_index().records()->begin() + 300);
    // This index holds only the first 300 records. Even juz 1, which starts at the beginning of
    // the text, is then not offered.
    const SuggestionIndex index(std::make_shared<const RecordList>(std::move(cut)));
    EXPECT_TRUE(suggest(index, SearchQuery("juz 1", {}, MatchMode::whole_word, true, {})).empty());
}

// A query that is a reference and a word of the text: the spellings the
// rules derive come first, the sura after them.
TEST(References, ABareSuraNameComesAfterTheDerivedSpellings) {
    // "Ibrohim" can be read as a spelling of "Ibrahim" and as the name of sura 14, so both kinds
    // of suggestion are expected, in this order.
    const std::vector<Suggestion> ibrohim = suggestions_for("Ibrohim");
    // An ASSERT, since the lines below index into the list.
    ASSERT_EQ(ibrohim.size(), 2U);
    EXPECT_EQ(ibrohim[0].text, "Ibrahim");
    EXPECT_TRUE(ibrohim[0].derived);
    // verses_named passes over the spelling, which leaves the sura with its 52 verses as the
    // second suggestion.
    EXPECT_EQ(verses_named(ibrohim), "14:1-52");
    // Marked as a reference: no spelling at all.
    EXPECT_EQ(suggestions_for("surat Ibrohim").size(), 1U);
}

// Look-alikes that mean something else: never offered where a spelling is
// derived, nor for a sura's name.
TEST(LookAlikes, UnrelatedWordsAreNotOffered) {
    // `never` lists spellings that must be missing at any place in the suggestions. Other
    // suggestions for the same typed word are not judged here.
    struct Unrelated {
        std::string_view typed;
        std::vector<std::string_view> never;
    };
    const Unrelated cases[] = {
        {"الصلاة", {"ٱلضَّلَٰلَةَ", "وَٱلصَّلَوٰةِ", "بِٱلصَّلَوٰةِ"}},
        {"الزكاة", {"ٱلزَّكَوٰةِ وَ"}},
        {"sholat", {"salam", "alat", "Sabat", "salah", "Salām"}},
        {"yasin", {"asin", "yakin"}},
        {"Qur'an", {"ukuran", "kurun", "kurang", "kurban"}},
        {"Quran", {"ukuran", "kurun"}},
        {"sodaqoh", {"adakah", "Samakah"}},
        {"malaikah", {"malaikatnya"}},
        {"rahmah", {"rahman", "ramah"}},
        {"Alloh", {"Allah-lah", "alah"}},
    };
    for (const Unrelated& c : cases) {
        SCOPED_TRACE(std::string(c.typed));
        // The typed word's script decides how the spellings of its row are compared, so a row must
        // keep to one script.
        const bool arabic = has_arabic_script(c.typed);
        for (const Suggestion& s : suggestions_for(c.typed)) {
            for (const std::string_view never : c.never) {
                // place_of over a list of one serves as a comparison: 1 when `s` is a spelling
                // with the same normal form as `never`, otherwise 0. A suggestion of verses, as
                // for "yasin", gives 0 and passes.
                EXPECT_NE(place_of(never, {s}, arabic), 1) << s.text;
            }
        }
    }
    // Where nothing is derived, only the closest look-alikes: one letter
    // off, not pingsan or pengawasan, three off.
    const std::vector<Suggestion> slip = suggestions_for("pengasin");
    ASSERT_EQ(slip.size(), 1U);
    EXPECT_EQ(slip.front().text, "Pengasih");
    // `derived` tells a spelling made by the rules from a mere look-alike. It must be false here,
    // as it is true for "Ibrahim" above.
    EXPECT_FALSE(slip.front().derived);
}

// A word the text writes as one with the article is found from its pieces.
TEST(Spellings, TheArticleJoinedToItsWord) {
    // With or without the article, the apostrophe and the hyphen, the five ways of typing must
    // lead to the one word "Alquran", and as a derived spelling rather than a look-alike.
    for (const std::string_view typed : {"Qur'an", "Quran", "Al Qur'an", "Al-Qur'an", "Al-Quran"}) {
        SCOPED_TRACE(std::string(typed));
        const std::vector<Suggestion> suggestions = suggestions_for(typed);
        ASSERT_FALSE(suggestions.empty());
        EXPECT_EQ(suggestions.front().text, "Alquran");
        EXPECT_TRUE(suggestions.front().derived);
        EXPECT_EQ(suggestions.front().count.verses, searched("Alquran", {}, std::nullopt).verses);
    }
}

// Whatever is typed, suggestions come back (or none), and whatever they
// claim the search finds.
TEST(BadInput, AnyQueryGetsSuggestionsThatHoldOrNone) {
    // Vowel marks with no letter to carry them: once the marks are ignored, no word is left to
    // look for.
    const std::string marks_only = "\u064E\u064F\u0650\u0651\u0652\u0670\u06E1";
    // Besides very long words and runs of spaces, the list has bytes that are not UTF-8: \xFF and
    // \xFE occur nowhere in it, and \xC3 and \xD8 begin a character that is not completed. A hex
    // escape takes in every hex digit after it, so the letter following one must not be a digit or
    // a to f.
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
        // The trace shows only the first 40 bytes, or a failure would print 100,000 letters.
        SCOPED_TRACE(query.substr(0, 40));
        for (const SearchSides sides :
             {SearchSides{true, true}, SearchSides{true, false}, SearchSides{false, true}}) {
            const std::vector<Suggestion> suggestions = suggestions_for(query, sides);
            // The limit holds for queries of many words too, where each word could bring spellings
            // of its own.
            EXPECT_LE(suggestions.size(), MAX_SUGGESTIONS);
            for (const Suggestion& s : suggestions) {
                const WholeWordCount found = searched(s.text, sides, std::nullopt);
                // Only agreement is asked for here, with no lower limit on the verses found,
                // unlike in the Counts tests.
                EXPECT_EQ(s.count.verses, found.verses) << s.text;
                EXPECT_EQ(s.count.occurrences, found.occurrences) << s.text;
            }
        }
    }
}

} // namespace
} // namespace tavrilo
