/*
 * Builds the lookup tables that spelling suggestions read, from the verses of one load. The
 * constructor hands each record's Arabic text and translation to two builders, which cut them into
 * words, normalise each distinct run of text once, and number words, tokens and surface spellings
 * in the order they are first met. Once the last verse is in, finish() derives the lookup keys and
 * groups the words under them, because an Arabic word's keys come from the spellings gathered by
 * then. Sura names are gathered in the same loop.
 */
#include "search/suggestion_index.h"

#include "base/whitespace.h"
#include "search/arabic_spelling.h"
#include "search/code_points.h"
#include "search/latin_spelling.h"
#include "search/sura_names.h"
#include "text_matching/normal_forms.h"

#include <algorithm>
#include <unordered_set>

namespace tavrilo {

namespace {

enum class Side { arabic, indonesian };

// Cuts what is not part of a word off both ends of a word of the
// translation: "(Alquran)," -> "Alquran". Apostrophes inside stay.
std::string_view latin_surface(std::string_view raw_word, std::string_view normal_form) {
    // The first and last word characters are where the normal form starts
    // and ends; in the raw word, find them by the bytes that are ASCII
    // punctuation, which is all the translation puts around its words.
    auto is_cut = [](char c) {
        return c == '(' || c == ')' || c == '[' || c == ']' || c == '"' || c == '\'' || c == ',' ||
               c == '.' || c == ';' || c == ':' || c == '!' || c == '?' || c == '-' || c == '`';
    };
    std::size_t begin = 0;
    std::size_t end = raw_word.size();
    while (begin < end && is_cut(raw_word[begin])) {
        ++begin;
    }
    while (end > begin && is_cut(raw_word[end - 1])) {
        --end;
    }
    // A word made up of nothing but these marks leaves no surface, so its normal form stands in.
    // That view points into the caller's buffer, which the next normalisation overwrites; raw_word
    // copies it at once.
    if (begin == end) {
        return normal_form;
    }
    return raw_word.substr(begin, end - begin);
}

// Fills one SideIndex: add_verse for each verse, then finish. Between calls it keeps views into
// the verse texts, so the records must outlive it.
class SideBuilder {
public:
    SideBuilder(SideIndex& side, Side kind, std::size_t verse_count)
        : side(side)
        , kind(kind) {
        side.verse_tokens.resize(verse_count);
        side.verse_words.resize(verse_count);
    }

    void add_verse(std::uint32_t verse, std::string_view text) {
        std::vector<TokenId>& tokens = side.verse_tokens[verse];
        std::vector<VerseWord>& words = side.verse_words[verse];
        for (const std::string_view raw : split_tokens(text)) {
            // This call may add to side.words and so move its elements; the reference to the word
            // is taken after it for that reason.
            const RawWord& seen = raw_word(raw);
            // Text with an empty normal form takes no position, so the words on either side of it
            // count as neighbours.
            if (seen.word == NO_WORD) {
                continue;
            }
            IndexedWord& word = side.words[seen.word];
            const auto position = static_cast<std::uint32_t>(words.size());
            words.push_back({seen.word, seen.surface});
            word.places.push_back({verse, position});
            auto spelling =
                std::find_if(word.spellings.begin(), word.spellings.end(),
                             [&](const WordSpelling& s) { return s.surface == seen.surface; });
            if (spelling == word.spellings.end()) {
                word.spellings.push_back({seen.surface, 1});
            } else {
                ++spelling->count;
            }
            // A normal form may split into several tokens, so token positions can run ahead of
            // word positions. The size is read before the push, which makes it the position of the
            // token being added.
            for (const TokenId token : word.tokens) {
                side.token_places[token].push_back(
                    {verse, static_cast<std::uint32_t>(tokens.size())});
                tokens.push_back(token);
            }
        }
    }

    // Runs once, after the last verse: a spelling met later would get no key, and a second run
    // would enter the ids again.
    void finish() {
        for (WordId id = 0; id < side.words.size(); ++id) {
            for (std::u32string& key : keys_of(side.words[id])) {
                std::vector<WordId>& bucket = side.words_by_key[key];
                // An empty bucket has just been made by operator[], so each distinct key enters
                // keys_by_length once. A key of 4 code points goes into row 4, which needs a table
                // of at least 5 rows.
                if (bucket.empty()) {
                    if (side.keys_by_length.size() <= key.size()) {
                        side.keys_by_length.resize(key.size() + 1);
                    }
                    side.keys_by_length[key.size()].push_back(key);
                }
                // Ids are visited in rising order, so a repeat of this id could only be at the
                // back; buckets stay sorted and without duplicates.
                if (bucket.empty() || bucket.back() != id) {
                    bucket.push_back(id);
                }
                if (kind == Side::indonesian) {
                    side.words_by_consonants[latin_consonants(key)].push_back(id);
                }
            }
        }
    }

private:
    static constexpr WordId NO_WORD = ~WordId{0};

