#include "data_cache/cache_format.h"

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "data_cache/body_reader.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace tavrilo {

namespace {

// "TavCache", as the first eight bytes of the file.
constexpr std::uint64_t CACHE_MAGIC = [] {
    constexpr std::string_view LETTERS = "TavCache";
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < LETTERS.size(); ++i) {
        value |= std::uint64_t{static_cast<unsigned char>(LETTERS[i])} << (8 * i);
    }
    return value;
}();

// The fewest bytes a record takes: two numbers and four empty texts.
constexpr std::uint64_t SMALLEST_RECORD = 6 * sizeof(std::uint64_t);

void write_records(ByteWriter& out, const RecordList& records) {
    out.u64(records.size());
    for (const AyaRecord& record : records) {
        out.i64(record.sura_index);
        out.text(record.sura_name);
        out.i64(record.aya_index);
        out.text(record.arabic);
        out.text(record.translation);
        out.text(record.bismillah);
    }
}

[[nodiscard]] bool write_column(ByteWriter& out, const VerseFormColumn& column) {
    if (column.joined().size() > std::numeric_limits<std::uint32_t>::max()) {
        return false;
    }
    const std::span<const std::size_t> ends = column.form_ends();
    std::vector<std::uint32_t> narrow(ends.begin(), ends.end());
    out.u32_array(narrow);
    out.text(column.joined());
    return true;
}

void write_section(ByteWriter& out, std::uint32_t tag, std::string_view bytes) {
    out.u32(tag);
    out.text(bytes);
}

// Gives the bytes of the next section, which must be `tag`, to `read`,
// which must take all of them.
template <typename Read> auto read_section(BodyReader& in, CacheSection tag, Read read) {
    if (in.u32() != static_cast<std::uint32_t>(tag)) {
        throw DamagedBlock("section missing");
    }
    const std::uint64_t length = in.u64();
    if (length > in.left()) {
        throw DamagedBlock("section longer than the block");
    }
    const std::uint64_t left_after = in.left() - length;
    auto value = read();
    if (in.left() != left_after) {
        throw DamagedBlock("section of another length");
    }
    return value;
}

RecordList read_records(BodyReader& in) {
    const std::uint64_t count = in.u64();
    if (count == 0 || count > in.left() / SMALLEST_RECORD) {
        throw DamagedBlock("record count out of range");
    }
    RecordList records(static_cast<std::size_t>(count));
    for (AyaRecord& record : records) {
        record.sura_index = in.i64();
        record.sura_name = in.text();
        record.aya_index = in.i64();
        record.arabic = in.text();
        record.translation = in.text();
        record.bismillah = in.text();
    }
    return records;
}

VerseFormColumn read_column(BodyReader& in, std::size_t verses) {
    const std::vector<std::uint32_t> narrow = in.u32_array();
    std::string text = in.text();
    if (narrow.size() != verses || narrow.back() != text.size() ||
        !std::is_sorted(narrow.begin(), narrow.end())) {
        throw DamagedBlock("form ends out of order");
    }
    return {std::move(text), std::vector<std::size_t>(narrow.begin(), narrow.end())};
}

void write_header(ByteWriter& out, const CacheKey& key, std::string_view body) {
    out.u64(CACHE_MAGIC);
    out.u32(key.format_version);
    out.u32(key.icu_version);
    out.u64(key.rules_hash);
    out.u64(key.content_size);
    out.u64(key.content_hash);
    out.u64(body.size());
    out.u64(block_hash(body));
}

} // namespace

std::string seal_cache(const CacheKey& key, std::string_view body) {
    ByteWriter out;
    write_header(out, key, body);
    std::string file = out.take();
    file.append(body);
    return file;
}

