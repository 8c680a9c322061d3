#pragma once

#include "verse_data/aya_record.h"

#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tavrilo {

// What the window shows of a list of verses besides the verses: gathered
// on the worker that loaded them, where a pass over every verse costs the
// window nothing.
struct RecordsSummary {
    // The sura chooser's entries in file order, each with its sura's number.
    QList<std::pair<QString, std::int64_t>> sura_entries;
    // The verses with a translation.
    std::size_t translated = 0;
    bool standard_numbering = false;
    // With the standard numbering, the sura names in sura order.
    std::vector<std::string> standard_sura_names;
};

[[nodiscard]] RecordsSummary summarize(const RecordList& records);

} // namespace tavrilo
