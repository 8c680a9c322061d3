// Runs the tavrilo-search program as a script would and checks its output
// and exit status.
#include "export/csv_export.h"
#include "program_run.h"
#include "search/verse_search.h"
#include "verse_data/quran_xml.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tavrilo {
namespace {

namespace fs = std::filesystem;

using Outcome = testing::ProgramRun;
using testing::read_bytes;

// The small data file that most tests pass with --data. Many literals below depend on its
// contents: it has eight verses, three of them under sura index 0 and two under index 2, none
// under 9, and one sura name that holds a comma. A change to the file has to be carried into those
// expectations.
const fs::path FIXTURE = fs::path(TAVRILO_TEST_DATA_DIR) / "search_cli" / "kecil.xml";

// Gives each test a fresh temporary folder, which also receives the files that catch the program's
// output. Each run writes over the files of the run before, but an Outcome holds its own copies of
// the text, so a test may keep several outcomes and compare them. A test's own files in the folder
// must not be called "stdout" or "stderr".
class SearchCli : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters in place, so the pattern has to
        // be a writable string, and it is read back only after the call has succeeded.
        std::string pattern = (fs::temp_directory_path() / "tavrilo-cli-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program with `args`.
    Outcome run(const std::vector<std::string>& args) const {
        // Neither an environment nor a limit is passed, so the program inherits the environment of
        // the test process and is killed, with a test failure, after the default 20 seconds.
        return testing::run_program(TAVRILO_SEARCH_BINARY, args, dir);
    }

    fs::path dir;
};

std::vector<std::string> with_fixture(std::vector<std::string> args) {
    // The option and its value go in front, so the caller's arguments keep their order and the
    // query words stay at the end.
    args.insert(args.begin(), {"--data", FIXTURE.string()});
    return args;
}

// The bytes of the writer for the same search done in this process.
std::string expected_csv(const SearchQuery& settings) {
    // Loads the file anew in this process, so the expected bytes come from the same loader, search
    // and writer without passing through the program's option handling. What a comparison with
    // them tests is therefore how the program turns its arguments into settings and sends out the
    // result.
    auto records = std::make_shared<const RecordList>(load_quran_xml(FIXTURE));
    std::string bytes;
    append_hits_csv(bytes, find_hits(records, settings));
    return bytes;
}

TEST_F(SearchCli, PrintsTableAndStatisticsLine) {
    Outcome result = run(with_fixture({"rahmat"}));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const std::string& out = result.out;
    // Position 0 means that the heading is the very first output, with no byte-order mark or
    // message ahead of it.
    EXPECT_EQ(out.find("No.  Surah"), 0u) << out;
    // Sura entry, verse, both counts; the line feed of the translation is a space.
    EXPECT_NE(out.find("0. Uji, Pratinjau     1         0       1  baris rahmat baris dua\n"),
              std::string::npos)
        << out;
    // 160 code points stay whole (more than 160 bytes); 161 become 157 and "...".
    auto acutes = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += "é";
        }
        return text;
    };
    // "rahmat " is 7 code points, so 153 acutes make exactly 160 and the text stays whole. The
    // longer verse has 154 acutes, 161 in all: it keeps 157, which is "rahmat " and 150 acutes,
    // and the three dots bring it to 160 again. A run of 154 acutes anywhere would mean that it
    // was not cut.
    EXPECT_NE(out.find("  rahmat " + acutes(153) + "\n"), std::string::npos);
    EXPECT_NE(out.find("  rahmat " + acutes(150) + "...\n"), std::string::npos);
    EXPECT_EQ(out.find(acutes(154)), std::string::npos);
    // The empty line parts the table from the statistics. Four verses give five occurrences
    // because one of them, 2:2, holds the word twice.
    EXPECT_TRUE(out.ends_with("\n\nHasil \"rahmat\": 4 ayat cocok | 0 kemunculan Arab | "
                              "5 kemunculan Indonesia | total 5 kemunculan\n"))
        << out;
}

