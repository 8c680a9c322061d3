#include "suggest/index/suggestion_index.h"

#include "suggest/index/side_builder.h"
#include "suggest/reference/sura_names.h"

#include <functional>
#include <future>
#include <system_error>
#include <unordered_set>

namespace tavrilo {

TokenId SideIndex::find_token(std::string_view text) const {
    return token_ids.find(text, TextIdTable::hash_of(text),
                          [this](TokenId known) { return token(known); });
}

WordId SideIndex::find_word(std::string_view text) const {
    return word_ids.find(text, TextIdTable::hash_of(text),
                         [this](WordId known) -> std::string_view { return normal_form(known); });
}

SuggestionIndex::SuggestionIndex(SharedRecords records)
    : records_(records ? std::move(records) : std::make_shared<const RecordList>()) {
    const RecordList& list = *records_;
    // The two sides share nothing but the records: the translation's is
    // built on a second thread while this one builds the Arabic side. Where
    // no thread can be had, the sides are built one after the other.
    std::future<void> translation;
    try {
        translation = std::async(std::launch::async, build_side, std::ref(indonesian_),
                                 SideText::translation, std::cref(list));
    } catch (const std::system_error&) {
        build_side(indonesian_, SideText::translation, list);
    }
    build_side(arabic_, SideText::arabic, list);
    if (translation.valid()) {
        translation.get();
    }
    // One entry per sura name: a file may give one index two names.
    std::unordered_set<std::string> seen_names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const AyaRecord& record = list[i];
        const bool same_as_before = i > 0 && list[i - 1].sura_index == record.sura_index &&
                                    list[i - 1].sura_name == record.sura_name;
        if (!same_as_before &&
            seen_names.insert(std::to_string(record.sura_index) + '\n' + record.sura_name).second) {
            SuraNameKeys keys = file_sura_name_keys(record.sura_name);
            suras_.push_back(
                {record.sura_index, record.sura_name, std::move(keys.whole), std::move(keys.bare)});
        }
    }
}

} // namespace tavrilo
