// Makes the cache of the bundled data file when the program is built, so
// that no process has to read the XML for it. The same data file and the
// same program always give the same bytes. It holds the suggestion index
// too, which a suggestion would otherwise build in every process.
#include "data_cache/cache_key.h"
#include "data_cache/cached_suggestion_index.h"
#include "verse_data/quran_xml.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>

int main(int argc, char** argv) {
    using namespace tavrilo;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_FILE CACHE_FILE\n", argv[0]);
        return 2;
    }
    try {
        ContentHasher hasher;
        const auto records = std::make_shared<const RecordList>(
            load_quran_xml(argv[1], {}, [&hasher](std::string_view piece) { hasher.add(piece); }));
        const std::optional<std::string> file = encode_cache_with_index(hasher.key(), records);
        if (!file) {
            std::fprintf(stderr, "%s: the data file is too large for a cache\n", argv[0]);
            return 1;
        }
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(file->data(), static_cast<std::streamsize>(file->size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