std::optional<std::string> encode_cache(const CacheKey& key, const RecordList& records,
                                        const VerseForms& forms, const OptionalSections& optional) {
    ByteWriter body;
    ByteWriter section;
    write_records(section, records);
    write_section(body, static_cast<std::uint32_t>(CacheSection::records), section.take());
    const std::pair<CacheSection, const VerseFormColumn*> columns[] = {
        {CacheSection::arabic_without_marks, &forms.arabic(true)},
        {CacheSection::arabic_with_marks, &forms.arabic(false)},
        {CacheSection::indonesian, &forms.indonesian()},
    };
    for (const auto& [tag, column] : columns) {
        section = ByteWriter();
        if (!write_column(section, *column)) {
            return std::nullopt;
        }
        write_section(body, static_cast<std::uint32_t>(tag), section.take());
    }
    for (const auto& [tag, bytes] : optional) {
        if (tag >= FIRST_OPTIONAL_SECTION) {
            write_section(body, tag, bytes);
        }
    }
    return seal_cache(key, body.block());
}

std::optional<CacheHeader> cache_header_in(std::string_view file) {
    if (file.size() < CACHE_HEADER_SIZE) {
        return std::nullopt;
    }
    ByteReader in(file.substr(0, CACHE_HEADER_SIZE));
    if (in.u64() != CACHE_MAGIC) {
        return std::nullopt;
    }
    CacheHeader header;
    header.key.format_version = in.u32();
    if (header.key.format_version != CACHE_FORMAT_VERSION) {
        return std::nullopt;
    }
    header.key.icu_version = in.u32();
    header.key.rules_hash = in.u64();
    header.key.content_size = in.u64();
    header.key.content_hash = in.u64();
    header.body_size = in.u64();
    header.body_hash = in.u64();
    return header;
}

std::optional<CacheContents> decode_cache_body(ByteSource& source, const CacheHeader& header,
                                               std::span<const std::uint32_t> wanted) {
    try {
        BodyReader in(source, header.body_size);
        CacheContents contents;
        contents.records =
            read_section(in, CacheSection::records, [&in] { return read_records(in); });
        const std::size_t verses = contents.records.size();
        const auto column = [&in, verses](CacheSection tag) {
            return read_section(in, tag, [&in, verses] { return read_column(in, verses); });
        };
        contents.forms.arabic_without_marks = column(CacheSection::arabic_without_marks);
        contents.forms.arabic_with_marks = column(CacheSection::arabic_with_marks);
        contents.forms.indonesian = column(CacheSection::indonesian);
        // Wider than a tag, so that the last tag there is cannot wrap it.
        std::uint64_t next_tag = FIRST_OPTIONAL_SECTION;
        while (in.left() > 0) {
            const std::uint32_t tag = in.u32();
            std::string bytes = in.text();
            if (tag < next_tag) {
                throw DamagedBlock("section out of order");
            }
            next_tag = std::uint64_t{tag} + 1;
            if (std::find(wanted.begin(), wanted.end(), tag) != wanted.end()) {
                contents.optional_sections.emplace(tag, std::move(bytes));
            }
        }
        // Nothing read is used unless every byte is the one written.
        if (in.hash() != header.body_hash) {
            return std::nullopt;
        }
        return contents;
    } catch (const DamagedBlock&) {
        return std::nullopt;
    }
}

std::optional<CacheContents> decode_cache(std::string_view file, const CacheKey& expected,
                                          std::span<const std::uint32_t> wanted) {
    const std::optional<CacheHeader> header = cache_header_in(file);
    if (!header || header->key != expected ||
        header->body_size != file.size() - CACHE_HEADER_SIZE) {
        return std::nullopt;
    }
    class BlockSource final : public ByteSource {
    public:
        explicit BlockSource(std::string_view block)
            : rest(block) {}
        std::size_t read(char* out, std::size_t size) override {
            const std::size_t piece = std::min(size, rest.size());
            std::memcpy(out, rest.data(), piece);
            rest.remove_prefix(piece);
            return piece;
        }

    private:
        std::string_view rest;
    };
    BlockSource source(file.substr(CACHE_HEADER_SIZE));
    return decode_cache_body(source, *header, wanted);
}

} // namespace tavrilo
