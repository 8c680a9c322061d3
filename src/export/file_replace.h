#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

// What an export may write to.
enum class SaveTarget {
    any_file,     // a regular file, or straight into a pipe or a device
    regular_file, // only a regular file, new or replaced
};

// Makes `bytes` the whole contents of the file at `path`, throwing
// ExportError with the system's description on failure. On every failure an
// existing regular file keeps its contents.
//
// A regular file, or the file a chain of symbolic links leads to, is never
// left half-written: the bytes go to a new file beside it, which takes the
// old file's owner and group (as far as the process may give them) and its
// permission bits (or those a plain creat() would give), and is renamed over
// it only once written and synced. It is unnamed while written where the
// file system allows, else under a hidden name that a kill removes (see
// NewFile). On failure the new file is removed and the old one stays as it
// was. A file that may be opened for writing but not
// replaced (its folder is not writable, or is sticky and the file another's)
// is written over instead, with its old contents first saved durably in the
// backup folder and put back on any failure (see rewrite_in_place); one that may not also be read
// is refused. Anything else that exists (a device, a pipe) is opened, emptied and written straight
// into. A directory, or a folder that does not exist, fails before anything is created, and so does
// a file that may not be opened for writing.
//
// The export runs with SIGXFSZ and SIGPIPE ignored, so that a size limit or
// a closed pipe is a write error like any other, and a kill leaves no
// temporary file. With SaveTarget::regular_file an existing target that is
// not a regular file (a pipe, a device, a socket) is refused, never opened.
// Gives what the user should be told besides: copies of this file's old
// contents left by an earlier export that was killed ("Isi lama ...").
std::vector<std::string> replace_file_contents(const std::filesystem::path& path,
                                               std::string_view bytes,
                                               SaveTarget allowed = SaveTarget::any_file);

} // namespace tavrilo