TEST_F(SearchCli, OptionsReachTheSearch) {
    struct Case {
        std::vector<std::string> args;
        std::string statistics;
    };
    const Case cases[] = {
        // Trimmed, shown with the user's marks; the Arabic side only.
        {{"--field", "arab", "  ٱلرَّحۡمَٰنِ "},
         "Hasil \"ٱلرَّحۡمَٰنِ\": 2 ayat cocok | 2 kemunculan Arab | 0 kemunculan Indonesia | "
         "total 2 kemunculan"},
        // Marks kept: bare letters match the word with any marks, a marked
        // word only where its marks stand.
        {{"--field=arab", "--keep-marks", "الرحمن"},
         "Hasil \"الرحمن\": 2 ayat cocok | 2 kemunculan Arab | 0 kemunculan Indonesia | "
         "total 2 kemunculan"},
        {{"--field=arab", "--keep-marks", "ٱلرَّحۡمَٰنِ"},
         "Hasil \"ٱلرَّحۡمَٰنِ\": 2 ayat cocok | 2 kemunculan Arab | 0 kemunculan Indonesia | "
         "total 2 kemunculan"},
        {{"--field=arab", "--keep-marks", "ٱلرَّحۡمَٰنُ"},
         "Hasil \"ٱلرَّحۡمَٰنُ\": 0 ayat cocok | 0 kemunculan Arab | 0 kemunculan Indonesia | "
         "total 0 kemunculan"},
        {{"--sura", "0", "rahmat"},
         "Hasil \"rahmat\": 3 ayat cocok | 0 kemunculan Arab | 3 kemunculan Indonesia | "
         "total 3 kemunculan"},
        {{"--contains", "--field", "indonesia", "RAHM"},
         "Hasil \"RAHM\": 4 ayat cocok | 0 kemunculan Arab | 5 kemunculan Indonesia | "
         "total 5 kemunculan"},
        {{"RAHM"},
         "Hasil \"RAHM\": 0 ayat cocok | 0 kemunculan Arab | 0 kemunculan Indonesia | "
         "total 0 kemunculan"},
        // Several words are one phrase.
        {{"maha", "pengasih"},
         "Hasil \"maha pengasih\": 2 ayat cocok | 0 kemunculan Arab | 2 kemunculan Indonesia | "
         "total 2 kemunculan"},
    };
    // The last argument names the case in a failure, and the fixture's --data is put before the
    // case's own arguments.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        Outcome result = run(with_fixture(c.args));
        // The line feed in front makes the statistics a whole line of their own: extra text before
        // "Hasil" on the same line would fail. The expected status is then read off the output, 1
        // when it opens with the message for no hits and 0 otherwise, so the cases need not state
        // it.
        EXPECT_TRUE(result.out.ends_with("\n" + c.statistics + "\n")) << result.out;
        EXPECT_EQ(result.status, result.out.starts_with("Tidak ada hasil.\n") ? 1 : 0);
    }
}

TEST_F(SearchCli, NoHitsExitWithOne) {
    // An empty search is told apart from wrong use by its status: 1 here, against 2 for an error.
    // It still prints its statistics on standard output and leaves standard error empty.
    Outcome result = run(with_fixture({"zzz"}));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "Tidak ada hasil.\n\nHasil \"zzz\": 0 ayat cocok | 0 kemunculan Arab | "
                          "0 kemunculan Indonesia | total 0 kemunculan\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(SearchCli, UsageAndDataErrorsExitWithTwoAndOneLine) {
    const std::string bad_root =
        (fs::path(TAVRILO_TEST_DATA_DIR) / "search_cli" / "bukan-quran.xml").string();
    // Each case pairs a command line with a piece of text that its error must contain: the refused
    // option or value, a path, or words of the message. Where two options exclude each other, it
    // is enough that the one given here is named.
    struct Case {
        std::vector<std::string> args;
        std::string in_message;
    };
    const Case cases[] = {
        {{}, "kosong"},
        {{" \t "}, "kosong"},
        {{"--field", "latin", "rahmat"}, "latin"},
        {{"--sura", "2.5", "rahmat"}, "2.5"},
        {{"--bogus", "rahmat"}, "--bogus"},
        {{"--csv=ya", "rahmat"}, "--csv"},
        {{"--all"}, "--all"},
        {{"--all", "--csv", "rahmat"}, "--all"},
        // --all searches nothing: the options of a search would be ignored.
        {{"--all", "--csv", "--field", "arab"}, "--field"},
        {{"--all", "--csv", "--field=semua"}, "--field"},
        {{"--contains", "--all", "--csv"}, "--contains"},
        {{"--all", "--csv", "--keep-marks"}, "--keep-marks"},
        {{"--output", "x.csv", "rahmat"}, "--output"},
        {{"--json", "--csv", "rahmat"}, "--json"},
        {{"--normal-forms", "--json", "rahmat"}, "--json"},
        {{"--json", "--output", "x.json", "rahmat"}, "--output"},
        {{"rahmat", "--data"}, "--data"},
        {{"--data", (dir / "tidak-ada.xml").string(), "rahmat"}, "tidak-ada.xml"},
        {{"--data", bad_root, "rahmat"}, "Root XML harus <quran>."},
        {{"--data", FIXTURE.string(), "--csv", "--output", dir.string(), "rahmat"}, dir.string()},
        // Every form of a word: by whole tokens, with the marks ignored.
        {{"--forms", "--contains", "rahmat"}, "--contains"},
        {{"--keep-marks", "--forms", "rahmat"}, "--keep-marks"},
        {{"--list-forms", "rahmat"}, "--forms"},
        {{"--forms", "--list-forms", "--csv", "rahmat"}, "--csv"},
        {{"--forms", "--list-forms", "--json", "rahmat"}, "--json"},
        {{"--forms", "--list-forms", "--suggest", "rahmat"}, "--suggest"},
        {{"--all", "--csv", "--forms"}, "--forms"},
        {{"--forms", "--normal-forms", "rahmat"}, "--forms"},
        {{"--juz", "0", "rahmat"}, "juz"},
        {{"--juz", "31", "rahmat"}, "31"},
        {{"--juz=tiga", "rahmat"}, "tiga"},
        {{"--per-sura", "--per-juz", "rahmat"}, "--per-juz"},
        {{"--per-sura", "--json", "rahmat"}, "--json"},
        {{"--per-juz", "--all", "--csv"}, "--all"},
        {{"--suggest", "--per-sura", "rahmat"}, "--suggest"},
        {{"--per-juz", "--normal-forms", "rahmat"}, "--normal-forms"},
        // The juz hold for the standard numbering only.
        {{"--data", FIXTURE.string(), "--juz", "1", "rahmat"}, "--juz"},
        {{"--data", FIXTURE.string(), "--per-juz", "rahmat"}, "--per-juz"},
        {{"--data", FIXTURE.string(), "--all", "--csv", "--juz", "30"}, "penomoran standar"},
        {{"--data", FIXTURE.string(), "--suggest", "--juz", "30", "rahmat"}, "penomoran standar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // Run as written, without with_fixture: a case that needs a data file names it itself, and
        // the first case has to be a command line with no arguments at all.
        Outcome result = run(c.args);
        EXPECT_EQ(result.status, 2);
        // Nothing may reach standard output on an error, so that a script reading it never takes
        // part of a result for a whole one.
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with("tavrilo-search: ")) << result.err;
        // The first line feed must also be the last byte, which allows exactly one line. For empty
        // error text both sides would be npos and equal, but the check of the prefix above already
        // fails then.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_NE(result.err.find(c.in_message), std::string::npos) << result.err;
    }
}

