#include "word_forms/word_families.h"

#include "base/whitespace.h"
#include "text_matching/arabic_standard_spelling.h"
#include "text_matching/code_points.h"
#include "text_matching/normal_forms.h"
#include "word_forms/arabic_clitics.h"

#include <algorithm>
#include <deque>
#include <future>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <utility>

namespace tavrilo {

namespace {

// A base of a base is the word's base too (tunjukkanlah: tunjukkan, then tunjuk);
// a few rounds reach it, and no rule set can make this loop for ever.
constexpr int BASE_ROUNDS = 4;

using arabic_clitics::FATHATAN_MARKS;

template <class Text, class Step> Text settled_base(Text word, Step step) {
    for (int round = 0; round < BASE_ROUNDS; ++round) {
        Text next = step(word);
        if (next == word) {
            break;
        }
        word = std::move(next);
    }
    return word;
}

// Calls `visit` for each token of a normal form (tokens joined by one space).
template <class Visit> void for_each_token(std::string_view normal_form, Visit visit) {
    std::size_t start = 0;
    while (start < normal_form.size()) {
        std::size_t end = normal_form.find(' ', start);
        if (end == std::string_view::npos) {
            end = normal_form.size();
        }
        visit(normal_form.substr(start, end - start));
        start = end + 1;
    }
}

// Runs `part(0)` here and `part(1)` to `part(parts - 1)` on worker threads
// (or here too, where no thread can be had), and waits for all of them.
template <class Part> void in_parts(std::size_t parts, const Part& part) {
    std::vector<std::future<void>> workers;
    for (std::size_t p = 1; p < parts; ++p) {
        try {
            workers.push_back(std::async(std::launch::async, part, p));
        } catch (const std::system_error&) {
            workers.push_back(std::async(std::launch::deferred, part, p));
        }
    }
    part(0);
    for (std::future<void>& worker : workers) {
        worker.get();
    }
}

// The families' keys of `count` words, `key(i)` for each, worked out on a
// few threads: every word's key is found alone, against a lexicon that no
// longer changes. The words are dealt out in turn, so that each part gets
// long and short ones alike. Six parts, or as many as the machine has
// cores where it has fewer: the keys are most of the families' build.
constexpr std::size_t MOST_KEY_PARTS = 6;

std::size_t key_parts() {
    static const std::size_t parts =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MOST_KEY_PARTS);
    return parts;
}

template <class Key> std::vector<std::string> keys_of(std::size_t count, const Key& key) {
    std::vector<std::string> keys(count);
    const std::size_t parts = key_parts();
    in_parts(parts, [&keys, &key, count, parts](std::size_t part) {
        for (std::size_t i = part; i < count; i += parts) {
            keys[i] = key(i);
        }
    });
    return keys;
}

// The Arabic words of a load: each token of the normal form with the
// standard spellings of the words it stands for, in the order of the text.
struct ArabicWords {
    SpellingCounts spellings;
    // The spellings of words that the Mushaf writes with a fathatan.
    std::unordered_set<std::u32string, U32TextHash, std::equal_to<>> with_tanwin;
    std::vector<std::string> tokens; // in order of first use
    // Per token, its spellings (keys of `spellings`) counted; mostly one.
    std::vector<std::vector<std::pair<const std::u32string*, std::uint32_t>>> spellings_by_token;
};

ArabicWords arabic_words(std::span<const ArabicWordUse> uses) {
    // The standard spelling of each written word, on a few threads: the
    // costly part, and each word's alone.
    struct Spelled {
        std::u32string spelling;
        bool tanwin = false;
    };
    std::vector<Spelled> spelled(uses.size());
    const std::size_t parts = key_parts();
    in_parts(parts, [&spelled, uses, parts](std::size_t part) {
        std::u32string code_points;
        for (std::size_t i = part; i < uses.size(); i += parts) {
            to_code_points_into(uses[i].written, code_points);
            spelled[i].spelling = standard_arabic_spelling(code_points);
            spelled[i].tanwin = code_points.find_first_of(FATHATAN_MARKS) != std::u32string::npos;
        }
    });
    // Room for every word at once: most are distinct, and growing the
    // tables a step at a time costs more than the rest of the merge.
    ArabicWords words;
    WordCounts token_index;
    token_index.reserve(uses.size());
    words.spellings.reserve(uses.size());
    words.tokens.reserve(uses.size());
    words.spellings_by_token.reserve(uses.size());
    for (std::size_t i = 0; i < uses.size(); ++i) {
        auto at = token_index.find(uses[i].token);
        if (at == token_index.end()) {
            at = token_index
                     .emplace(std::string(uses[i].token),
                              static_cast<std::uint32_t>(words.tokens.size()))
                     .first;
            words.tokens.emplace_back(uses[i].token);
            words.spellings_by_token.emplace_back();
        }
        auto spelled_at = words.spellings.find(spelled[i].spelling);
        if (spelled_at == words.spellings.end()) {
            spelled_at = words.spellings.emplace(std::move(spelled[i].spelling), 0).first;
        }
        spelled_at->second += uses[i].count;
        if (spelled[i].tanwin) {
            words.with_tanwin.insert(spelled_at->first);
        }
        auto& counted = words.spellings_by_token[at->second];
        const std::u32string* spelling = &spelled_at->first;
        const auto entry =
            std::find_if(counted.begin(), counted.end(),
                         [spelling](const auto& each) { return each.first == spelling; });
        if (entry == counted.end()) {
            counted.emplace_back(spelling, uses[i].count);
        } else {
            entry->second += uses[i].count;
        }
    }
    return words;
}

// The spelling a token stands for most often (the first of those as often).
const std::u32string&
commonest(const std::vector<std::pair<const std::u32string*, std::uint32_t>>& spellings) {
    const auto* best = &spellings.front();
    for (const auto& entry : spellings) {
        if (entry.second > best->second) {
            best = &entry;
        }
    }
    return *best->first;
}

} // namespace

