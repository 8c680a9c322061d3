#pragma once

#include <string>
#include <string_view>

struct sb_stemmer;

namespace tavrilo {

// One of Snowball's stemmers (libstemmer), on UTF-8. A stemmer keeps its
// last result inside, so each thread makes its own.
class SnowballStemmer final {
public:
    // `algorithm` as libstemmer names it: "indonesian", "arabic". A name it
    // does not know gives a stemmer that returns every word as it is.
    // Throws std::runtime_error when libstemmer cannot be opened.
    explicit SnowballStemmer(const char* algorithm);
    ~SnowballStemmer();
    SnowballStemmer(const SnowballStemmer&) = delete;
    SnowballStemmer& operator=(const SnowballStemmer&) = delete;

    // "menyembah" -> "sembah", "menolong" -> "olong" (indonesian).
    [[nodiscard]] std::string stem(std::string_view word);

private:
    sb_stemmer* stemmer_ = nullptr;
};

} // namespace tavrilo
