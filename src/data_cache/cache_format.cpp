/*
 * Turns verse records, their forms and optional blobs into one cache file, and reads such a file
 * back while trusting nothing in it before it is checked. Writing goes from section bytes through
 * the table to the header, because the table needs the sections' sizes and hashes and the header
 * needs the table's. Reading runs the other way: key, table, then single sections found through
 * CacheIndex. The section readers share read_section, which turns a DamagedBlock into an empty
 * result and compares the hash only after decoding. The field order here is written down twice, in
 * the writers and in the readers, so the two have to change together.
 */
#include "data_cache/cache_format.h"

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "data_cache/kept_bytes.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace tavrilo {

namespace {

// "TavCache", as the first eight bytes of the file.
constexpr std::uint64_t CACHE_MAGIC = [] {
    constexpr std::string_view LETTERS = "TavCache";
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < LETTERS.size(); ++i) {
        // The first letter goes into the lowest byte, so a little-endian write puts the letters
        // into the file in reading order: 'T' (0x54) fills bits 0 to 7, 'a' bits 8 to 15.
        value |= std::uint64_t{static_cast<unsigned char>(LETTERS[i])} << (8 * i);
    }
    return value;
}();

// The bytes of one table entry: tag, offset, length, hash.
constexpr std::uint64_t ENTRY_SIZE = 4 + 3 * 8;
// The fewest bytes a record takes: two numbers and four empty texts.
constexpr std::uint64_t SMALLEST_RECORD = 6 * sizeof(std::uint64_t);

// A record's numbers and sura name, as both the records and the verse
// numbers begin each record.
void write_numbers(ByteWriter& out, const AyaRecord& record) {
    out.i64(record.sura_index);
    out.text(record.sura_name);
    out.i64(record.aya_index);
}

std::string records_section(const RecordList& records) {
    ByteWriter out;
    // The count comes first so that a reader can bound it and reserve room before the first
    // record.
    out.u64(records.size());
    for (const AyaRecord& record : records) {
        write_numbers(out, record);
        out.text(record.arabic);
        out.text(record.translation);
        out.text(record.bismillah);
    }
    return out.take();
}

// Repeats the numbers and names of the records section without the texts, so a reader that needs
// only verse positions need not go through the texts. decode_cache compares the two.
std::string verse_numbers_section(const RecordList& records) {
    ByteWriter out;
    out.u64(records.size());
    for (const AyaRecord& record : records) {
        write_numbers(out, record);
    }
    return out.take();
}

std::optional<std::string> form_section(const VerseFormColumn& column) {
    // The ends are narrowed to 32 bits below, and form_ends_in wants the last end to equal the
    // text's length, so that length has to fit: 4294967295 bytes still pass, one more gives
    // nothing.
    if (column.joined().size() > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    ByteWriter out;
    const std::span<const std::size_t> ends = column.form_ends();
    const std::vector<std::uint32_t> narrow(ends.begin(), ends.end());
    out.u32_array(narrow);
    out.text(column.joined());
    return out.take();
}

// The record at the start of `bytes`, when it lies whole there, as views
// into them; the number of bytes it took, or 0.
std::size_t record_ahead(std::string_view bytes, RecordView& record) {
    // Works on a copy of the view, so a record that turns out to be cut off has consumed nothing,
    // though some fields of `record` may already be set. A whole record takes at least 48 bytes,
    // so 0 cannot be mistaken for a length.
    std::string_view rest = bytes;
    const auto number = [&rest](std::int64_t& value) {
        if (rest.size() < sizeof(std::uint64_t)) {
            return false;
        }
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof bits; ++i) {
            bits |= std::uint64_t{static_cast<unsigned char>(rest[i])} << (8 * i);
        }
        value = static_cast<std::int64_t>(bits);
        rest.remove_prefix(sizeof bits);
        return true;
    };
    const auto text = [&](std::string_view& value) {
        std::int64_t size = 0;
        // The cast turns a negative length into a huge one, -1 into 2^64 - 1, so this single
        // comparison refuses it along with lengths that run past the bytes at hand.
        if (!number(size) || static_cast<std::uint64_t>(size) > rest.size()) {
            return false;
        }
        value = rest.substr(0, static_cast<std::size_t>(size));
        rest.remove_prefix(value.size());
        return true;
    };
    // The || chain reads strictly from left to right and stops at the first field that does not
    // fit. Its order is the one records_section writes.
    if (!number(record.sura_index) || !text(record.sura_name) || !number(record.aya_index) ||
        !text(record.arabic) || !text(record.translation) || !text(record.bismillah)) {
        return 0;
    }
    return bytes.size() - rest.size();
}

