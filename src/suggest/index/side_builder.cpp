#include "suggest/index/side_builder.h"

#include "base/token_scan.h"
#include "suggest/index/text_id_table.h"
#include "suggest/spelling/arabic_spelling.h"
#include "suggest/spelling/latin_spelling.h"
#include "text_matching/code_points.h"
#include "text_matching/normal_forms.h"

#include <algorithm>
#include <cstdint>

namespace tavrilo {

namespace {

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
    if (begin == end) {
        return normal_form;
    }
    return raw_word.substr(begin, end - begin);
}

class SideBuilder {
public:
    SideBuilder(BuiltSide& side, SideText kind, std::size_t verse_count, std::size_t text_bytes)
        : side(side)
        , kind(kind) {
        // Each run but a verse's last takes at least one byte and one space:
        // the runs of every verse fit without the list growing.
        verse_raw.reserve((text_bytes + verse_count) / 2 + 1);
        raw_words = TextIdTable(verse_count * 4);
        raw_text.reserve(verse_count * 32);
        raw_info.reserve(verse_count * 4);
        side.word_ids = TextIdTable(verse_count * 3);
        side.token_ids = TextIdTable(verse_count * 3);
        side.token_text.reserve(verse_count * 16);
        side.normal_text.reserve(verse_count * 16);
        surface_table = TextIdTable(verse_count * 4);
        side.surface_text.reserve(verse_count * 24);
        verse_starts.reserve(verse_count + 1);
        verse_starts.push_back(0);
    }

    // First pass: each verse as the list of its distinct runs of text. Only
    // appends, so that it stays quick however long the file.
    void add_verse(std::string_view text) {
        for_each_token(text, [this](std::string_view raw) {
            const std::uint32_t id = raw_word(raw);
            if (raw_info[id].word != NO_WORD) {
                verse_raw.push_back(id);
                ++raw_info[id].count;
            }
        });
        verse_starts.push_back(static_cast<std::uint32_t>(verse_raw.size()));
    }

    // Second pass: the words of each verse, then the keys.
    void finish() {
        add_spellings();
        side.verse_words.starts.assign(verse_starts.begin(), verse_starts.end());
        side.verse_words.items.resize(verse_raw.size());
        for (std::size_t i = 0; i < verse_raw.size(); ++i) {
            const RawWord& raw = raw_info[verse_raw[i]];
            side.verse_words.items[i] = {raw.word, raw.surface};
        }
        add_keys();
    }

private:
    static constexpr WordId NO_WORD = ~WordId{0};

    // A distinct run of text, its bytes copied into raw_text so that the
    // lookups compare with a small dense array rather than the records.
    struct RawWord {
        WordId word = NO_WORD;
        std::uint32_t surface = 0;
        std::uint32_t count = 0;
        std::uint32_t text_start = 0;
        std::uint32_t text_size = 0;
    };

    [[nodiscard]] std::string_view text_of(const RawWord& raw) const {
        return {raw_text.data() + raw.text_start, raw.text_size};
    }

    // Many words repeat: each distinct run of text is normalised once.
    std::uint32_t raw_word(std::string_view raw) {
        bool added = false;
        const std::uint32_t id = raw_words.find_or_add(
            raw, TextIdTable::hash_of(raw), static_cast<std::uint32_t>(raw_info.size()), added,
            [this](std::uint32_t known) { return text_of(raw_info[known]); });
        if (!added) {
            return id;
        }
        RawWord seen;
        seen.text_start = static_cast<std::uint32_t>(raw_text.size());
        seen.text_size = static_cast<std::uint32_t>(raw.size());
        raw_text.append(raw);
        if (kind == SideText::arabic) {
            normalize_arabic_into(raw, true, normal);
        } else {
            normalize_indonesian_into(raw, normal);
        }
        if (!normal.empty()) {
            seen.word = word_for(normal);
            seen.surface = kind == SideText::arabic
                               ? surface_for(arabic_surface(raw, surface_buffer))
                               : surface_for(latin_surface(raw, normal));
        }
        raw_info.push_back(seen);
        return id;
    }

    WordId word_for(const std::string& normal_form) {
        bool added = false;
        const WordId id = side.word_ids.find_or_add(
            normal_form, TextIdTable::hash_of(normal_form), static_cast<WordId>(side.words.size()),
            added, [this](WordId known) { return side.normal_form(known); });
        if (!added) {
            return id;
        }
        BuiltWord word;
        word.normal_start = static_cast<std::uint32_t>(side.normal_text.size());
        word.normal_size = static_cast<std::uint32_t>(normal_form.size());
        side.normal_text.append(normal_form);
        for_each_token(normal_form, [this](std::string_view token) { (void)token_for(token); });
        side.words.push_back(std::move(word));
        return id;
    }

    TokenId token_for(std::string_view token) {
        bool added = false;
        const TokenId id =
            side.token_ids.find_or_add(token, TextIdTable::hash_of(token), side.token_count, added,
                                       [this](TokenId known) { return side.token(known); });
        if (!added) {
            return id;
        }
        side.token_text.append(token);
        side.token_starts.push_back(static_cast<std::uint32_t>(side.token_text.size()));
        ++side.token_count;
        return id;
    }