TEST_F(SearchCli, NormalFormsReadNoData) {
    const std::string query = "Al-Qur'an ٱلرَّحۡمَٰنِ";
    // The path names a file that does not exist, and the same path is an error for a search.
    // Success here shows that the forms are printed without opening the data.
    Outcome ignored = run({"--data", (dir / "tidak-ada.xml").string(), "--normal-forms", query});
    EXPECT_EQ(ignored.status, 0);
    // The first line is the Arabic form: the marks are gone and the alef wasla has become a plain
    // alef, while Latin capitals stay. The second is the Indonesian form: Latin letters are
    // lowered, and the Arabic marks become spaces that split the word. With --keep-marks only the
    // first line differs.
    EXPECT_EQ(ignored.out, "Al Qur an الرحمن\nal qur an ٱلر ح م ن\n");
    Outcome kept = run({"--normal-forms", "--keep-marks", query});
    EXPECT_EQ(kept.status, 0);
    // The marks stay on their letters, U+06E1 as the sukun U+0652 and in
    // canonical order (fatha before shadda).
    EXPECT_EQ(kept.out, "Al Qur an \u0627\u0644\u0631\u064E\u0651\u062D\u0652\u0645\u064E\u0670"
                        "\u0646\u0650\nal qur an ٱلر ح م ن\n");
}

TEST_F(SearchCli, CsvIsTheWritersBytes) {
    // These settings have to equal what the program uses when no search option is given: whole
    // words, marks ignored, and default sides and filter. If the program's defaults change, this
    // query and the one for "zzz" change with them.
    const std::string bytes =
        expected_csv(SearchQuery("rahmat", {}, MatchMode::whole_word, true, {}));

    Outcome to_stdout = run(with_fixture({"--csv", "rahmat"}));
    EXPECT_EQ(to_stdout.status, 0);
    EXPECT_EQ(to_stdout.out, bytes);

    const fs::path file = dir / "hasil.csv";
    Outcome to_file = run(with_fixture({"--csv", "--output", file.string(), "rahmat"}));
    EXPECT_EQ(to_file.status, 0);
    // With --output the bytes go to the file alone; standard output stays empty, and the file must
    // equal what the run without it printed.
    EXPECT_EQ(to_file.out, "");
    EXPECT_EQ(read_bytes(file), bytes);

    // A search without hits still prints what the writer gives for an empty list, while the status
    // tells the script that nothing was found.
    Outcome none = run(with_fixture({"--csv", "zzz"}));
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, expected_csv(SearchQuery("zzz", {}, MatchMode::whole_word, true, {})));
}

// The CSV of every verse of `data` (of sura `sura` only, when given) with
// both counts 0.
std::string every_verse_csv(const fs::path& data, std::optional<std::int64_t> sura,
                            std::size_t& verses) {
    auto records = std::make_shared<const RecordList>(load_quran_xml(data));
    HitList every;
    for (std::size_t i = 0; i < records->size(); ++i) {
        if (!sura || (*records)[i].sura_index == *sura) {
            every.push_back({share_record(records, i), 0, 0});
        }
    }
    // Handed back so that the caller can hold it against a literal. Comparing the two CSV texts
    // alone would also pass if both lacked the same verses.
    verses = every.size();
    std::string bytes;
    append_hits_csv(bytes, every);
    return bytes;
}