// Reads one section with `read`, which must take all of its bytes.
template <typename Read>
auto read_section(const CacheBytes& bytes, const SectionEntry& entry, Read read)
    -> std::optional<decltype(read(std::declval<BodyReader&>()))> {
    // Only DamagedBlock becomes an empty result; an exception of another type, such as one thrown
    // by a sink, passes through to the caller.
    try {
        BodyReader in(bytes, entry.offset, entry.length);
        auto value = read(in);
        // Comes after `read` because the hash is known only once the bytes have gone by. `read`
        // therefore works on unverified bytes and has to check counts and sizes itself before
        // using them.
        in.expect_end(entry.hash);
        return value;
    } catch (const DamagedBlock&) {
        return std::nullopt;
    }
}

} // namespace

const SectionEntry* CacheIndex::find(std::uint32_t tag) const {
    // The pointer leads into `sections` and holds only while that vector is neither changed nor
    // destroyed.
    const auto found = std::find_if(sections.begin(), sections.end(),
                                    [tag](const SectionEntry& entry) { return entry.tag == tag; });
    return found == sections.end() ? nullptr : &*found;
}

std::size_t BlockBytes::read_at(std::uint64_t offset, char* out, std::size_t size) const {
    // Checked first, or the subtraction below would wrap for an offset past the end.
    if (offset >= block_.size()) {
        return 0;
    }
    // A read across the end is cut short: 56 bytes asked for at offset 90 of a 100-byte block give
    // 10. Callers compare the count with what they asked for to notice this.
    const std::size_t piece = std::min<std::uint64_t>(size, block_.size() - offset);
    std::memcpy(out, block_.data() + offset, piece);
    return piece;
}

std::string seal_cache_table(const CacheKey& key, std::string_view table, std::string_view rest) {
    ByteWriter out;
    // The fields up to the table's hash add up to CACHE_HEADER_SIZE: 8 + 4 + 4 + 5 * 8 = 56.
    // cache_key_in reads them in this order, and read_cache_index takes the table's length and
    // hash from the last 16 bytes. The hash covers the table alone; the key is checked by
    // comparison.
    out.u64(CACHE_MAGIC);
    out.u32(key.format_version);
    out.u32(key.icu_version);
    out.u64(key.rules_hash);
    out.u64(key.content_size);
    out.u64(key.content_hash);
    out.u64(table.size());
    out.u64(block_hash(table));
    std::string file = out.take();
    file.reserve(file.size() + table.size() + rest.size());
    file.append(table);
    file.append(rest);
    return file;
}

std::string seal_cache(const CacheKey& key,
                       const std::vector<std::pair<std::uint32_t, std::string>>& sections) {
    ByteWriter table;
    table.u32(static_cast<std::uint32_t>(sections.size()));
    // Offsets count from the start of the file. Two sections of 10 and 20 bytes start at 56 + 4 +
    // 2 * 28 = 116 and at 126, and the file ends at 146.
    std::uint64_t offset = CACHE_HEADER_SIZE + sizeof(std::uint32_t) + ENTRY_SIZE * sections.size();
    std::string rest;
    // The given order is kept without sorting; read_cache_index refuses a file whose tags do not
    // rise.
    for (const auto& [tag, bytes] : sections) {
        table.u32(tag);
        table.u64(offset);
        table.u64(bytes.size());
        table.u64(block_hash(bytes));
        offset += bytes.size();
        rest.append(bytes);
    }
    return seal_cache_table(key, table.block(), rest);
}

std::optional<std::string> encode_cache(const CacheKey& key, const RecordList& records,
                                        const VerseForms& forms, const OptionalSections& optional) {
    std::vector<std::pair<std::uint32_t, std::string>> sections;
    sections.emplace_back(static_cast<std::uint32_t>(CacheSection::records),
                          records_section(records));
    // In arabic(), true selects the form without marks. A swap here would still compile and pass
    // the hashes, as both columns have the same type.
    const std::pair<CacheSection, const VerseFormColumn*> columns[] = {
        {CacheSection::arabic_without_marks, &forms.arabic(true)},
        {CacheSection::arabic_with_marks, &forms.arabic(false)},
        {CacheSection::indonesian, &forms.indonesian()},
    };
    for (const auto& [tag, column] : columns) {
        std::optional<std::string> bytes = form_section(*column);
        if (!bytes) {
            return std::nullopt;
        }
        sections.emplace_back(static_cast<std::uint32_t>(tag), std::move(*bytes));
    }
    // Added after the forms because its tag, 5, is higher than theirs; the table has to list tags
    // in rising order.
    sections.emplace_back(static_cast<std::uint32_t>(CacheSection::verse_numbers),
                          verse_numbers_section(records));
    // The map hands out its tags in rising order, so these continue the order of the five above.
    for (const auto& [tag, bytes] : optional) {
        // A lower tag is dropped: a 3 here would follow the 5 and make read_cache_index refuse the
        // whole file.
        if (tag >= FIRST_OPTIONAL_SECTION) {
            sections.emplace_back(tag, bytes);
        }
    }
    return seal_cache(key, sections);
}

