// The search command: its guards, its settings and its two lines.

#include "search/search_query.h"
#include "search_window/texts/bidi_display.h"
#include "search_window/widgets/text_area.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <set>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

using Search = WindowTest;

// The hits as "sura:aya arabic/indonesian", in their order.
QStringList hit_list(const TavriloApp& app) {
    // "2:1 0/2" stands for verse 2:1 with no match in the Arabic and two in the translation. One
    // string for each hit lets a test compare verses, counts and order at once.
    QStringList hits;
    for (const SearchHit& hit : table_of(app)->results().hits()) {
        hits << QString::number(hit.record->sura_index) % u':' %
                    QString::number(hit.record->aya_index) % u' ' %
                    QString::number(hit.arabic_count) % u'/' % QString::number(hit.indonesia_count);
    }
    return hits;
}

TEST_F(Search, WithoutDataOnlyWarns) {
    // The empty query comes along to fix the order of the guards: without data both queries get
    // the warning about the data, and neither gets the request to type a word.
    for (const QString& query : {QString(), u"rahmat"_s}) {
        dialogs().shown.clear();
        query_entry()->setText(query);
        app().search();
        EXPECT_EQ(boxes(), QStringList{u"warning|Tavrilo ID|Data XML belum dimuat."_s});
    }
    EXPECT_EQ(row_count(), 0);
    EXPECT_EQ(statistics(), QString());
    // The refused search leaves the status and the detail title as they were at the start.
    EXPECT_EQ(status(), u"Memuat data Al-Qur'an..."_s);
    EXPECT_EQ(detail_title()->text(), u"Detail ayat"_s);
}

TEST_F(Search, BlankQueryAsksForOneThenFocusesTheEntry) {
    load("search.xml");
    search_for(u"rahmat"_s);
    // The hits and the statistics are kept to show that a refused query does not clear the search
    // before it.
    const QStringList hits = hit_list(app());
    const QString stats = statistics();
    // Puts the focus away from the entry, so that finding it there later is the work of the
    // command.
    table()->setFocus();
    // Starts as true so that the test fails if no box opens and the function below is not called.
    bool focus_moved_before_closing = true;
    // Called while the box is open. At that moment the focus must not be in the entry yet; it
    // moves there after the box has closed.
    dialogs().while_open = [&](const ShownDialog&) {
        focus_moved_before_closing = has_keyboard_focus(query_entry());
    };

    // Spaces and a tab count as blank, just as an empty entry would.
    search_for(u" \t "_s);

    EXPECT_EQ(boxes(),
              QStringList{u"information|Tavrilo ID|Masukkan kata atau frasa yang akan dicari."_s});
    EXPECT_FALSE(focus_moved_before_closing);
    EXPECT_TRUE(has_keyboard_focus(query_entry()));
    // The blanks are judged but not removed: the entry keeps what was typed.
    EXPECT_EQ(query_entry()->text(), u" \t "_s);
    EXPECT_EQ(hit_list(app()), hits);
    EXPECT_EQ(statistics(), stats);
}

TEST_F(Search, PunctuationOnlyFindsNothingWithoutABox) {
    load("search.xml");
    search_for(u"rahmat"_s);
    // Unlike blanks, punctuation passes the guard and runs as a search. It has nothing to match,
    // so it replaces the four hits of "rahmat" with none and reports zeros.
    search_for(u"?!"_s);
    EXPECT_TRUE(dialogs().shown.empty());
    EXPECT_EQ(row_count(), 0);
    EXPECT_EQ(detail_title()->text(), u"Detail ayat"_s);
    EXPECT_EQ(translation_text()->toPlainText(), u"Tidak ada hasil."_s);
    EXPECT_EQ(statistics(), u"Hasil \"?!\": 0 ayat cocok | 0 kemunculan Arab | 0 "
                            u"kemunculan Indonesia | total 0 kemunculan"_s);
}

