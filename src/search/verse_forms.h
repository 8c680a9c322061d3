#pragma once

#include "verse_data/aya_record.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

// One normal form of every verse of a load, end to end in one text.
class VerseFormColumn final {
public:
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

// The normal forms of the verses of one load, made once each on first need
// (the Arabic form once for each marks setting) and kept as long as the
// records, so that a search only counts. Each form is made by one thread;
// another that needs it meanwhile waits for it.
class VerseForms final {
public:
    explicit VerseForms(const RecordList& records)
        : records(records) {}

    [[nodiscard]] const VerseFormColumn& arabic(bool ignore_marks) const;
    [[nodiscard]] const VerseFormColumn& indonesian() const;

private:
    struct LazyColumn {
        std::once_flag made;
        VerseFormColumn column;
    };

    const RecordList& records;
    mutable LazyColumn arabic_without_marks;
    mutable LazyColumn arabic_with_marks;
    mutable LazyColumn translation;
};

// The forms of `records` (not null), shared by everyone who searches the
// same load; the pointer keeps the records alive too. A newly loaded file
// is a new list and so gets forms of its own.
[[nodiscard]] std::shared_ptr<const VerseForms> verse_forms_of(const SharedRecords& records);

} // namespace tavrilo
