#include "suggest/index/suggestion_index_in_background.h"

#include <system_error>
#include <utility>

namespace tavrilo {

namespace {

std::shared_ptr<const SuggestionIndex> build_index(SharedRecords records) {
    return std::make_shared<const SuggestionIndex>(std::move(records));
}

} // namespace

SuggestionIndexInBackground::SuggestionIndexInBackground(SharedRecords records)
    : records_(std::move(records)) {
    try {
        index_ = std::async(std::launch::async, build_index, records_).share();
    } catch (const std::system_error&) {
        index_ = std::async(std::launch::deferred, build_index, records_).share();
    }
}

bool SuggestionIndexInBackground::is_for(const SharedRecords& records) const {
    return index_.valid() && records_ == records;
}

const SuggestionIndex& SuggestionIndexInBackground::get() const {
    return *index_.get();
}

} // namespace tavrilo