std::optional<CacheKey> cache_key_in(const CacheBytes& bytes) {
    char header[CACHE_HEADER_SIZE];
    if (bytes.read_at(0, header, sizeof header) != sizeof header) {
        return std::nullopt;
    }
    ByteReader in(std::string_view(header, sizeof header));
    if (in.u64() != CACHE_MAGIC) {
        return std::nullopt;
    }
    CacheKey key;
    key.format_version = in.u32();
    // Tested before the remaining fields are read, since another version may lay them out
    // differently.
    if (key.format_version != CACHE_FORMAT_VERSION) {
        return std::nullopt;
    }
    key.icu_version = in.u32();
    key.rules_hash = in.u64();
    // The size comes before the hash in the file, the reverse of their order in CacheKey. Both are
    // 64-bit numbers, so the compiler would not notice a swap.
    key.content_size = in.u64();
    key.content_hash = in.u64();
    return key;
}

std::optional<CacheIndex> read_cache_index(const CacheBytes& bytes, const CacheKey& expected) {
    // An empty optional never equals a key, so this one test refuses both an unreadable header and
    // a header with another key.
    if (cache_key_in(bytes) != expected) {
        return std::nullopt;
    }
    try {
        char lengths[2 * sizeof(std::uint64_t)];
        // Starts at 56 - 16 = 40, where the table's length and hash lie.
        if (bytes.read_at(CACHE_HEADER_SIZE - sizeof lengths, lengths, sizeof lengths) !=
            sizeof lengths) {
            return std::nullopt;
        }
        ByteReader header(std::string_view(lengths, sizeof lengths));
        const std::uint64_t table_size = header.u64();
        const std::uint64_t table_hash = header.u64();
        // The whole header was read above, so the subtraction does not wrap. From here on the
        // table is known to end within the bytes.
        if (table_size > bytes.size() - CACHE_HEADER_SIZE) {
            return std::nullopt;
        }
        BodyReader table(bytes, CACHE_HEADER_SIZE, table_size);
        const std::uint32_t count = table.u32();
        // Bounds the count before memory is taken for it. A table of 144 bytes has 140 left after
        // the count, room for 140 / 28 = 5 entries, so a count of 6 is refused here.
        if (count > table.left() / ENTRY_SIZE) {
            return std::nullopt;
        }
        CacheIndex index{expected, std::vector<SectionEntry>(count)};
        std::uint64_t next_offset = CACHE_HEADER_SIZE + table_size;
        std::uint64_t next_tag = 0; // wider than a tag, so that the last one cannot wrap it
        for (SectionEntry& entry : index.sections) {
            entry.tag = table.u32();
            entry.offset = table.u64();
            entry.length = table.u64();
            entry.hash = table.u64();
            // Equal tags fail as well as falling ones, since next_tag is one above the last. The
            // offset is compared before it is subtracted: next_offset never passes the end of the
            // bytes, so an entry that matches it cannot make the subtraction wrap.
            if (entry.tag < next_tag || entry.offset != next_offset ||
                entry.length > bytes.size() - entry.offset) {
                return std::nullopt;
            }
            next_tag = std::uint64_t{entry.tag} + 1;
            next_offset = entry.offset + entry.length;
        }
        table.expect_end(table_hash);
        // Together with the loop's checks this leaves no gap, overlap or trailing bytes: the last
        // section has to end exactly where the file does.
        if (next_offset != bytes.size()) {
            return std::nullopt;
        }
        // decode_cache dereferences find() for these five without a null test and relies on this
        // loop.
        for (const CacheSection tag : {CacheSection::records, CacheSection::arabic_without_marks,
                                       CacheSection::arabic_with_marks, CacheSection::indonesian,
                                       CacheSection::verse_numbers}) {
            if (index.find(tag) == nullptr) {
                return std::nullopt;
            }
        }
        return index;
    } catch (const DamagedBlock&) {
        return std::nullopt;
    }
}

