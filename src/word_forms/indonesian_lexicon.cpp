#include "word_forms/indonesian_lexicon.h"

#include "word_forms/indonesian_affixes.h"
#include "word_forms/snowball_stemmer.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace tavrilo {

namespace {

namespace affixes = indonesian_affixes;

bool is_kept_whole(std::string_view word) {
    return std::find(affixes::KEPT_WHOLE.begin(), affixes::KEPT_WHOLE.end(), word) !=
           affixes::KEPT_WHOLE.end();
}

// Only words of the Latin letters a to z have affixes: a number, a name
// written with an accent or a word of another script stays as it is.
bool takes_affixes(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// What remains of `word` with each allowed set of suffixes off, outermost
// first (the word itself among them). A word kept whole loses nothing more.
template <class IsWord>
void suffix_stems(std::string_view word, const IsWord& is_word,
                  std::vector<std::string_view>& stems) {
    stems.assign(1, word);
    auto peel = [&stems, &is_word](auto suffixes) {
        const std::size_t count = stems.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view stem = stems[i];
            if (is_kept_whole(stem)) {
                continue;
            }
            for (const std::string_view suffix : suffixes) {
                if (stem.size() < suffix.size() + affixes::MIN_BASE_SIZE ||
                    !stem.ends_with(suffix)) {
                    continue;
                }
                const std::string_view rest = stem.substr(0, stem.size() - suffix.size());
                if (suffix != affixes::RARE_PARTICLE || is_word(rest)) {
                    stems.push_back(rest);
                }
            }
        }
    };
    peel(affixes::PARTICLES);
    peel(affixes::POSSESSIVES);
    peel(affixes::DERIVATIONAL);
}

// Calls `visit(base, prefix)` for every way of taking affixes off
// `word`: each stem of suffix_stems bare, and with each prefix that fits
// taken off its front.
template <class IsWord, class Visit>
void for_each_analysis(std::string_view word, const IsWord& is_word, Visit visit) {
    thread_local std::vector<std::string_view> stems;
    thread_local std::string base;
    suffix_stems(word, is_word, stems);
    // A word kept whole under the suffixes keeps its front as well:
    // kepadanya is kepada + -nya, not ke- + padanya.
    const bool front_kept = std::any_of(stems.begin(), stems.end(), is_kept_whole);
    for (const std::string_view stem : stems) {
        visit(stem, static_cast<const affixes::Prefix*>(nullptr));
        if (front_kept) {
            continue;
        }
        for (const affixes::Prefix& prefix : affixes::PREFIXES) {
            if (stem.size() <= prefix.text.size() || !stem.starts_with(prefix.text)) {
                continue;
            }
            const std::string_view rest = stem.substr(prefix.text.size());
            if (!prefix.before.empty() && prefix.before.find(rest.front()) == std::string::npos) {
                continue;
            }
            base.assign(prefix.restored);
            base.append(rest);
            visit(std::string_view(base), &prefix);
        }
    }
}

} // namespace

IndonesianLexicon::IndonesianLexicon(WordCounts words)
    : words_(std::move(words)) {
    // A base that no word of the translation is (syukur, cipta) counts when
    // forms with two different prefixes, or with one and with none, show it
    // letter for letter: bersyukur and mensyukuri, ciptaan and menciptakan.
    // A base that only one prefix shows is taken for a word that merely
    // begins like that prefix: berita and beritakan show no "ita".
    std::unordered_map<std::string, std::vector<std::string_view>, TextHash, std::equal_to<>>
        prefixes_by_base;
    const auto is_word = [this](std::string_view text) {
        return words_.contains(text);
    };
    for (const auto& entry : words_) {
        const std::string& word = entry.first;
        if (!takes_affixes(word) || is_kept_whole(word)) {
            continue;
        }
        for_each_analysis(
            word, is_word, [&](std::string_view base, const affixes::Prefix* prefix_used) {
                if ((prefix_used != nullptr &&
                     (!prefix_used->shows || !prefix_used->restored.empty())) ||
                    base.size() <= affixes::MIN_BASE_SIZE || base == word ||
                    words_.contains(base)) {
                    return;
                }
                const std::string_view prefix = prefix_used == nullptr ? "" : prefix_used->text;
                auto& prefixes = prefixes_by_base[std::string(base)];
                if (std::find(prefixes.begin(), prefixes.end(), prefix) == prefixes.end()) {
                    prefixes.push_back(prefix);
                }
            });
    }
    for (auto& [base, prefixes] : prefixes_by_base) {
        if (prefixes.size() >= 2) {
            shown_bases_.insert(base);
        }
    }
}

bool IndonesianLexicon::is_base(std::string_view candidate) const {
    // A prefix on its own (the "ber" of a hyphenated word) is no base:
    // memberi is mem- + beri, not mem- + ber + -i.
    const bool is_prefix = std::any_of(
        affixes::PREFIXES.begin(), affixes::PREFIXES.end(),
        [candidate](const affixes::Prefix& prefix) { return prefix.text == candidate; });
    return candidate.size() >= affixes::MIN_BASE_SIZE && !is_prefix &&
           (words_.contains(candidate) || shown_bases_.contains(candidate));
}

std::string IndonesianLexicon::base_of(std::string_view word) const {
    if (!takes_affixes(word) || is_kept_whole(word)) {
        return std::string(word);
    }
    // The base that takes the most letters off wins (ampunilah: ampun, not
    // ampuni); between two as long, the commoner word (berikan: beri, not
    // ikan).
    std::string best(word);
    std::uint32_t best_count = 0;
    auto consider = [&](std::string_view base) {
        if (base == word || !is_base(base)) {
            return;
        }
        const std::uint32_t count = count_of(words_, base);
        if (base.size() < best.size() || (base.size() == best.size() && count > best_count)) {
            best.assign(base);
            best_count = count;
        }
    };
    const auto is_word = [this](std::string_view text) {
        return words_.contains(text);
    };
    for_each_analysis(word, is_word,
                      [&](std::string_view base, const affixes::Prefix*) { consider(base); });
    // Snowball's stem, where it is a word: it knows a few endings and
    // prefix chains that the table leaves out.
    thread_local SnowballStemmer stemmer("indonesian");
    consider(stemmer.stem(word));
    return best;
}

} // namespace tavrilo