TEST_F(SearchCli, AllVersesWithZeroCounts) {
    // The verse counts are literals, not derived from the data. Sura 9 is missing from the
    // fixture, which gives the case of no verses, and Al-Baqarah in the bundled file must come out
    // with all its 286.
    struct Case {
        fs::path data;
        std::optional<std::int64_t> sura;
        std::size_t verses;
    };
    const Case cases[] = {
        {FIXTURE, std::nullopt, 8},          {FIXTURE, 0, 3}, {FIXTURE, 2, 2}, {FIXTURE, 9, 0},
        {TAVRILO_BUNDLED_DATA_FILE, 2, 286},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.filename().string() + " " + (c.sura ? std::to_string(*c.sura) : "-"));
        std::vector<std::string> args{"--data", c.data.string(), "--all", "--csv"};
        // Without a sura the option is left out altogether, so the unfiltered run is tested as a
        // user would type it.
        if (c.sura) {
            args.insert(args.end(), {"--sura", std::to_string(*c.sura)});
        }
        std::size_t verses = 0;
        const std::string expected = every_verse_csv(c.data, c.sura, verses);
        EXPECT_EQ(verses, c.verses);
        Outcome result = run(args);
        // An --all that selects no verse ends like a search without hits, with 1, and still prints
        // its CSV.
        EXPECT_EQ(result.status, c.verses == 0 ? 1 : 0);
        EXPECT_EQ(result.out, expected);
        EXPECT_EQ(result.err, "");
    }
}

// One parsed object per line; every line ends with a line feed.
std::vector<nlohmann::ordered_json> json_lines(const std::string& out) {
    // The ordered type keeps keys in the order they were read, which one test compares; the plain
    // json type would sort them. A line that is not one complete JSON value makes parse throw and
    // the test fail, so an unescaped line feed inside a text is caught as well.
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::ordered_json::parse(line));
    }
    // Checked on the raw text because getline also returns a last line that lacks its line feed.
    EXPECT_TRUE(out.empty() || out.ends_with("\n"));
    return lines;
}

// The stored text between two code point offsets.
std::string code_point_slice(const std::string& text, std::size_t start, std::size_t end) {
    // Walks the UTF-8 bytes while counting code points and notes the byte where code point start
    // begins; start must be below end. For "aéb" with 1 and 2, begin_byte becomes 1 and the walk
    // stops at byte 3, which gives the two bytes of "é". An end beyond the text stops at its last
    // byte.
    std::size_t begin_byte = 0;
    std::size_t byte = 0;
    for (std::size_t count = 0; byte < text.size() && count < end; ++count) {
        if (count == start) {
            begin_byte = byte;
        }
        // Steps over the lead byte untested, then over each continuation byte, those of the form
        // 10xxxxxx, so that byte always stops at the start of a code point or at the end of the
        // text.
        do {
            ++byte;
        } while (byte < text.size() && (static_cast<unsigned char>(text[byte]) & 0xC0) == 0x80);
    }
    return text.substr(begin_byte, byte - begin_byte);
}

TEST_F(SearchCli, JsonLinesGiveEachHitWithItsMatches) {
    Outcome result = run(with_fixture({"--json", "rahmat"}));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const auto lines = json_lines(result.out);
    ASSERT_EQ(lines.size(), 4U);
    const nlohmann::ordered_json first = lines[0];
    // The keys are gathered in printed order, so the comparison fixes their order as well as their
    // names.
    std::vector<std::string> keys;
    for (const auto& item : first.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"sura", "sura_name", "aya", "arabic_count",
                                              "indonesia_count", "arabic", "translation",
                                              "arabic_matches", "translation_matches"}));
    EXPECT_EQ(first["sura"], 2);
    EXPECT_EQ(first["sura_name"], "Al-Baqarah");
    EXPECT_EQ(first["aya"], 2);
    EXPECT_EQ(first["arabic_count"], 0);
    EXPECT_EQ(first["indonesia_count"], 2);
    EXPECT_EQ(first["arabic"], "ذَٰلِكَ ٱلۡكِتَٰبُ");
    EXPECT_EQ(first["translation"], "Rahmat dan \"rahmat\", bagi yang bertakwa");
    // A side without matches gives an empty array, not a missing key, so a reader can loop over
    // both sides without asking first.
    EXPECT_EQ(first["arabic_matches"], nlohmann::ordered_json::array());
    // Each pair is a start and the offset just past the end. "Rahmat" fills 0 to 5, then " dan "
    // and the quotation mark fill 6 to 11, so the second word begins at 12 and ends before 18.
    EXPECT_EQ(first["translation_matches"], nlohmann::ordered_json::parse("[[0,6],[12,18]]"));
    // The stored line feed stays in the text and counts as one code point.
    EXPECT_EQ(lines[1]["translation"], "baris rahmat\nbaris dua");
    EXPECT_EQ(lines[1]["translation_matches"], nlohmann::ordered_json::parse("[[6,12]]"));

    Outcome none = run(with_fixture({"--json", "zzz"}));
    EXPECT_EQ(none.status, 1);
    // Unlike the table and the CSV, this format has no heading and no statistics line, so no hits
    // means no output at all.
    EXPECT_EQ(none.out, "");
}

