#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

namespace tavrilo {

using TokenId = std::uint32_t;
using WordId = std::uint32_t;

// A place in the loaded verses: the verse's position in the records and a
// position inside it (of a token, or of a word).
struct VersePlace {
    std::uint32_t verse;
    std::uint32_t position;
};

// A word of a verse: a run of text between whitespace, as the reader sees
// it. Its normal form may hold several tokens: Fir'aun gives "fir aun".
struct WordSpelling {
    std::uint32_t surface; // SideIndex::surface(id)
    std::uint32_t count;
};

struct VerseWord {
    WordId word;
    std::uint32_t surface;
};

// Lists of lists kept in one array: list i is items[starts[i]] up to
// items[starts[i + 1]]. Few allocations, and a walk stays in one place.
template <class Item> struct FlatLists {
    std::vector<std::uint32_t> starts{0};
    std::vector<Item> items;

    [[nodiscard]] std::span<const Item> operator[](std::size_t i) const {
        return {items.data() + starts[i], items.data() + starts[i + 1]};
    }
    [[nodiscard]] std::size_t size() const { return starts.size() - 1; }
};

// 32-bit little-endian numbers as they lie in a block, at any alignment:
// each a single load where the machine is little-endian.
class BlockU32s final {
public:
    explicit BlockU32s(std::string_view bytes = {})
        : bytes_(bytes) {}

    [[nodiscard]] std::size_t size() const { return bytes_.size() / sizeof(std::uint32_t); }
    [[nodiscard]] std::string_view bytes() const { return bytes_; }
    [[nodiscard]] std::uint32_t operator[](std::size_t i) const {
        const char* const at = bytes_.data() + sizeof(std::uint32_t) * i;
        if constexpr (std::endian::native == std::endian::little) {
            std::uint32_t value = 0;
            std::memcpy(&value, at, sizeof value);
            return value;
        } else {
            std::uint32_t value = 0;
            for (std::size_t b = 0; b < sizeof value; ++b) {
                value |= std::uint32_t{static_cast<unsigned char>(at[b])} << (8 * b);
            }
            return value;
        }
    }

private:
    std::string_view bytes_;
};

// Lists of ids as they lie in a block, laid out as FlatLists, every start
// and id checked when the block was read.
struct IdListsView {
    BlockU32s starts;
    BlockU32s items;

    [[nodiscard]] std::size_t size() const { return starts.size() - 1; }
    [[nodiscard]] std::size_t size_of(std::size_t i) const { return starts[i + 1] - starts[i]; }
};

// One byte a flag as they lie in a block: 1 for set, 0 for not.
class ByteFlags final {
public:
    explicit ByteFlags(std::string_view bytes = {})
        : bytes_(bytes) {}
    [[nodiscard]] bool operator[](std::size_t i) const { return bytes_[i] == '\1'; }
    [[nodiscard]] std::size_t size() const { return bytes_.size(); }

private:
    std::string_view bytes_;
};

// Items made one at a time from their positions, from `first` for `size`:
// `At` gives the item at a position. For lists kept as ids in a block and
// read as the records they stand for.
template <class At> class MadeItems final {
public:
    using value_type = decltype(std::declval<const At&>()(std::size_t{}));

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = MadeItems::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = value_type;

        iterator() = default;
        iterator(const At& at, std::size_t position)
            : at_(at)
            , position_(position) {}
        value_type operator*() const { return at_(position_); }
        iterator& operator++() {
            ++position_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++position_;
            return before;
        }
        bool operator==(const iterator& other) const { return position_ == other.position_; }

    private:
        At at_{};
        std::size_t position_ = 0;
    };

    MadeItems() = default;
    MadeItems(At at, std::size_t first, std::size_t size)
        : at_(at)
        , first_(first)
        , size_(size) {}

    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }
    [[nodiscard]] value_type operator[](std::size_t i) const { return at_(first_ + i); }
    [[nodiscard]] value_type front() const { return at_(first_); }
    [[nodiscard]] iterator begin() const { return {at_, first_}; }
    [[nodiscard]] iterator end() const { return {at_, first_ + size_}; }

