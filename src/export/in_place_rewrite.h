#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

namespace tavrilo {

// The calls that change the file once its old contents are kept; tests put
// failures in here that no file system gives on demand.
struct RewriteCalls {
    std::function<ssize_t(int, const void*, std::size_t, off_t)> pwrite = ::pwrite;
    std::function<int(int, off_t)> ftruncate = ::ftruncate;
    std::function<int(int)> fsync = ::fsync;
    std::function<int(int)> close = ::close;
};

// Makes `bytes` the contents of the regular file `target` by writing over it,
// for a file whose folder allows no new file beside it. `path` is the name
// the user gave, for the messages.
//
// The old contents are read into memory and written and synced to a copy in
// the backup folder (OldContentsBackup) before the first byte changes; a
// file that cannot be opened for reading and writing, or read, or whose copy
// cannot be saved, fails untouched. On any later failure the old contents
// are put back and the ExportError says so ("... Isi lama file sudah
// dikembalikan."). Should that fail too, the error says that the file may be
// damaged and names the copy, which stays. The copy is removed once the new
// (or the restored) contents are synced.
void rewrite_in_place(const std::filesystem::path& path, const std::filesystem::path& target,
                      std::string_view bytes, const RewriteCalls& calls = {});

} // namespace tavrilo