// Offsets count code points of the stored Arabic, marks included, and each
// match's own normal form is the query's.
TEST_F(SearchCli, JsonMatchesCountCodePointsOfTheStoredText) {
    const std::string query = "ٱلرَّحۡمَٰنِ";
    // The query is a whole word in both verses, so whole-word and contained matching must give the
    // same spans.
    for (const bool contains : {false, true}) {
        std::vector<std::string> args{"--json", "--field", "arab", query};
        if (contains) {
            args.insert(args.begin(), "--contains");
        }
        Outcome result = run(with_fixture(args));
        EXPECT_EQ(result.status, 0);
        const auto lines = json_lines(result.out);
        ASSERT_EQ(lines.size(), 2U);
        EXPECT_EQ(lines[0]["arabic_matches"], nlohmann::ordered_json::parse("[[15,27]]"));
        EXPECT_EQ(lines[1]["arabic_matches"], nlohmann::ordered_json::parse("[[0,12]]"));
        for (const auto& line : lines) {
            EXPECT_EQ(line["translation_matches"], nlohmann::ordered_json::array());
            const std::string arabic = line["arabic"];
            for (const auto& match : line["arabic_matches"]) {
                // Cutting the stored text at the printed offsets must give back the query with all
                // its marks. It is 12 code points long, as 27 - 15 and 12 - 0 show, and the kasra
                // after the last letter belongs to the match.
                EXPECT_EQ(code_point_slice(arabic, match[0], match[1]), query);
            }
        }
    }
}

TEST_F(SearchCli, AllVersesAsJsonLinesWithoutMatches) {
    const RecordList records = load_quran_xml(FIXTURE);
    Outcome result = run(with_fixture({"--all", "--json"}));
    EXPECT_EQ(result.status, 0);
    const auto lines = json_lines(result.out);
    // An assertion and not an expectation, because the loop below uses one index for both lists.
    // It also relies on --all keeping the order of the file.
    ASSERT_EQ(lines.size(), records.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["sura"], records[i].sura_index);
        EXPECT_EQ(lines[i]["aya"], records[i].aya_index);
        EXPECT_EQ(lines[i]["translation"], records[i].translation);
        EXPECT_EQ(lines[i]["arabic_count"], 0);
        EXPECT_EQ(lines[i]["indonesia_count"], 0);
        EXPECT_EQ(lines[i]["arabic_matches"], nlohmann::ordered_json::array());
        EXPECT_EQ(lines[i]["translation_matches"], nlohmann::ordered_json::array());
    }
}

TEST_F(SearchCli, SuggestPrintsOneSuggestionALine) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    // A spelling suggestion is a line of tab-separated fields: the kind "ejaan", the text as the
    // data writes it, its verses and its occurrences. For "rahmat" these are 4 and 5, the same as
    // the table's statistics for that word. A verse suggestion carries the kind "ayat", the
    // reference and the sura's name.
    const Case cases[] = {
        {{"--suggest", "الكتاب"}, 0, "ejaan\tٱلۡكِتَٰبُ\t1\t1\n"},
        {{"--suggest", "rahmad"}, 0, "ejaan\trahmat\t4\t5\n"},
        {{"--suggest", "2:2"}, 0, "ayat\t2:2\tAl-Baqarah\n"},
        {{"--suggest", "QS.", "Al-Fatihah:", "3"}, 0, "ayat\t1:3\tAl-Fatihah\n"},
        // The field and the sura reach the counts.
        {{"--suggest", "--sura", "1", "الرحمان"}, 0, "ejaan\tٱلرَّحۡمَٰنِ\t2\t2\n"},
        {{"--suggest", "--sura=2", "الرحمان"}, 1, ""},
        {{"--suggest", "--field", "indonesia", "الرحمان"}, 1, ""},
        {{"--suggest", "--field", "arab", "rahmad"}, 1, ""},
        // Spelled as the data has it; a verse that the file lacks.
        {{"--suggest", "rahmat"}, 1, ""},
        {{"--suggest", "2:3"}, 1, ""},
        {{"--suggest", "\xFF\xFE\xC3"}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome result = run(with_fixture(c.args));
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, "");
    }
    // These runs have a valid data file, so the status 2 comes from the arguments: a missing
    // query, or an option that --suggest does not go with.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--suggest"},
                                               {"--suggest", "--csv", "rahmat"},
                                               {"--suggest", "--json", "rahmat"},
                                               {"--suggest", "--all"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const Outcome result = run(with_fixture(args));
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with("tavrilo-search: ")) << result.err;
    }
}

