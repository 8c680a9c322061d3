/*
 * Finds the words of the text that a typed word may mean and ranks them by closeness. typed_word
 * first derives the forms to look up; word_candidates then searches the index with them, from the
 * normal form through exact, variant and article keys to near keys and, for Latin, shared
 * consonants. Each hit goes into one CandidateSet, which measures a word when it is first added
 * and afterwards only lowers its key distance, so the order of the passes decides how a word is
 * measured. Ranking and the limit come last, in a single take.
 */
#include "suggest/word_candidates.h"

#include "suggest/spelling/arabic_spelling.h"
#include "suggest/spelling/edit_distance.h"
#include "suggest/spelling/latin_spelling.h"
#include "text_matching/code_points.h"
#include "text_matching/normal_forms.h"

#include <algorithm>

namespace tavrilo {

namespace {

// Distances beyond this only order what is already far off.
constexpr std::size_t SPELLING_CAP = 4;

// A word of fewer letters is not looked for with the article in front: "lah"
// is a particle, not Allah.
constexpr std::size_t ARTICLE_MIN_LETTERS = 4;

// A slip is looked for only in words of four letters or more, and two slips
// only in long words: in short words one letter changes the word.
std::size_t slip_cap(const TypedWord& typed) {
    // Counts the letters of the spelling form, not of the key that the edits are measured on: 3
    // letters allow no edit, 4 to 8 allow one, 9 allow two.
    const std::size_t letters = typed.spelling.size();
    return letters >= 9 ? 2 : letters >= 4 ? 1 : 0;
}

// Holds each word once, however many passes find it. It keeps references to the index and the
// typed word, so both must outlive it.
class CandidateSet {
public:
    CandidateSet(const SideIndex& side, const TypedWord& typed, SuggestionScript script)
        : side(side)
        , typed(typed)
        , script(script) {}

    void add(WordId id, std::size_t key_distance, bool through_article = false) {
        const auto found = std::find_if(candidates.begin(), candidates.end(),
                                        [id](const WordCandidate& c) { return c.word == id; });
        // A repeat can only bring the key distance down; the spelling, surface and article flag of
        // the first call stay. A word found by its own key and again by the article key is
        // therefore still measured against the plain typed word.
        if (found != candidates.end()) {
            found->closeness.key = std::min(found->closeness.key, key_distance);
            return;
        }
        candidates.push_back(measure(id, key_distance, through_article));
    }

