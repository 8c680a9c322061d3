/*
 * Loads XML documents through load_quran_xml and checks the verse records that come back, or the
 * exact Indonesian description in the DataError when the load fails. Most tests hand their XML to
 * load_text or failure_of_text, which write it into a temporary directory and load it from there;
 * others read prepared files below FIXTURES. Records are compared field by field with operator==
 * and shown in failures by PrintTo. The expected parse messages carry a position in which lines
 * count from 1 and columns from 0. ParsePieces is also driven on its own, without a file, to bound
 * the work done for a long token.
 */
#include "base/failure_texts.h"
#include "temp_dir.h"
#include "unprivileged_child.h"
#include "verse_data/parse_pieces.h"
#include "verse_data/quran_xml.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <stop_token>
#include <string>
#include <string_view>
#include <tuple>
#include <unistd.h>

namespace tavrilo {

// Compares the six fields that record() fills; a field added to AyaRecord must be added here too,
// or a difference in it would go unnoticed. The operator stands in tavrilo and not in the unnamed
// namespace below, so that argument-dependent lookup finds it from inside the library templates
// that compare whole lists.
bool operator==(const AyaRecord& a, const AyaRecord& b) {
    return std::tie(a.sura_index, a.sura_name, a.aya_index, a.arabic, a.translation, a.bismillah) ==
           std::tie(b.sura_index, b.sura_name, b.aya_index, b.arabic, b.translation, b.bismillah);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AyaRecord. The fields come in the order of record()'s parameters, which makes a printed record
// easy to hold against the expected one.
void PrintTo(const AyaRecord& r, std::ostream* out) {
    *out << "{" << r.sura_index << ", \"" << r.sura_name << "\", " << r.aya_index << ", \""
         << r.arabic << "\", \"" << r.translation << "\", \"" << r.bismillah << "\"}";
}

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::TempDir;

const fs::path FIXTURES = fs::path(TAVRILO_TEST_DATA_DIR) / "verse_data";

// The braces fill AyaRecord by position. Four of the fields are strings, so a changed order of
// members would still compile and put texts in the wrong places. An omitted bismillah is the empty
// string, which is also what a verse without that attribute loads with.
AyaRecord record(std::int64_t sura, std::string name, std::int64_t aya, std::string arabic,
                 std::string translation, std::string bismillah = "") {
    return {sura,
            std::move(name),
            aya,
            std::move(arabic),
            std::move(translation),
            std::move(bismillah)};
}

// The directory is held in a local variable so that it lasts until the load has finished. A
// DataError is not caught here and fails the calling test; failing documents go through
// failure_of_text.
RecordList load_text(std::string_view xml) {
    const TempDir dir;
    return load_quran_xml(dir.write("data.xml", xml));
}

// The description a failed load gives, or a marker when the load succeeds.
std::string failure_of(const fs::path& path) {
    // Only DataError is caught, so an exception of an unrelated type still ends the test as an
    // error instead of passing for a description.
    try {
        (void)load_quran_xml(path);
    } catch (const DataError& error) {
        // The text is copied into the returned string before the exception object goes away.
        return error.what();
    }
    // "berhasil" means success. No expected description equals this marker, so a document that
    // loads when it should fail shows up as a plain mismatch.
    return "(berhasil)";
}

// The temporary path differs between runs, but the parse and index messages do not name the file,
// so callers can compare them whole.
std::string failure_of_text(std::string_view xml) {
    const TempDir dir;
    return failure_of(dir.write("data.xml", xml));
}

// Binary mode keeps line endings as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A document with one verse whose "index" attribute is written as `index`.
std::string one_verse(std::string_view index) {
    // `index` goes in unescaped on purpose of the callers: "&#10;" must reach the parser as a
    // character reference. A double quote or "<" in it would break the document. The sura's own
    // index is valid, so an index failure belongs to the <aya>.
    return "<quran><sura index=\"1\"><aya index=\"" + std::string(index) + "\"/></sura></quran>";
}

// Document order is kept and nothing is merged: verse 2:1 is expected twice, and sura 2 appears
// under two names. A missing index reads as 0, and a verse with neither text nor translation is
// still a record.
TEST(LoadQuranXml, ReadsVersesWhereTheyStandAndNothingElse) {
    EXPECT_EQ(load_quran_xml(FIXTURES / "two_suras.xml"),
              (RecordList{
                  record(1, "Al-Fatihah", 1, "بِسۡمِ ٱللَّهِ", "Dengan nama Allah"),
                  record(1, "Al-Fatihah", 2, "ٱلۡحَمۡدُ لِلَّهِ", "Segala puji bagi Allah"),
                  record(2, "Al-Baqarah", 1, "الٓمٓ", "Alif Lam Mim", "بِسۡمِ ٱللَّهِ"),
                  record(2, "Al-Baqarah", 1, "nomor berulang", "Nomor ayat boleh berulang"),
                  record(2, "Nama Lain", 0, "tanpa index", ""),
                  record(2, "Nama Lain", 7, "", "tanpa teks"),
                  record(2, "Nama Lain", 8, "", ""),
                  record(0, "Tanpa Index", 0, "", ""),
              }));
}

// Three paths fail at different steps. The missing file and the dangling link fail on opening,
// with ENOENT. A directory can be opened for reading on Linux and fails at the first read with
// EISDIR, hence "membaca" (read) in place of "membuka" (open).
TEST(LoadQuranXml, FileThatCannotBeReadFailsWithTheSystemsDescription) {
    const TempDir dir;
    const fs::path missing = dir.path() / "tidak-ada.xml";
    EXPECT_EQ(failure_of(missing),
              "Tidak dapat membuka " + missing.string() + ": " + system_error_text(ENOENT));
    // A failed load must not create the file. symlink_status does not follow links, so even a
    // dangling link left at this path would be noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(missing)));

    const fs::path folder = dir.path() / "folder.xml";
    fs::create_directory(folder);
    EXPECT_EQ(failure_of(folder),
              "Tidak dapat membaca " + folder.string() + ": " + system_error_text(EISDIR));

    const fs::path broken = dir.path() / "putus.xml";
    // The link exists but its target does not. The message has to name the link, which is the path
    // the caller gave, and not the target.
    fs::create_symlink(missing, broken);
    EXPECT_EQ(failure_of(broken),
              "Tidak dapat membuka " + broken.string() + ": " + system_error_text(ENOENT));
}

// Root may read every file, so the load runs as an unprivileged user.
TEST(LoadQuranXml, FileThatMayNotBeReadFails) {
    const TempDir dir;
    // The other user needs to search this directory to reach either file. Without the group and
    // others bits the readable file would fail as well, and EACCES would say nothing about the
    // locked file's own mode.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    const fs::path locked = dir.write("terkunci.xml", one_verse("1"));
    const fs::path open = dir.write("terbuka.xml", one_verse("1"));
    fs::permissions(locked, fs::perms::none);
    fs::permissions(open, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The readable file is loaded first as a control: it shows that the unprivileged user can
    // reach the directory and load a verse, so the failure that follows comes from the mode of the
    // locked file.
    const auto report = testing::run_unprivileged([&] {
        if (load_quran_xml(open).size() != 1) {
            return std::string("the readable file gave no verse");
        }
        return failure_of(locked);
    });
    // An empty result means that the switch to an ordinary user was not possible. The test is then
    // skipped, since running the load as root would prove nothing.
    if (!report) {
        GTEST_SKIP() << "tidak dapat berpindah ke pengguna biasa";
    }
    EXPECT_EQ(*report, "Tidak dapat membuka " + locked.string() + ": " + system_error_text(EACCES));
}

TEST(LoadQuranXml, ALinkToADataFileIsRead) {
    const TempDir dir;
    const fs::path link = dir.path() / "tautan.xml";
    fs::create_symlink(FIXTURES / "two_suras.xml", link);
    // Eight is the number of records that the first test expects from the same fixture.
    EXPECT_EQ(load_quran_xml(link).size(), 8U);
}

// The views refer to string literals, which live as long as the program. `what` is printed on a
// mismatch to tell the cases apart.
struct FailureCase {
    std::string_view what;
    std::string_view xml;
    std::string_view description;
};

// Each failure in the order the checks come: the parse, the root, the
// indices in document order, and last the count of verses.
TEST(LoadQuranXml, FailuresAndTheirDescriptions) {
    // Positions can be checked by counting the bytes before the fault. In "unclosed root" the
    // second line holds 16 bytes for the sura tag, 16 for the aya and 7 for </sura>, so the input
    // ends at column 39. In "mismatched tag" 7 + 16 + 16 bytes come before the closing tag and 2
    // more for "</", so column 41 is the tag's name. Keep this in mind when editing a document
    // here: one added character moves the expected column.
    const FailureCase cases[] = {
        {"empty file", "", "tidak ada elemen (baris 1, kolom 0)"},
        {"whitespace only", "  \n", "tidak ada elemen (baris 2, kolom 0)"},
        {"not XML", "Bukan XML", "kesalahan sintaks (baris 1, kolom 0)"},
        {"unclosed root", "<quran>\n<sura index=\"1\"><aya index=\"1\"/></sura>",
         "tidak ada elemen (baris 2, kolom 39)"},
        {"mismatched tag", "<quran><sura index=\"1\"><aya index=\"1\"/></quran>",
         "tag tidak cocok (baris 1, kolom 41)"},
        {"two roots", "<quran/><quran/>", "ada sisa setelah elemen dokumen (baris 1, kolom 8)"},
        {"duplicate attribute", "<quran><sura index=\"1\" index=\"2\"/></quran>",
         "atribut ganda (baris 1, kolom 23)"},
        {"malformed UTF-8", "<quran><sura index=\"1\"><aya text=\"\xff\"/></sura></quran>",
         "dokumen tidak tersusun dengan benar (token tidak sah) (baris 1, kolom 34)"},
        {"undeclared entity in an attribute",
         "<quran><sura index=\"1\"><aya text=\"&tidakada;\"/></sura></quran>",
         "entitas tidak dideklarasikan (baris 1, kolom 23)"},
        {"undeclared entity in content", "<quran>\n  &tidakada;<sura/></quran>",
         "entitas tidak dideklarasikan (baris 2, kolom 2)"},
        {"undeclared entity beside an external DTD that is not read",
         "<!DOCTYPE quran SYSTEM \"quran.dtd\">\n"
         "<quran><sura index=\"1\"><aya index=\"1\">&tidakada;</aya></sura></quran>",
         "entitas tidak dideklarasikan (baris 2, kolom 38)"},
        {"unbound prefix", "<q:quran/>", "prefiks tidak terikat ke namespace (baris 1, kolom 0)"},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-tidak-dikenal\"?><quran/>",
         "pengodean tidak dikenal (baris 1, kolom 30)"},
        {"multi-byte encoding", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><quran/>",
         "pengodean tidak dikenal (baris 1, kolom 30)"},
        {"byte the declared encoding has no character for",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-6\"?><quran><sura><aya text=\"\xa1\"/>"
         "</sura></quran>",
         "dokumen tidak tersusun dengan benar (token tidak sah) (baris 1, kolom 67)"},
        {"parse fault before a wrong root", "<Quran><sura></Quran>",
         "tag tidak cocok (baris 1, kolom 15)"},

        {"root of the wrong case", "<Quran><sura index=\"1\"><aya index=\"1\"/></sura></Quran>",
         "Root XML harus <quran>."},
        {"root in a default namespace",
         "<quran xmlns=\"urn:quran\"><sura index=\"1\"><aya index=\"1\"/></sura></quran>",
         "Root XML harus <quran>."},
        {"root with a namespace prefix",
         "<q:quran xmlns:q=\"urn:quran\" xmlns=\"\"><sura index=\"1\"><aya index=\"1\"/></sura>"
         "</q:quran>",
         "Root XML harus <quran>."},
        {"wrong root before a bad index and no verse", "<suras><sura index=\"x\"/></suras>",
         "Root XML harus <quran>."},

        {"sura index with a decimal point",
         "<quran><sura index=\"1.0\"><aya index=\"1\"/></sura></quran>",
         "Nilai index pada <sura> bukan bilangan bulat: \"1.0\" (baris 1)."},
        {"empty aya index", "<quran>\n<sura index=\"1\">\n<aya index=\"\"/></sura></quran>",
         "Nilai index pada <aya> bukan bilangan bulat: \"\" (baris 3)."},
        {"bad index of a sura without verses, after good ones",
         "<quran><sura index=\"1\"><aya index=\"1\"/></sura><sura index=\"2a\"/></quran>",
         "Nilai index pada <sura> bukan bilangan bulat: \"2a\" (baris 1)."},
        {"bad index of a sura without verses, in a file without verses",
         "<quran><sura index=\"0x0C\"/></quran>",
         "Nilai index pada <sura> bukan bilangan bulat: \"0x0C\" (baris 1)."},
        {"sura index read before the index of its verses",
         "<quran><sura index=\"x\"><aya index=\"y\"/></sura></quran>",
         "Nilai index pada <sura> bukan bilangan bulat: \"x\" (baris 1)."},
        {"an earlier verse before a later sura",
         "<quran><sura index=\"1\"><aya index=\"y\"/></sura><sura index=\"x\"/></quran>",
         "Nilai index pada <aya> bukan bilangan bulat: \"y\" (baris 1)."},

        {"no sura", "<quran><!-- kosong --></quran>", "Tidak ditemukan elemen <aya> dalam XML."},
        {"suras without verses", "<quran><sura index=\"1\"/><sura index=\"2\">teks</sura></quran>",
         "Tidak ditemukan elemen <aya> dalam XML."},
        {"verses directly under the root", "<quran><aya index=\"1\" text=\"a\"/></quran>",
         "Tidak ditemukan elemen <aya> dalam XML."},
        {"verses inside another element of a sura",
         "<quran><sura index=\"1\"><bagian><aya index=\"1\"/></bagian></sura></quran>",
         "Tidak ditemukan elemen <aya> dalam XML."},
        {"sura inside another element",
         "<quran><bagian><sura index=\"1\"><aya index=\"1\"/></sura></bagian></quran>",
         "Tidak ditemukan elemen <aya> dalam XML."},
        {"names of the wrong case", "<quran><Sura index=\"1\"><AYA index=\"1\"/></Sura></quran>",
         "Tidak ditemukan elemen <aya> dalam XML."},
        {"sura in a namespace by prefix",
         "<quran xmlns:x=\"urn:x\"><x:sura index=\"1\"><aya index=\"1\"/></x:sura></quran>",
         "Tidak ditemukan elemen <aya> dalam XML."},
        {"sura in a default namespace",
         "<quran><sura xmlns=\"urn:x\" index=\"1\"><aya index=\"1\"/></sura></quran>",
         "Tidak ditemukan elemen <aya> dalam XML."},
        {"aya in a namespace by prefix",
         "<quran xmlns:x=\"urn:x\"><sura index=\"1\"><x:aya index=\"1\"/></sura></quran>",
         "Tidak ditemukan elemen <aya> dalam XML."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failure_of_text(c.xml), c.description) << c.what;
    }
}

// The file is parsed a piece at a time: a fault far into it, and a token
// that spans two pieces, are placed as in a file read whole.
TEST(LoadQuranXml, LongFilesAreReadAcrossPieces) {
    const std::string long_text(1'000'003, 'a');
    const std::string verse = "<aya index=\"1\" text=\"" + long_text + "\"/>";
    EXPECT_EQ(failure_of_text("<quran>\n<sura index=\"1\">" + verse + "\n</quran>"),
              "tag tidak cocok (baris 3, kolom 2)");
    const TempDir dir;
    const RecordList records = load_quran_xml(
        dir.write("data.xml", "<quran><sura index=\"1\">" + verse + verse + "</sura></quran>"));
    ASSERT_EQ(records.size(), 2U);
    // The second verse is checked because it starts after a long token has already been read;
    // bytes lost or repeated where two pieces meet would change its text.
    EXPECT_EQ(records[1].arabic, long_text);
}

// One attribute many pieces long is read whole, and read in pieces that
// grow with it: expat scans an unfinished token again on every call, so the
// bytes it is handed, counted over all calls, stay a small multiple of the
// file's size instead of growing with the square of the token.
TEST(LoadQuranXml, ALongTokenIsScannedAFewTimesNotOncePerPiece) {
    // Longer than three pieces of the first size, so the attribute cannot arrive in the first
    // piece and has to be put together from several.
    const std::string long_text = "rahmat Allah " + std::string(3 * ParsePieces::FIRST + 7, 'a');
    const RecordList records = load_text("<quran><sura index=\"1\"><aya index=\"1\" text=\"" +
                                         long_text + "\"/></sura></quran>");
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].arabic, long_text);

