#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tavrilo::reference_tables {

// The names readers of Indonesian give the suras, besides the names of the
// loaded file: the spelling of the Ministry of Religious Affairs' Mushaf,
// the pesantren spelling where it differs in more than the folds that every
// name gets (sh, ts, th, dz, dh, gh, q and o are read as s, s, t, z, d, g,
// k and a: Al-Qashash is Al-Qasas, Ali Imron is Ali Imran), and other names
// in common use. Spellings are separated by '|'.
struct SuraNames {
    std::int64_t sura;
    std::string_view names;
};

inline constexpr std::array<SuraNames, 114> INDONESIAN_SURA_NAMES{{
    {1, "Al-Fatihah|Fatihah|Ummul Kitab"},
    {2, "Al-Baqarah"},
    {3, "Ali 'Imran|Al-Imran"},
    {4, "An-Nisa'"},
    {5, "Al-Ma'idah"},
    {6, "Al-An'am"},
    {7, "Al-A'raf"},
    {8, "Al-Anfal"},
    {9, "At-Taubah|Bara'ah"},
    {10, "Yunus"},
    {11, "Hud"},
    {12, "Yusuf"},
    {13, "Ar-Ra'd"},
    {14, "Ibrahim"},
    {15, "Al-Hijr"},
    {16, "An-Nahl"},
    {17, "Al-Isra'|Bani Isra'il"},
    {18, "Al-Kahf|Al-Kahfi"},
    {19, "Maryam"},
    {20, "Taha"},
    {21, "Al-Anbiya'"},
    {22, "Al-Hajj"},
    {23, "Al-Mu'minun"},
    {24, "An-Nur"},
    {25, "Al-Furqan"},
    {26, "Asy-Syu'ara'"},
    {27, "An-Naml"},
    {28, "Al-Qasas"},
    {29, "Al-'Ankabut"},
    {30, "Ar-Rum"},
    {31, "Luqman"},
    {32, "As-Sajdah"},
    {33, "Al-Ahzab"},
    {34, "Saba'"},
    {35, "Fatir|Al-Mala'ikah"},
    {36, "Yasin|Ya-Sin|Yaasiin"},
    {37, "As-Saffat"},
    {38, "Sad"},
    {39, "Az-Zumar"},
    {40, "Gafir|Ghafir|Al-Mu'min"},
    {41, "Fussilat|Ha Mim Sajdah"},
    {42, "Asy-Syura"},
    {43, "Az-Zukhruf"},
    {44, "Ad-Dukhan"},
    {45, "Al-Jasiyah|Al-Jatsiyah"},
    {46, "Al-Ahqaf"},
    {47, "Muhammad"},
    {48, "Al-Fath"},
    {49, "Al-Hujurat"},
    {50, "Qaf"},
    {51, "Az-Zariyat"},
    {52, "At-Tur"},
    {53, "An-Najm"},
    {54, "Al-Qamar"},
    {55, "Ar-Rahman"},
    {56, "Al-Waqi'ah"},
    {57, "Al-Hadid"},
    {58, "Al-Mujadilah|Al-Mujadalah"},
    {59, "Al-Hasyr"},
    {60, "Al-Mumtahanah"},
    {61, "As-Saff"},
    {62, "Al-Jumu'ah"},
    {63, "Al-Munafiqun"},
    {64, "At-Tagabun"},
    {65, "At-Talaq"},
    {66, "At-Tahrim"},
    {67, "Al-Mulk|Tabarak"},
    {68, "Al-Qalam|Nun"},
    {69, "Al-Haqqah"},
    {70, "Al-Ma'arij"},
    {71, "Nuh"},
    {72, "Al-Jinn"},
    {73, "Al-Muzzammil"},
    {74, "Al-Muddassir|Al-Muddatstsir"},
    {75, "Al-Qiyamah"},
    {76, "Al-Insan|Ad-Dahr"},
    {77, "Al-Mursalat"},
    {78, "An-Naba'"},
    {79, "An-Nazi'at"},
    {80, "'Abasa"},
    {81, "At-Takwir"},
    {82, "Al-Infitar"},
    {83, "Al-Mutaffifin"},
    {84, "Al-Insyiqaq"},
    {85, "Al-Buruj"},
    {86, "At-Tariq"},
    {87, "Al-A'la"},
    {88, "Al-Gasyiyah"},
    {89, "Al-Fajr"},
    {90, "Al-Balad"},
    {91, "Asy-Syams"},
    {92, "Al-Lail"},
    {93, "Ad-Duha"},
    {94, "Al-Insyirah|Asy-Syarh|Alam Nasyrah"},
    {95, "At-Tin"},
    {96, "Al-'Alaq|Iqra'"},
    {97, "Al-Qadr"},
    {98, "Al-Bayyinah"},
    {99, "Az-Zalzalah"},
    {100, "Al-'Adiyat"},
    {101, "Al-Qari'ah"},
    {102, "At-Takasur|At-Takatsur"},
    {103, "Al-'Asr"},
    {104, "Al-Humazah"},
    {105, "Al-Fil"},
    {106, "Quraisy"},
    {107, "Al-Ma'un"},
    {108, "Al-Kausar|Al-Kautsar"},
    {109, "Al-Kafirun"},
    {110, "An-Nasr"},
    {111, "Al-Lahab|Al-Masad|Tabbat"},
    {112, "Al-Ikhlas"},
    {113, "Al-Falaq"},
    {114, "An-Nas"},
}};

