/*
 * Turns command-line arguments into an Options value, or throws UsageError with an Indonesian
 * message, and holds the help text. parse_options makes one pass with ArgumentReader: plain words
 * gather into the query, options with a value are handled by name, and switches go through the
 * FLAGS table. Bad values and unknown names fail during that pass. Conflicts are judged after it
 * by check_combination, once the query is trimmed, so they are found whichever option came first.
 */
#include "search_cli/cli_options.h"

#include "base/number_text.h"
#include "base/whitespace.h"
#include "verse_data/standard_numbering_table.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace tavrilo::cli {

namespace {

// The words --field takes and the sides each names.
struct FieldName {
    std::string_view option;
    SearchSides sides;
};

// Each pair gives the Arabic side first, then the Indonesian. The names are repeated in the
// message of field_sides and in the help text, so a new one has to be added there too.
constexpr std::array<FieldName, 3> FIELD_NAMES{{
    {"semua", {true, true}},
    {"arab", {true, false}},
    {"indonesia", {false, true}},
}};

// Giving the same option twice is harmless; only a different second one throws. The check is made
// while parsing because the field holds one value: once it was overwritten, check_combination
// could not tell that both were given. It therefore throws even when --help is present.
void set_spread(Options& options, Spread spread) {
    if (options.spread != Spread::none && options.spread != spread) {
        throw UsageError("--per-sura tidak dapat digabung dengan --per-juz");
    }
    options.spread = spread;
}

// A switch that takes no value. The lambdas capture nothing, so they convert to plain function
// pointers and the table can be constexpr.
struct Flag {
    std::string_view name;
    void (*apply)(Options&);
};

// The size must match the entries: one entry too many does not compile, while a spare slot would
// be a Flag with a null apply.
constexpr std::array<Flag, 12> FLAGS{{
    {"--contains",
     [](Options& options) {
         options.whole_word = false;
     }},
    {"--keep-marks",
     [](Options& options) {
         options.ignore_marks = false;
     }},
    {"--forms",
     [](Options& options) {
         options.word_forms = true;
     }},
    {"--list-forms",
     [](Options& options) {
         options.list_forms = true;
     }},
    {"--normal-forms",
     [](Options& options) {
         // --suggest and --help set this same field, so the last of the three given decides the
         // action.
         options.action = Action::normal_forms;
     }},
    {"--suggest",
     [](Options& options) {
         options.action = Action::suggest;
     }},
    {"--csv",
     [](Options& options) {
         options.csv = true;
     }},
    {"--json",
     [](Options& options) {
         options.json = true;
     }},
    {"--all",
     [](Options& options) {
         options.all_verses = true;
     }},
    {"--help",
     [](Options& options) {
         options.action = Action::help;
     }},
    {"--per-sura",
     [](Options& options) {
         set_spread(options, Spread::per_sura);
     }},
    {"--per-juz",
     [](Options& options) {
         set_spread(options, Spread::per_juz);
     }},
}};

// The result owns its text, so the pieces need to live only until the call returns.
std::string concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        text += part;
    }
    return text;
}

// The match is exact, case included: arab is taken, while Arab or an empty value throws.
SearchSides field_sides(std::string_view value) {
    for (const FieldName& name : FIELD_NAMES) {
        if (name.option == value) {
            return name.sides;
        }
    }
    throw UsageError(
        concat({"nilai --field tidak dikenal: ", value, " (pilih semua, arab atau indonesia)"}));
}

// Only the parsing can fail here: whether a sura with that number exists is not tested.
std::int64_t sura_number(std::string_view value) {
    if (auto number = parse_whole_number(value)) {
        return *number;
    }
    throw UsageError(concat({"nomor surah tidak sah: ", value}));
}

int juz_number(std::string_view value) {
    // The range is tested before the cast to int, so a huge number is refused instead of being
    // narrowed to one that might look valid. Both ends are accepted. The bound in the message is
    // written by hand and does not follow STANDARD_JUZ_COUNT.
    if (auto number = parse_whole_number(value);
        number && *number >= 1 && *number <= static_cast<std::int64_t>(STANDARD_JUZ_COUNT)) {
        return static_cast<int>(*number);
    }
    throw UsageError(concat({"nomor juz tidak sah: ", value, " (1 sampai 30)"}));
}

// Walks the arguments, giving an option's value either from "--name=value"
// or from the argument after it.
class ArgumentReader final {
public:
    explicit ArgumentReader(const std::vector<std::string_view>& args)
        : args_(args) {}

