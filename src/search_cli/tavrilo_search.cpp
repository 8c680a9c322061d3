// tavrilo-search: the window's search from the command line, for scripts and
// for checking the engine from outside.
#include "base/app_info.h"
#include "base/byte_reader.h"
#include "base/data_error.h"
#include "base/failure_texts.h"
#include "data_cache/cache_search.h"
#include "data_cache/cached_suggestion_index.h"
#include "data_cache/verse_loading.h"
#include "export/csv_export.h"
#include "export/file_replace.h"
#include "export/spread_csv.h"
#include "search/hit_spread.h"
#include "search/hit_texts.h"
#include "search/verse_search.h"
#include "search_cli/cli_options.h"
#include "search_cli/cli_output.h"
#include "search_cli/form_lines.h"
#include "search_cli/json_lines.h"
#include "search_cli/suggestion_lines.h"
#include "suggest/suggestions.h"
#include "text_matching/normal_forms.h"
#include "verse_data/resource_lookup.h"
#include "verse_data/standard_numbering.h"
#include "word_forms/found_forms.h"
#include "word_forms/word_families.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using namespace tavrilo;

constexpr int EXIT_HITS = 0;
constexpr int EXIT_NO_HITS = 1;
constexpr int EXIT_ERROR = 2;

// Thrown for anything that ends the run with EXIT_ERROR.
class RunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

int report_error(std::string message) {
    // One line, whatever the description held.
    std::replace(message.begin(), message.end(), '\n', ' ');
    std::replace(message.begin(), message.end(), '\r', ' ');
    std::fprintf(stderr, "tavrilo-search: %s\n", message.c_str());
    return EXIT_ERROR;
}

void write_stdout(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
        throw RunError("gagal menulis ke keluaran standar: " + system_error_text(errno));
    }
}

// The records, from a cache where one was made from the same file; after a
// load that read the file, the caller writes the cache once it has printed
// its answer, so that the reader does not wait for it.
std::filesystem::path data_path(const cli::Options& options) {
    if (options.data_file) {
        return *options.data_file;
    }
    if (auto found = find_default_xml()) {
        return *found;
    }
    throw RunError("berkas data " + std::string(XML_FILENAME) +
                   " tidak ditemukan; pakai --data BERKAS");
}

LoadedVerses load_records(const cli::Options& options,
                          std::span<const std::uint32_t> wanted_sections = {}) {
    const std::filesystem::path path = data_path(options);
    try {
        return load_verses(path, {}, CacheStoring::by_caller, default_cache_places(),
                           wanted_sections);
    } catch (const DataError& error) {
        throw RunError("gagal memuat " + path.string() + ": " + error.what());
    }
}

// Keeps the verses of a load alive until the process ends, which follows at
// once: the system then takes their memory back whole, sooner than freeing
// some twelve thousand texts and the forms one by one would.
void keep_until_exit(std::shared_ptr<const void> held) {
    static auto* const kept = new std::vector<std::shared_ptr<const void>>();
    kept->push_back(std::move(held));
}

// Whether the options name juz, which hold only for a file with the
// standard numbering.
bool numbering_matters(const cli::Options& options) {
    return options.juz_filter || options.spread == cli::Spread::per_juz;
}

// For another file the options that need juz are refused rather than
// answered wrongly.
void check_numbering(const cli::Options& options, const RecordList& records) {
    if (numbering_matters(options) && !has_standard_numbering(records)) {
        throw RunError(std::string(options.juz_filter ? "--juz" : "--per-juz") +
                       " hanya berlaku untuk berkas dengan penomoran standar (surah 1 sampai "
                       "114, masing-masing sekali, berurutan dan dengan ayat lengkap)");
    }
}

VerseFilter verse_filter(const cli::Options& options) {
    return {.sura = options.sura_filter, .juz = options.juz_filter};
}

// Every verse the filter admits, with both counts 0.
HitList every_verse(const SharedRecords& records, const VerseFilter& filter) {
    HitList hits;
    hits.reserve(records->size());
    for (std::size_t i = 0; i < records->size(); ++i) {
        if (filter.admits((*records)[i])) {
            hits.push_back({share_record(records, i), 0, 0});
        }
    }
    return hits;
}

MatchMode match_mode(const cli::Options& options) {
    if (options.word_forms) {
        return MatchMode::word_forms;
    }
    return options.whole_word ? MatchMode::whole_word : MatchMode::contains;
}