    std::uint32_t surface_for(std::string_view surface) {
        bool added = false;
        const std::uint32_t id =
            surface_table.find_or_add(surface, TextIdTable::hash_of(surface),
                                      static_cast<std::uint32_t>(side.surface_count()), added,
                                      [this](std::uint32_t known) { return side.surface(known); });
        if (!added) {
            return id;
        }
        side.surface_offered.push_back(kind == SideText::arabic ||
                                       surface.find_first_of("()[]\",.;:!?") == std::string::npos);
        side.surface_text.append(surface);
        side.surface_starts.push_back(static_cast<std::uint32_t>(side.surface_text.size()));
        return id;
    }

    // Each word's spellings gathered in a stretch as long as its runs of
    // text, then packed into one array.
    void add_spellings() {
        std::vector<std::uint32_t> stretch_starts(side.words.size() + 1, 0);
        for (const RawWord& raw : raw_info) {
            if (raw.word != NO_WORD) {
                ++stretch_starts[raw.word + 1];
            }
        }
        for (std::size_t i = 1; i < stretch_starts.size(); ++i) {
            stretch_starts[i] += stretch_starts[i - 1];
        }
        std::vector<WordSpelling> stretches(stretch_starts.back());
        std::vector<std::uint32_t> sizes(side.words.size(), 0);
        for (const RawWord& raw : raw_info) {
            if (raw.word == NO_WORD) {
                continue;
            }
            side.words[raw.word].occurrences += raw.count;
            WordSpelling* const begin = stretches.data() + stretch_starts[raw.word];
            WordSpelling* const end = begin + sizes[raw.word];
            WordSpelling* const spelling = std::find_if(
                begin, end, [&](const WordSpelling& s) { return s.surface == raw.surface; });
            if (spelling == end) {
                *end = {raw.surface, raw.count};
                ++sizes[raw.word];
            } else {
                spelling->count += raw.count;
            }
        }
        FlatLists<WordSpelling>& spellings = side.word_spellings;
        spellings.starts.assign(side.words.size() + 1, 0);
        spellings.items.clear();
        for (WordId word = 0; word < side.words.size(); ++word) {
            const auto* begin = stretches.data() + stretch_starts[word];
            spellings.items.insert(spellings.items.end(), begin, begin + sizes[word]);
            spellings.starts[word + 1] = static_cast<std::uint32_t>(spellings.items.size());
        }
    }

    void add_keys() {
        // About one key a word: no rehashing while they go in.
        side.words_by_key = KeyLists(side.words.size());
        if (kind == SideText::translation) {
            side.words_by_consonants = KeyLists(side.words.size());
        }
        for (WordId id = 0; id < side.words.size(); ++id) {
            if (kind == SideText::translation) {
                latin_sound_form_into(side.normal_form(id), code_points, standard);
                latin_key_into(standard, key);
                add_key(id, key);
                continue;
            }
            // An Arabic word has a key for each of its spellings (ٱلۡمُلۡكُ and
            // مَٰلِكِ share a normal form, not a standard spelling).
            for (const WordSpelling& spelling : side.word_spellings[id]) {
                to_code_points_into(side.surface(spelling.surface), code_points);
                standard_arabic_spelling_into(code_points, standard);
                arabic_key_into(standard, key);
                add_key(id, key);
            }
        }
        side.words_by_key.finish();
        side.words_by_consonants.finish();
    }

    // Another spelling of the same word with the same key lists it once.
    void add_key(WordId id, std::u32string_view key) {
        if (key.empty()) {
            return;
        }
        bool added = false;
        (void)side.words_by_key.add(key, id, added);
        if (kind == SideText::translation) {
            latin_consonants_into(key, consonants);
            side.words_by_consonants.add(consonants, id, added);
        }
    }

    BuiltSide& side;
    SideText kind;
    std::string normal;
    std::string surface_buffer;
    // The buffers of the keys, reused from word to word: of an Arabic word
    // its code points and its standard spelling, of a Latin word its pieces
    // joined and its sound form.
    std::u32string code_points;
    std::u32string standard;
    std::u32string key;
    std::u32string consonants;
    TextIdTable raw_words;
    std::string raw_text; // the distinct runs, one after another
    std::vector<RawWord> raw_info;
    TextIdTable surface_table;
    std::vector<std::uint32_t> verse_raw;    // the runs of every verse, one after another
    std::vector<std::uint32_t> verse_starts; // where each verse's runs begin
};

} // namespace

void build_side(BuiltSide& side, SideText text, const RecordList& records) {
    const auto text_of = [text](const AyaRecord& record) -> const std::string& {
        return text == SideText::arabic ? record.arabic : record.translation;
    };
    std::size_t text_bytes = 0;
    for (const AyaRecord& record : records) {
        text_bytes += text_of(record).size();
    }
    SideBuilder builder(side, text, records.size(), text_bytes);
    for (const AyaRecord& record : records) {
        builder.add_verse(text_of(record));
    }
    builder.finish();
}

} // namespace tavrilo
