/*
 * Loads a data file once and turns the outcome, records or a DataError, into nothing or a
 * description of the first broken property.
 */
#include "xml_invariants.h"

#include "verse_data/quran_xml.h"

namespace tavrilo::fuzz {

namespace {

bool holds(std::string_view text, std::string_view foreign_text) {
    // find() reports an empty text at position 0, so without the first test an empty
    // `foreign_text` would fail every load.
    return !foreign_text.empty() && text.find(foreign_text) != std::string_view::npos;
}

} // namespace

std::optional<std::string> broken_load_invariant(const std::filesystem::path& path,
                                                 std::string_view foreign_text) {
    // Declared outside the try block because the checks after it still read the records.
    RecordList records;
    try {
        records = load_quran_xml(path);
    } catch (const DataError& error) {
        const std::string_view description = error.what();
        if (description.empty()) {
            return std::string("a DataError without a description");
        }
        if (holds(description, foreign_text)) {
            return std::string("the description quotes a file outside the data file");
        }
        // A refused file passes once its error has a description free of `foreign_text`.
        return std::nullopt;
    }
    if (records.empty()) {
        return std::string("an empty list of records instead of a DataError");
    }
    for (const AyaRecord& record : records) {
        if (holds(record.sura_name, foreign_text) || holds(record.arabic, foreign_text) ||
            holds(record.translation, foreign_text) || holds(record.bismillah, foreign_text)) {
            return std::string("a record holds text of a file outside the data file");
        }
    }
    return std::nullopt;
}

} // namespace tavrilo::fuzz