// One row of the table of settings: what is typed, the entries to choose by their visible text,
// and the hits expected. The views point at literals and constants, which last as long as the
// program.
struct SettingsCase {
    const char* label;
    QStringView query;
    QStringView field;
    QStringView mode;
    // The state the mark check box is given; ticked means that marks are ignored.
    bool ignore_marks;
    QStringView sura;
    // Written as hit_list() gives them and in file order, which is why 0:1 stands before 2:7. An
    // empty list means that no verse may be found.
    QStringList hits;
};

// ٱلرَّحْمَٰنِ as the fixture writes it, with its marks, and bare.
constexpr char16_t MARKED[] = u"ٱلرَّحْمَٰنِ";
// Besides having no marks it starts with a plain alef where MARKED has an alef wasla. The bare
// cases still find the fixture's word, so the two letters count as the same.
constexpr char16_t BARE[] = u"الرحمن";
// These texts must equal the chooser entries letter for letter, since the cases choose by them.
constexpr char16_t WHOLE[] = u"Kata/Frasa utuh";
constexpr char16_t CONTAINS[] = u"Mengandung teks";
constexpr char16_t ALL[] = u"Semua Surah";

// Many cases differ from a neighbour in one setting, so that the difference in hits shows its
// effect. Containment adds 2:2, whose "kerahmatan" holds "rahmat" inside a word. Keeping the marks
// drops 2:1 for the marked query, although it has two matches with marks ignored.
const SettingsCase SETTINGS_CASES[] = {
    {"whole words on both sides",
     u"rahmat",
     u"Semua",
     WHOLE,
     true,
     ALL,
     {u"1:2 0/1"_s, u"2:1 0/2"_s, u"0:1 0/1"_s, u"2:7 0/1"_s}},
    {"containment inside words",
     u"rahmat",
     u"Semua",
     CONTAINS,
     true,
     ALL,
     {u"1:2 0/1"_s, u"2:1 0/2"_s, u"2:2 0/1"_s, u"0:1 0/1"_s, u"2:7 0/1"_s}},
    {"Latin query on the Arabic side", u"rahmat", u"Arab", WHOLE, true, ALL, {}},
    {"marks do not matter in Indonesian",
     u"rahmat",
     u"Indonesia",
     CONTAINS,
     false,
     ALL,
     {u"1:2 0/1"_s, u"2:1 0/2"_s, u"2:2 0/1"_s, u"0:1 0/1"_s, u"2:7 0/1"_s}},
    {"marked query, marks ignored",
     MARKED,
     u"Arab",
     WHOLE,
     true,
     ALL,
     {u"1:1 1/0"_s, u"1:2 1/0"_s, u"2:1 2/0"_s, u"0:1 1/0"_s}},
    {"bare query, marks ignored",
     BARE,
     u"Arab",
     WHOLE,
     true,
     ALL,
     {u"1:1 1/0"_s, u"1:2 1/0"_s, u"2:1 2/0"_s, u"0:1 1/0"_s}},
    {"Arabic query with both sides",
     MARKED,
     u"Semua",
     WHOLE,
     true,
     ALL,
     {u"1:1 1/0"_s, u"1:2 1/0"_s, u"2:1 2/0"_s, u"0:1 1/0"_s}},
    {"marked query, marks kept",
     MARKED,
     u"Arab",
     WHOLE,
     false,
     ALL,
     {u"1:1 1/0"_s, u"1:2 1/0"_s, u"0:1 1/0"_s}},
    // Unticked, the marks of the query count: a bare query finds what it
    // finds with them ignored, another case ending finds nothing.
    {"bare query, marks kept",
     BARE,
     u"Arab",
     WHOLE,
     false,
     ALL,
     {u"1:1 1/0"_s, u"1:2 1/0"_s, u"2:1 2/0"_s, u"0:1 1/0"_s}},
    {"other case ending, marks ignored",
     u"ٱلرَّحْمَٰنُ",
     u"Arab",
     WHOLE,
     true,
     ALL,
     {u"1:1 1/0"_s, u"1:2 1/0"_s, u"2:1 2/0"_s, u"0:1 1/0"_s}},
    {"other case ending, marks kept", u"ٱلرَّحْمَٰنُ", u"Arab", WHOLE, false, ALL, {}},
    // رَّحْ stands in ٱلرَّحْمَٰنِ, not in ٱلرَّحِيمِ, whose ha has a kasra.
    {"marked query inside words, marks kept",
     u"رَّحْ",
     u"Arab",
     CONTAINS,
     false,
     ALL,
     {u"1:1 1/0"_s, u"1:2 1/0"_s, u"0:1 1/0"_s}},
    {"the bismillah is not searched", u"بسم", u"Arab", WHOLE, true, ALL, {u"1:1 1/0"_s}},
    {"sura 0 is a real filter", u"rahmat", u"Semua", WHOLE, true, u"0. Nol", {u"0:1 0/1"_s}},
    {"a shared index covers both suras",
     u"rahmat",
     u"Semua",
     WHOLE,
     true,
     u"2. Al-Baqarah",
     {u"2:1 0/2"_s, u"2:7 0/1"_s}},
    {"low line on the Arabic side", u"_", u"Arab", WHOLE, true, ALL, {}},
    {"case is folded on the Indonesian side",
     u"ALLAH",
     u"Indonesia",
     WHOLE,
     true,
     ALL,
     {u"1:1 0/1"_s, u"2:7 0/1"_s}},
};