    // The schedule of pieces, with expat holding back the whole of a token
    // of 100 MB until it ends, as it does.
    for (const std::size_t token : {std::size_t{10} << 20, std::size_t{100} << 20}) {
        ParsePieces pieces;
        std::size_t fed = 0;
        std::size_t scanned = 0; // what expat reads over all calls
        std::size_t calls = 0;
        // With equal pieces the cost is quadratic: a token of 100 pieces is scanned 1 + 2 + ... +
        // 100 = 5050 pieces' worth, about 50 times its size. If each piece is as large as what is
        // pending, feeding 1, 1, 2, 4 and 8 units scans 1 + 2 + 4 + 8 + 16 = 31 units for a token
        // of 16, less than twice its size. The loop ends only if next() never returns 0.
        while (fed < token) {
            // The last piece is cut at the token's end, so that `fed` lands exactly on `token` and
            // the comparison below is against the real size.
            const std::size_t piece = std::min(pieces.next(), token - fed);
            scanned += fed + piece; // the pending token again, then the piece
            fed += piece;
            // Reports how many bytes are still held back as unfinished, here everything fed so
            // far. This is what lets the next piece grow.
            pieces.parsed(fed);
            ++calls;
        }
        SCOPED_TRACE(token);
        // Doubling does worst just past a power of two: a token of 17 units costs 31 + 17 = 48,
        // still below 4 * 17 = 68. The bound on calls below also rules out pieces that stay small.
        EXPECT_LE(scanned, 4 * token);
        EXPECT_LE(calls, 12U);
        // Once the token is over, the pieces are small again.
        pieces.parsed(0);
        EXPECT_EQ(pieces.next(), ParsePieces::FIRST);
    }
}

