#include "suggest/index/suggestion_index.h"

#include "suggest/index/index_block.h"
#include "suggest/index/side_builder.h"
#include "suggest/index/side_places.h"
#include "suggest/reference/reference_tables.h"
#include "suggest/reference/sura_names.h"

#include <functional>
#include <future>
#include <system_error>
#include <unordered_set>

namespace tavrilo {

namespace {

// The sura names of the file, one entry per name (a file may give one index
// two names), then the names readers use for each of those suras.
std::vector<IndexedSura> indexed_suras(const RecordList& records) {
    std::vector<IndexedSura> suras;
    std::unordered_set<std::string> seen_names;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const AyaRecord& record = records[i];
        const bool same_as_before = i > 0 && records[i - 1].sura_index == record.sura_index &&
                                    records[i - 1].sura_name == record.sura_name;
        if (!same_as_before &&
            seen_names.insert(std::to_string(record.sura_index) + '\n' + record.sura_name).second) {
            SuraNameKeys keys = file_sura_name_keys(record.sura_name);
            suras.push_back(
                {record.sura_index, record.sura_name, std::move(keys.whole), std::move(keys.bare)});
        }
    }
    // The names readers use, for each sura the file has, under the file's name.
    std::unordered_set<std::int64_t> named;
    const std::size_t file_names = suras.size();
    for (std::size_t i = 0; i < file_names; ++i) {
        const std::int64_t sura = suras[i].sura_index;
        if (!named.insert(sura).second) {
            continue;
        }
        for (const reference_tables::SuraNames& entry : reference_tables::INDONESIAN_SURA_NAMES) {
            if (entry.sura != sura) {
                continue;
            }
            IndexedSura usual{sura, suras[i].name, {}, {}};
            for (const std::string_view name : reference_tables::split_spellings(entry.names)) {
                SuraNameKeys keys = file_sura_name_keys(name);
                usual.keys.insert(usual.keys.end(), keys.whole.begin(), keys.whole.end());
                usual.keys_bare.insert(usual.keys_bare.end(), keys.bare.begin(), keys.bare.end());
            }
            suras.push_back(std::move(usual));
        }
    }
    return suras;
}

} // namespace

TokenId SideIndex::find_token(std::string_view text) const {
    return token_ids.find(text, TextIdTable::hash_of(text),
                          [this](TokenId known) { return token(known); });
}

WordId SideIndex::find_word(std::string_view text) const {
    if (words_are_tokens) {
        return find_token(text);
    }
    return word_ids.find(text, TextIdTable::hash_of(text),
                         [this](WordId known) -> std::string_view { return normal_form(known); });
}

namespace {

// Runs `work` once, on whichever thread asks first; what it threw is thrown
// again each time it is asked for, so that work half done is never redone.
template <typename Work>
void once_or_rethrow(std::once_flag& once, std::exception_ptr& failed, Work&& work) {
    std::call_once(once, [&] {
        try {
            work();
        } catch (...) {
            failed = std::current_exception();
        }
    });
    if (failed) {
        std::rethrow_exception(failed);
    }
}

} // namespace

const SharedRecords& SuggestionIndex::records() const {
    if (make_records_) {
        once_or_rethrow(records_made_, records_failed_, [this] { records_ = make_records_(); });
    }
    return records_;
}

const SideIndex& SuggestionIndex::side(IndexSide which) const {
    SideReading& reading = readings_[static_cast<std::size_t>(which)];
    if (reading.read) {
        once_or_rethrow(reading.once, reading.failed, reading.read);
    }
    return which == IndexSide::arabic ? arabic_ : indonesian_;
}

SideIndex::SideIndex()
    : token_places(*this, &token_places_of)
    , word_places(*this, &word_places_of)
    , keys_by_length(*this, &keys_by_length_of) {}

SuggestionIndex::SuggestionIndex(SharedRecords records)
    : records_(records ? std::move(records) : std::make_shared<const RecordList>()) {
    const RecordList& list = *records_;
    // The two sides share nothing but the records: the translation's is
    // built on a second thread while this one builds the Arabic side. Where
    // no thread can be had, the sides are built one after the other.
    BuiltSide arabic;
    BuiltSide translation;
    std::future<void> second;
    try {
        second = std::async(std::launch::async, build_side, std::ref(translation),
                            SideText::translation, std::cref(list));
    } catch (const std::system_error&) {
        build_side(translation, SideText::translation, list);
    }
    build_side(arabic, SideText::arabic, list);
    if (second.valid()) {
        second.get();
    }
    // Read as a block that was written would be: one way to the lists that
    // every suggestion walks.
    read_built_index(*this, std::make_shared<const std::string>(
                                built_index_block(list, arabic, translation, indexed_suras(list))));
}

SuggestionIndex::SuggestionIndex(FromBlock, SharedRecords records, std::shared_ptr<const void> kept)
    : records_(std::move(records))
    , kept_(std::move(kept)) {}

} // namespace tavrilo