    // Moves the list out, so it is called once, after the last add. Words that cannot be offered
    // go first and so take no place within the limit.
    std::vector<WordCandidate> take(std::size_t limit) {
        std::erase_if(candidates, [](const WordCandidate& c) { return !c.offered; });
        std::sort(candidates.begin(), candidates.end(),
                  [this](const WordCandidate& a, const WordCandidate& b) {
                      // The key distance outweighs the rest: closeness {0, 0, 2} sorts before {1,
                      // 0, 0}.
                      if (a.closeness != b.closeness) {
                          return a.closeness < b.closeness;
                      }
                      const std::size_t fa = side.words[a.word].occurrences;
                      const std::size_t fb = side.words[b.word].occurrences;
                      // The word id settles the last tie, which keeps the order the same from run
                      // to run.
                      return fa != fb ? fa > fb : a.word < b.word;
                  });
        if (candidates.size() > limit) {
            candidates.resize(limit);
        }
        return std::move(candidates);
    }

private:
    WordCandidate measure(WordId id, std::size_t key_distance, bool through_article) const {
        // Needs at least one spelling per word, since front() supplies the surface until a better
        // one is found. The spelling distance starts one past the cap, so that any distance within
        // it replaces the start value.
        WordCandidate candidate{id,
                                {key_distance, 0, SPELLING_CAP + 1},
                                side.word_spellings[id].front().surface,
                                side.normal_form(id) == typed.normal_form};
        if (script == SuggestionScript::arabic) {
            // The closest spelling; of equally close ones, the most frequent.
            std::uint32_t best_count = 0;
            for (const WordSpelling& spelling : side.word_spellings[id]) {
                const std::size_t distance = capped_edit_distance(
                    typed.spelling,
                    standard_arabic_spelling(to_code_points(side.surface(spelling.surface))),
                    SPELLING_CAP);
                // With distance 1 seen 3 times, then distance 1 seen 7 times, the second wins; a
                // later distance 0 seen once beats both.
                if (distance < candidate.closeness.spelling ||
                    (distance == candidate.closeness.spelling && spelling.count > best_count)) {
                    candidate.closeness.spelling = distance;
                    candidate.surface = spelling.surface;
                    best_count = spelling.count;
                }
            }
        } else {
            const std::u32string sound = latin_sound_form(side.normal_form(id));
            // The word written with the article is the typed word spelled
            // as the text joins it, not a longer word.
            const std::u32string& spelling =
                through_article ? typed.article_spelling : typed.spelling;
            candidate.closeness.spelling = capped_edit_distance(spelling, sound, SPELLING_CAP);
            // The typed consonants are taken without the article, so comparing them with a word
            // that has it would count the article as a difference.
            candidate.closeness.consonants =
                through_article
                    ? 0
                    : capped_edit_distance(typed.consonants, latin_consonants(latin_key(sound)),
                                           SPELLING_CAP);
            // The distance above comes from the normal form and is the same for all spellings of
            // the word, so frequency alone picks among those that may be offered.
            std::uint32_t best_count = 0;
            for (const WordSpelling& spelling : side.word_spellings[id]) {
                if (side.surface_offered[spelling.surface] && spelling.count > best_count) {
                    candidate.surface = spelling.surface;
                    best_count = spelling.count;
                }
            }
            candidate.offered = best_count > 0;
        }
        // The typed word itself ranks as an exact match, even where its standard or sound form
        // measured some distance.
        if (candidate.same_normal_form) {
            candidate.closeness = {};
        }
        return candidate;
    }