// A stop asked for ends the load before its next piece: with the stop
// already asked for, before the first, whatever the file holds.
TEST(LoadQuranXml, AStopAskedForEndsTheLoad) {
    const TempDir dir;
    const fs::path path = dir.write("data.xml", one_verse("1"));
    std::stop_source stop;
    // The same file and stop source load normally first, so the request is the one thing that
    // changes before the second load.
    EXPECT_EQ(load_quran_xml(path, stop.get_token()).size(), 1U);
    stop.request_stop();
    // The document is valid, so no DataError could come from it; the exception reports the stop
    // and not the content.
    EXPECT_THROW((void)load_quran_xml(path, stop.get_token()), LoadCancelled);
}

// The two values lie one step outside the range: 2^63, and one below -2^63. Both are well-formed
// integers, so they get the range message and not "bukan bilangan bulat" (not an integer). The
// value is quoted as written, with its underscores.
TEST(LoadQuranXml, IndexBeyond64BitsFailsNamingTheValue) {
    EXPECT_EQ(
        failure_of_text(one_verse("9223372036854775808")),
        "Nilai index pada <aya> di luar jangkauan 64 bit: \"9223372036854775808\" (baris 1).");
    EXPECT_EQ(failure_of_text(one_verse("-9_223_372_036_854_775_809")),
              "Nilai index pada <aya> di luar jangkauan 64 bit: \"-9_223_372_036_854_775_809\" "
              "(baris 1).");
}