std::optional<std::size_t> stream_records_section(const CacheBytes& bytes,
                                                  const SectionEntry& entry,
                                                  const RecordCountSink& count_sink,
                                                  const RecordSink& sink) {
    return read_section(bytes, entry, [&](BodyReader& in) {
        const std::uint64_t count = in.u64();
        // The count goes to count_sink before the hash is checked, and read_records_section
        // reserves by it, so it is held to what the bytes could contain: with 480 bytes left, at
        // most 10 records.
        if (count == 0 || count > in.left() / SMALLEST_RECORD) {
            throw DamagedBlock("record count out of range");
        }
        count_sink(static_cast<std::size_t>(count));
        for (std::uint64_t i = 0; i < count; ++i) {
            // Most records lie whole in what is read ahead and are decoded
            // there; one that does not is read field by field.
            RecordView record;
            if (const std::size_t taken = record_ahead(in.buffered(), record)) {
                // The sink runs before skip_buffered because the record's views point into the
                // buffer.
                sink(record);
                in.skip_buffered(taken);
                continue;
            }
            // record_ahead may have left some fields set, so all six are assigned again. Nothing
            // was skipped, so reading starts at the record's first byte.
            record.sura_index = in.i64();
            // The texts are held in named strings because the views in `record` must stay valid
            // until the sink returns. Separate statements also fix the order of the reads.
            const std::string sura_name = in.text();
            record.aya_index = in.i64();
            const std::string arabic = in.text();
            const std::string translation = in.text();
            const std::string bismillah = in.text();
            record.sura_name = sura_name;
            record.arabic = arabic;
            record.translation = translation;
            record.bismillah = bismillah;
            sink(record);
        }
        return static_cast<std::size_t>(count);
    });
}

std::optional<RecordList> read_records_section(const CacheBytes& bytes, const SectionEntry& entry) {
    RecordList records;
    const auto reserve = [&records](std::size_t count) {
        records.reserve(count);
    };
    const auto keep = [&records](const RecordView& record) {
        // Copied, since the views end with the next record. If the section proves damaged at its
        // end, the list filled so far is dropped.
        records.push_back(record.copy());
    };
    if (!stream_records_section(bytes, entry, reserve, keep)) {
        return std::nullopt;
    }
    return records;
}

std::optional<RecordList> read_verse_numbers_section(const CacheBytes& bytes,
                                                     const SectionEntry& entry) {
    return read_section(bytes, entry, [](BodyReader& in) {
        // Two numbers and an empty name at the least.
        constexpr std::uint64_t SMALLEST_NUMBERS = 3 * sizeof(std::uint64_t);
        const std::uint64_t count = in.u64();
        if (count == 0 || count > in.left() / SMALLEST_NUMBERS) {
            throw DamagedBlock("verse count out of range");
        }
        RecordList records;
        records.reserve(static_cast<std::size_t>(count));
        // Stands between reserve and the first emplace_back: the block already has its final
        // place, as adding `count` records does not outgrow it.
        populate_now(records.data(), records.capacity() * sizeof(AyaRecord));
        for (std::uint64_t i = 0; i < count; ++i) {
            AyaRecord& record = records.emplace_back();
            record.sura_index = in.i64();
            record.sura_name = in.text();
            record.aya_index = in.i64();
        }
        return records;
    });
}

namespace {

// The ends of a form section's verses, checked against its text's length
// and, unless it is 0, against the number of verses.
std::vector<std::uint32_t> form_ends_in(BodyReader& in, std::size_t verses,
                                        std::uint64_t& text_size) {
    std::vector<std::uint32_t> ends = in.u32_array();
    text_size = in.u64();
    // The test for empty has to precede back(). Sorted ends whose last equals the text's length
    // keep each verse's range inside the text, and equal neighbours are allowed as an empty form.
    // The text must also be the last thing in the section.
    if (ends.empty() || (verses != 0 && ends.size() != verses) || ends.back() != text_size ||
        text_size != in.left() || !std::is_sorted(ends.begin(), ends.end())) {
        throw DamagedBlock("form ends out of order");
    }
    return ends;
}

} // namespace

