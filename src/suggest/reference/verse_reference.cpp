#include "suggest/reference/verse_reference.h"

#include "base/whitespace.h"
#include "suggest/reference/reference_tables.h"
#include "suggest/reference/sura_names.h"
#include "suggest/spelling/edit_distance.h"
#include "suggest/spelling/spelling_rules.h"
#include "text_matching/code_points.h"
#include "text_matching/normal_forms.h"

#include <algorithm>
#include <limits>
#include <unicode/uchar.h>
#include <vector>

namespace tavrilo {

namespace {

namespace rules = spelling_rules;

// A reference is short; anything longer is not one and is not read.
constexpr std::size_t MAX_REFERENCE_CODE_POINTS = 80;

struct Token {
    enum class Kind { word, number, colon, dash, open, close } kind;
    std::string word;                   // a word: its Indonesian normal form, one token
    std::optional<std::int64_t> number; // a number: empty when beyond any verse
};

std::vector<Token> tokens_of(std::u32string_view query) {
    std::vector<Token> tokens;
    std::u32string run;
    bool run_is_number = false;
    auto end_run = [&] {
        if (run.empty()) {
            return;
        }
        if (run_is_number) {
            std::optional<std::int64_t> value = 0;
            for (const char32_t digit : run) {
                const int d = u_charDigitValue(static_cast<UChar32>(digit));
                if (*value > (std::numeric_limits<std::int32_t>::max() - d) / 10) {
                    value.reset();
                    break;
                }
                *value = *value * 10 + d;
            }
            tokens.push_back({Token::Kind::number, {}, value});
        } else {
            const std::string normal = normalize_indonesian(code_points_to_utf8(run));
            for (const std::string_view word : split_tokens(normal)) {
                tokens.push_back({Token::Kind::word, std::string(word), std::nullopt});
            }
        }
        run.clear();
    };
    for (const char32_t c : query) {
        const auto code_point = static_cast<UChar32>(c);
        const bool digit = u_charType(code_point) == U_DECIMAL_DIGIT_NUMBER;
        const bool letter =
            !digit && (u_isalpha(code_point) || u_charType(code_point) == U_NON_SPACING_MARK);
        if ((digit || letter) && (run.empty() || run_is_number == digit)) {
            run_is_number = digit;
            run.push_back(c);
            continue;
        }
        end_run();
        if (digit || letter) {
            run_is_number = digit;
            run.push_back(c);
        } else if (c == U':' || c == U'/') {
            tokens.push_back({Token::Kind::colon, {}, std::nullopt});
        } else if ((c == U'-' || c == U'\u2013' || c == U'\u2014') && !tokens.empty() &&
                   tokens.back().kind == Token::Kind::number) {
            // Between numbers a dash makes a range; in a name (Al-Baqarah,
            // surat ke-2) it only separates.
            tokens.push_back({Token::Kind::dash, {}, std::nullopt});
        } else if (c == U'(' || c == U'[') {
            tokens.push_back({Token::Kind::open, {}, std::nullopt});
        } else if (c == U')' || c == U']') {
            tokens.push_back({Token::Kind::close, {}, std::nullopt});
        }
        // Anything else (space, full stop, comma, hyphen, apostrophe) only separates.
    }
    end_run();
    return tokens;
}

bool is_reference_word(const Token& token) {
    return token.kind == Token::Kind::word &&
           std::find(rules::REFERENCE_WORDS.begin(), rules::REFERENCE_WORDS.end(),
                     to_code_points(token.word)) != rules::REFERENCE_WORDS.end();
}

// The suras whose name the words give; one sura, or none when the name is
// unknown or could be two suras.
std::optional<std::int64_t> sura_by_name(const SuggestionIndex& index,
                                         const std::vector<std::string_view>& words,
                                         bool allow_slips) {
    const SuraNameKeys typed = typed_sura_name_keys(words);
    std::vector<std::u32string> typed_keys = typed.whole;
    typed_keys.insert(typed_keys.end(), typed.bare.begin(), typed.bare.end());
    if (typed_keys.empty()) {
        return std::nullopt;
    }
    // Exact first; a slip of one letter (two in a long name) only where the
    // words around say it is a reference, and one sura is closer than all others.
    constexpr std::size_t FAR = std::numeric_limits<std::size_t>::max();
    std::size_t best = FAR;
    std::vector<std::int64_t> closest;
    for (const IndexedSura& sura : index.suras()) {
        std::size_t distance = FAR;
        for (const auto* keys : {&sura.keys, &sura.keys_bare}) {
            for (const std::u32string& key : *keys) {
                for (const std::u32string& typed_key : typed_keys) {
                    const std::size_t cap = !allow_slips            ? 0
                                            : typed_key.size() >= 9 ? 2
                                            : typed_key.size() >= 5 ? 1
                                                                    : 0;
                    const std::size_t d = capped_edit_distance(typed_key, key, cap);
                    if (d <= cap) {
                        distance = std::min(distance, d);
                    }
                }
            }
        }
        if (distance == FAR || distance > best) {
            continue;
        }
        if (distance < best) {
            best = distance;
            closest.clear();
        }
        if (std::find(closest.begin(), closest.end(), sura.sura_index) == closest.end()) {
            closest.push_back(sura.sura_index);
        }
    }
    if (closest.size() != 1) {
        return std::nullopt;
    }
    return closest.front();
}

// The whole query as the name of verses known by one (ayat kursi).
const reference_tables::NamedVerses* named_verses(std::string_view query) {
    const std::string normal = normalize_indonesian(query);
    const std::vector<std::u32string> typed = typed_sura_name_keys(split_tokens(normal)).whole;
    if (typed.empty()) {
        return nullptr;
    }
    for (const reference_tables::NamedVerses& entry : reference_tables::NAMED_VERSES) {
        for (const std::string_view spelling : reference_tables::split_spellings(entry.spellings)) {
            const std::string spelled = normalize_indonesian(spelling);
            const std::vector<std::u32string> keys =
                typed_sura_name_keys(split_tokens(spelled)).whole;
            if (!keys.empty() && keys.front() == typed.front()) {
                return &entry;
            }
        }
    }
    return nullptr;
}

// Adds the records of verses `first` to `last` of `sura` to `reading`, as
// runs of neighbouring records; a run past the sura's last verse is cut
// there and says so.
void add_verses(const SuggestionIndex& index, std::int64_t sura, std::int64_t first,
                std::int64_t last, ReferenceReading& reading) {
    const RecordList& records = *index.records();
    std::int64_t last_aya = 0;
    const std::string* name = nullptr;
    for (std::size_t r = 0; r < records.size(); ++r) {
        const AyaRecord& record = records[r];
        if (record.sura_index != sura) {
            continue;
        }
        if (name == nullptr) {
            name = &record.sura_name;
        }
        last_aya = std::max(last_aya, record.aya_index);
        if (record.aya_index < first || record.aya_index > last) {
            continue;
        }
        if (!reading.verses.empty() && reading.verses.back().last + 1 == r) {
            reading.verses.back().last = r;
        } else {
            reading.verses.push_back({r, r});
        }
    }
    if (name != nullptr && last > last_aya) {
        reading.past_end = SuraEnd{sura, *name, last_aya};
    }
}

bool sura_in_records(const SuggestionIndex& index, std::int64_t sura) {
    return std::any_of(index.suras().begin(), index.suras().end(),
                       [sura](const IndexedSura& s) { return s.sura_index == sura; });
}

} // namespace

ReferenceReading read_verse_reference(const SuggestionIndex& index, std::string_view query) {
    ReferenceReading reading;
    const std::u32string code_points = to_code_points(trim(query));
    if (code_points.empty() || code_points.size() > MAX_REFERENCE_CODE_POINTS) {
        return reading;
    }
    if (const reference_tables::NamedVerses* named = named_verses(query)) {
        for (std::size_t run = 0; run < named->run_count; ++run) {
            const reference_tables::VerseRun& verses = named->runs[run];
            add_verses(index, verses.sura, verses.first, verses.last, reading);
        }
        reading.past_end.reset(); // a file that lacks some of them is no reader's slip
        if (!reading.verses.empty()) {
            reading.names_a_verse = true;
            reading.marked = true;
        }
        return reading;
    }
    const std::vector<Token> tokens = tokens_of(code_points);
    std::size_t i = 0;
    auto at = [&](Token::Kind kind) {
        return i < tokens.size() && tokens[i].kind == kind;
    };

    bool marked = false; // a word such as QS or surat, or a colon, says it is a reference
    auto skip_reference_words = [&] {
        while (i < tokens.size()) {
            if (is_reference_word(tokens[i])) {
                ++i;
            } else if (at(Token::Kind::word) && tokens[i].word == "q" && i + 1 < tokens.size() &&
                       tokens[i + 1].kind == Token::Kind::word && tokens[i + 1].word == "s") {
                i += 2; // Q.S.
            } else {
                return;
            }
            marked = true;
        }
    };
    skip_reference_words();
    std::optional<std::int64_t> sura;
    bool by_name = false;
    std::vector<std::string_view> name;
    if (at(Token::Kind::number)) {
        sura = tokens[i++].number;
        if (!sura) {
            return reading;
        }
    } else {
        while (at(Token::Kind::word) && !is_reference_word(tokens[i])) {
            name.push_back(tokens[i++].word);
        }
        if (name.empty()) {
            return reading;
        }
        by_name = true;
    }
    std::optional<std::int64_t> sura_in_brackets;
    if (at(Token::Kind::open)) {
        ++i;
        if (!at(Token::Kind::number) || !tokens[i].number) {
            return reading;
        }
        sura_in_brackets = tokens[i++].number;
        if (!at(Token::Kind::close)) {
            return reading;
        }
        ++i;
        marked = true;
    }
    if (at(Token::Kind::colon)) {
        marked = true;
        ++i;
    }
    skip_reference_words();
    // The verses: none (the whole sura), one, or a range.
    std::optional<std::int64_t> first;
    std::optional<std::int64_t> last;
    bool verses_given = false;
    if (at(Token::Kind::number)) {
        verses_given = true;
        first = tokens[i++].number;
        last = first;
        if (at(Token::Kind::dash)) {
            ++i;
            if (!at(Token::Kind::number)) {
                return reading;
            }
            last = tokens[i++].number;
        }
    }
    if (i != tokens.size()) {
        return reading;
    }
    if (!by_name && !marked && !verses_given) {
        return reading; // a number alone may be anything
    }
    if (by_name) {
        // A name with its article (al baqoroh) is a sura name as much as QS says so.
        const bool article = name.size() >= 2 && typed_sura_name_keys(name).bare.size() > 0;
        sura = sura_by_name(index, name, marked || article);
        if (sura_in_brackets && sura != sura_in_brackets) {
            // The number in brackets is the reader's own; a name that does
            // not agree with it leaves the reference unclear.
            sura = sura ? std::nullopt : sura_in_brackets;
        }
    } else if (sura_in_brackets && sura != sura_in_brackets) {
        return reading;
    }
    if (!sura || !sura_in_records(index, *sura)) {
        return reading;
    }
    reading.names_a_verse = true;
    reading.marked = marked || verses_given;
    if (!verses_given) {
        add_verses(index, *sura, 1, std::numeric_limits<std::int64_t>::max(), reading);
        reading.past_end.reset();
        return reading;
    }
    if (!first || !last || *first < 1 || *last < *first) {
        // No such verse; a number beyond any verse is past the sura's end.
        if (!first || !last) {
            add_verses(index, *sura, std::numeric_limits<std::int64_t>::max(),
                       std::numeric_limits<std::int64_t>::max(), reading);
        }
        return reading;
    }
    add_verses(index, *sura, *first, *last, reading);
    return reading;
}

} // namespace tavrilo