TEST_F(Search, SettingsChooseSidesModeMarksAndSura) {
    load("search.xml");
    // One load serves the whole table. Each case sets the four settings afresh, so no case depends
    // on what an earlier one left chosen.
    for (const SettingsCase& test : SETTINGS_CASES) {
        SCOPED_TRACE(test.label);
        choose(chooser("field_combo"), test.field.toString());
        choose(chooser("mode_combo"), test.mode.toString());
        mark_check()->setChecked(test.ignore_marks);
        choose(chooser("sura_combo"), test.sura.toString());
        // Comes after the settings, so the hits compared below are those of a search that sees the
        // whole combination.
        search_for(test.query.toString());
        // Cases without hits are included: finding nothing is a result and not a reason for a box.
        EXPECT_TRUE(dialogs().shown.empty());
        EXPECT_EQ(hit_list(app()), test.hits);
        EXPECT_EQ(row_count(), test.hits.size());
        // The search leaves every setting as it was.
        EXPECT_EQ(chooser("field_combo")->currentText(), test.field.toString());
        EXPECT_EQ(chooser("sura_combo")->currentText(), test.sura.toString());
        EXPECT_EQ(mark_check()->isChecked(), test.ignore_marks);
    }
}

TEST_F(Search, SuraFilterIsTheNumberTheChosenEntryCarries) {
    load("search.xml");
    QComboBox* sura = sura_combo();
    // Without a second entry the loop below would check nothing and still pass.
    ASSERT_GT(sura->count(), 1);
    // "Semua Surah" carries no number: every sura is searched.
    EXPECT_FALSE(sura->itemData(0).isValid());
    // "rahmat" occurs in suras 0, 1 and 2, so a filter set by mistake would show as a single sura.
    // The entry for the whole file carries no value instead of a 0, because 0 is the number of a
    // real sura here.
    search_for(u"rahmat"_s);
    std::set<std::int64_t> suras;
    for (const SearchHit& hit : shown_hits()) {
        suras.insert(hit.record->sura_index);
    }
    EXPECT_GT(suras.size(), 1U);
    // Each entry's number, not its text, is the filter: "2. Al-Baqarah" is 2.
    choose(chooser("mode_combo"), u"Mengandung teks"_s);
    // Starts at 1, since entry 0 carries no number to compare.
    for (int i = 1; i < sura->count(); ++i) {
        // The digits before the first dot: "2. Al-Baqarah" gives 2.
        const std::int64_t shown = sura->itemText(i).section(u'.', 0, 0).toLongLong();
        EXPECT_EQ(sura->itemData(i).value<std::int64_t>(), shown)
            << sura->itemText(i).toStdString();
        sura->setCurrentIndex(i);
        // A single letter looked for inside words matches widely, so verses of other suras would
        // turn up if the filter let them through.
        search_for(u"a"_s);
        for (const SearchHit& hit : shown_hits()) {
            EXPECT_EQ(hit.record->sura_index, shown) << sura->itemText(i).toStdString();
        }
    }
}

