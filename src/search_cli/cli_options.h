#pragma once

#include "search/search_query.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo::cli {

// Arguments that do not make a valid call; what() is the one-line message.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Action { search, suggest, normal_forms, help };

// What a search prints instead of its hits: one CSV record per sura or per
// juz with hits (--per-sura, --per-juz).
enum class Spread { none, per_sura, per_juz };

struct Options {
    Action action = Action::search;
    std::string query; // trimmed; empty only with --all or --help
    SearchSides sides; // --field
    bool whole_word = true;
    bool ignore_marks = true;
    bool word_forms = false; // --forms
    bool list_forms = false; // --list-forms, with --forms
    std::optional<std::int64_t> sura_filter;
    std::optional<int> juz_filter; // 1..30
    Spread spread = Spread::none;
    std::optional<std::filesystem::path> data_file;
    bool csv = false;
    bool json = false;
    bool all_verses = false;
    std::optional<std::filesystem::path> output;
};

// Reads the arguments after the program name. Several query words are
// joined by single spaces; "--" ends the options. Throws UsageError.
[[nodiscard]] Options parse_options(const std::vector<std::string_view>& args);

[[nodiscard]] std::string_view help_text();

} // namespace tavrilo::cli
