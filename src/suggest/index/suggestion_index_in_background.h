#pragma once

#include "suggest/index/suggestion_index.h"

#include <future>
#include <memory>

namespace tavrilo {

// A SuggestionIndex built on a worker thread. Started as soon as a file is
// loaded, it is ready long before a reader has typed the first query, so
// that neither the load nor the first search waits for it.
class SuggestionIndexInBackground final {
public:
    // Holds no index: is_for() is false for any records.
    SuggestionIndexInBackground() = default;
    // Starts building the index of `records`; where no thread can be had,
    // get() builds it.
    explicit SuggestionIndexInBackground(SharedRecords records);

    // Whether this is, or will be, the index of exactly these records.
    [[nodiscard]] bool is_for(const SharedRecords& records) const;
    // The index, waiting for the worker if it is still at work; what the
    // build threw (std::bad_alloc) is thrown here. Only when is_for() some
    // records.
    [[nodiscard]] const SuggestionIndex& get() const;

private:
    SharedRecords records_;
    // A replaced or destroyed holder waits for its worker to finish, which
    // takes no longer than one build.
    std::shared_future<std::shared_ptr<const SuggestionIndex>> index_;
};

} // namespace tavrilo
