// Data files that are broken, hostile or swapped under the reader's feet: each
// must end in a clean DataError (or a clean load) and never in a crash, a
// hang or text from outside the file.
#include "fixture_paths.h"
#include "verse_data/quran_xml.h"
#include "verse_data/temp_dir.h"
#include "xml_invariants.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace tavrilo {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::reliability_fixture;
using testing::TempDir;

// The description of the failure, or an empty text (and a test failure)
// when the file loads.
std::string load_failure(const std::filesystem::path& path) {
    try {
        const RecordList records = load_quran_xml(path);
        ADD_FAILURE() << path << " loaded " << records.size() << " records";
    } catch (const DataError& error) {
        return error.what();
    }
    return {};
}

struct BadFile {
    const char* name;
    const char* description; // a part of the parser's own text
};

class BadDataFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadDataFile, FailsWithTheParsersDescription) {
    const std::string description = load_failure(reliability_fixture(GetParam().name));
    EXPECT_THAT(description, HasSubstr(GetParam().description));
    EXPECT_THAT(description, Not(HasSubstr(fuzz::EXTERNAL_SECRET_TEXT)));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BadDataFile,
    ::testing::Values(
        BadFile{"empty.xml", "tidak ada elemen"},
        // The start of the bundled file, cut inside a tag, inside a two-byte
        // character and just after a complete verse.
        BadFile{"truncated_in_tag.xml", "token tidak ditutup"},
        BadFile{"truncated_mid_character.xml", "karakter tidak lengkap"},
        BadFile{"truncated_after_element.xml", "tidak ada elemen"},
        BadFile{"garbage.bin", "dokumen tidak tersusun dengan benar (token tidak sah)"},
        BadFile{"external_entity_attribute.xml", "rujukan ke entitas eksternal di dalam atribut"}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
        std::string name = std::filesystem::path(info.param.name).stem().string();
        return name;
    });

// External entities and an external DTD are never fetched: where the
// document is otherwise sound it loads, without the named file's text.
TEST(ExternalEntity, NamedFileIsNeverRead) {
    for (const char* name : {"external_entity_content.xml", "external_parameter_entity.xml"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path path = reliability_fixture(name);
        EXPECT_EQ(fuzz::broken_load_invariant(path, fuzz::EXTERNAL_SECRET_TEXT), std::nullopt);
        EXPECT_EQ(load_quran_xml(path).size(), 1U);
    }
}

TEST(ExternalEntity, AbsolutePathsAndUrlsAreNeverRead) {
    const TempDir dir;
    const std::string secret =
        dir.write(fuzz::EXTERNAL_SECRET_NAME, fuzz::EXTERNAL_SECRET_TEXT).string();
    const std::string document_end = "<quran><sura index=\"1\"><aya index=\"1\" text=\"a\" ";
    for (const std::string& target : {secret, "file://" + secret}) {
        const std::string declared = "<!DOCTYPE quran SYSTEM \"" + target +
                                     "\" [<!ENTITY e SYSTEM \"" + target +
                                     "\"><!ENTITY % p SYSTEM \"" + target + "\"> %p;]>";
        for (const std::string& body :
             {document_end + "translation_id=\"&e;\"/></sura></quran>",
              document_end + "translation_id=\"b\">&e;</aya></sura>&e;</quran>"}) {
            SCOPED_TRACE(declared + body);
            const auto path = dir.write("data.xml", declared + body);
            EXPECT_EQ(fuzz::broken_load_invariant(path, fuzz::EXTERNAL_SECRET_TEXT), std::nullopt);
        }
    }
}

std::string nested(const std::string& open, const std::string& close, int levels) {
    std::string text;
    text.reserve((open.size() + close.size()) * static_cast<std::size_t>(levels));
    for (int i = 0; i < levels; ++i) {
        text += open;
    }
    for (int i = 0; i < levels; ++i) {
        text += close;
    }
    return text;
}

constexpr int DEEP = 100'000;

TEST(DeepNesting, ClosedNestingLoadsCleanly) {
    const TempDir dir;
    const std::string verse = "<aya index=\"1\" text=\"a\" translation_id=\"b\"/>";
    const auto path = dir.write("deep.xml", "<quran><sura index=\"1\">" + verse +
                                                nested("<n>", "</n>", DEEP) + "</sura></quran>");
    const RecordList records = load_quran_xml(path);
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].translation, "b");
}

TEST(DeepNesting, OnlyTheOutermostSuraCounts) {
    const TempDir dir;
    const auto path = dir.write(
        "deep_suras.xml",
        "<quran>" + nested("<sura index=\"7\"><aya index=\"1\" text=\"a\"/>", "</sura>", DEEP) +
            "</quran>");
    const RecordList records = load_quran_xml(path);
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].sura_index, 7);
}

TEST(DeepNesting, UnclosedNestingFails) {
    const TempDir dir;
    std::string text = "<quran><sura index=\"1\"><aya index=\"1\"/>";
    for (int i = 0; i < DEEP; ++i) {
        text += "<n>";
    }
    EXPECT_THAT(load_failure(dir.write("unclosed.xml", text)), HasSubstr("tidak ada elemen"));
}

} // namespace
} // namespace tavrilo