WordsOfRecords::WordsOfRecords(const RecordList& records) {
    WordsOfRecords& read = *this;
    // Arabic: each distinct written word once, its tokens with it.
    std::unordered_map<std::string_view, std::vector<std::uint32_t>, TextHash, std::equal_to<>>
        uses_of;
    std::string surface_buffer;
    std::string normal;
    auto keep = [&read](std::string_view text) -> std::string_view {
        return read.storage_.emplace_back(text);
    };
    for (const AyaRecord& record : records) {
        for (const std::string_view raw : split_tokens(record.arabic)) {
            const auto tried = uses_of.try_emplace(raw);
            const auto at = tried.first;
            const bool added = tried.second;
            if (added) {
                const std::string_view surface = arabic_surface(raw, surface_buffer);
                normalize_arabic_into(surface, true, normal);
                if (normal.find(' ') == std::string::npos) {
                    if (!normal.empty()) {
                        at->second.push_back(static_cast<std::uint32_t>(read.words_.arabic.size()));
                        const std::string_view token = keep(normal);
                        read.words_.arabic.push_back({token, keep(surface), 0});
                    }
                } else {
                    // A word that the normal form cuts in pieces: each piece as it is.
                    for_each_token(normal, [&](std::string_view token) {
                        at->second.push_back(static_cast<std::uint32_t>(read.words_.arabic.size()));
                        const std::string_view kept = keep(token);
                        read.words_.arabic.push_back({kept, kept, 0});
                    });
                }
            }
            for (const std::uint32_t use : at->second) {
                ++read.words_.arabic[use].count;
            }
        }
    }
    // Indonesian: the tokens of the normal form, counted.
    std::vector<std::string_view> order;
    for (const AyaRecord& record : records) {
        normalize_indonesian_into(record.translation, normal);
        for_each_token(normal, [&read, &order](std::string_view token) {
            if (const auto found = read.indonesian_counts_.find(token);
                found != read.indonesian_counts_.end()) {
                ++found->second;
                return;
            }
            order.push_back(read.indonesian_counts_.emplace(std::string(token), 1).first->first);
        });
    }
    for (const std::string_view token : order) {
        read.words_.indonesian.push_back({token, read.indonesian_counts_.find(token)->second});
    }
}

FamilyId SideFamilies::family_of_token(std::string_view token) const {
    const auto found = token_families_.find(token);
    return found == token_families_.end() ? NO_FAMILY : found->second;
}

FamilyId SideFamilies::family_of_key(std::string_view key) const {
    const auto found = key_families_.find(key);
    return found == key_families_.end() ? NO_FAMILY : found->second;
}

void SideFamilies::reserve(std::size_t tokens) {
    token_families_.reserve(tokens);
    key_families_.reserve(tokens);
    keys_.reserve(tokens);
    members_.reserve(tokens);
}

