/*
 * Builds a suggestion index and then its word families on one worker, handing each over through
 * its own promise. The constructor starts the work; get() and families() wait on the matching
 * future and rethrow what was stored there. Holder and worker share one Built, so the promises
 * live as long as either needs them.
 */
#include "suggest/index/suggestion_index_in_background.h"

#include "suggest/index/index_words.h"

#include <exception>
#include <system_error>
#include <utility>

namespace tavrilo {

// What the worker hands over, each part as soon as it is built.
struct SuggestionIndexInBackground::Built {
    std::promise<std::shared_ptr<const SuggestionIndex>> index_promise;
    std::promise<std::shared_ptr<const WordFamilies>> families_promise;
    std::shared_future<std::shared_ptr<const SuggestionIndex>> index = index_promise.get_future();
    std::shared_future<std::shared_ptr<const WordFamilies>> families =
        families_promise.get_future();
    bool deferred = false; // no worker thread: the first get() builds both
};

SuggestionIndexInBackground::SuggestionIndexInBackground(SharedRecords records, IndexSource source)
    : records_(std::move(records))
    , built_(std::make_shared<Built>()) {
    auto work = [records = records_, built = built_, source = std::move(source)] {
        std::shared_ptr<const SuggestionIndex> index;
        try {
            if (source) {
                index = source();
            }
            // Null, or an index of other records, leads to a fresh build; a source that throws
            // fails both futures instead.
            if (index == nullptr || index->records() != records) {
                index = std::make_shared<const SuggestionIndex>(records);
            }
            built->index_promise.set_value(index);
        } catch (...) {
            built->index_promise.set_exception(std::current_exception());
            // Without this, families() would wait forever, since the holder keeps the unfulfilled
            // promise alive.
            built->families_promise.set_exception(std::current_exception());
            return;
        }
        try {
            built->families_promise.set_value(
                std::make_shared<const WordFamilies>(index_words(*index)));
        } catch (...) {
            // The index is already handed over, so get() still works when only the families fail.
            built->families_promise.set_exception(std::current_exception());
        }
    };
    try {
        worker_ = std::async(std::launch::async, work).share();
    } catch (const std::system_error&) {
        built_->deferred = true;
        worker_ = std::async(std::launch::deferred, work).share();
    }
}

bool SuggestionIndexInBackground::is_for(const SharedRecords& records) const {
    return worker_.valid() && records_ == records;
}

const SuggestionIndex& SuggestionIndexInBackground::get() const {
    // Deferred work runs on the first thread that waits here; otherwise nothing would fulfil the
    // promise.
    if (built_->deferred) {
        worker_.wait();
    }
    return *built_->index.get();
}

std::shared_ptr<const WordFamilies> SuggestionIndexInBackground::families() const {
    if (built_->deferred) {
        worker_.wait();
    }
    return built_->families.get();
}

bool SuggestionIndexInBackground::families_ready_within(std::chrono::milliseconds time) const {
    if (built_ == nullptr || built_->deferred) {
        return false;
    }
    // Also true after a failed build, as a stored exception makes the future ready.
    return built_->families.wait_for(time) == std::future_status::ready;
}

} // namespace tavrilo
