#include "search_cli/json_lines.h"

#include "search/hit_spans.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace tavrilo::cli {

namespace {

// Keeps the keys in the order written, which is the order documented.
using Json = nlohmann::ordered_json;

Json matches(const std::vector<TextSpan>& spans) {
    Json list = Json::array();
    for (const TextSpan& span : spans) {
        list.push_back({span.start, span.end});
    }
    return list;
}

} // namespace

std::string format_hits_json_lines(const HitList& hits, const SearchQuery* query) {
    std::string out;
    for (const SearchHit& hit : hits) {
        const AyaRecord& record = *hit.record;
        const HitSpans spans = query ? find_hit_spans(record, *query) : HitSpans{};
        const Json line = {
            {"sura", record.sura_index},
            {"sura_name", record.sura_name},
            {"aya", record.aya_index},
            {"arabic_count", hit.arabic_count},
            {"indonesia_count", hit.indonesia_count},
            {"arabic", record.arabic},
            {"translation", record.translation},
            {"arabic_matches", matches(spans.arabic)},
            {"translation_matches", matches(spans.translation)},
        };
        // The data file's texts are well-formed UTF-8; anything else would
        // be written as U+FFFD rather than stop the output.
        out += line.dump(-1, ' ', false, Json::error_handler_t::replace);
        out += '\n';
    }
    return out;
}

} // namespace tavrilo::cli
