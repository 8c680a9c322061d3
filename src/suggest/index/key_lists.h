#pragma once

#include "suggest/index/text_id_table.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

// Word ids listed by a key of code points. The keys lie in one block with
// dense ids from an open-addressing table, and the lists in one array, so
// that building and freeing the lists costs a few allocations, not three
// per key as with a std::unordered_map of vectors.
class KeyLists {
public:
    static constexpr std::uint32_t NONE = TextIdTable::NONE;

    explicit KeyLists(std::size_t expected = 0)
        : ids(expected) {}

    // Lists `word` under `key`, unless it was the last word listed there;
    // returns the key's id, with `added` set for a key not met before.
    std::uint32_t add(std::u32string_view key, std::uint32_t word, bool& added) {
        const std::string_view bytes = bytes_of(key);
        const auto next = static_cast<std::uint32_t>(last_word.size());
        const std::uint32_t id =
            ids.find_or_add(bytes, TextIdTable::hash_of(bytes), next, added,
                            [this](std::uint32_t known) { return bytes_of(this->key(known)); });
        if (added) {
            text.append(key);
            starts.push_back(static_cast<std::uint32_t>(text.size()));
            last_word.push_back(NONE);
        }
        if (last_word[id] != word) {
            last_word[id] = word;
            entries.push_back({id, word});
        }
        return id;
    }

    // Lays the lists out once every word is added.
    void finish() {
        list_starts.assign(last_word.size() + 1, 0);
        for (const Entry& entry : entries) {
            ++list_starts[entry.key + 1];
        }
        for (std::size_t i = 1; i < list_starts.size(); ++i) {
            list_starts[i] += list_starts[i - 1];
        }
        std::vector<std::uint32_t> next(list_starts.begin(), list_starts.end() - 1);
        list_items.resize(entries.size());
        for (const Entry& entry : entries) {
            list_items[next[entry.key]++] = entry.word;
        }
        entries = {};
        last_word = {};
    }

    // The lists as finish() lays them out, from the parts the accessors
    // below give: `key_starts` over `key_text` and `word_list_starts` over
    // `word_list_items`, each a start per key and one end, already checked.
    // The table of ids is made afresh; none where a key is listed twice.
    [[nodiscard]] static std::optional<KeyLists>
    laid_out(std::u32string key_text, std::vector<std::uint32_t> key_starts,
             std::vector<std::uint32_t> word_list_starts,
             std::vector<std::uint32_t> word_list_items) {
        KeyLists lists(key_starts.size() - 1);
        lists.text = std::move(key_text);
        lists.starts = std::move(key_starts);
        lists.list_starts = std::move(word_list_starts);
        lists.list_items = std::move(word_list_items);
        const auto text_of = [&lists](std::uint32_t known) {
            return bytes_of(lists.key(known));
        };
        for (std::uint32_t id = 0; id + 1 < lists.starts.size(); ++id) {
            const std::string_view bytes = text_of(id);
            bool added = false;
            lists.ids.find_or_add(bytes, TextIdTable::hash_of(bytes), id, added, text_of);
            if (!added) {
                return std::nullopt;
            }
        }
        return lists;
    }

    [[nodiscard]] std::size_t key_count() const { return starts.size() - 1; }
    [[nodiscard]] std::u32string_view key_text() const { return text; }
    [[nodiscard]] std::span<const std::uint32_t> key_starts() const { return starts; }
    [[nodiscard]] std::span<const std::uint32_t> word_list_starts() const { return list_starts; }
    [[nodiscard]] std::span<const std::uint32_t> word_list_items() const { return list_items; }

    [[nodiscard]] std::u32string_view key(std::uint32_t id) const {
        return std::u32string_view(text).substr(starts[id], starts[id + 1] - starts[id]);
    }

    // The words of a key, in the order they were added.
    [[nodiscard]] std::span<const std::uint32_t> words(std::uint32_t id) const {
        return {list_items.data() + list_starts[id], list_items.data() + list_starts[id + 1]};
    }

    // The words of `key`; none for a key not listed.
    [[nodiscard]] std::span<const std::uint32_t> find(std::u32string_view key) const {
        const std::string_view bytes = bytes_of(key);
        const std::uint32_t id =
            ids.find(bytes, TextIdTable::hash_of(bytes),
                     [this](std::uint32_t known) { return bytes_of(this->key(known)); });
        return id == NONE ? std::span<const std::uint32_t>{} : words(id);
    }

private:
    struct Entry {
        std::uint32_t key;
        std::uint32_t word;
    };

    // Two keys are equal when their bytes are: the table hashes and
    // compares those.
    static std::string_view bytes_of(std::u32string_view key) {
        return {reinterpret_cast<const char*>(key.data()), key.size() * sizeof(char32_t)};
    }

    TextIdTable ids;
    std::u32string text;                  // the keys, one after another
    std::vector<std::uint32_t> starts{0}; // key i: text[starts[i], starts[i + 1])
    std::vector<std::uint32_t> list_starts{0};
    std::vector<std::uint32_t> list_items;
    std::vector<std::uint32_t> last_word; // while adding: per key
    std::vector<Entry> entries;           // while adding: (key, word) in order
};

} // namespace tavrilo
