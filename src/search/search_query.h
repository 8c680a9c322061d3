#pragma once

#include "text_matching/marked_units.h"
#include "verse_data/aya_record.h"
#include "verse_data/standard_numbering.h"
#include "word_forms/word_families.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

// Which sides of a verse a search reads.
struct SearchSides {
    bool arabic = true;
    bool indonesian = true;
};

// How the query's normal form must stand in a verse's to count.
enum class MatchMode {
    whole_word, // as whole words, or a phrase of whole words
    contains,   // anywhere, inside words too
    word_forms, // each word in any of its forms (affixes, clitics, endings), marks ignored
};

// Which verses a search reads at all. Each field left empty admits every
// verse; a verse must pass every field that is set, so a sura and a juz
// together admit the verses they share (none, for juz 30 and sura 2).
struct VerseFilter {
    std::optional<std::int64_t> sura = std::nullopt;
    // A juz of the standard numbering, 1..30; only meaningful for a file
    // numbered so (has_standard_numbering), which the caller checks.
    std::optional<int> juz = std::nullopt;

    [[nodiscard]] bool admits_every_verse() const { return !sura && !juz; }
    [[nodiscard]] bool admits(const AyaRecord& record) const {
        return admits(record.sura_index, record.aya_index);
    }
    [[nodiscard]] bool admits(std::int64_t sura_index, std::int64_t aya_index) const {
        return (!sura || sura_index == *sura) &&
               (!juz || juz_verses(*juz).holds({sura_index, aya_index}));
    }
};

// One search as the reader set it up, owning its text. Its normal forms are
// made once, here, and read by everything that follows the search: the
// count of the verses, their spans, the preview, the detail and the
// suggestions. A query made empty (or of blanks only) finds nothing.
class SearchQuery final {
public:
    SearchQuery() = default;
    // `raw_text` is trimmed of the whitespace around it.
    // In word-forms mode the marks are ignored whatever `ignore_marks` says,
    // and each word of the query is brought to its family among `families`,
    // those of the records searched; without them that mode reads nothing.
    SearchQuery(std::string_view raw_text, SearchSides sides, MatchMode mode, bool ignore_marks,
                VerseFilter filter, std::shared_ptr<const WordFamilies> families = nullptr);

    [[nodiscard]] const std::string& raw_text() const { return raw; }
    [[nodiscard]] SearchSides sides() const { return searched_sides; }
    [[nodiscard]] MatchMode mode() const { return match_mode; }
    [[nodiscard]] bool whole_word() const { return match_mode == MatchMode::whole_word; }
    [[nodiscard]] bool ignore_marks() const { return marks_ignored; }
    [[nodiscard]] const VerseFilter& filter() const { return verse_filter; }

    // The Arabic normal form, with marks kept or ignored as the query says.
    [[nodiscard]] const std::string& arabic_form() const { return arabic; }
    [[nodiscard]] const std::string& indonesian_form() const { return indonesian; }
    // With the marks kept, the Arabic form read into letters with their
    // marks, as verses are compared with it; empty with the marks ignored.
    [[nodiscard]] const MarkedNeedle& marked_arabic() const { return marked; }

    // In word-forms mode: the families the query's words name, one for each
    // token of the side's normal form, and the families they belong to.
    [[nodiscard]] const std::vector<FamilyId>& arabic_families() const { return arabic_words; }
    [[nodiscard]] const std::vector<FamilyId>& indonesian_families() const {
        return indonesian_words;
    }
    [[nodiscard]] const WordFamilies* word_families() const { return families.get(); }
    // The same families, for another query of the same records.
    [[nodiscard]] const std::shared_ptr<const WordFamilies>& shared_word_families() const {
        return families;
    }

    // A side is read when the query names it and its normal form there is
    // not empty: a query of Latin letters alone counts nothing in Arabic. In
    // word-forms mode the families must be there too.
    [[nodiscard]] bool reads_arabic() const {
        return searched_sides.arabic && !arabic.empty() && has_families();
    }
    [[nodiscard]] bool reads_indonesian() const {
        return searched_sides.indonesian && !indonesian.empty() && has_families();
    }

private:
    [[nodiscard]] bool has_families() const {
        return match_mode != MatchMode::word_forms || families != nullptr;
    }

    std::string raw;
    SearchSides searched_sides;
    MatchMode match_mode = MatchMode::whole_word;
    bool marks_ignored = true;
    VerseFilter verse_filter;
    std::string arabic;
    std::string indonesian;
    MarkedNeedle marked{std::string_view()};
    std::shared_ptr<const WordFamilies> families;
    std::vector<FamilyId> arabic_words;
    std::vector<FamilyId> indonesian_words;
};

} // namespace tavrilo
