/*
 * Runs one load at a time on a worker thread and returns its outcome through the owner's event
 * loop. The worker's last act is to queue ended(), which joins it and then starts the parked path
 * or reports the outcome. `worker_` and `next_` are touched only on the owner's thread and have no
 * lock, so start() must be called there.
 */
#include "search_window/app/background_load.h"

#include "data_cache/cached_suggestion_index.h"
#include "data_cache/verse_loading.h"
#include "search_window/texts/utf8_qstring.h"
#include "verse_data/quran_xml.h"

#include <QMetaObject>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <utility>

namespace tavrilo {

BackgroundLoad::BackgroundLoad(Loaded on_loaded)
    : on_loaded_(std::move(on_loaded)) {}

// The jthread member asks the worker to stop and joins it; an outcome it has
// posted meanwhile is dropped with this object.
BackgroundLoad::~BackgroundLoad() = default;

void BackgroundLoad::start(const QString& path) {
    // The worker stays joinable until ended() joins it, even when its work is done. A later path
    // replaces a parked one: with A running, B then C loads only C.
    if (worker_.joinable()) {
        next_ = path;
        worker_.request_stop();
        return;
    }
    run(path);
}

void BackgroundLoad::run(const QString& path) {
    worker_ = std::jthread(
        [this, path, file = std::filesystem::path(to_utf8(path))](const std::stop_token& stop) {
            LoadOutcome outcome;
            bool stopped = false;
            try {
                constexpr std::uint32_t WANTED[] = {SUGGESTION_INDEX_SECTION};
                auto loaded = std::make_shared<const LoadedVerses>(load_verses(
                    file, stop, CacheStoring::before_return, default_cache_places(), WANTED));
                outcome.records = loaded->records;
                outcome.summary = summarize(*outcome.records);
                // Holding `loaded` keeps the verses alive for as long as this function exists; the
                // index is made only when it is called.
                outcome.suggestion_index = [loaded] {
                    OptionalSections built;
                    auto index = suggestion_index_of(*loaded, &built);
                    if (!built.empty()) {
                        store_in_cache(*loaded, {}, built);
                    }
                    return index;
                };
            } catch (const LoadCancelled&) {
                stopped = true;
            } catch (const std::exception& failure) {
                // An exception leaving the thread function would terminate the process.
                outcome.failure = failure.what();
            }
            QMetaObject::invokeMethod(
                this,
                [this, path, stopped, outcome = std::move(outcome)]() mutable {
                    ended(path, stopped, std::move(outcome));
                },
                Qt::QueuedConnection);
        });
}

void BackgroundLoad::ended(const QString& path, bool stopped, LoadOutcome outcome) {
    // The worker has posted its last word; this join does not wait.
    worker_.join();
    if (next_) {
        // Asked for later: the outcome of this one no longer matters.
        QString next = std::move(*next_);
        // A moved-from optional still holds a value; without the reset, the next ended() would
        // start another load.
        next_.reset();
        run(next);
        return;
    }
    if (!stopped) {
        on_loaded_(path, std::move(outcome));
    }
}

} // namespace tavrilo