TEST(LoadQuranXml, IndexForms) {
    // An index may have whitespace around it, one sign, leading zeros, and single underscores
    // between digits. Decimal digits of any script shown here count by their value and may be
    // mixed: "1", U+0662 and U+FF13 read as 1, 2, 3 and give 123. The last entry is the largest
    // value that fits in 64 bits.
    const struct {
        std::string_view written;
        std::int64_t value;
    } readable[] = {
        {"7", 7},
        {"  7  ", 7},
        {"\n\t7\r\n", 7},  // literal line breaks and tabs become spaces first
        {"&#10;7&#9;", 7}, // character references keep theirs: whitespace all the same
        {"\u00a07\u3000", 7},
        {"+7", 7},
        {"-7", -7},
        {"-0", 0},
        {"007", 7},
        {"1_2", 12},
        {"\u0661\u0662", 12},
        {"&#x661;&#x662;", 12},
        {"\u06f1\u06f2", 12},
        {"1\u0662\uff13", 123},
        {"9223372036854775807", 9223372036854775807},
    };
    for (const auto& c : readable) {
        const RecordList records = load_text(one_verse(c.written));
        ASSERT_EQ(records.size(), 1U) << c.written;
        EXPECT_EQ(records[0].aya_index, c.value) << c.written;
    }

    // These break the same rules one at a time: an underscore that is doubled or at an end, a sign
    // that is doubled, alone or apart from its number, whitespace inside or with nothing else, and
    // characters that are no decimal digits. U+00BD has a numeric value but is not a digit.
    const std::string_view unreadable[] = {
        "1.0", "12a", "1,2",   "0x0C", "1__2",          "_1",     "1_", "+-1", "+ 1", "1 2", "1e2",
        "",    "   ", "&#10;", "+",    "\u0661.\u0662", "\u00bd",
    };
    for (const auto written : unreadable) {
        // The match stops at the opening quote because the message quotes the value after XML
        // processing: "&#10;" stands there as a line break, not as it was written.
        EXPECT_THAT(failure_of_text(one_verse(written)),
                    HasSubstr("Nilai index pada <aya> bukan bilangan bulat: \""))
            << written;
    }
    // The blanks are ignored when a number is read, but the message keeps them, so that the value
    // can be found in the file.
    EXPECT_EQ(failure_of_text(one_verse(" 1.0 ")),
              "Nilai index pada <aya> bukan bilangan bulat: \" 1.0 \" (baris 1).");
}

