/*
 * Loads libstemmer at run time and wraps one of its stemmers. The first constructor call opens the
 * library and resolves four functions into a table that all stemmers in the process share. Each
 * stemmer then makes, uses and frees its handle through that table, and stem() returns the word
 * unchanged where no stem can be had.
 */
#include "word_forms/snowball_stemmer.h"

#include <climits>
#include <dlfcn.h>
#include <libstemmer.h>
#include <stdexcept>
#include <string>

namespace tavrilo {

namespace {

// libstemmer's functions, from the library opened the first time a stemmer
// is made.
struct StemmerLibrary {
    // decltype takes only the type from the header, so nothing here needs libstemmer at link time.
    decltype(&sb_stemmer_new) make = nullptr;
    decltype(&sb_stemmer_delete) remove = nullptr;
    decltype(&sb_stemmer_stem) stem = nullptr;
    decltype(&sb_stemmer_length) length = nullptr;
};

template <typename Function> void find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (function == nullptr) {
        throw std::runtime_error(std::string("libstemmer tidak lengkap: ") + name);
    }
}

// If loading throws, the static stays uninitialized and the next call tries again.
const StemmerLibrary& stemmer_library() {
    // Kept open until the process ends, as a linked library would be.
    static const StemmerLibrary library = [] {
        void* handle = ::dlopen(TAVRILO_STEMMER_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = ::dlerror();
            throw std::runtime_error(std::string("libstemmer tidak dapat dimuat: ") +
                                     (why != nullptr ? why : TAVRILO_STEMMER_SONAME));
        }
        StemmerLibrary found;
        find(handle, "sb_stemmer_new", found.make);
        find(handle, "sb_stemmer_delete", found.remove);
        find(handle, "sb_stemmer_stem", found.stem);
        find(handle, "sb_stemmer_length", found.length);
        return found;
    }();
    return library;
}

} // namespace

SnowballStemmer::SnowballStemmer(const char* algorithm)
    : stemmer_(stemmer_library().make(algorithm, "UTF_8")) {}

SnowballStemmer::~SnowballStemmer() {
    // A non-null handle means the table was already loaded, so this call cannot throw from the
    // destructor.
    if (stemmer_ != nullptr) {
        stemmer_library().remove(stemmer_);
    }
}

std::string SnowballStemmer::stem(std::string_view word) {
    // libstemmer takes the length as an int, so a longer word would not survive the cast below.
    if (stemmer_ == nullptr || word.size() > INT_MAX) {
        return std::string(word);
    }
    const StemmerLibrary& library = stemmer_library();
    const auto* result = library.stem(stemmer_, reinterpret_cast<const sb_symbol*>(word.data()),
                                      static_cast<int>(word.size()));
    if (result == nullptr) { // out of memory inside libstemmer
        return std::string(word);
    }
    // The result lies in the stemmer's own buffer, which the next call overwrites, hence the copy;
    // length() refers to the latest stem.
    return {reinterpret_cast<const char*>(result),
            static_cast<std::size_t>(library.length(stemmer_))};
}

} // namespace tavrilo
