/*
 * Keeps one process-wide hook and loads it once per stage, so the pointer tested is the pointer
 * called.
 */
#include "export/pause_point.h"

#include <atomic>

namespace tavrilo {

namespace {

std::atomic<PauseHook> pause_hook{nullptr};

} // namespace

void set_pause_hook(PauseHook hook) noexcept {
    pause_hook.store(hook);
}

void pause_point(WriteStage stage) {
    if (const PauseHook hook = pause_hook.load()) {
        hook(stage);
    }
}

} // namespace tavrilo