// A missing index is 0 and a missing text is empty. For the texts, missing and empty give equal
// records; for an index they differ, since an empty one is a value that is not an integer and
// fails the load.
TEST(LoadQuranXml, MissingAttributesTakeDefaultsButEmptyOnesAreValues) {
    EXPECT_EQ(load_text("<quran><sura><aya/></sura></quran>"),
              (RecordList{record(0, "", 0, "", "")}));
    EXPECT_EQ(load_text("<quran><sura index=\"3\" name=\"\"><aya index=\"4\" text=\"\" "
                        "translation_id=\"\" bismillah=\"\"/></sura></quran>"),
              (RecordList{record(3, "", 4, "", "")}));
    EXPECT_THAT(failure_of_text("<quran><sura index=\"\"><aya/></sura></quran>"),
                HasSubstr("<sura> bukan bilangan bulat: \"\""));
}

TEST(LoadQuranXml, NamespacesAreMatchedExactly) {
    // An empty default namespace declaration puts no namespace on the element.
    EXPECT_EQ(load_text("<quran xmlns=\"\"><sura index=\"1\" xmlns=\"\"><aya index=\"2\"/></sura>"
                        "</quran>"),
              (RecordList{record(1, "", 2, "", "")}));
    // An element in another namespace is passed over together with its verses, and its sibling
    // still loads. It becomes a failure only when no verse is left, as in the namespace cases of
    // the failure table.
    EXPECT_EQ(load_text("<quran xmlns:x=\"urn:x\"><sura index=\"1\"><aya index=\"2\"/></sura>"
                        "<x:sura index=\"3\"><aya index=\"4\"/></x:sura></quran>"),
              (RecordList{record(1, "", 2, "", "")}));
    // Attributes in a namespace are other attributes, even with a bad index.
    EXPECT_EQ(load_text("<quran xmlns:x=\"urn:x\"><sura index=\"1\" x:index=\"x\" x:name=\"N\">"
                        "<aya x:index=\"y\" text=\"t\" x:text=\"u\" x:translation_id=\"v\" "
                        "x:bismillah=\"w\"/></sura></quran>"),
              (RecordList{record(1, "", 0, "t", "")}));
    // A bad index on an element that does not count is never read.
    EXPECT_EQ(load_text("<quran><aya index=\"x\"/><b><sura index=\"y\"/></b><sura index=\"1\">"
                        "<c><aya index=\"z\"/></c><aya index=\"2\"/></sura></quran>"),
              (RecordList{record(1, "", 2, "", "")}));
}

