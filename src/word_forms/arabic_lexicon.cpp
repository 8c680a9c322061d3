#include "word_forms/arabic_lexicon.h"

#include "word_forms/arabic_clitics.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tavrilo {

namespace {

namespace clitics = arabic_clitics;

bool is_kept_whole(std::u32string_view word) {
    return std::find(clitics::KEPT_WHOLE.begin(), clitics::KEPT_WHOLE.end(), word) !=
           clitics::KEPT_WHOLE.end();
}

bool is_one_of(std::u32string_view letters, char32_t c) {
    return letters.find(c) != std::u32string_view::npos;
}

// Where what follows the clitics in front of a word may begin.
struct FrontStart {
    std::size_t at;
    // li + al-: what follows also with the article written out, as the
    // word stands on its own (وللاخرة: الاخرة).
    bool article_after_li = false;
};

// The places where what follows the clitics in front of `word` may begin,
// 0 (nothing off) first. A word kept whole ends the chain in front of it.
void front_starts(std::u32string_view word, std::vector<FrontStart>& starts) {
    starts.clear();
    auto rest_kept = [word](std::size_t at) {
        return is_kept_whole(word.substr(at));
    };
    auto add_article = [&](std::size_t at, bool after_li) {
        starts.push_back({at});
        if (rest_kept(at)) {
            return;
        }
        const std::u32string_view rest = word.substr(at);
        if (rest.starts_with(clitics::ARTICLE)) {
            const std::size_t after = at + clitics::ARTICLE.size();
            starts.push_back({after});
        } else if (after_li && !rest.empty() && rest.front() == clitics::LAM) {
            // li + al-: the article's alef is not written
            starts.push_back({at + 1});
            starts.push_back({at + 1, true});
        }
    };
    auto add_particle = [&](std::size_t at) {
        add_article(at, false);
        if (rest_kept(at) || at + 1 >= word.size()) {
            return;
        }
        const bool future_sa = word[at] == clitics::SIN;
        if (is_one_of(clitics::PARTICLES, word[at]) &&
            (!future_sa || is_one_of(clitics::IMPERFECT_PREFIXES, word[at + 1]))) {
            add_article(at + 1, word[at] == clitics::LAM);
        }
        if (word.substr(at).starts_with(clitics::VOCATIVE)) {
            add_article(at + clitics::VOCATIVE.size(), false);
        }
    };
    auto add_conjunction = [&](std::size_t at) {
        add_particle(at);
        if (!rest_kept(at) && at + 1 < word.size() && is_one_of(clitics::CONJUNCTIONS, word[at])) {
            add_particle(at + 1);
        }
    };
    add_conjunction(0);
    if (!rest_kept(0) && word.size() > 2 && word[0] == clitics::ALEF &&
        is_one_of(clitics::QUESTION_FOLLOWERS, word[1])) {
        add_conjunction(1);
    }
}

// What remains of `stem` with a pronoun, an ending, or a pronoun and then an
// ending off (the stem itself first). A teh left at the end, and the ات of a
// plural, stand for a teh marbuta where the word with it stands: صلاتهم is
// صلاة + هم, جنات is جنة + ات (not جن).
template <class Stands>
void back_stems(std::u32string_view stem, bool tanwin_alef, const Stands& stands,
                std::vector<std::u32string>& stems) {
    stems.assign(1, std::u32string(stem));
    if (is_kept_whole(stem)) {
        return;
    }
    auto push = [&stems, &stands](std::u32string_view left, bool feminine_plural) {
        if (feminine_plural || (!left.empty() && left.back() == clitics::TEH)) {
            std::u32string marbuta(left);
            if (feminine_plural) {
                marbuta.push_back(clitics::TEH_MARBUTA);
            } else {
                marbuta.back() = clitics::TEH_MARBUTA;
            }
            if (stands(marbuta)) {
                stems.push_back(std::move(marbuta));
                return;
            }
        }
        stems.emplace_back(left);
    };
    auto endings_off = [&push, tanwin_alef](std::u32string_view rest) {
        for (const std::u32string_view ending : clitics::ENDINGS) {
            if (ending == clitics::TANWIN_ALEF && !tanwin_alef) {
                continue;
            }
            if (rest.size() >= ending.size() + clitics::MIN_BASE && rest.ends_with(ending) &&
                !is_kept_whole(rest)) {
                push(rest.substr(0, rest.size() - ending.size()),
                     ending == clitics::FEMININE_PLURAL);
            }
        }
    };
    endings_off(stem);
    for (const std::u32string_view enclitic : clitics::ENCLITICS) {
        if (stem.size() < enclitic.size() + clitics::MIN_BASE || !stem.ends_with(enclitic)) {
            continue;
        }
        const std::u32string_view left = stem.substr(0, stem.size() - enclitic.size());
        push(left, false);
        endings_off(left);
    }
}

// Where a word kept whole stands behind the clitics in front: as the whole
// rest, or, if long enough, at the front of it.
struct KeptFront {
    std::size_t at;
    std::size_t end;
};

std::optional<KeptFront> kept_front(std::u32string_view word,
                                    const std::vector<FrontStart>& starts) {
    for (const FrontStart& start : starts) {
        const std::u32string_view rest = word.substr(start.at);
        if (is_kept_whole(rest)) {
            return KeptFront{start.at, word.size()};
        }
        for (const std::u32string_view kept : clitics::KEPT_WHOLE) {
            if (kept.size() >= clitics::KEPT_AS_FRONT_SIZE && rest.starts_with(kept)) {
                return KeptFront{start.at, start.at + kept.size()};
            }
        }
    }
    return std::nullopt;
}

} // namespace