// A run of verses of one sura, both ends included.
struct VerseRun {
    std::int64_t sura = 0;
    std::int64_t first = 0;
    std::int64_t last = 0;
};

// Verses known by a name of their own. A spelling is compared with the
// whole query, with the folds of the sura names; '|' separates them.
struct NamedVerses {
    std::string_view spellings;
    std::array<VerseRun, 6> runs;
    std::size_t run_count;
};

inline constexpr std::array<NamedVerses, 6> NAMED_VERSES{{
    // The Throne Verse, read for protection.
    {"ayat kursi|ayat al-kursi|ayatul kursi|ayat kursiy|ayatul kursiy|ayat al-kursiy",
     {{{2, 255, 255}}},
     1},
    // The last two verses of Al-Baqarah, named after their first words.
    {"amanar rasul|amana rasul|amanarrasul|aamanar rasul|ayat amanar rasul|amanarrasulu",
     {{{2, 285, 286}}},
     1},
    // "Whoever fears Allah, He makes a way out for him and provides for him
    // from where he does not reckon": recited for one's livelihood.
    {"ayat seribu dinar|seribu dinar|ayat 1000 dinar", {{{65, 2, 3}}}, 1},
    // The Light Verse.
    {"ayat nur|ayat an-nur|ayatun nur|ayat cahaya", {{{24, 35, 35}}}, 1},
    // The six verses that speak of healing, recited for the sick.
    {"ayat syifa|ayat asy-syifa|ayat-ayat syifa|ayat penyembuh|ayat penyembuhan",
     {{{9, 14, 14}, {10, 57, 57}, {16, 69, 69}, {17, 82, 82}, {26, 80, 80}, {41, 44, 44}}},
     6},
    // The first verses revealed, in the cave of Hira.
    {"wahyu pertama|wahyu yang pertama|wahyu pertama turun|ayat pertama turun|"
     "ayat yang pertama turun|ayat pertama yang turun",
     {{{96, 1, 5}}},
     1},
}};

// "Yasin|Ya-Sin" -> "Yasin", "Ya-Sin".
[[nodiscard]] inline std::vector<std::string_view> split_spellings(std::string_view spellings) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= spellings.size()) {
        std::size_t bar = spellings.find('|', start);
        if (bar == std::string_view::npos) {
            bar = spellings.size();
        }
        parts.push_back(spellings.substr(start, bar - start));
        start = bar + 1;
    }
    return parts;
}

} // namespace tavrilo::reference_tables
