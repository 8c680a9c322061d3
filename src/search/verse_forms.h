#pragma once

#include "verse_data/aya_record.h"
#include "word_forms/word_families.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrilo {

// One normal form of every verse of a load, end to end in one text.
class VerseFormColumn final {
public:
    VerseFormColumn() = default;
    // A column made before, from its whole text and the end of each verse's
    // form in it: rising, the last one the text's size (a cache checks this
    // before it hands a column over).
    VerseFormColumn(std::string joined, std::vector<std::size_t> form_ends)
        : text(std::move(joined))
        , ends(std::move(form_ends)) {}

    [[nodiscard]] std::string_view joined() const { return text; }
    [[nodiscard]] std::span<const std::size_t> form_ends() const { return ends; }
    [[nodiscard]] std::size_t size() const { return ends.size(); }

    [[nodiscard]] std::string_view at(std::size_t index) const {
        const std::size_t start = index == 0 ? 0 : ends[index - 1];
        return std::string_view(text).substr(start, ends[index] - start);
    }

    void append(std::string_view form) {
        text.append(form);
        ends.push_back(text.size());
    }

private:
    std::string text;
    std::vector<std::size_t> ends; // one past each verse's form
};

// The family of each token of one normal form of every verse of a load,
// end to end: a search in word-forms mode compares these numbers instead of
// looking every token up again.
class VerseFamilyColumn final {
public:
    [[nodiscard]] std::span<const FamilyId> at(std::size_t index) const {
        const std::size_t start = index == 0 ? 0 : ends[index - 1];
        return std::span<const FamilyId>(families).subspan(start, ends[index] - start);
    }

    void append(std::span<const FamilyId> tokens) {
        families.insert(families.end(), tokens.begin(), tokens.end());
        ends.push_back(families.size());
    }

private:
    std::vector<FamilyId> families;
    std::vector<std::size_t> ends; // one past each verse's tokens
};

// The normal forms of the verses of one load, made once each on first need
// (the Arabic form once for each marks setting) and kept as long as the
// records, so that a search only counts. Each form is made by one thread;
// another that needs it meanwhile waits for it.
class VerseForms final {
public:
    // Gives a form made before (read from a cache), one entry per record,
    // or nothing, when the form is then made afresh.
    using FormSource = std::function<std::optional<VerseFormColumn>()>;
    struct Given {
        FormSource arabic_without_marks;
        FormSource arabic_with_marks;
        FormSource indonesian;
    };

    explicit VerseForms(const RecordList& records)
        : records(records) {}
    // Forms taken, each when first needed, from `given` where it has them.
    VerseForms(const RecordList& records, Given given);

    [[nodiscard]] const VerseFormColumn& arabic(bool ignore_marks) const;
    [[nodiscard]] const VerseFormColumn& indonesian() const;

    // The families, among `families` (not null), of the tokens of the
    // forms above (the Arabic's as `arabic(ignore_marks)` has them), made
    // once for each families and kept while both live.
    [[nodiscard]] const VerseFamilyColumn&
    arabic_families(const std::shared_ptr<const WordFamilies>& families, bool ignore_marks) const;
    [[nodiscard]] const VerseFamilyColumn&
    indonesian_families(const std::shared_ptr<const WordFamilies>& families) const;

private:
    struct LazyColumn {
        std::once_flag made;
        VerseFormColumn column;
        FormSource given; // dropped once used
    };
    struct LazyFamilyColumn {
        std::once_flag made;
        VerseFamilyColumn column;
    };
    struct FamilyColumns {
        LazyFamilyColumn arabic_without_marks;
        LazyFamilyColumn arabic_with_marks;
        LazyFamilyColumn translation;
    };

    // The columns for `families`; those of families nobody holds any more go.
    [[nodiscard]] FamilyColumns&
    family_columns(const std::shared_ptr<const WordFamilies>& families) const;

    const RecordList& records;
    mutable LazyColumn arabic_without_marks;
    mutable LazyColumn arabic_with_marks;
    mutable LazyColumn translation;
    mutable std::mutex family_lock;
    // Held by pointer, so that a column stays where it is while others come and go.
    mutable std::map<std::weak_ptr<const WordFamilies>, std::shared_ptr<FamilyColumns>,
                     std::owner_less<std::weak_ptr<const WordFamilies>>>
        family_columns_by_families;
};

// The forms of `records` (not null), shared by everyone who searches the
// same load; the pointer keeps the records alive too. A newly loaded file
// is a new list and so gets forms of its own.
[[nodiscard]] std::shared_ptr<const VerseForms> verse_forms_of(const SharedRecords& records);

// The same, for records whose forms were made before (read from a cache):
// unless `records` already have forms, forms taken from `given` become
// theirs, and every later verse_forms_of(records) gives them.
[[nodiscard]] std::shared_ptr<const VerseForms> verse_forms_of(const SharedRecords& records,
                                                               VerseForms::Given given);

} // namespace tavrilo
