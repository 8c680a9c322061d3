#pragma once

#include "export/export_error.h"
#include "export/file_replace.h"
#include "search/search_hit.h"
#include "verse_data/aya_record.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tavrilo {

// Appends the byte-order mark, the header record and one record per hit.
void append_hits_csv(std::string& out, const HitList& hits);

// Writes the CSV bytes of `hits` to `path`. A regular file (or one a symbolic
// link leads to) is replaced only once the new contents are safely written,
// keeping its owner, group and permission bits; where its folder allows no
// new file it is written over, its old contents saved in the backup folder
// first and put back on failure.
// Anything else that exists is written straight into. Throws ExportError,
// and an existing file keeps its contents on failure (the error says so
// where they had to be put back, or where they were saved when even that
// failed). Gives what the user should be told besides (see
// replace_file_contents).
std::vector<std::string> save_hits_csv(const std::filesystem::path& path, const HitList& hits,
                                       SaveTarget allowed = SaveTarget::any_file);

} // namespace tavrilo