TEST(LoadQuranXml, AttributeValuesAreNormalised) {
    // The run of spaces inside the translation is expected as it is: normalising does not collapse
    // blanks into one.
    EXPECT_EQ(load_quran_xml(FIXTURES / "line_breaks.xml"),
              (RecordList{record(2, "Al-Baqarah", 3, "ٱلَّذِينَ يُؤۡمِنُونَ",
                                 "(yaitu) mereka       yang beriman\nkepada yang gaib")}));
    // XML turns CR LF and a lone CR into one line feed first, and a literal line feed in an
    // attribute then becomes a space. So "a\r\nb\rc" gives "a b c" with single spaces. The
    // characters written as &#13;, &#10; and &#9; are exempt and arrive unchanged.
    EXPECT_EQ(
        load_text("<quran><sura><aya text=\"a\r\nb\rc\" translation_id=\"a&#13;&#10;b&#9;c\"/>"
                  "</sura></quran>"),
        (RecordList{record(0, "", 0, "a b c", "a\r\nb\tc")}));
}

// The five predefined entities must arrive as the characters they stand for, next to what the
// document's own DTD declares.
TEST(LoadQuranXml, InternalEntitiesAndAttributeDefaults) {
    EXPECT_EQ(load_quran_xml(FIXTURES / "entities.xml"),
              (RecordList{
                  record(5, "Al-Fatihah", 1, "بسم", "Dengan nama Allah & <>\"'", "بِسۡمِ ٱللَّهِ"),
                  record(5, "Al-Fatihah", 2, "", "Default ditimpa", ""),
                  record(6, "", 1, "", "", "بِسۡمِ ٱللَّهِ"),
              }));
}