ArabicLexicon::ArabicLexicon(SpellingCounts spellings)
    : spellings_(std::move(spellings)) {}

std::u32string ArabicLexicon::base_of(std::u32string_view spelling, bool tanwin_alef) const {
    for (const clitics::Alias& alias : clitics::ALIASES) {
        if (alias.form == spelling) {
            return std::u32string(alias.word);
        }
    }
    if (is_kept_whole(spelling)) {
        return std::u32string(spelling);
    }
    thread_local std::vector<FrontStart> starts;
    thread_local std::vector<std::u32string> stems;
    std::u32string best(spelling);
    std::uint32_t best_count = 0;
    auto consider = [&](std::u32string_view base, std::size_t least) {
        if (base.size() < least || base == spelling) {
            return;
        }
        const auto found = spellings_.find(base);
        if (found == spellings_.end()) {
            return;
        }
        if (base.size() < best.size() ||
            (base.size() == best.size() && found->second > best_count)) {
            best.assign(base);
            best_count = found->second;
        }
    };
    front_starts(spelling, starts);
    // A word kept whole behind the clitics in front keeps its letters: no
    // clitic further in comes off, and the end is cut only behind it.
    // وامرات is wa + امرات (not وامر + ات), كتابه كتاب + ه (not ka + تابه).
    const auto kept = kept_front(spelling, starts);
    const auto stands = [this](std::u32string_view text) {
        return spellings_.contains(text);
    };
    for (const FrontStart& start : starts) {
        if (kept && start.at > kept->at) {
            continue;
        }
        thread_local std::u32string with_article;
        std::u32string_view rest = spelling.substr(start.at);
        if (start.article_after_li) {
            with_article.assign(clitics::ARTICLE);
            with_article.append(rest);
            rest = with_article;
        }
        const std::size_t least =
            kept ? std::max(clitics::MIN_BASE, kept->end - start.at) : clitics::MIN_BASE;
        if (kept && kept->end == spelling.size()) {
            consider(rest, least);
            continue;
        }
        back_stems(rest, tanwin_alef, stands, stems);
        for (const std::u32string& stem : stems) {
            consider(stem, least);
        }
    }
    return best;
}

} // namespace tavrilo