TEST_F(SearchCli, SuggestOnTheBundledData) {
    const Outcome vocative = run({"--suggest", "يا أيها الذين آمنوا"});
    // The query has no marks and writes the opening as two words, where the data joins them into
    // one. The suggestion must bring these together and print the data's own spelling, with its
    // counts.
    EXPECT_EQ(vocative.status, 0) << vocative.err;
    EXPECT_EQ(vocative.out, "ejaan\tيَـٰٓأَيُّهَا ٱلَّذِينَ ءَامَنُواْ\t89\t89\n");
    const Outcome reference = run({"--suggest", "QS. Al-Baqarah: 255"});
    EXPECT_EQ(reference.status, 0) << reference.err;
    EXPECT_EQ(reference.out, "ayat\t2:255\tAl-Baqarah\n");
    const Outcome juz = run({"--suggest", "juz amma"});
    EXPECT_EQ(juz.status, 0) << juz.err;
    // The third kind of line: the number of the juz, then its first and last verse, which here lie
    // in different suras.
    EXPECT_EQ(juz.out, "juz\t30\t78:1-114:6\n");
}

// The records of a per-sura or per-juz CSV, checked for the conventions on
// the way: the byte-order mark, `header`, CRLF after every record.
std::vector<std::vector<std::string>> spread_records(const std::string& out,
                                                     const std::string& header) {
    std::vector<std::vector<std::string>> records;
    // The byte-order mark may stand only here, before the header, and the walk over the records
    // starts right behind this prefix.
    const std::string start = "\xEF\xBB\xBF" + header + "\r\n";
    EXPECT_TRUE(out.starts_with(start)) << out;
    EXPECT_TRUE(out.ends_with("\r\n")) << out;
    std::size_t at = start.size();
    while (at < out.size()) {
        const std::size_t end = out.find("\r\n", at);
        std::string line = out.substr(at, end - at);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        std::vector<std::string> fields;
        std::istringstream in(line);
        // Splits at every comma and knows nothing of quotation marks, so it suits only output
        // whose names hold no comma; the fixture's quoted name is compared as bytes instead. An
        // empty field between commas is kept, as with an absent kind, but an empty last field
        // would be dropped. The last column is a count, so that does not arise.
        for (std::string field; std::getline(in, field, ',');) {
            fields.push_back(field);
        }
        records.push_back(fields);
        at = end + 2;
    }
    return records;
}

// The four numbers of a statistics line, groups of digits joined.
std::vector<std::size_t> statistics_numbers(const std::string& out) {
    std::vector<std::size_t> numbers;
    // Searches from the end, since the statistics follow the table and a verse's text could look
    // similar. Skipping the three bytes of the closing quotation mark, colon and space leaves
    // digits inside the query out of the numbers.
    const std::size_t line = out.rfind("\nHasil \"");
    const std::size_t start = out.find("\": ", line) + 3;
    // Reading stops at the end of this line. The note "Juz 30 tidak memuat ..." may follow it, and
    // its 30 would otherwise become a fifth number.
    std::istringstream in(out.substr(start, out.find('\n', start) - start));
    for (std::string word; in >> word;) {
        // Removes the commas that group digits, so "1,234" is read as 1234. From "4 ayat cocok | 0
        // ... | 5 ... | total 5 ..." the result is 4, 0, 5 and 5; words and bars do not begin with
        // a digit and are passed over.
        std::erase(word, ',');
        if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
            numbers.push_back(std::stoull(word));
        }
    }
    return numbers;
}

TEST_F(SearchCli, PerSuraAndPerJuzAddUpToTheStatisticsLine) {
    const std::vector<std::vector<std::string>> queries = {
        {"rahmat"},
        {"--contains", "yang"},
        {"--field", "arab", "ٱللَّهِ"},
        {"--contains", "--keep-marks", "ٱلرَّحۡمَٰنِ"},
        {"--sura", "2", "Allah"},
        {"--juz", "30", "--contains", "yang"},
        {"--juz", "1", "--sura", "2", "orang-orang yang beriman"},
        {"--juz", "30", "--sura", "2", "Allah"},
        {"zzz"},
    };
    for (const std::vector<std::string>& query : queries) {
        SCOPED_TRACE(::testing::PrintToString(query));
        // The same search without a spread option is the measure for both tables. It runs on the
        // bundled data, because --juz and --per-juz are refused for the fixture's numbering.
        const Outcome plain = run(query);
        const std::vector<std::size_t> totals = statistics_numbers(plain.out);
        ASSERT_EQ(totals.size(), 4U) << plain.out;
        // verses_field is the index of the "ayat" column, 3 per sura and 1 per juz. Both layouts
        // end with the verses, the Arabic count and the Indonesian count, so a record has
        // verses_field + 3 fields and one loop can add up either table.
        struct Spread {
            const char* option;
            std::string header;
            std::size_t verses_field;
        };
        for (const Spread& spread :
             {Spread{"--per-sura", "surah_index,surah_name,kind,ayat,hit_arab,hit_indonesia", 3},
              Spread{"--per-juz", "juz,ayat,hit_arab,hit_indonesia", 1}}) {
            std::vector<std::string> args = query;
            args.insert(args.begin(), spread.option);
            const Outcome result = run(args);
            EXPECT_EQ(result.status, plain.status) << spread.option << result.err;
            std::size_t verses = 0;
            std::size_t arabic = 0;
            std::size_t indonesia = 0;
            for (const std::vector<std::string>& record :
                 spread_records(result.out, spread.header)) {
                ASSERT_EQ(record.size(), spread.verses_field + 3) << spread.option;
                // A sura or juz without a hit must be left out rather than printed with zeros.
                EXPECT_GT(std::stoull(record[spread.verses_field]), 0U) << spread.option;
                verses += std::stoull(record[spread.verses_field]);
                arabic += std::stoull(record[spread.verses_field + 1]);
                indonesia += std::stoull(record[spread.verses_field + 2]);
            }
            // Equal sums mean that no hit is lost or counted in two rows. For a search without
            // hits there are no rows, and the sums stay 0 like the statistics. The fourth total is
            // not compared, as it only joins the two counts.
            EXPECT_EQ(verses, totals[0]) << spread.option;
            EXPECT_EQ(arabic, totals[1]) << spread.option;
            EXPECT_EQ(indonesia, totals[2]) << spread.option;
        }
    }
}