    [[nodiscard]] bool done() const { return next_ >= args_.size(); }
    // There is no bounds check, so call it only while done() is false, as parse_options and
    // value_for do.
    [[nodiscard]] std::string_view take() { return args_[next_++]; }

    [[nodiscard]] std::string_view value_for(std::string_view name,
                                             std::optional<std::string_view> inline_value) {
        // An inline value counts even when it is empty: --data= gives an empty value and leaves
        // the following argument alone.
        if (inline_value) {
            return *inline_value;
        }
        if (done()) {
            throw UsageError(concat({"opsi ", name, " memerlukan nilai"}));
        }
        // The next argument is taken whatever it looks like: in --data --csv the file name becomes
        // --csv, and the switch is not set.
        return take();
    }

private:
    // A reference, so the vector must outlive the reader.
    const std::vector<std::string_view>& args_;
    std::size_t next_ = 0;
};

// `search_option` is the first option given that only a search reads
// (--field, --contains, --keep-marks, --forms), if any.
void check_combination(const Options& options, std::optional<std::string_view> search_option) {
    // Help is accepted with any combination and without a query, provided that the parsing itself
    // did not throw.
    if (options.action == Action::help) {
        return;
    }
    if (options.spread != Spread::none) {
        // The per-sura and per-juz records are CSV of their own, of a search.
        const std::string_view name =
            options.spread == Spread::per_sura ? "--per-sura" : "--per-juz";
        if (options.json || options.all_verses || options.list_forms ||
            options.action != Action::search) {
            // Names the first conflict in this order, so --per-sura with --all and --json reports
            // --json. The last branch can only be normal_forms, since help has returned above and
            // suggest is tested just before it. --csv is not a conflict.
            const std::string_view other = options.json                        ? "--json"
                                           : options.all_verses                ? "--all"
                                           : options.list_forms                ? "--list-forms"
                                           : options.action == Action::suggest ? "--suggest"
                                                                               : "--normal-forms";
            throw UsageError(concat({name, " tidak dapat digabung dengan ", other}));
        }
    }
    // A spread is CSV by itself, so --per-juz --output needs no --csv. With --suggest and --output
    // but no --csv, this message comes before the one for --suggest.
    if (options.output && !options.csv && options.spread == Spread::none) {
        throw UsageError("--output hanya dapat dipakai bersama --csv, --per-sura atau --per-juz");
    }
    // Every form of a word is counted with the marks ignored and by whole
    // tokens: the two options that say otherwise contradict it.
    if (options.word_forms && !options.whole_word) {
        throw UsageError("--forms tidak dapat digabung dengan --contains");
    }
    if (options.word_forms && !options.ignore_marks) {
        throw UsageError("--forms tidak dapat digabung dengan --keep-marks");
    }
    if (options.list_forms) {
        // --list-forms does not switch word forms on by itself; it has to be given together with
        // --forms.
        if (!options.word_forms) {
            throw UsageError("--list-forms hanya dapat dipakai bersama --forms");
        }
        // The first option given in this order is the one named. --all is not listed but still
        // fails with --list-forms: it needs --csv or --json further down, and both are refused
        // here.
        const std::pair<bool, std::string_view> excluded[] = {
            {options.csv, "--csv"},
            {options.json, "--json"},
            {options.action == Action::suggest, "--suggest"},
            {options.action == Action::normal_forms, "--normal-forms"},
        };
        for (const auto& [given, name] : excluded) {
            if (given) {
                throw UsageError(concat({"--list-forms tidak dapat digabung dengan ", name}));
            }
        }
    }
    if (options.word_forms && options.action == Action::normal_forms) {
        throw UsageError("--normal-forms tidak dapat digabung dengan --forms");
    }
    if (options.action == Action::suggest) {
        // The suggestions count with the search's settings, and print only lines.
        if (options.csv || options.json || options.all_verses || options.output) {
            throw UsageError("--suggest hanya dapat digabung dengan --data, --field, --contains, "
                             "--keep-marks, --forms, --sura dan --juz");
        }
    }
    // With both formats refused for --normal-forms, adding --all ends in an error as well, because
    // --all requires one of them.
    if (options.action == Action::normal_forms && options.csv) {
        throw UsageError("--normal-forms tidak dapat digabung dengan --csv");
    }
    if (options.action == Action::normal_forms && options.json) {
        throw UsageError("--normal-forms tidak dapat digabung dengan --json");
    }
    if (options.csv && options.json) {
        throw UsageError("--csv tidak dapat digabung dengan --json");
    }
    // --all turns the rule for the query round: it must be empty here, while the other actions
    // that get this far need one. --sura and --juz stay allowed.
    if (options.all_verses) {
        if (!options.csv && !options.json) {
            throw UsageError("--all hanya dapat dipakai bersama --csv atau --json");
        }
        if (!options.query.empty()) {
            throw UsageError("--all tidak menerima kata atau frasa pencarian");
        }
        // --all searches nothing, so these would be silently ignored.
        if (search_option) {
            // Names the option given first: --all --csv --forms --field=arab reports --forms.
            throw UsageError(concat({"--all tidak dapat digabung dengan ", *search_option}));
        }
        // Leaves before the last check, which would refuse the empty query that --all requires.
        return;
    }
    // Holds for search, suggest and normal_forms alike. A query of blanks only is caught too,
    // because it was trimmed before this call.
    if (options.query.empty()) {
        throw UsageError("kata atau frasa pencarian kosong");
    }
}

} // namespace