std::optional<VerseFormColumn> read_form_section(const CacheBytes& bytes, const SectionEntry& entry,
                                                 std::size_t verses) {
    // A 0 would switch off the count check in form_ends_in, so it is refused here.
    if (verses == 0) {
        return std::nullopt;
    }
    return read_section(bytes, entry, [verses](BodyReader& in) {
        std::uint64_t text_size = 0;
        const std::vector<std::uint32_t> narrow = form_ends_in(in, verses, text_size);
        std::string text = in.raw(text_size);
        return VerseFormColumn(std::move(text),
                               std::vector<std::size_t>(narrow.begin(), narrow.end()));
    });
}

std::optional<std::size_t> stream_form_section(const CacheBytes& bytes, const SectionEntry& entry,
                                               const FormSink& sink) {
    return read_section(bytes, entry, [&](BodyReader& in) {
        std::uint64_t text_size = 0;
        // Passes 0 because the number of verses is not known here; the caller gets the number of
        // forms back and can compare it.
        const std::vector<std::uint32_t> ends = form_ends_in(in, 0, text_size);
        std::uint32_t start = 0;
        for (const std::uint32_t end : ends) {
            // Cannot wrap, as form_ends_in has checked that the ends rise. Ends of 3, 3 and 8 give
            // forms of 3, 0 and 5 bytes.
            const std::size_t size = end - start;
            start = end;
            // A form that the read-ahead does not hold whole is copied.
            if (in.buffered().size() >= size) {
                // Handed over before the skip, while the view into the buffer still holds.
                sink(in.buffered().substr(0, size));
                in.skip_buffered(size);
            } else {
                // The temporary string lives until the sink returns, so the sink must copy what it
                // wants to keep.
                sink(in.raw(size));
            }
        }
        return ends.size();
    });
}

std::optional<std::string> read_raw_section(const CacheBytes& bytes, const SectionEntry& entry) {
    return read_section(bytes, entry, [&entry](BodyReader& in) { return in.raw(entry.length); });
}

namespace {

bool same_numbers(const RecordList& numbers, const RecordList& records) {
    // With both end iterators given, lists of different lengths compare unequal instead of being
    // read past the shorter one.
    return std::equal(numbers.begin(), numbers.end(), records.begin(), records.end(),
                      [](const AyaRecord& a, const AyaRecord& b) {
                          return a.sura_index == b.sura_index && a.sura_name == b.sura_name &&
                                 a.aya_index == b.aya_index;
                      });
}

} // namespace

std::optional<CacheContents> decode_cache(std::string_view file, const CacheKey& expected,
                                          std::span<const std::uint32_t> wanted) {
    // Only a view of `file`, which has to stay alive during the call; the sections are copied out
    // of it.
    const BlockBytes bytes(file);
    const std::optional<CacheIndex> index = read_cache_index(bytes, expected);
    if (!index) {
        return std::nullopt;
    }
    const auto entry = [&index](CacheSection tag) {
        return *index->find(tag);
    };
    std::optional<RecordList> records = read_records_section(bytes, entry(CacheSection::records));
    if (!records) {
        return std::nullopt;
    }
    // Taken now, because the records are moved away into `contents` further down.
    const std::size_t verses = records->size();
    const std::optional<RecordList> numbers =
        read_verse_numbers_section(bytes, entry(CacheSection::verse_numbers));
    // Both sections can have right hashes and still disagree, so their numbers and names are
    // compared as well.
    if (!numbers || !same_numbers(*numbers, *records)) {
        return std::nullopt;
    }
    std::optional<VerseFormColumn> columns[3];
    const CacheSection tags[3] = {CacheSection::arabic_without_marks,
                                  CacheSection::arabic_with_marks, CacheSection::indonesian};
    for (std::size_t i = 0; i < 3; ++i) {
        columns[i] = read_form_section(bytes, entry(tags[i]), verses);
        if (!columns[i]) {
            return std::nullopt;
        }
    }
    CacheContents contents{std::move(*records),
                           std::move(*columns[0]),
                           std::move(*columns[1]),
                           std::move(*columns[2]),
                           {}};
    for (const std::uint32_t tag : wanted) {
        // A wanted tag that the file lacks, or one below FIRST_OPTIONAL_SECTION, is passed over
        // silently, but a damaged section makes the whole result empty. A tag listed twice is read
        // twice and stored once.
        if (const SectionEntry* optional = index->find(tag);
            optional != nullptr && tag >= FIRST_OPTIONAL_SECTION) {
            std::optional<std::string> raw = read_raw_section(bytes, *optional);
            if (!raw) {
                return std::nullopt;
            }
            contents.optional_sections.emplace(tag, std::move(*raw));
        }
    }
    return contents;
}

} // namespace tavrilo