TEST_F(SearchCli, ASuraOutsideTheJuzSaysSo) {
    // Sura 2 has no verse in juz 30, so no query could match under both filters. The note after
    // the statistics tells this apart from a word that is merely absent; with juz 1, which holds
    // part of the sura, it must not appear.
    const Outcome outside = run({"--juz", "30", "--sura", "2", "Allah"});
    EXPECT_EQ(outside.status, 1);
    EXPECT_EQ(outside.out,
              "Tidak ada hasil.\n\nHasil \"Allah\": 0 ayat cocok | 0 kemunculan Arab | "
              "0 kemunculan Indonesia | total 0 kemunculan\n"
              "Juz 30 tidak memuat Surah Al-Baqarah.\n");
    const Outcome inside = run({"--juz", "1", "--sura", "2", "Allah"});
    EXPECT_EQ(inside.status, 0);
    EXPECT_EQ(inside.out.find("tidak memuat"), std::string::npos);
}

TEST_F(SearchCli, PerSuraGivesTheKindOfAStandardFileOnly) {
    const Outcome bundled = run({"--per-sura", "--sura", "2", "rahmat"});
    EXPECT_EQ(bundled.status, 0);
    EXPECT_EQ(
        spread_records(bundled.out, "surah_index,surah_name,kind,ayat,hit_arab,hit_indonesia"),
        (std::vector<std::vector<std::string>>{{"2", "Al-Baqarah", "Madaniyah", "5", "0", "5"}}));
    const Outcome makkiyah = run({"--per-sura", "--sura", "7", "rahmat"});
    EXPECT_EQ(
        spread_records(makkiyah.out, "surah_index,surah_name,kind,ayat,hit_arab,hit_indonesia")
            .at(0)
            .at(2),
        "Makkiyah");

    // Another file: no kind; its name holds a comma and is quoted; the sura
    // entries in the order of the hits.
    const fs::path file = dir / "sebaran.csv";
    const Outcome other = run(with_fixture({"--per-sura", "--output", file.string(), "rahmat"}));
    EXPECT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(other.out, "");
    // The rows follow the hits, so sura 2 stands before sura 0 instead of being sorted by number.
    // Their sums, 4 verses and 5 occurrences, are those of the table for the same search.
    EXPECT_EQ(read_bytes(file),
              "\xEF\xBB\xBFsurah_index,surah_name,kind,ayat,hit_arab,hit_indonesia\r\n"
              "2,Al-Baqarah,,1,0,2\r\n"
              "0,\"Uji, Pratinjau\",,3,0,3\r\n");

    const Outcome none = run({"--per-juz", "zzz"});
    EXPECT_EQ(none.status, 1);
    // Without hits the header is still printed, so a reader finds the columns even when the status
    // is 1.
    EXPECT_EQ(none.out, "\xEF\xBB\xBFjuz,ayat,hit_arab,hit_indonesia\r\n");
}