// The field and mode choosers carry the sides and the mode they name.
TEST_F(Search, ChoosersCarryWhatTheirEntriesMean) {
    QComboBox* field = chooser("field_combo");
    QComboBox* mode = chooser("mode_combo");
    const struct {
        QString text;
        bool arabic;
        bool indonesian;
    } fields[] = {
        {u"Semua"_s, true, true}, {u"Arab"_s, true, false}, {u"Indonesia"_s, false, true}};
    // The loop indexes the three expected rows with the chooser's positions, so the counts have to
    // agree first.
    ASSERT_EQ(field->count(), 3);
    for (int i = 0; i < field->count(); ++i) {
        EXPECT_EQ(field->itemText(i), fields[i].text);
        // The entry holds a typed value beside its text. The text is what the user reads; this
        // value is what says which sides the entry stands for.
        const SearchSides sides = field->itemData(i).value<SearchSides>();
        EXPECT_EQ(sides.arabic, fields[i].arabic) << i;
        EXPECT_EQ(sides.indonesian, fields[i].indonesian) << i;
    }
    ASSERT_EQ(mode->count(), 3);
    EXPECT_EQ(mode->itemText(0), u"Kata/Frasa utuh"_s);
    EXPECT_EQ(mode->itemData(0).value<MatchMode>(), MatchMode::whole_word);
    EXPECT_EQ(mode->itemText(1), u"Mengandung teks"_s);
    EXPECT_EQ(mode->itemData(1).value<MatchMode>(), MatchMode::contains);
    EXPECT_EQ(mode->itemText(2), u"Semua bentuk kata"_s);
    EXPECT_EQ(mode->itemData(2).value<MatchMode>(), MatchMode::word_forms);
}

TEST_F(Search, LinesReportTheNumbersAndTheSettings) {
    load("search.xml");
    query_entry()->setFocus();
    // The blanks around the query are dropped and its capitals do not matter, yet the line quotes
    // it in capitals as typed. The 5 matches in 4 verses are one each in 1:2, 0:1 and 2:7 and two
    // in 2:1.
    search_for(u"  RAHMAT  "_s);
    EXPECT_EQ(statistics(), u"Hasil \"RAHMAT\": 4 ayat cocok | 0 kemunculan Arab | 5 "
                            u"kemunculan Indonesia | total 5 kemunculan"_s);
    EXPECT_EQ(child<QLabel>("stats_label")->text(), statistics());
    EXPECT_EQ(status(), u"Pencarian selesai | Bidang: Semua | Mode: Kata/Frasa "
                        u"utuh | Surah: Semua Surah"_s);
    // Trimming is for the search and the line; the entry itself keeps its blanks.
    EXPECT_EQ(query_entry()->text(), u"  RAHMAT  "_s);
    // A search that ends normally leaves the keyboard focus where it was.
    EXPECT_TRUE(has_keyboard_focus(query_entry()));

    const QStringList first = hit_list(app());
    // The same search again must give the same hits in the same order, so nothing of the first run
    // adds to the second.
    search_for(u"  RAHMAT  "_s);
    EXPECT_EQ(hit_list(app()), first);

    // Three settings are changed from their defaults, so the status line can only match if it
    // names the present choices.
    choose(chooser("field_combo"), u"Indonesia"_s);
    choose(chooser("mode_combo"), u"Mengandung teks"_s);
    choose(chooser("sura_combo"), u"2. Al-Baqarah"_s);
    search_for(u"rahmat"_s);
    EXPECT_EQ(status(), u"Pencarian selesai | Bidang: Indonesia | Mode: "
                        u"Mengandung teks | Surah: 2. Al-Baqarah"_s);
}

