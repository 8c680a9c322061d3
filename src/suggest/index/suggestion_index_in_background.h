#pragma once

#include "suggest/index/suggestion_index.h"
#include "word_forms/word_families.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace tavrilo {

// A SuggestionIndex built on a worker thread, and the word families of the
// same records after it, from the words the index has read. Started as soon
// as a file is loaded, both are ready long before a reader has typed the
// first query, so that neither the load nor the first search waits.
class SuggestionIndexInBackground final {
public:
    // Holds no index: is_for() is false for any records.
    SuggestionIndexInBackground() = default;
    // What gives the index of the records, where it can be had more cheaply
    // than built (read from a cache); empty to build it.
    using IndexSource = std::function<std::shared_ptr<const SuggestionIndex>()>;

    // Starts building the index of `records` (or taking it from `source`,
    // when that gives one of these records), then the families; where no
    // thread can be had, get() or families() builds them.
    explicit SuggestionIndexInBackground(SharedRecords records, IndexSource source = {});

    // Whether this is, or will be, the index of exactly these records.
    [[nodiscard]] bool is_for(const SharedRecords& records) const;
    // The index, waiting for the worker if it is still at work; what the
    // build threw (std::bad_alloc) is thrown here. Only when is_for() some
    // records.
    [[nodiscard]] const SuggestionIndex& get() const;
    // The word families, likewise; they are ready a little after the index.
    [[nodiscard]] std::shared_ptr<const WordFamilies> families() const;
    // Whether families() would wait longer than `time` for them; waits that
    // long at most.
    [[nodiscard]] bool families_ready_within(std::chrono::milliseconds time) const;

private:
    struct Built;
    SharedRecords records_;
    std::shared_ptr<Built> built_;
    // A replaced or destroyed holder waits for its worker to finish, which
    // takes no longer than one build.
    std::shared_future<void> worker_;
};

} // namespace tavrilo