SearchQuery search_query(const cli::Options& options,
                         std::shared_ptr<const WordFamilies> families = nullptr) {
    return {options.query,        options.sides,         match_mode(options),
            options.ignore_marks, verse_filter(options), std::move(families)};
}

// The families of the records, read here: only a search by word forms
// needs them.
std::shared_ptr<const WordFamilies> families_for(const cli::Options& options,
                                                 const SharedRecords& records) {
    if (!options.word_forms) {
        return nullptr;
    }
    return std::make_shared<const WordFamilies>(*records);
}

int print_found_forms(const SearchQuery& query, const HitList& hits) {
    FoundFormTally tally(*query.word_families(),
                         query.reads_arabic() ? query.arabic_families() : std::vector<FamilyId>{},
                         query.reads_indonesian() ? query.indonesian_families()
                                                  : std::vector<FamilyId>{});
    for (const SearchHit& hit : hits) {
        tally.add_verse(*hit.record);
    }
    const std::vector<FoundForm> forms = tally.forms();
    write_stdout(cli::format_found_forms(forms));
    return forms.empty() ? EXIT_NO_HITS : EXIT_HITS;
}

// The line under the statistics when the sura and the juz share no verse,
// as the window shows it: "Juz 30 tidak memuat Surah Al-Baqarah.\n".
std::string filter_note(const RecordList& records, const VerseFilter& filter) {
    if (!filter.sura || !filter.juz || juz_meets_sura(*filter.juz, *filter.sura)) {
        return {};
    }
    const auto sura = std::find_if(records.begin(), records.end(), [&](const AyaRecord& r) {
        return r.sura_index == *filter.sura;
    });
    return juz_without_sura_text(*filter.juz, sura != records.end() ? sura->sura_name : "") + '\n';
}

// CSV bytes to --output, or else to standard output.
void print_csv_bytes(const cli::Options& options, const std::string& bytes) {
    if (!options.output) {
        write_stdout(bytes);
        return;
    }
    try {
        for (const std::string& note : replace_file_contents(*options.output, bytes)) {
            std::fprintf(stderr, "tavrilo-search: %s\n", note.c_str());
        }
    } catch (const ExportError& error) {
        throw RunError(std::string("Gagal menyimpan CSV: ") + error.what());
    }
}

void print_spread(const cli::Options& options, const RecordList& records, const HitList& hits) {
    std::string bytes;
    if (options.spread == cli::Spread::per_juz) {
        append_juz_spread_csv(bytes, spread_by_juz(hits));
    } else {
        append_sura_spread_csv(bytes, spread_by_sura(hits), has_standard_numbering(records));
    }
    print_csv_bytes(options, bytes);
}

void print_csv(const cli::Options& options, const HitList& hits) {
    if (options.output) {
        try {
            for (const std::string& note : save_hits_csv(*options.output, hits)) {
                std::fprintf(stderr, "tavrilo-search: %s\n", note.c_str());
            }
        } catch (const ExportError& error) {
            throw RunError(std::string("Gagal menyimpan CSV: ") + error.what());
        }
        return;
    }
    std::string bytes;
    append_hits_csv(bytes, hits);
    write_stdout(bytes);
}

// The suggestions from a cache that holds the index, which with the verses'
// numbers is all they read, and most often only one side of it and no
// numbers; nothing printed and false where the cache has no sound index or
// a part it must give cannot be read.
bool suggested_from_cache(const cli::Options& options, int& status) {
    // Word forms need the families of the records' texts.
    if (options.word_forms) {
        return false;
    }
    const std::shared_ptr<const OpenCache> cache = open_verse_cache(data_path(options));
    if (!cache || cache->index.find(SUGGESTION_INDEX_SECTION) == nullptr) {
        return false;
    }
    try {
        std::shared_ptr<const SuggestionIndex> index = suggestion_index_from_cache(cache);
        if (!index) {
            // An index whose parts are not listed, read whole.
            const std::optional<LoadedVerses> loaded = verse_numbers_from_cache(cache);
            index = loaded ? cached_suggestion_index(*loaded) : nullptr;
            if (!index) {
                return false;
            }
        }
        if (numbering_matters(options)) {
            check_numbering(options, *index->records());
        }
        const std::vector<Suggestion> suggestions = suggest(*index, search_query(options));
        write_stdout(cli::format_suggestions(*index, suggestions));
        status = suggestions.empty() ? EXIT_NO_HITS : EXIT_HITS;
        keep_until_exit(index);
        return true;
    } catch (const UnreadableForm&) {
        return false;
    } catch (const DamagedBlock&) {
        // A part read when first asked for that holds no such part.
        return false;
    }
}