// A parameter entity of the internal DTD is expanded, and the declarations
// after it still count.
TEST(LoadQuranXml, InternalParameterEntities) {
    // The &#34; references become quotes when `kata` is declared, so %kata; expands to a
    // declaration of q as "Q", and the text "a&q;b" becomes "aQb". The ATTLIST after it must still
    // work: the verse writes no translation_id and receives "bawaan" from there.
    EXPECT_EQ(
        load_text("<!DOCTYPE quran [\n"
                  "  <!ENTITY % kata \"<!ENTITY q &#34;Q&#34;>\">\n"
                  "  %kata;\n"
                  "  <!ATTLIST aya translation_id CDATA \"bawaan\">\n"
                  "]>\n"
                  "<quran><sura index=\"1\"><aya index=\"1\" text=\"a&q;b\"/></sura></quran>"),
        (RecordList{record(1, "", 1, "aQb", "bawaan")}));
}

TEST(LoadQuranXml, Encodings) {
    const AyaRecord basmala = record(1, "Al-Fatihah", 1, "بسم الله", "Dengan nama Allah");
    // The expected records are the same kind of string whatever the file's encoding, so each case
    // checks the conversion as well as the parse. The two UTF-16 files differ in byte order and
    // must give one and the same record.
    const struct {
        std::string_view file;
        AyaRecord expected;
    } fixtures[] = {
        {"utf16le_bom.xml", basmala},
        {"utf16be_bom.xml", basmala},
        {"latin1.xml", record(1, "Über", 1, "café", "«Ümmet» ÿ")},
        {"windows1256.xml", record(1, "الفاتحة", 1, "بسم الله الرحمن الرحيم", "Dengan nama Allah")},
    };
    for (const auto& f : fixtures) {
        EXPECT_EQ(load_quran_xml(FIXTURES / f.file), RecordList{f.expected}) << f.file;
    }

    // These cases spell out the bytes. D8 A8 is beh in UTF-8, and C8 is beh in Windows-1256. The
    // byte 80 is the euro sign in Windows-1252, where ISO-8859-1 would make it a control
    // character. The byte order mark in the first case must not count as content before the root.
    const struct {
        std::string_view xml;
        std::string_view arabic;
    } inline_cases[] = {
        {"\xef\xbb\xbf<quran><sura><aya text=\"\xd8\xa8\"/></sura></quran>", "ب"},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?><quran><sura><aya text=\"\xd8\xa8\"/></sura>"
         "</quran>",
         "ب"},
        {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?><quran><sura><aya text=\"b\"/></sura>"
         "</quran>",
         "b"},
        {"<?xml version=\"1.0\" encoding=\"cp1256\"?><quran><sura><aya text=\"\xc8\"/></sura>"
         "</quran>",
         "ب"},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><quran><sura><aya text=\"\x80\"/>"
         "</sura></quran>",
         "€"},
    };
    for (const auto& c : inline_cases) {
        const RecordList records = load_text(c.xml);
        ASSERT_EQ(records.size(), 1U) << c.xml;
        EXPECT_EQ(records[0].arabic, c.arabic) << c.xml;
    }
}

