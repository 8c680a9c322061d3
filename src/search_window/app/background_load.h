#pragma once

#include "search_window/app/records_summary.h"
#include "suggest/index/suggestion_index.h"
#include "verse_data/aya_record.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace tavrilo {

// What a load gave: the records, or the description of its failure.
struct LoadOutcome {
    SharedRecords records; // null on failure
    std::string failure;
    // Gives the suggestion index of the records, from the cache they came
    // from where it holds one (else built, and added to the user's cache).
    std::function<std::shared_ptr<const SuggestionIndex>()> suggestion_index;
    RecordsSummary summary; // of the records
};

// Reads data files on a worker thread, so that the window goes on answering
// while a file parses, and hands each outcome to `on_loaded` on the thread
// that owns the loader (the window's). A load asked for while another runs
// stops that one at its next piece, and starts once it has ended; the
// stopped load gives no outcome. Destroying the loader stops a running load
// the same way: it waits for the piece being parsed, never for the rest of
// the file.
class BackgroundLoad final : public QObject {
public:
    using Loaded = std::function<void(const QString& path, LoadOutcome outcome)>;

    explicit BackgroundLoad(Loaded on_loaded);
    BackgroundLoad(const BackgroundLoad&) = delete;
    BackgroundLoad& operator=(const BackgroundLoad&) = delete;
    ~BackgroundLoad() override;

    void start(const QString& path);
    // From start() until its outcome has been handed over, or the last
    // load asked for has been stopped.
    [[nodiscard]] bool busy() const { return worker_.joinable() || next_.has_value(); }

private:
    void run(const QString& path);
    // On the owner's thread, once the worker has given its outcome.
    void ended(const QString& path, bool stopped, LoadOutcome outcome);

    Loaded on_loaded_;
    std::jthread worker_;
    std::optional<QString> next_; // asked for while another load ran
};

} // namespace tavrilo