    const SideIndex& side;
    const TypedWord& typed;
    SuggestionScript script;
    std::vector<WordCandidate> candidates;
};

// Leaves out the typed word's own key, which word_candidates looks up separately, and repeats,
// which would only search the index again.
void add_key(std::vector<std::u32string>& keys, std::u32string key, std::u32string_view own) {
    if (!key.empty() && key != own && std::find(keys.begin(), keys.end(), key) == keys.end()) {
        keys.push_back(std::move(key));
    }
}

std::vector<std::u32string> latin_variant_keys(std::string_view raw, std::u32string_view own) {
    namespace rules = spelling_rules;
    std::vector<std::u32string> keys;
    std::u32string typed = to_code_points(raw);
    if (typed.find_first_of(rules::LATIN_HAMZA_SIGNS) != std::u32string::npos) {
        for (char32_t& c : typed) {
            if (rules::LATIN_HAMZA_SIGNS.find(c) != std::u32string_view::npos) {
                c = rules::LATIN_HAMZA_LETTER;
            }
        }
        // The changed word goes through the same steps as the typed one, so that its key is
        // comparable with those in the index.
        add_key(keys, latin_key(latin_sound_form(normalize_indonesian(code_points_to_utf8(typed)))),
                own);
    }
    // Here the length is that of the key. Each ending that matches gives a key of its own, and
    // latin_key runs again because the new ending may not be in key form.
    if (own.size() >= ARTICLE_MIN_LETTERS) {
        for (const rules::Rewrite& end : rules::LATIN_WORD_ENDS) {
            if (own.ends_with(end.from)) {
                std::u32string key(own.substr(0, own.size() - end.from.size()));
                key += end.to;
                add_key(keys, latin_key(key), own);
            }
        }
    }
    return keys;
}

} // namespace

TypedWord typed_word(std::string_view raw, std::string normal_form, SuggestionScript script) {
    TypedWord typed;
    typed.normal_form = std::move(normal_form);
    if (script == SuggestionScript::arabic) {
        // Reads the raw word, because vowel marks choose the seat of a hamza and a dagger alef
        // becomes a letter, while the normal form ignores marks.
        typed.spelling = standard_arabic_spelling(to_code_points(raw));
        typed.key = arabic_key(typed.spelling);
    } else {
        // Reads the member, as the parameter has been moved from.
        typed.spelling = latin_sound_form(typed.normal_form);
        typed.key = latin_key(typed.spelling);
        typed.consonants = latin_consonants(typed.key);
        if (typed.spelling.size() >= ARTICLE_MIN_LETTERS) {
            typed.article_spelling = latin_sound_form("al" + typed.normal_form);
            typed.article_key = latin_key(typed.article_spelling);
        }
        typed.variant_keys = latin_variant_keys(raw, typed.key);
    }
    return typed;
}

std::vector<WordCandidate> word_candidates(const SideIndex& side, const TypedWord& typed,
                                           SuggestionScript script, std::size_t limit) {
    CandidateSet set(side, typed, script);
    if (const WordId same = side.find_word(typed.normal_form); same != TextIdTable::NONE) {
        set.add(same, 0);
    }
    // Without a key there is nothing more to look up, and a word too long for edit distances ends
    // here too, which bounds the cost.
    if (typed.key.empty() || typed.spelling.size() > EDIT_DISTANCE_MAX_LENGTH) {
        return set.take(limit);
    }
    for (const WordId id : side.words_by_key.find(typed.key)) {
        set.add(id, 0);
    }
    for (const std::u32string& key : typed.variant_keys) {
        for (const WordId id : side.words_by_key.find(key)) {
            set.add(id, 0);
        }
    }
    if (!typed.article_key.empty()) {
        for (const WordId id : side.words_by_key.find(typed.article_key)) {
            set.add(id, 0, true);
        }
    }
    // Slips of the keyboard: keys one or two edits away, among the keys of
    // about the same length.
    const std::size_t cap = slip_cap(typed);
    if (cap > 0 && !side.keys_by_length.empty()) {
        // Avoids wrapping below zero for a key no longer than the cap. A key of 5 letters with cap
        // 1 is compared with keys of 4 to 6.
        const std::size_t shortest = typed.key.size() > cap ? typed.key.size() - cap : 1;
        const std::size_t longest =
            std::min(typed.key.size() + cap, side.keys_by_length.size() - 1);
        const std::uint64_t letters = letter_classes(typed.key);
        for (std::size_t length = shortest; length <= longest; ++length) {
            for (const SideIndex::ListedKey& listed : side.keys_by_length[length]) {
                // Comparing letter masks is cheap and spares many keys the edit distance.
                if (!may_be_within(letters, listed.letters, cap)) {
                    continue;
                }
                const std::u32string_view key = side.words_by_key.key(listed.key);
                const std::size_t distance = capped_edit_distance(typed.key, key, cap);
                // Distance 0 is the typed key itself, already looked up above.
                if (distance > 0 && distance <= cap) {
                    for (const WordId id : side.words_by_key.words(listed.key)) {
                        set.add(id, distance);
                    }
                }
            }
        }
    }
    // Vowels written differently in more places than a slip allows
    // (rizki, rezeki): the same consonants, in words with three or more.
    if (script == SuggestionScript::latin && typed.consonants.size() >= 3) {
        for (const WordId id : side.words_by_consonants.find(typed.consonants)) {
            const std::u32string key = latin_key(latin_sound_form(side.normal_form(id)));
            // Measured up to SPELLING_CAP rather than the slip cap, so a word with many changed
            // vowels still gets in but ranks behind nearer keys.
            set.add(id, capped_edit_distance(typed.key, key, SPELLING_CAP));
        }
    }
    return set.take(limit);
}

} // namespace tavrilo
