#include "verse_data/quran_xml.h"

#include "base/failure_texts.h"
#include "base/number_text.h"
#include "verse_data/file_reading.h"
#include "verse_data/parse_pieces.h"
#include "verse_data/xml_encoding.h"
#include "verse_data/xml_failure_text.h"

#include <algorithm>
#include <cstddef>
#include <expat.h>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrilo {

namespace {

static_assert(sizeof(XML_Char) == 1, "expat must hand out UTF-8");

// With namespace processing on, expat names an element or attribute in a
// namespace "<uri>\n<local name>", so such a name never equals a plain one.
constexpr XML_Char NAMESPACE_SEPARATOR = '\n';

// An "index" attribute, read where it stands. Its fault is told only once
// the whole document has parsed, so a faulty one keeps its text and its
// line; expat is asked for the line only then, as finding it costs a scan
// of what was parsed since the last time.
struct PendingIndex {
    std::int64_t value = 0; // 0 when the attribute is missing
    bool faulty = false;
    bool out_of_range = false;
    std::string text;
    XML_Size line = 0;
};

struct PendingSura {
    PendingIndex index;
    std::string name;
    std::size_t first_record = 0;
};

// What the parse collects. A faulty index is told of only once the document
// is known to be well formed and its root to be right, so it waits here.
struct Collector {
    XML_Parser parser = nullptr;
    std::string root_name;
    std::vector<PendingSura> suras;
    RecordList records;
    std::vector<PendingIndex> aya_indices; // one per record
    int depth = 0;                         // open elements around the current one
    bool in_sura = false;                  // the open child of the root is a "sura"
    bool undeclared_entity = false;
    XML_Size fault_line = 0;
    XML_Size fault_column = 0;
};

const XML_Char* find_attribute(const XML_Char** attributes, std::string_view name) {
    for (; *attributes != nullptr; attributes += 2) {
        if (name == attributes[0]) {
            return attributes[1];
        }
    }
    return nullptr;
}

PendingIndex index_attribute(const XML_Char** attributes, XML_Parser parser) {
    PendingIndex index;
    const XML_Char* text = find_attribute(attributes, "index");
    if (text == nullptr) {
        return index;
    }
    const WholeNumberReading reading = read_whole_number(text);
    if (reading.value) {
        index.value = *reading.value;
        return index;
    }
    index.faulty = true;
    index.out_of_range = reading.out_of_range;
    index.text = text;
    index.line = XML_GetCurrentLineNumber(parser);
    return index;
}

std::string attribute_or_empty(const XML_Char** attributes, std::string_view name) {
    const XML_Char* value = find_attribute(attributes, name);
    return value != nullptr ? std::string(value) : std::string();
}

void XMLCALL on_start_element(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& collector = *static_cast<Collector*>(data);
    const std::string_view element(name);
    if (collector.depth == 0) {
        collector.root_name = element;
    } else if (collector.depth == 1 && element == "sura") {
        collector.suras.push_back({
            .index = index_attribute(attributes, collector.parser),
            .name = attribute_or_empty(attributes, "name"),
            .first_record = collector.records.size(),
        });
        collector.in_sura = true;
    } else if (collector.depth == 2 && collector.in_sura && element == "aya") {
        collector.aya_indices.push_back(index_attribute(attributes, collector.parser));
        collector.records.push_back({
            .sura_index = 0,
            .sura_name = collector.suras.back().name,
            .aya_index = 0,
            .arabic = attribute_or_empty(attributes, "text"),
            .translation = attribute_or_empty(attributes, "translation_id"),
            .bismillah = attribute_or_empty(attributes, "bismillah"),
        });
    }
    ++collector.depth;
}

void XMLCALL on_end_element(void* data, const XML_Char* /*name*/) {
    auto& collector = *static_cast<Collector*>(data);
    --collector.depth;
    if (collector.depth == 1) {
        collector.in_sura = false;
    }
}

// expat skips a reference to an undeclared general entity instead of failing
// when the document names an external DTD, which is never read. The document
// itself does not declare the entity, so the read fails all the same. A
// parameter entity left unread is no fault: external ones are never read.
// In an attribute value expat drops such a reference without calling this
// handler; that case reads as if the reference were not there.
void XMLCALL on_skipped_entity(void* data, const XML_Char* /*name*/, int is_parameter_entity) {
    auto& collector = *static_cast<Collector*>(data);
    if (is_parameter_entity != 0 || collector.undeclared_entity) {
        return;
    }
    collector.undeclared_entity = true;
    collector.fault_line = XML_GetCurrentLineNumber(collector.parser);
    collector.fault_column = XML_GetCurrentColumnNumber(collector.parser);
    XML_StopParser(collector.parser, XML_FALSE);
}

std::string parse_fault(XML_Error code, XML_Size line, XML_Size column) {
    return xml_error_text(code) + " (baris " + std::to_string(line) + ", kolom " +
           std::to_string(column) + ")";
}

struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

// Parses the whole file into `collector`, or throws DataError describing
// the first fault and where parsing stopped.
void parse_document(FileReader& file, Collector& collector, const std::stop_token& stop,
                    const FileBytesSeen& seen) {
    const std::unique_ptr<XML_ParserStruct, ParserFree> parser(
        XML_ParserCreateNS(nullptr, NAMESPACE_SEPARATOR));
    if (!parser) {
        throw DataError(xml_error_text(XML_ERROR_NO_MEMORY));
    }
    collector.parser = parser.get();
    XML_SetUserData(parser.get(), &collector);
    XML_SetElementHandler(parser.get(), on_start_element, on_end_element);
    XML_SetSkippedEntityHandler(parser.get(), on_skipped_entity);
    XML_SetUnknownEncodingHandler(parser.get(), single_byte_encoding_handler, nullptr);
    // Parameter entities of the internal DTD are expanded, so that the
    // declarations they hold, and every declaration after them, count.
    // Nothing outside the file is read all the same: with no external entity
    // handler expat fetches neither the external DTD nor an external
    // parameter or general entity; it passes over an external general entity
    // in content and rejects one in an attribute value.
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_ALWAYS);

