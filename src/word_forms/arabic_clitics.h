#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tavrilo::arabic_clitics {

// What the word families take off an Arabic word in standard spelling
// (the letters of the search's normal form: alef for every alef with hamza
// or madda, yeh for alef maksura). Each comes off only where what remains
// stands in the loaded text as a word of its own.

inline constexpr char32_t ALEF = U'\u0627';
inline constexpr char32_t TEH = U'\u062A';
inline constexpr char32_t TEH_MARBUTA = U'\u0629';
inline constexpr char32_t LAM = U'\u0644';

// The question hamza, written as an alef: only before a conjunction or
// another alef (أفلا, أولم, أأنتم), since most words that begin with an alef
// begin with it as a letter of their own (أنزل).
inline constexpr std::u32string_view QUESTION_FOLLOWERS = U"\u0648\u0641\u0627"; // و ف ا

// The conjunctions wa and fa.
inline constexpr std::u32string_view CONJUNCTIONS = U"\u0648\u0641"; // و ف

// The prepositions bi, ka, li and the future sa; sa only in front of the
// prefix of an imperfect verb (سيعلمون, سنريهم), since many words begin
// with a sin of their own (السماء is no sa + ماء).
inline constexpr std::u32string_view PARTICLES = U"\u0628\u0643\u0644\u0633"; // ب ك ل س
inline constexpr char32_t SIN = U'\u0633';
inline constexpr std::u32string_view IMPERFECT_PREFIXES = U"\u064A\u062A\u0646\u0627"; // ي ت ن ا

// The vocative joined to the word (يا قوم written يقوم in the Mushaf comes
// to ياقوم in standard spelling).
inline constexpr std::u32string_view VOCATIVE = U"\u064A\u0627"; // يا

// The article; after li its alef is not written: للصلاة is li + الصلاة.
inline constexpr std::u32string_view ARTICLE = U"\u0627\u0644"; // ال

// The pronouns joined to the end, longest first so that هما is not read as
// ه + ما.
inline constexpr auto ENCLITICS = std::to_array<std::u32string_view>({
    U"\u0647\u0645\u0627", // هما
    U"\u0643\u0645\u0627", // كما
    U"\u0647\u0645",       // هم
    U"\u0647\u0646",       // هن
    U"\u0647\u0627",       // ها
    U"\u0643\u0645",       // كم
    U"\u0643\u0646",       // كن
    U"\u0646\u0627",       // نا
    U"\u0646\u064A",       // ني
    U"\u0647",             // ه
    U"\u0643",             // ك
    U"\u064A",             // ي
});

// The sound plural and dual endings, and the alef of the accusative
// tanwin (كتابا); ات stands for a teh marbuta as well (ايات from اية). The
// alef comes off a word of the text only where the Mushaf writes the
// tanwin on it: ٱلرِّبَوٰاْ (الربا) is no tanwin of رب.
inline constexpr auto ENDINGS = std::to_array<std::u32string_view>({
    U"\u0648\u0646", // ون
    U"\u064A\u0646", // ين
    U"\u0627\u062A", // ات
    U"\u0627\u0646", // ان
    U"\u0627",       // ا
});

inline constexpr std::u32string_view TANWIN_ALEF = U"\u0627";
inline constexpr std::u32string_view FEMININE_PLURAL = U"\u0627\u062A"; // ات

// The marks this Mushaf writes the accusative tanwin with: fathatan, and
// for its open forms the inverted damma (أَرۡضٗا) and the fatha with two dots.
inline constexpr std::u32string_view FATHATAN_MARKS = U"\u064B\u0657\u065E";

// What remains has at least two letters (الحق: حق, وربكم: ربكم, ربك: رب).
inline constexpr std::size_t MIN_BASE = 2;

// A word kept whole of at least this many letters is kept whole also at the
// front of a longer word: كتابه is كتاب + ه, not ka + تابه. Shorter ones
// begin too many other words (الا begins الارض).
inline constexpr std::size_t KEPT_AS_FRONT_SIZE = 4;