int print_suggestions(const cli::Options& options) {
    if (int status = EXIT_HITS; suggested_from_cache(options, status)) {
        return status;
    }
    constexpr std::uint32_t WANTED[] = {SUGGESTION_INDEX_SECTION};
    LoadedVerses loaded = load_records(options, WANTED);
    check_numbering(options, *loaded.records);
    // A built index goes into the cache with the rest, for the next process.
    OptionalSections built;
    const std::shared_ptr<const SuggestionIndex> index = suggestion_index_of(loaded, &built);
    const std::vector<Suggestion> suggestions =
        suggest(*index, search_query(options, families_for(options, index->records())));
    write_stdout(cli::format_suggestions(*index, suggestions));
    store_in_cache(loaded, {}, built);
    keep_until_exit(index);
    keep_until_exit(std::make_shared<const LoadedVerses>(std::move(loaded)));
    return suggestions.empty() ? EXIT_NO_HITS : EXIT_HITS;
}

// Hits printed as the options ask: CSV, JSON lines or the table with the
// statistics under it and `note` after them.
void print_hits(const cli::Options& options, const SearchQuery& query, const HitList& hits,
                const std::string& note) {
    if (options.csv) {
        print_csv(options, hits);
    } else if (options.json) {
        write_stdout(cli::format_hits_json_lines(hits, options.all_verses ? nullptr : &query));
    } else {
        write_stdout(cli::format_hit_table(hits));
        write_stdout('\n' + search_statistics(query.raw_text(), hits) + '\n' + note);
    }
}

// Whether the answer needs nothing of the data but the hits and their
// records: then a cache answers it without being loaded whole.
bool needs_only_hits(const cli::Options& options) {
    return !options.all_verses && !options.list_forms && options.spread == cli::Spread::none &&
           !options.word_forms && !options.juz_filter;
}

// The answer from a cache of the data file where there is a sound one;
// nothing printed and false otherwise.
bool answered_from_cache(const cli::Options& options, int& status) {
    const std::shared_ptr<const OpenCache> cache = open_verse_cache(data_path(options));
    if (!cache) {
        return false;
    }
    const SearchQuery query = search_query(options);
    const std::optional<HitList> hits = search_in_cache(*cache, query);
    if (!hits) {
        return false;
    }
    print_hits(options, query, *hits, {});
    status = hits->empty() ? EXIT_NO_HITS : EXIT_HITS;
    keep_until_exit(std::make_shared<const HitList>(std::move(*hits)));
    return true;
}

int run(const cli::Options& options) {
    switch (options.action) {
    case cli::Action::help:
        write_stdout(cli::help_text());
        return EXIT_HITS;
    case cli::Action::normal_forms:
        write_stdout(normalize_arabic(options.query, options.ignore_marks) + '\n' +
                     normalize_indonesian(options.query) + '\n');
        return EXIT_HITS;
    case cli::Action::suggest:
        return print_suggestions(options);
    case cli::Action::search:
        break;
    }

    if (int status = EXIT_HITS; needs_only_hits(options) && answered_from_cache(options, status)) {
        return status;
    }
    LoadedVerses loaded = load_records(options);
    const SharedRecords records = loaded.records;
    check_numbering(options, *records);
    const SearchQuery query = search_query(options, families_for(options, records));
    const HitList hits = options.all_verses ? every_verse(records, verse_filter(options))
                                            : find_hits(records, query);
    int status = hits.empty() ? EXIT_NO_HITS : EXIT_HITS;
    if (options.list_forms) {
        status = print_found_forms(query, hits);
    } else if (options.spread != cli::Spread::none) {
        print_spread(options, *records, hits);
    } else {
        print_hits(options, query, hits, filter_note(*records, query.filter()));
    }
    store_in_cache(loaded);
    keep_until_exit(std::make_shared<const LoadedVerses>(std::move(loaded)));
    return status;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        return run(cli::parse_options(args));
    } catch (const cli::UsageError& error) {
        return report_error(std::string(error.what()) + " (lihat --help)");
    } catch (const std::exception& error) {
        return report_error(error.what());
    }
}