void SideFamilies::add(std::string_view token, std::string_view key) {
    // Looked up before anything is copied: most keys are there already.
    auto family = key_families_.find(key);
    if (family == key_families_.end()) {
        family = key_families_.emplace(std::string(key), static_cast<FamilyId>(keys_.size())).first;
        keys_.emplace_back(key);
        members_.emplace_back();
    }
    if (token_families_.contains(token)) {
        return;
    }
    const auto member = token_families_.emplace(std::string(token), family->second).first;
    members_[family->second].push_back(member->first);
}

WordFamilies::WordFamilies(const RecordList& records)
    : WordFamilies(WordsOfRecords(records).words()) {}

WordFamilies::WordFamilies(const LoadedWords& words)
    : arabic_lexicon_(SpellingCounts{})
    , indonesian_lexicon_(WordCounts{}) {
    // The two sides share nothing: the translation's on a second thread
    // while this one does the Arabic, or after it where no thread can be had.
    auto build_indonesian = [this, &words] {
        WordCounts counts;
        for (const IndonesianWordUse& use : words.indonesian) {
            counts[std::string(use.token)] += use.count;
        }
        indonesian_lexicon_ = IndonesianLexicon(std::move(counts));
        const std::vector<std::string> keys = keys_of(words.indonesian.size(), [&](std::size_t i) {
            return indonesian_key(words.indonesian[i].token);
        });
        indonesian_.reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            indonesian_.add(words.indonesian[i].token, keys[i]);
        }
    };
    std::future<void> translation;
    try {
        translation = std::async(std::launch::async, build_indonesian);
    } catch (const std::system_error&) {
        translation = std::async(std::launch::deferred, build_indonesian);
    }
    ArabicWords arabic = arabic_words(words.arabic);
    arabic_lexicon_ = ArabicLexicon(std::move(arabic.spellings));
    const std::vector<std::string> keys = keys_of(arabic.tokens.size(), [&](std::size_t i) {
        const std::u32string& spelling = commonest(arabic.spellings_by_token[i]);
        return arabic_key(spelling, arabic.with_tanwin.contains(spelling));
    });
    arabic_.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        arabic_.add(arabic.tokens[i], keys[i]);
    }
    translation.get();
}

std::string WordFamilies::arabic_key(std::u32string_view spelling, bool tanwin_alef) const {
    // One round: the clitics in front and behind come off together, and
    // what remains is not read again (الكرب is al + كرب, not al + ka + رب).
    return code_points_to_utf8(arabic_lexicon_.base_of(spelling, tanwin_alef));
}

std::string WordFamilies::indonesian_key(std::string_view token) const {
    return settled_base(std::string(token), [this](const std::string& word) {
        return indonesian_lexicon_.base_of(word);
    });
}

FamilyId WordFamilies::arabic_family_of(std::string_view raw_word) const {
    std::string buffer;
    const std::string_view surface = arabic_surface(raw_word, buffer);
    const std::string token = normalize_arabic(surface, true);
    if (const FamilyId family = arabic_.family_of_token(token); family != NO_FAMILY) {
        return family;
    }
    // A typed word has no marks to tell a tanwin by: its alef may be one.
    const std::u32string code_points = to_code_points(surface);
    const bool tanwin =
        code_points.find_first_of(FATHATAN_MARKS) != std::u32string::npos ||
        code_points.find_first_of(U"\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652") ==
            std::u32string::npos;
    return arabic_.family_of_key(arabic_key(standard_arabic_spelling(code_points), tanwin));
}

FamilyId WordFamilies::indonesian_family_of(std::string_view token) const {
    if (const FamilyId family = indonesian_.family_of_token(token); family != NO_FAMILY) {
        return family;
    }
    return indonesian_.family_of_key(indonesian_key(token));
}

std::vector<FamilyId> WordFamilies::arabic_query(std::string_view raw_query) const {
    std::vector<FamilyId> query;
    std::string normal;
    for (const std::string_view raw : split_tokens(raw_query)) {
        normalize_arabic_into(raw, true, normal);
        if (normal.find(' ') == std::string::npos) {
            if (!normal.empty()) {
                query.push_back(arabic_family_of(raw));
            }
            continue;
        }
        // A word that the normal form cuts (a hyphen, a digit in it): its
        // pieces one by one, as the text's words are read.
        for_each_token(normal,
                       [&](std::string_view token) { query.push_back(arabic_family_of(token)); });
    }
    return query;
}

std::vector<FamilyId> WordFamilies::indonesian_query(std::string_view raw_query) const {
    std::vector<FamilyId> query;
    for_each_token(normalize_indonesian(raw_query),
                   [&](std::string_view token) { query.push_back(indonesian_family_of(token)); });
    return query;
}

} // namespace tavrilo
