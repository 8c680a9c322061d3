#pragma once

#include <filesystem>
#include <string_view>

namespace tavrilo {

// Makes `bytes` the whole contents of the file at `path`, throwing
// ExportError with the system's description on failure. On every failure an
// existing regular file keeps its contents.
//
// A regular file, or the file a chain of symbolic links leads to, is never
// left half-written: the bytes go to a new file beside it, which takes the
// old file's owner and group (as far as the process may give them) and its
// permission bits (or those a plain creat() would give), and is renamed over
// it only once written and closed. On failure the new file is removed and
// the old one stays as it was. A file that may be opened for writing but not
// replaced (its folder is not writable, or is sticky and the file another's)
// is written over instead, with its old contents kept in memory and put back
// on any failure (see rewrite_in_place); one that may not also be read is
// refused. Anything else that exists (a device, a pipe) is opened, emptied
// and written straight into. A directory, or a folder that does not exist,
// fails before anything is created, and so does a file that may not be
// opened for writing.
void replace_file_contents(const std::filesystem::path& path, std::string_view bytes);

} // namespace tavrilo