TEST(LoadQuranXml, NothingOutsideTheFileIsEverRead) {
    const TempDir dir;
    // The directory's name makes the secret differ from fixed text, so finding it in a result can
    // only mean that one of these files was read.
    const std::string secret = "RAHASIA-" + dir.path().filename().string();
    const fs::path secret_file = dir.write("rahasia.txt", secret);
    // Reading this DTD would leave a trace: its ATTLIST would give the verse below, which has no
    // translation_id, the secret as its translation.
    const fs::path dtd = dir.write("luar.dtd", "<!ATTLIST aya translation_id CDATA \"" + secret +
                                                   "\">\n"
                                                   "<!ENTITY isi \"" +
                                                   secret + "\">\n");
    const std::string secret_url = "file://" + secret_file.string();
    const std::string dtd_url = "file://" + dtd.string();

    // An external DTD, an external parameter entity and an external entity
    // in content: none is read, the verse is still there.
    const RecordList records = load_text(
        "<!DOCTYPE quran SYSTEM \"" + dtd_url +
        "\" [\n"
        "  <!ENTITY rahasia SYSTEM \"" +
        secret_url +
        "\">\n"
        "  <!ENTITY % luar SYSTEM \"" +
        dtd_url +
        "\">\n"
        "  %luar;\n"
        "]>\n"
        "<quran><sura index=\"1\"><aya index=\"1\" text=\"a\">&rahasia;</aya></sura></quran>");
    // The empty translation shows that the DTD's default was not applied, and the verse being
    // there shows that unread external references do not fail the load.
    ASSERT_EQ(records, (RecordList{record(1, "", 1, "a", "")}));

    // An external entity in an attribute value fails the read.
    for (const std::string& url : {secret_url, std::string("file:///etc/hostname")}) {
        // XML forbids a reference to an external entity in an attribute value, so the load fails
        // at the reference itself. That is why both addresses are expected to give the same
        // description, whatever they point to.
        const std::string description = failure_of_text(
            "<!DOCTYPE quran [<!ENTITY x SYSTEM \"" + url +
            "\">]>\n"
            "<quran><sura index=\"1\"><aya index=\"1\" text=\"&x;\"/></sura></quran>");
        // Column 44 is where &x; stands on the second line: 7 bytes for <quran>, 16 for the sura
        // tag and 21 up to the quote that opens the text.
        EXPECT_EQ(description, "rujukan ke entitas eksternal di dalam atribut (baris 2, kolom 44)");
        EXPECT_THAT(description, Not(HasSubstr(secret)));
    }
}

TEST(LoadQuranXml, EntityExpansionBombFailsInBoundedTime) {
    // Each entity repeats the one before it ten times. a0 has 10 characters, so a9 would expand to
    // 10 * 10^9, ten thousand million characters, from a document of less than a kilobyte. The
    // load has to give up at the limit on amplification long before that.
    std::string xml = "<!DOCTYPE quran [\n<!ENTITY a0 \"hahahahaha\">\n";
    for (int i = 1; i <= 9; ++i) {
        const std::string prev = "&a" + std::to_string(i - 1) + ";";
        xml += "<!ENTITY a" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k) {
            xml += prev;
        }
        xml += "\">\n";
    }
    xml += "]>\n";
    // Once where the text is ignored, once where it would become a verse.
    EXPECT_THAT(failure_of_text(xml + "<quran>&a9;</quran>"),
                HasSubstr("batas penggandaan masukan"));
    EXPECT_THAT(failure_of_text(xml + "<quran><sura><aya text=\"&a9;\"/></sura></quran>"),
                HasSubstr("batas penggandaan masukan"));
}

// The three files take the three ways a load can end here: with verses, with a parse fault, and
// with a well-formed document that has no verse.
TEST(LoadQuranXml, TheDataFileIsNeverChanged) {
    const TempDir dir;
    const struct {
        std::string_view name;
        std::string content;
    } files[] = {
        {"baik.xml", read_bytes(FIXTURES / "two_suras.xml")},
        {"rusak.xml", "<quran><sura>"},
        {"tanpa-ayat.xml", "<quran/>"},
    };
    for (const auto& f : files) {
        const fs::path path = dir.write(f.name, f.content);
        // Taken after the write and before the load. Comparing the time as well as the bytes also
        // catches a file rewritten with the same content.
        const auto written = fs::last_write_time(path);
        (void)failure_of(path);
        EXPECT_EQ(read_bytes(path), f.content) << f.name;
        EXPECT_EQ(fs::last_write_time(path), written) << f.name;
    }
    // Three files were written, so three entries mean that the loads left no other file beside
    // them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
}

} // namespace
} // namespace tavrilo