    // The file goes into expat's own buffer a piece at a time: no copy of the
    // whole file is ever held, which spares the load its memory and the time
    // to fill it.
    ParsePieces pieces;
    std::size_t fed = 0;
    bool last = false;
    do {
        if (stop.stop_requested()) {
            throw LoadCancelled();
        }
        const std::size_t size = pieces.next();
        void* const piece = XML_GetBuffer(parser.get(), static_cast<int>(size));
        if (piece == nullptr) {
            throw DataError(xml_error_text(XML_ERROR_NO_MEMORY));
        }
        const std::size_t length = file.read_some(static_cast<char*>(piece), size);
        if (seen && length > 0) {
            seen(std::string_view(static_cast<const char*>(piece), length));
        }
        fed += length;
        last = length == 0;
        if (XML_ParseBuffer(parser.get(), static_cast<int>(length), last ? XML_TRUE : XML_FALSE) !=
            XML_STATUS_OK) {
            if (collector.undeclared_entity) {
                throw DataError(parse_fault(XML_ERROR_UNDEFINED_ENTITY, collector.fault_line,
                                            collector.fault_column));
            }
            throw DataError(parse_fault(XML_GetErrorCode(parser.get()),
                                        XML_GetCurrentLineNumber(parser.get()),
                                        XML_GetCurrentColumnNumber(parser.get())));
        }
        // After a call that returned, expat's position is the start of the
        // token it could not finish: what it holds unparsed.
        const XML_Index parsed = XML_GetCurrentByteIndex(parser.get());
        pieces.parsed(parsed < 0 ? 0 : fed - static_cast<std::size_t>(parsed));
    } while (!last);
}

std::int64_t read_index(const PendingIndex& index, std::string_view element) {
    if (!index.faulty) {
        return index.value;
    }
    const std::string_view fault =
        index.out_of_range ? "di luar jangkauan 64 bit" : "bukan bilangan bulat";
    throw DataError("Nilai index pada <" + std::string(element) + "> " + std::string(fault) +
                    ": \"" + index.text + "\" (baris " + std::to_string(index.line) + ").");
}

} // namespace

RecordList load_quran_xml(const std::filesystem::path& path, const std::stop_token& stop,
                          const FileBytesSeen& seen) {
    FileReader file(path);
    Collector collector;
    parse_document(file, collector, stop, seen);

    if (collector.root_name != "quran") {
        throw DataError("Root XML harus <quran>.");
    }

    for (std::size_t s = 0; s < collector.suras.size(); ++s) {
        const PendingSura& sura = collector.suras[s];
        const std::int64_t sura_index = read_index(sura.index, "sura");
        const std::size_t end = s + 1 < collector.suras.size() ? collector.suras[s + 1].first_record
                                                               : collector.records.size();
        for (std::size_t r = sura.first_record; r < end; ++r) {
            collector.records[r].sura_index = sura_index;
            collector.records[r].aya_index = read_index(collector.aya_indices[r], "aya");
        }
    }

    if (collector.records.empty()) {
        throw DataError("Tidak ditemukan elemen <aya> dalam XML.");
    }
    return std::move(collector.records);
}

} // namespace tavrilo