Options parse_options(const std::vector<std::string_view>& args) {
    Options options;
    std::string query;
    std::optional<std::string_view> search_option;
    // Set by a bare --, after which each argument is a query word: -- --csv searches for the text
    // --csv.
    bool options_ended = false;
    ArgumentReader reader(args);
    // Words may stand between options and still join: a --csv b gives the query "a b". The space
    // is added only when something is already held, so an empty first word leaves no gap.
    auto add_word = [&query](std::string_view word) {
        if (!query.empty()) {
            query += ' ';
        }
        query += word;
    };

    while (!reader.done()) {
        std::string_view arg = reader.take();
        // Only a double dash starts an option, so an argument such as -x becomes part of the
        // query.
        if (options_ended || !arg.starts_with("--")) {
            add_word(arg);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string_view> inline_value;
        // Splits at the first equals sign only, so --output=a=b.csv gives the value a=b.csv.
        if (auto equals = arg.find('='); equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            inline_value = arg.substr(equals + 1);
        }

        // Kept apart from Options, whose fields cannot show that --field was given when its value
        // is the same as the default. check_combination needs this for --all.
        if (!search_option && (name == "--field" || name == "--contains" ||
                               name == "--keep-marks" || name == "--forms")) {
            search_option = name;
        }
        // An option with a value may be repeated; the last value replaces the earlier ones.
        if (name == "--data") {
            options.data_file = std::filesystem::path(reader.value_for(name, inline_value));
        } else if (name == "--field") {
            options.sides = field_sides(reader.value_for(name, inline_value));
        } else if (name == "--sura") {
            options.sura_filter = sura_number(reader.value_for(name, inline_value));
        } else if (name == "--juz") {
            options.juz_filter = juz_number(reader.value_for(name, inline_value));
        } else if (name == "--output") {
            options.output = std::filesystem::path(reader.value_for(name, inline_value));
        } else if (auto flag = std::find_if(FLAGS.begin(), FLAGS.end(),
                                            [name](const Flag& f) { return f.name == name; });
                   flag != FLAGS.end()) {
            // A switch written with a value, such as --csv=no, is an error, so it cannot be
            // mistaken for turning the switch off.
            if (inline_value) {
                throw UsageError(concat({"opsi ", name, " tidak menerima nilai"}));
            }
            flag->apply(options);
        } else {
            throw UsageError(concat({"opsi tidak dikenal: ", name}));
        }
    }
    // Must come before check_combination, which tests the query for emptiness. Only the ends are
    // trimmed; blanks inside a quoted argument stay.
    options.query = std::string(trim(query));
    check_combination(options, search_option);
    return options;
}

// The view refers to a string literal, so it stays valid for the whole run. The options, their
// limits and their allowed combinations are repeated here in words: a change to FLAGS,
// parse_options or check_combination needs a matching edit in this text.
std::string_view help_text() {
    return "Pemakaian: tavrilo-search [OPSI]... KATA_ATAU_FRASA\n"
           "          tavrilo-search --per-sura|--per-juz [OPSI]... KATA_ATAU_FRASA\n"
           "          tavrilo-search --all --csv [--sura N] [--juz N] [--data BERKAS]\n"
           "                         [--output BERKAS]\n"
           "          tavrilo-search --all --json [--sura N] [--juz N] [--data BERKAS]\n"
           "          tavrilo-search --forms --list-forms [--data BERKAS] [--field BIDANG]\n"
           "                         [--sura N] [--juz N] KATA_ATAU_FRASA\n"
           "          tavrilo-search --suggest [--data BERKAS] [--field BIDANG] [--contains]\n"
           "                         [--keep-marks] [--forms] [--sura N] [--juz N]\n"
           "                         KATA_ATAU_FRASA\n"
           "Mencari kata atau frasa pada teks Arab Uthmani dan terjemahan Indonesia\n"
           "dengan pencarian yang sama seperti jendela Tavrilo ID, lalu mencetak\n"
           "tabel hasil dan baris statistik.\n"
           "\n"
           "Opsi:\n"
           "  --data BERKAS     berkas data XML (bawaan: quran-uthmani-id.xml, dicari\n"
           "                    di tempat yang sama seperti oleh jendela)\n"
           "  --field BIDANG    semua, arab atau indonesia (bawaan: semua)\n"
           "  --contains        cocokkan teks yang terkandung, bukan kata/frasa utuh\n"
           "  --keep-marks      jangan abaikan harakat/tanda Utsmani\n"
           "  --forms           semua bentuk kata: setiap kata dengan imbuhan, klitik\n"
           "                    dan akhirannya, harakat diabaikan (bukan akar kata)\n"
           "  --list-forms      bersama --forms: cetak bentuk yang ditemukan, satu per\n"
           "                    baris: bentuk<TAB>SISI<TAB>BENTUK<TAB>AYAT<TAB>KEMUNCULAN\n"
           "  --sura N          hanya surah bernomor N\n"
           "  --juz N           hanya juz N (1 sampai 30), bersama --sura hanya ayat\n"
           "                    yang termasuk keduanya; hanya untuk berkas dengan\n"
           "                    penomoran standar (surah 1 sampai 114 lengkap)\n"
           "  --normal-forms    hanya cetak bentuk normal Arab dan Indonesia dari\n"
           "                    kata kunci, satu per baris, tanpa membaca data\n"
           "  --suggest         cetak saran untuk kata kunci, yang terbaik dahulu, satu\n"
           "                    per baris: ejaan<TAB>TEKS<TAB>AYAT<TAB>KEMUNCULAN\n"
           "                    (dihitung dengan --field, --contains, --keep-marks,\n"
           "                    --forms, --sura dan --juz yang diberikan),\n"
           "                    ayat<TAB>SURAH:AYAT<TAB>NAMA SURAH,\n"
           "                    ayat<TAB>SURAH:AWAL-AKHIR<TAB>NAMA SURAH\n"
           "                    atau juz<TAB>N<TAB>AYAT_PERTAMA-AYAT_TERAKHIR\n"
           "  --csv             cetak hasil sebagai CSV\n"
           "  --per-sura        cetak CSV satu baris per surah yang memuat hasil:\n"
           "                    surah_index,surah_name,kind,ayat,hit_arab,hit_indonesia\n"
           "                    (kind Makkiyah atau Madaniyah, kosong untuk berkas\n"
           "                    tanpa penomoran standar)\n"
           "  --per-juz         cetak CSV satu baris per juz yang memuat hasil:\n"
           "                    juz,ayat,hit_arab,hit_indonesia (hanya untuk berkas\n"
           "                    dengan penomoran standar)\n"
           "  --output BERKAS   bersama --csv, --per-sura atau --per-juz: simpan CSV\n"
           "                    ke BERKAS\n"
           "  --json            cetak satu objek JSON per hasil, satu per baris, dengan\n"
           "                    letak setiap kecocokan pada teks Arab dan terjemahan\n"
           "                    ([awal, akhir] dalam titik kode, akhir tidak termasuk)\n"
           "  --all             bersama --csv atau --json: semua ayat (atau semua\n"
           "                    ayat surah --sura N, juz --juz N) dengan hitungan 0,\n"
           "                    tanpa kata kunci; tidak dapat digabung dengan\n"
           "                    --field, --contains, --keep-marks atau --forms\n"
           "  --help            tampilkan bantuan ini\n"
           "\n"
           "Status keluar: 0 bila ada hasil (atau saran), 1 bila tidak ada, 2 bila\n"
           "pemakaian salah atau data tidak dapat dibaca.\n";
}

} // namespace tavrilo::cli