private:
    At at_;
    std::size_t first_ = 0;
    std::size_t size_ = 0;
};

// A spelling of a word: its surface from the block, its count from the read.
struct SpellingAt {
    BlockU32s surfaces;
    const std::uint32_t* counts = nullptr;
    WordSpelling operator()(std::size_t i) const { return {surfaces[i], counts[i]}; }
};

// A word of a verse, from the spelling the block lists for it.
struct VerseWordAt {
    BlockU32s spellings;
    BlockU32s surfaces;              // per spelling
    const WordId* word_of = nullptr; // per spelling
    VerseWord operator()(std::size_t i) const {
        const std::uint32_t spelling = spellings[i];
        return {word_of[spelling], surfaces[spelling]};
    }
};

using SpellingRange = MadeItems<SpellingAt>;
using VerseWordRange = MadeItems<VerseWordAt>;

// Every word's spellings, one list a word, with their counts.
struct SpellingLists {
    BlockU32s starts;   // per word, and the end
    BlockU32s surfaces; // per spelling
    std::vector<std::uint32_t> counts;
    SpellingRange items; // every spelling, word after word

    [[nodiscard]] SpellingRange operator[](std::size_t word) const {
        return {{surfaces, counts.data()}, starts[word], starts[word + 1] - starts[word]};
    }
};

// The words of each verse, one list a verse.
struct VerseWordLists {
    BlockU32s starts; // per verse, and the end
    VerseWordAt at;

    [[nodiscard]] VerseWordRange operator[](std::size_t verse) const {
        return {at, starts[verse], starts[verse + 1] - starts[verse]};
    }
    [[nodiscard]] std::size_t size() const { return starts.size() - 1; }
};

// The tokens of a run of words of the verses, word after word, as the
// verses' normal forms hold them: made as they are walked.
class TokenRun final {
public:
    // Where the words of the run and their tokens are listed.
    struct Lists {
        const IdListsView* word_tokens = nullptr;
        VerseWordAt words;
    };

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TokenId;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TokenId;

        iterator() = default;
        iterator(const Lists& lists, std::size_t word, std::size_t end)
            : lists_(lists)
            , word_(word)
            , end_(end) {
            settle();
        }
        TokenId operator*() const {
            return lists_.word_tokens->items[lists_.word_tokens->starts[current_word()] + token_];
        }
        iterator& operator++() {
            ++token_;
            settle();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const {
            return word_ == other.word_ && token_ == other.token_;
        }

    private:
        [[nodiscard]] WordId current_word() const {
            return lists_.words.word_of[lists_.words.spellings[word_]];
        }
        // On to the next token that there is: past the end of a word's
        // tokens to the next word's first.
        void settle() {
            while (word_ < end_ && token_ >= lists_.word_tokens->size_of(current_word())) {
                ++word_;
                token_ = 0;
            }
        }

        Lists lists_;
        std::size_t word_ = 0;
        std::size_t end_ = 0;
        std::size_t token_ = 0;
    };

    TokenRun() = default;
    // The tokens of the words at `first` up to `end` of the verses' words,
    // `size` in all.
    TokenRun(const Lists& lists, std::size_t first, std::size_t end, std::size_t size)
        : lists_(lists)
        , first_(first)
        , end_(end)
        , size_(size) {}

    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] iterator begin() const { return {lists_, first_, end_}; }
    [[nodiscard]] iterator end() const { return {lists_, end_, end_}; }

private:
    Lists lists_;
    std::size_t first_ = 0;
    std::size_t end_ = 0;
    std::size_t size_ = 0;
};

// The tokens of each verse, one list a verse, made from its words.
struct VerseTokenLists {
    std::vector<std::uint32_t> starts{0}; // per verse, in tokens, and the end
    TokenRun items;                       // every verse's tokens, verse after verse
    TokenRun::Lists lists;
    BlockU32s word_starts; // per verse, in words

    [[nodiscard]] TokenRun operator[](std::size_t verse) const {
        return {lists, word_starts[verse], word_starts[verse + 1],
                starts[verse + 1] - starts[verse]};
    }
    [[nodiscard]] std::size_t size() const { return starts.size() - 1; }
};

} // namespace tavrilo
