#include "word_forms/word_families.h"

#include "base/whitespace.h"
#include "suggest/spelling/arabic_spelling.h"
#include "text_matching/code_points.h"
#include "text_matching/normal_forms.h"
#include "word_forms/arabic_clitics.h"

#include <algorithm>
#include <future>
#include <system_error>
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

// The Arabic words of the records: each token of the normal form with the
// standard spellings of the words it stands for, in the order of the text.
struct ArabicWords {
    SpellingCounts spellings;
    // The spellings of words that the Mushaf writes with a fathatan.
    std::unordered_set<std::u32string, U32TextHash, std::equal_to<>> with_tanwin;
    std::vector<std::string> tokens; // in order of first use
    // Per token, its spellings (keys of `spellings`) counted; mostly one.
    std::vector<std::vector<std::pair<const std::u32string*, std::uint32_t>>> spellings_by_token;
};

ArabicWords read_arabic_words(const RecordList& records) {
    ArabicWords words;
    WordCounts token_index;
    // What each distinct word of the text gives, worked out once: the
    // (token, spelling) pairs of its pieces. Most words stand many times.
    struct Piece {
        std::uint32_t token;
        const std::u32string* spelling; // a key of words.spellings
        std::uint32_t* count;           // its count there
    };
    std::unordered_map<std::string_view, std::vector<Piece>, TextHash, std::equal_to<>> known;
    std::string surface_buffer;
    std::string normal;
    std::u32string code_points;
    std::u32string spelling;
    auto piece = [&](std::string_view token, const std::u32string& text) {
        auto [at, added] = token_index.try_emplace(std::string(token),
                                                   static_cast<std::uint32_t>(words.tokens.size()));
        if (added) {
            words.tokens.emplace_back(token);
            words.spellings_by_token.emplace_back();
        }
        const auto spelled = words.spellings.try_emplace(text, 0).first;
        return Piece{at->second, &spelled->first, &spelled->second};
    };
    for (const AyaRecord& record : records) {
        for (const std::string_view raw : split_tokens(record.arabic)) {
            auto [entry, added] = known.try_emplace(raw);
            std::vector<Piece>& pieces = entry->second;
            if (added) {
                const std::string_view surface = arabic_surface(raw, surface_buffer);
                normalize_arabic_into(surface, true, normal);
                if (normal.find(' ') == std::string::npos) {
                    if (!normal.empty()) {
                        to_code_points_into(surface, code_points);
                        standard_arabic_spelling_into(code_points, spelling);
                        pieces.push_back(piece(normal, spelling));
                        if (code_points.find_first_of(FATHATAN_MARKS) != std::u32string::npos) {
                            words.with_tanwin.insert(spelling);
                        }
                    }
                } else {
                    // A word that the normal form cuts in pieces: each piece as it is.
                    for_each_token(normal, [&](std::string_view token) {
                        to_code_points_into(token, code_points);
                        pieces.push_back(piece(token, code_points));
                    });
                }
            }
            for (const Piece& each : pieces) {
                ++*each.count;
                auto& counted = words.spellings_by_token[each.token];
                const auto at =
                    std::find_if(counted.begin(), counted.end(), [&each](const auto& entry) {
                        return entry.first == each.spelling;
                    });
                if (at == counted.end()) {
                    counted.emplace_back(each.spelling, 1);
                } else {
                    ++at->second;
                }
            }
        }
    }
    return words;
}

// The tokens of the translations' normal form, counted, in order of first use.
struct IndonesianWords {
    WordCounts counts;
    std::vector<std::string_view> tokens; // views into counts
};

IndonesianWords read_indonesian_words(const RecordList& records) {
    IndonesianWords words;
    std::string normal;
    for (const AyaRecord& record : records) {
        normalize_indonesian_into(record.translation, normal);
        for_each_token(normal, [&words](std::string_view token) {
            if (const auto found = words.counts.find(token); found != words.counts.end()) {
                ++found->second;
                return;
            }
            words.tokens.emplace_back(words.counts.emplace(std::string(token), 1).first->first);
        });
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

FamilyId SideFamilies::family_of_token(std::string_view token) const {
    const auto found = token_families_.find(token);
    return found == token_families_.end() ? NO_FAMILY : found->second;
}

FamilyId SideFamilies::family_of_key(std::string_view key) const {
    const auto found = key_families_.find(key);
    return found == key_families_.end() ? NO_FAMILY : found->second;
}

void SideFamilies::add(std::string_view token, std::string_view key) {
    auto [family, added] =
        key_families_.try_emplace(std::string(key), static_cast<FamilyId>(keys_.size()));
    if (added) {
        keys_.emplace_back(key);
        members_.emplace_back();
    }
    auto [member, new_token] = token_families_.try_emplace(std::string(token), family->second);
    if (new_token) {
        members_[family->second].push_back(member->first);
    }
}

WordFamilies::WordFamilies(const RecordList& records)
    : arabic_lexicon_(SpellingCounts{})
    , indonesian_lexicon_(WordCounts{}) {
    // The two sides share nothing: the translation's on a second thread
    // while this one does the Arabic, or after it where no thread can be had.
    auto build_indonesian = [this, &records] {
        IndonesianWords indonesian = read_indonesian_words(records);
        indonesian_lexicon_ = IndonesianLexicon(std::move(indonesian.counts));
        // The token views still point into the counts, whose nodes the move
        // handed on to the lexicon.
        for (const std::string_view token : indonesian.tokens) {
            indonesian_.add(token, indonesian_key(token));
        }
    };
    std::future<void> translation;
    try {
        translation = std::async(std::launch::async, build_indonesian);
    } catch (const std::system_error&) {
        translation = std::async(std::launch::deferred, build_indonesian);
    }
    ArabicWords arabic = read_arabic_words(records);
    arabic_lexicon_ = ArabicLexicon(std::move(arabic.spellings));
    for (std::size_t i = 0; i < arabic.tokens.size(); ++i) {
        const std::u32string& spelling = commonest(arabic.spellings_by_token[i]);
        arabic_.add(arabic.tokens[i], arabic_key(spelling, arabic.with_tanwin.contains(spelling)));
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