    struct RawWord {
        WordId word = NO_WORD;
        std::uint32_t surface = 0;
    };

    // Many words repeat: each distinct run of text is normalised once.
    const RawWord& raw_word(std::string_view raw) {
        // Text that yields no word is remembered too. The returned reference survives later
        // insertions, since unordered_map does not move its elements.
        if (const auto found = raw_words.find(raw); found != raw_words.end()) {
            return found->second;
        }
        RawWord seen;
        if (kind == Side::arabic) {
            normalize_arabic_into(raw, true, normal);
        } else {
            normalize_indonesian_into(raw, normal);
        }
        if (!normal.empty()) {
            seen.word = word_for(normal);
            seen.surface =
                surface_for(kind == Side::arabic ? arabic_surface(raw)
                                                 : std::string(latin_surface(raw, normal)));
        }
        return raw_words.emplace(raw, seen).first->second;
    }

    WordId word_for(const std::string& normal_form) {
        if (const auto found = side.word_ids.find(normal_form); found != side.word_ids.end()) {
            return found->second;
        }
        const auto id = static_cast<WordId>(side.words.size());
        IndexedWord word;
        word.normal_form = normal_form;
        for (const std::string_view token : split_tokens(normal_form)) {
            word.tokens.push_back(token_for(token));
        }
        side.words.push_back(std::move(word));
        side.word_ids.emplace(normal_form, id);
        return id;
    }

    TokenId token_for(std::string_view token) {
        if (const auto found = side.token_ids.find(token); found != side.token_ids.end()) {
            return found->second;
        }
        const auto id = static_cast<TokenId>(side.token_places.size());
        side.token_places.emplace_back();
        side.token_ids.emplace(std::string(token), id);
        return id;
    }

    // The size is the id a new surface would get; for a known one emplace ignores it and the
    // stored id is returned. The map takes a copy, which leaves the string free to be moved into
    // the list.
    std::uint32_t surface_for(std::string surface) {
        const auto [found, added] =
            surface_ids.emplace(surface, static_cast<std::uint32_t>(side.surfaces.size()));
        if (added) {
            side.surfaces.push_back(std::move(surface));
        }
        return found->second;
    }

    // An Arabic word has a key for each of its spellings (ٱلۡمُلۡكُ and
    // مَٰلِكِ share a normal form, not a standard spelling); a word of the
    // translation has one.
    std::vector<std::u32string> keys_of(const IndexedWord& word) const {
        std::vector<std::u32string> keys;
        if (kind == Side::indonesian) {
            keys.push_back(latin_key(latin_sound_form(word.normal_form)));
            return keys;
        }
        for (const WordSpelling& spelling : word.spellings) {
            std::u32string key = arabic_key(
                standard_arabic_spelling(to_code_points(side.surfaces[spelling.surface])));
            if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) {
                keys.push_back(std::move(key));
            }
        }
        return keys;
    }

    SideIndex& side;
    Side kind;
    std::string normal;
    std::unordered_map<std::string_view, RawWord> raw_words;
    TextMap<std::uint32_t> surface_ids;
};

} // namespace

const std::vector<WordId>* SideIndex::find_key(const std::u32string& key) const {
    const auto found = words_by_key.find(key);
    return found == words_by_key.end() ? nullptr : &found->second;
}

// A null list is replaced by an empty one, so the code below can dereference records_ without a
// check.
SuggestionIndex::SuggestionIndex(SharedRecords records)
    : records_(records ? std::move(records) : std::make_shared<const RecordList>()) {
    const RecordList& list = *records_;
    SideBuilder arabic(arabic_, Side::arabic, list.size());
    SideBuilder indonesian(indonesian_, Side::indonesian, list.size());
    // One entry per sura name: a file may give one index two names.
    std::unordered_set<std::string> seen_names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const AyaRecord& record = list[i];
        const auto verse = static_cast<std::uint32_t>(i);
        arabic.add_verse(verse, record.arabic);
        indonesian.add_verse(verse, record.translation);
        const bool same_as_before = i > 0 && list[i - 1].sura_index == record.sura_index &&
                                    list[i - 1].sura_name == record.sura_name;
        // The newline keeps number and name apart: without it, sura 1 named "2x" and sura 12 named
        // "x" would make the same string. The entry also keeps i, the first record with that
        // number and name.
        if (!same_as_before &&
            seen_names.insert(std::to_string(record.sura_index) + '\n' + record.sura_name).second) {
            SuraNameKeys keys = file_sura_name_keys(record.sura_name);
            suras_.push_back({record.sura_index, record.sura_name, std::move(keys.whole),
                              std::move(keys.bare), i});
        }
    }
    arabic.finish();
    indonesian.finish();
}

} // namespace tavrilo