// The label sets an Arabic query apart from the counts around it, so that
// they keep their places; the statistics line itself stays exact.
TEST_F(Search, StatisticsLabelIsolatesTheQuery) {
    load("search.xml");
    const QString query = u"ٱلرَّحۡمَٰنِ"_s;
    search_for(query);
    const QString exact = statistics();
    // The next step cuts the line by position, which is right only if it begins with exactly this
    // text.
    ASSERT_TRUE(exact.startsWith(u"Hasil \""_s % query % u"\": "_s));
    // The opening part with its quote is 7 characters long, so the rest starts at the closing
    // quote. U+2068 opens a run whose direction is found from its own letters, and U+2069 ends it,
    // which keeps an Arabic query from reordering the counts.
    const QString shown =
        u"Hasil \""_s % QChar(0x2068) % query % QChar(0x2069) % exact.mid(7 + query.size());
    EXPECT_EQ(child<QLabel>("stats_label")->text(), shown);

    // A line that quotes no query and one with a plain Latin word stay as they are. The third
    // query has quotes and a line break of its own: it reaches to the quote before the colon, its
    // break becomes a space, and it is isolated as a whole.
    const struct {
        QString line;
        QString shown;
    } cases[] = {
        {u"Siap mencari pada 3 ayat. Masukkan kata atau frasa."_s,
         u"Siap mencari pada 3 ayat. Masukkan kata atau frasa."_s},
        {u"Hasil \"rahmat\": 2 ayat cocok"_s, u"Hasil \"rahmat\": 2 ayat cocok"_s},
        {u"Hasil \"a \"b\"\nc\": 0 ayat cocok"_s,
         QString(u"Hasil \""_s % QChar(0x2068) % u"a \"b\" c"_s % QChar(0x2069) %
                 u"\": 0 ayat cocok"_s)},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(statistics_for_display(test.line), test.shown) << test.line.toStdString();
    }
}

TEST_F(Search, LargeSumsAreGrouped) {
    app().load_xml(bundled_data());
    wait_for_load(app());
    choose(chooser("mode_combo"), u"Mengandung teks"_s);
    search_for(u"Allah"_s);
    // At least one group of a comma and three digits is required: "1,234" matches, "1234" and
    // "234" do not. With no match in the Arabic the total equals the Indonesian count, and \3
    // demands the very same digits again.
    static const QRegularExpression grouped_line(
        uR"(^Hasil "Allah": (\d{1,3}(,\d{3})+) ayat cocok \| 0 kemunculan Arab \| (\d{1,3}(,\d{3})+) kemunculan Indonesia \| total \3 kemunculan$)"_s);
    EXPECT_TRUE(grouped_line.match(statistics()).hasMatch()) << statistics().toStdString();
    EXPECT_EQ(status(), u"Pencarian selesai | Bidang: Semua | Mode: Mengandung "
                        u"teks | Surah: Semua Surah"_s);
}

TEST_F(Search, SearchAfterAnotherLoadUsesTheNewData) {
    load("search.xml");
    search_for(u"rahmat"_s);
    // The same query follows on new data. Hits kept from the first file would show as four verses
    // where the second has one.
    load("other_name.xml");
    search_for(u"rahmat"_s);
    EXPECT_EQ(hit_list(app()), QStringList{u"1:1 0/1"_s});
    // The sura's name has to come from the new file as well, not just the verse.
    EXPECT_EQ(row_cells(0)[1], u"1. Pembukaan"_s);
}

} // namespace
} // namespace tavrilo::gui_test
