#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace tavrilo {

// Dense ids for texts, looked up by std::string_view: an open-addressing
// table of (hash, id) cells, probed linearly. The texts stay with the
// caller, who gives the text of an id to compare with; the table itself
// never allocates per text, which std::unordered_map does for every node.
class TextIdTable {
public:
    static constexpr std::uint32_t NONE = ~std::uint32_t{0};

    explicit TextIdTable(std::size_t expected = 0) { grow_to(capacity_for(expected)); }

    // The words are short: eight bytes at a time, multiplied and mixed,
    // is far quicker than std::hash and spreads them as well.
    [[nodiscard]] static std::size_t hash_of(std::string_view text) {
        constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15ULL;
        std::uint64_t hash = text.size() * MULTIPLIER;
        std::size_t pos = 0;
        for (; pos + 8 <= text.size(); pos += 8) {
            std::uint64_t chunk = 0;
            std::memcpy(&chunk, text.data() + pos, 8);
            hash = (hash ^ chunk) * MULTIPLIER;
            hash ^= hash >> 32;
        }
        if (pos < text.size()) {
            // The last bytes: the eight that end the text where it has
            // eight (a fixed-size copy is one load, a variable one a call).
            // A shorter text is read as two four-byte halves that may
            // overlap, or as its first, middle and last bytes: with its
            // length, that tells any two texts apart.
            std::uint64_t chunk = 0;
            const char* const data = text.data();
            const std::size_t size = text.size();
            if (size >= 8) {
                std::memcpy(&chunk, data + size - 8, 8);
            } else if (size >= 4) {
                std::uint32_t head = 0;
                std::uint32_t tail = 0;
                std::memcpy(&head, data, 4);
                std::memcpy(&tail, data + size - 4, 4);
                chunk = (std::uint64_t{tail} << 32) | head;
            } else {
                chunk = static_cast<unsigned char>(data[0]) |
                        (std::uint64_t{static_cast<unsigned char>(data[size / 2])} << 8) |
                        (std::uint64_t{static_cast<unsigned char>(data[size - 1])} << 16);
            }
            hash = (hash ^ chunk) * MULTIPLIER;
        }
        hash ^= hash >> 29;
        hash *= 0xBF58476D1CE4E5B9ULL;
        hash ^= hash >> 32;
        return static_cast<std::size_t>(hash);
    }

    // The id of `text`, or, for a text not yet in the table, `next_id`
    // entered for it (with `added` set). `text_of(id)` gives an entered text.
    template <class TextOf>
    std::uint32_t find_or_add(std::string_view text, std::size_t hash, std::uint32_t next_id,
                              bool& added, TextOf text_of) {
        const auto short_hash = static_cast<std::uint32_t>(hash);
        for (std::size_t i = short_hash & mask;; i = (i + 1) & mask) {
            Slot& slot = cells[i];
            if (slot.id == NONE) {
                slot = {short_hash, next_id};
                added = true;
                if (++used * 2 > cells.size()) {
                    grow_to(cells.size() * 2);
                }
                return next_id;
            }
            if (slot.hash == short_hash && text_of(slot.id) == text) {
                added = false;
                return slot.id;
            }
        }
    }

    // The id of `text`, or NONE.
    template <class TextOf>
    [[nodiscard]] std::uint32_t find(std::string_view text, std::size_t hash,
                                     TextOf text_of) const {
        const auto short_hash = static_cast<std::uint32_t>(hash);
        for (std::size_t i = short_hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = cells[i];
            if (slot.id == NONE) {
                return NONE;
            }
            if (slot.hash == short_hash && text_of(slot.id) == text) {
                return slot.id;
            }
        }
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t id = NONE;
    };

    static std::size_t capacity_for(std::size_t expected) {
        std::size_t capacity = 16;
        while (capacity < expected * 2) {
            capacity *= 2;
        }
        return capacity;
    }

    // The full hash is gone once entered; its low 32 bits place the slot,
    // which is enough for any table that fits 32-bit ids.
    void grow_to(std::size_t capacity) {
        std::vector<Slot> old(capacity);
        old.swap(cells);
        mask = capacity - 1;
        for (const Slot& slot : old) {
            if (slot.id == NONE) {
                continue;
            }
            std::size_t i = slot.hash & mask;
            while (cells[i].id != NONE) {
                i = (i + 1) & mask;
            }
            cells[i] = slot;
        }
    }

    std::vector<Slot> cells;
    std::size_t mask = 0;
    std::size_t used = 0;
};

} // namespace tavrilo