// Words whose first or last letters only look like a clitic or an ending:
// they keep their letters, and a clitic in front of them comes off but
// nothing inside them.
inline constexpr auto KEPT_WHOLE = std::to_array<std::u32string_view>({
    U"\u0643\u062A\u0627\u0628",             // كتاب: not ka + تاب
    U"\u0627\u0644\u0644\u0647",             // الله: not al + له
    U"\u0627\u0644\u0644\u0647\u0645",       // اللهم
    U"\u0627\u0647\u0644",                   // اهل: not a + هل
    U"\u0641\u0631\u0639\u0648\u0646",       // فرعون: not fa + رعون, nor فرع + ون
    U"\u0628\u064A\u062A",                   // بيت: not bi + يت
    U"\u0644\u0633\u0627\u0646",             // لسان: not li + سان
    U"\u0643\u0627\u0646",                   // كان: not ka + ان
    U"\u0643\u0627\u0646\u0648\u0627",       // كانوا
    U"\u0644\u0643\u0645",                   // لكم: li + the pronoun, not كم (how many)
    U"\u0628\u0643\u0645",                   // بكم: likewise
    U"\u0643\u0644",                         // كل
    U"\u0644\u0643\u0646",                   // لكن: not li + كن
    U"\u0627\u0646\u0633\u0627\u0646",       // انسان: not انس + ان
    U"\u0633\u0644\u0637\u0627\u0646",       // سلطان: not سلط + ان
    U"\u0633\u0644\u064A\u0645\u0627\u0646", // سليمان: not سليم + ان
    U"\u0627\u0648\u0644\u064A\u0643",       // اوليك (أولئك): not اولي + ك
    U"\u0627\u0644\u0630\u064A",             // الذي
    U"\u0627\u0644\u0630\u064A\u0646",       // الذين
    U"\u0627\u0644\u062A\u064A",             // التي
    U"\u0644\u064A\u0633",                   // ليس: not li + يس
    U"\u0641\u064A",                         // في
    U"\u0628\u0644",                         // بل
    U"\u0645\u0644\u0643",                   // ملك: not مل + ك
    U"\u0630\u0644\u0643",                   // ذلك
    U"\u062A\u0644\u0643",                   // تلك
    U"\u0647\u0627\u0631\u0648\u0646",       // هارون: not هار + ون
    U"\u0642\u0627\u0631\u0648\u0646",       // قارون
    U"\u0645\u0627\u0631\u0648\u062A",       // ماروت
    U"\u0647\u0627\u0645\u0627\u0646",       // هامان
    U"\u0644\u0642\u0645\u0627\u0646",       // لقمان: not li + قمان
    U"\u0639\u0645\u0631\u0627\u0646",       // عمران: not عمر + ان
    U"\u0631\u0645\u0636\u0627\u0646",       // رمضان
    U"\u0633\u064A\u0646\u064A\u0646",       // سينين
    U"\u0628\u0646\u064A",                   // بني: not bi + ني
    U"\u0627\u0644\u064A",                   // الي (إلى): not ال + ي
    U"\u0639\u0644\u064A",                   // علي (على)
    U"\u0627\u0644\u0627",                   // الا (إلا, ألا)
    U"\u0627\u0644\u0627\u0646",             // الان (الآن)
    U"\u0628\u0639\u0636",                   // بعض: not bi + عض
    U"\u0628\u064A\u0646",                   // بين: not bi + ين
    U"\u0643\u0630\u0644\u0643",             // كذلك
    U"\u0641\u0648\u0642",                   // فوق: not fa + وق
    U"\u0633\u0628\u064A\u0644",             // سبيل: not sa + بيل
    U"\u0644\u064A\u0644",                   // ليل: not li + يل
    U"\u0627\u0644\u0631\u062D\u0645\u0627\u0646", // الرحمان (ٱلرَّحۡمَٰن): not رحم + ان
    U"\u0631\u062D\u0645\u0627\u0646",             // رحمان
    U"\u0627\u0645\u0631\u0627\u062A", // امرات (ٱمۡرَأَت, wife): not امر + ات
    U"\u0642\u0631\u0627\u0646",       // قران (قُرۡءَان): not قر + ان
    U"\u0643\u0631\u0628",             // كرب (distress): not ka + رب
});

// Spellings in which a clitic has swallowed a letter of the word: li +
// الله is written لله.
struct Alias {
    std::u32string_view form;
    std::u32string_view word;
};
inline constexpr auto ALIASES = std::to_array<Alias>({
    {U"\u0644\u0644\u0647", U"\u0627\u0644\u0644\u0647"},             // لله: li + الله
    {U"\u0641\u0644\u0644\u0647", U"\u0627\u0644\u0644\u0647"},       // فلله
    {U"\u0648\u0644\u0644\u0647", U"\u0627\u0644\u0644\u0647"},       // ولله
    {U"\u062A\u0627\u0644\u0644\u0647", U"\u0627\u0644\u0644\u0647"}, // تالله: the oath ta
    {U"\u0648\u062A\u0627\u0644\u0644\u0647", U"\u0627\u0644\u0644\u0647"}, // وتالله
});

} // namespace tavrilo::arabic_clitics