TEST_F(SearchCli, FormsFindEveryFormAndListThem) {
    const std::string data = FIXTURE.string();
    // لِلَّهِ is li + الله: whole words miss it, the forms find it.
    const Outcome whole = run({"--data", data, "--field", "arab", "--csv", "الله"});
    const Outcome forms = run({"--data", data, "--field", "arab", "--forms", "--csv", "الله"});
    EXPECT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(forms.status, 0) << forms.err;
    EXPECT_EQ(std::count(whole.out.begin(), whole.out.end(), '\n'), 2); // header and 1:1
    EXPECT_EQ(std::count(forms.out.begin(), forms.out.end(), '\n'), 3); // and 1:2
    const Outcome listed =
        run({"--data", data, "--field", "arab", "--forms", "--list-forms", "الله"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    // Each line gives the kind "bentuk", the side, the spelling found in the data, its verses and
    // its occurrences, parted by tabs. The two spellings are the words of the two verses counted
    // above.
    EXPECT_EQ(listed.out, "bentuk\tarab\tٱللَّهِ\t1\t1\nbentuk\tarab\tلِلَّهِ\t1\t1\n");
    const Outcome none = run({"--data", data, "--forms", "--list-forms", "zzz"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
}

TEST_F(SearchCli, FormsOnTheBundledData) {
    const Outcome ampun = run({"--forms", "ampun"});
    EXPECT_EQ(ampun.status, 0) << ampun.err;
    // The numbers here belong to the bundled file and to the way words are grouped into families,
    // so a change to either can move them. The list is compared only at its start, as more forms
    // may follow.
    EXPECT_NE(ampun.out.find("Hasil \"ampun\": 204 ayat cocok"), std::string::npos) << ampun.out;
    const Outcome listed = run({"--forms", "--list-forms", "--field", "indonesia", "ampun"});
    EXPECT_TRUE(listed.out.starts_with("bentuk\tindonesia\tPengampun\t96\t96\n"
                                       "bentuk\tindonesia\tampunan\t68\t74\n"))
        << listed.out;
}

// The counts follow the search options, as the search with them finds; a
// range and a whole sura print as one line each, verses named apart as one
// line per run; the exit status is that of the suggestions.
TEST_F(SearchCli, SuggestFollowsTheSearchOptionsAndPrintsRanges) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    // The options change the counts beside the same suggested word: 85 verses for whole words, 93
    // when contained text counts too, 11 within sura 2. A range is cut at the sura's end, so
    // 2:280-300 becomes 2:280-286, but 2:300 alone lies wholly outside and gives nothing.
    const Case cases[] = {
        {{"--suggest", "sholat"}, 0, "ejaan\tsalat\t85\t101\n"},
        {{"--suggest", "--contains", "sholat"}, 0, "ejaan\tsalat\t93\t110\n"},
        {{"--suggest", "--contains", "--sura", "2", "sholat"}, 0, "ejaan\tsalat\t11\t15\n"},
        {{"--suggest", "18:10-12"}, 0, "ayat\t18:10-12\tAl-Kahf\n"},
        {{"--suggest", "QS. Ath-Thalaq: 2-3"}, 0, "ayat\t65:2-3\tAt-Talaq\n"},
        {{"--suggest", "al kahfi"}, 0, "ayat\t18:1-110\tAl-Kahf\n"},
        {{"--suggest", "QS 112"}, 0, "ayat\t112:1-4\tAl-Ikhlas\n"},
        {{"--suggest", "2:280-300"}, 0, "ayat\t2:280-286\tAl-Baqarah\n"},
        {{"--suggest", "Al-Insyirah 5"}, 0, "ayat\t94:5\tAsh-Sharh\n"},
        {{"--suggest", "ayat kursi"}, 0, "ayat\t2:255\tAl-Baqarah\n"},
        {{"--suggest", "ayat syifa"},
         0,
         "ayat\t9:14\tAt-Tawbah\nayat\t10:57\tYunus\nayat\t16:69\tAn-Nahl\n"
         "ayat\t17:82\tAl-Isra\nayat\t26:80\tAsh-Shu'ara\nayat\t41:44\tFussilat\n"},
        {{"--suggest", "2:300"}, 1, ""},
        {{"--suggest", "115:1"}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome result = run(c.args);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_EQ(result.out, c.out);
    }
    // With the marks kept the count is that of the accusative alone, as a
    // search with --keep-marks finds it.
    const Outcome marked = run({"--suggest", "--keep-marks", "--field", "arab", "الصلاة"});
    EXPECT_EQ(marked.status, 0) << marked.err;
    const std::string first = marked.out.substr(0, marked.out.find('\n'));
    // "ejaan" and its tab take 6 bytes, so the spelling starts at 6 and runs to the next tab. What
    // follows that tab is the verse count, another tab and the occurrences.
    const std::string text = first.substr(6, first.find('\t', 6) - 6);
    // Searches for the very spelling just suggested, under the same options, so that the count
    // offered to the user can be held against what the search then finds.
    const Outcome search = run({"--keep-marks", "--field", "arab", text});
    const std::string counts = first.substr(first.find('\t', 6) + 1);
    const std::string verses = counts.substr(0, counts.find('\t'));
    // The colon and space in front keep a longer number that merely ends in the same digits from
    // passing.
    EXPECT_NE(search.out.find(": " + verses + " ayat cocok"), std::string::npos) << first << "\n"
                                                                                 << search.out;
    EXPECT_EQ(verses, "44");
}

TEST_F(SearchCli, HelpAndBundledData) {
    Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Pemakaian: tavrilo-search")) << help.out;
    EXPECT_EQ(help.err, "");

    // Without --data the file beside the program is found, as the window finds it.
    Outcome bundled = run({"rahmat"});
    EXPECT_EQ(bundled.status, 0) << bundled.err;
    // Finding the statistics line is enough to show that a data file was loaded; its counts are
    // left open.
    EXPECT_NE(bundled.out.find("\nHasil \"rahmat\": "), std::string::npos);
}

} // namespace
} // namespace tavrilo
