#pragma once

namespace tavrilo {

// The points of an export where a test may stop the writer, to kill it at a
// known moment instead of by timing luck.
enum class WriteStage {
    new_file_begun,      // the first piece of the new contents is in the new file
    over_old_file_begun, // the first piece is written over the old file's contents
};

// Called at each stage; does nothing unless a test has set a hook. The hook
// must not return to an export it means to kill.
using PauseHook = void (*)(WriteStage);
void set_pause_hook(PauseHook hook) noexcept;
void pause_point(WriteStage stage);

} // namespace tavrilo
