#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tavrilo::indonesian_affixes {

// The affixes that the word families take off an Indonesian word, beside
// what Snowball's Indonesian stemmer takes off. Snowball restores the p of
// mem- and the s of meny-, but not the t of men- nor the k of meng-
// (menolong gives "olong", mengasihi "asih"), and it knows neither menge-
// nor the joined "Maha". Whatever these give comes off only where what
// remains is a word of the loaded translation, or a base that several of
// its forms show.

// A prefix and what stands in front of the base once it is taken off: the
// nasal of meN- and peN- replaces the first letter of the base.
struct Prefix {
    std::string_view text;
    std::string_view restored; // put back in front of what remains
    std::string_view before;   // the letters the base may begin with; empty: any
    // Whether a word with this prefix shows its base letter for letter. Not
    // where the prefix may also have swallowed a letter (meng- before a
    // vowel: mengajar from ajar, mengasihi from kasih), nor where it may be
    // part of the base (me- before n: menanti from nanti, menolong from
    // tolong); only these count towards a base that is no word of its own.
    bool shows = true;
};

inline constexpr std::string_view VOWELS = "aeiou";
inline constexpr std::string_view CONSONANTS = "bcdfghjklmnpqrstvwxyz";

inline constexpr auto PREFIXES = std::to_array<Prefix>({
    // me- and pe- before the nasals, the liquids and the glides, which the
    // prefix leaves alone: melihat, menanti, merasa, mewarisi
    {"me", "", "lmnrwy", false},
    {"pe", "", "lmnrwy", false},
    // mem- before b, f, v and p (loan words keep it: mempunyai); before a
    // vowel the p of the base is gone: memukul, pemimpin
    {"mem", "", "bfvp"},
    {"mem", "p", VOWELS},
    {"pem", "", "bfvp"},
    {"pem", "p", VOWELS},
    // men- before c, d, j, z and s or t of loan words: mencari, mendengar,
    // mensyukuri; before a vowel the t is gone: menolong, penolong
    {"men", "", "cdjzst"},
    {"men", "t", VOWELS},
    {"pen", "", "cdjzst"},
    {"pen", "t", VOWELS},
    // meny- stands for an s: menyembah, penyayang; menyanyi keeps its ny
    {"meny", "s", VOWELS},
    {"peny", "s", VOWELS},
    {"me", "", "n", false},
    // meng- before g, h, kh and a vowel; before a vowel also for a k that is
    // gone: mengasihi, pengasih
    {"meng", "", "ghk"},
    {"meng", "", VOWELS, false},
    {"meng", "k", VOWELS},
    {"peng", "", "ghk"},
    {"peng", "", VOWELS, false},
    {"peng", "k", VOWELS},
    // menge- and penge- before a base of one syllable: mengetahui, pengetahuan
    {"menge", "", "", false},
    {"penge", "", "", false},
    // memper- and diper-: memperhatikan, diperintahkan, memperoleh
    {"memper", "", ""},
    {"diper", "", ""},
    {"mempe", "", "r"},
    {"dipe", "", "r"},
    // ber- and ter-, be- and te- before a base that begins with r: berumah
    {"ber", "", ""},
    {"be", "", "r"},
    {"ter", "", ""},
    {"te", "", "r"},
    // per- and pe-: perbuatan, pertolongan
    {"per", "", ""},
    // di-, ke-, se-: diberi, kebaikan, sebaik
    {"di", "", ""},
    {"ke", "", ""},
    {"se", "", ""},
    // two prefixes in a row: keberuntungan, dipersiapkan
    {"keber", "", ""},
    {"kese", "", ""},
    {"keter", "", ""},
    {"diber", "", ""},
    {"seper", "", ""},
    // the pronouns ku- and kau- in front of a verb: kuberikan, kaulihat
    {"ku", "", CONSONANTS, false},
    {"kau", "", CONSONANTS, false},
    // "Maha" joined to a word: Mahakuasa, Mahapengampun
    {"maha", "", ""},
    // two irregular ones: belajar, pelajaran from ajar; bekerja from kerja
    {"bel", "", "a", false},
    {"pel", "", "a", false},
});

// The suffixes, outermost first: a particle, a possessive, then -kan, -i, -an.
inline constexpr std::array<std::string_view, 4> PARTICLES{{"lah", "kah", "tah", "pun"}};
// A particle that is also the end of many bases (perintah, bantah, patah):
// it comes off only a word of the translation (apatah: apa).
inline constexpr std::string_view RARE_PARTICLE = "tah";
inline constexpr std::array<std::string_view, 3> POSSESSIVES{{"nya", "ku", "mu"}};
inline constexpr std::array<std::string_view, 3> DERIVATIONAL{{"kan", "an", "i"}};

// What remains must have at least this many letters: no base of Indonesian
// is shorter, and the short tokens of the normal form ("al", "an" of
// Al-Qur'an, "at" of At-Taubah) would otherwise be bases of berat, kalian.
inline constexpr std::size_t MIN_BASE_SIZE = 3;

// Words whose first or last letters only look like an affix, or whose
// affixed form is a word of its own meaning: they keep their letters.
inline constexpr auto KEPT_WHOLE = std::to_array<std::string_view>({
    "selalu",    // not se- + lalu
    "setelah",   // "after", not se- + telah
    "sebelum",   // "before"
    "sesudah",   // "after"
    "sesuatu",   // "something"
    "sebagai",   // "as"
    "sebagian",  // "a part"
    "selain",    // "besides"
    "sekali",    // "very", "once"
    "sekalipun", // "even if"
    "semua",     // not se- + mua
    "seorang",   // "one person"
    "sekalian",  // "all of you"
    "seluruh",   // "whole"
    "sedang",    // "while"
    "sedangkan", // "whereas"
    "sehingga",  // "so that"
    "seperti",   // "like"
    "sesama",    // "one another"
    "setiap",    // "every"
    "kepada",    // "to", not ke- + pada
    "kalian",    // "you", not kali + -an
    "kemudian",  // "then"
    "kecuali",   // "except"
    "kelak",     // "later"
    "ketika",    // "when"
    "terhadap",  // "towards"
    "tetapi",    // "but"
    "melainkan", // "but rather", not me- + lain + -kan
    "berapa",    // "how many", not ber- + apa
    "bersama",   // "together"
    "bahkan",    // "even"
    "kepala",    // "head"
    "perang",    // "war"
    "pertama",   // "first"
    "perempuan", // "woman"
    "perut",     // "belly"
    "peri",      // "manner"
    "merah",     // "red"
    "memang",    // "indeed"
    "mereka",    // "they"
    "beri",      // "give", not ber- + i
    "berita",    // "news"
    "berat",     // "heavy"
    "benar",     // "true"
    "besar",     // "big"
    "kalau",     // "if"
    "teman",     // "friend"
    "terang",    // "bright"
    "kami",      // "we"
    "kamu",      // "you"
    "diri",      // "self"
    "dia",       // "he, she"
    "dian",      // "lamp"
    "mahar",     // "dowry", not maha- + r
    "makan",     // "eat", not a possessive or -an
    "ikan",      // "fish", not -kan
    "bukan",     // "not"
});

} // namespace tavrilo::indonesian_affixes
