#include "word_forms/snowball_stemmer.h"

#include <climits>
#include <libstemmer.h>

namespace tavrilo {

SnowballStemmer::SnowballStemmer(const char* algorithm)
    : stemmer_(sb_stemmer_new(algorithm, "UTF_8")) {}

SnowballStemmer::~SnowballStemmer() {
    if (stemmer_ != nullptr) {
        sb_stemmer_delete(stemmer_);
    }
}

std::string SnowballStemmer::stem(std::string_view word) {
    if (stemmer_ == nullptr || word.size() > INT_MAX) {
        return std::string(word);
    }
    const auto* result = sb_stemmer_stem(stemmer_, reinterpret_cast<const sb_symbol*>(word.data()),
                                         static_cast<int>(word.size()));
    if (result == nullptr) { // out of memory inside libstemmer
        return std::string(word);
    }
    return {reinterpret_cast<const char*>(result),
            static_cast<std::size_t>(sb_stemmer_length(stemmer_))};
}

} // namespace tavrilo
