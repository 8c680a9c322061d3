/*
 * Turns an expat error number into a readable message in three steps, each a fallback for the one
 * before: the Indonesian table, expat's own English string, and a generic sentence that carries
 * the number. The table is constant data and nothing is kept between calls, so the result depends
 * on the code alone.
 */
#include "verse_data/xml_failure_text.h"

#include <algorithm>
#include <expat.h>
#include <iterator>
#include <string_view>

namespace tavrilo {

namespace {

// The code is kept as a plain int, the type xml_error_text takes, so the two compare without a
// cast.
struct FailureText {
    int code;
    // Views a string literal, which lives as long as the program, so a row owns nothing.
    std::string_view text;
};

// Every code of expat 2.5.0, in the enum's order.
constexpr FailureText XML_ERROR_TEXTS[] = {
    {XML_ERROR_NONE, "tidak ada kesalahan"},
    {XML_ERROR_NO_MEMORY, "memori habis"},
    {XML_ERROR_SYNTAX, "kesalahan sintaks"},
    {XML_ERROR_NO_ELEMENTS, "tidak ada elemen"},
    {XML_ERROR_INVALID_TOKEN, "dokumen tidak tersusun dengan benar (token tidak sah)"},
    {XML_ERROR_UNCLOSED_TOKEN, "token tidak ditutup"},
    {XML_ERROR_PARTIAL_CHAR, "karakter tidak lengkap"},
    {XML_ERROR_TAG_MISMATCH, "tag tidak cocok"},
    {XML_ERROR_DUPLICATE_ATTRIBUTE, "atribut ganda"},
    {XML_ERROR_JUNK_AFTER_DOC_ELEMENT, "ada sisa setelah elemen dokumen"},
    {XML_ERROR_PARAM_ENTITY_REF, "rujukan entitas parameter tidak sah"},
    {XML_ERROR_UNDEFINED_ENTITY, "entitas tidak dideklarasikan"},
    {XML_ERROR_RECURSIVE_ENTITY_REF, "rujukan entitas yang berulang ke dirinya sendiri"},
    {XML_ERROR_ASYNC_ENTITY, "entitas tidak sinkron"},
    {XML_ERROR_BAD_CHAR_REF, "rujukan ke nomor karakter yang tidak sah"},
    {XML_ERROR_BINARY_ENTITY_REF, "rujukan ke entitas biner"},
    {XML_ERROR_ATTRIBUTE_EXTERNAL_ENTITY_REF, "rujukan ke entitas eksternal di dalam atribut"},
    {XML_ERROR_MISPLACED_XML_PI, "deklarasi XML atau teks tidak berada di awal entitas"},
    {XML_ERROR_UNKNOWN_ENCODING, "pengodean tidak dikenal"},
    {XML_ERROR_INCORRECT_ENCODING, "pengodean yang disebut dalam deklarasi XML salah"},
    {XML_ERROR_UNCLOSED_CDATA_SECTION, "bagian CDATA tidak ditutup"},
    {XML_ERROR_EXTERNAL_ENTITY_HANDLING, "kesalahan saat memproses rujukan entitas eksternal"},
    {XML_ERROR_NOT_STANDALONE, "dokumen tidak berdiri sendiri (standalone)"},
    {XML_ERROR_UNEXPECTED_STATE, "keadaan pengurai XML tidak terduga"},
    {XML_ERROR_ENTITY_DECLARED_IN_PE, "entitas dideklarasikan di dalam entitas parameter"},
    {XML_ERROR_FEATURE_REQUIRES_XML_DTD, "fitur yang diminta memerlukan dukungan DTD pada expat"},
    {XML_ERROR_CANT_CHANGE_FEATURE_ONCE_PARSING,
     "pengaturan tidak dapat diubah setelah penguraian dimulai"},
    {XML_ERROR_UNBOUND_PREFIX, "prefiks tidak terikat ke namespace"},
    {XML_ERROR_UNDECLARING_PREFIX, "deklarasi prefiks tidak boleh dibatalkan"},
    {XML_ERROR_INCOMPLETE_PE, "markup tidak lengkap di dalam entitas parameter"},
    {XML_ERROR_XML_DECL, "deklarasi XML tidak tersusun dengan benar"},
    {XML_ERROR_TEXT_DECL, "deklarasi teks tidak tersusun dengan benar"},
    {XML_ERROR_PUBLICID, "karakter tidak sah dalam pengenal publik (public id)"},
    {XML_ERROR_SUSPENDED, "pengurai XML sedang ditangguhkan"},
    {XML_ERROR_NOT_SUSPENDED, "pengurai XML tidak sedang ditangguhkan"},
    {XML_ERROR_ABORTED, "penguraian dibatalkan"},
    {XML_ERROR_FINISHED, "penguraian sudah selesai"},
    {XML_ERROR_SUSPEND_PE,
     "penguraian tidak dapat ditangguhkan di dalam entitas parameter eksternal"},
    {XML_ERROR_RESERVED_PREFIX_XML,
     "prefiks khusus (xml) tidak boleh dibatalkan atau diikat ke namespace lain"},
    {XML_ERROR_RESERVED_PREFIX_XMLNS,
     "prefiks khusus (xmlns) tidak boleh dideklarasikan atau dibatalkan"},
    {XML_ERROR_RESERVED_NAMESPACE_URI,
     "prefiks tidak boleh diikat ke salah satu nama namespace khusus"},
    {XML_ERROR_INVALID_ARGUMENT, "argumen tidak sah"},
    {XML_ERROR_NO_BUFFER, "XML_GetBuffer harus lebih dulu berhasil dipanggil"},
    {XML_ERROR_AMPLIFICATION_LIMIT_BREACH,
     "batas penggandaan masukan (dari DTD dan entitas) terlampaui"},
};

} // namespace

std::string xml_error_text(int code) {
    // Rows are matched by their code and not by their position, so a gap or another order in the
    // table cannot pair a code with the wrong text. Were a code listed twice, the first row would
    // win.
    const auto* row = std::find_if(std::begin(XML_ERROR_TEXTS), std::end(XML_ERROR_TEXTS),
                                   [code](const FailureText& entry) { return entry.code == code; });
    // The end pointer means that no row matched, and it must not be dereferenced.
    if (row != std::end(XML_ERROR_TEXTS)) {
        return std::string(row->text);
    }
    // XML_ErrorString gives null for a number it has no text for, and building a std::string from
    // null is undefined, hence the test. It gives null for XML_ERROR_NONE too, but the table has
    // already answered that code.
    if (const XML_LChar* english = XML_ErrorString(static_cast<XML_Error>(code))) {
        return english;
    }
    // Reached only when neither source knows the code: 999 would give "kesalahan XML nomor 999",
    // so the number still reaches the reader.
    return "kesalahan XML nomor " + std::to_string(code);
}

} // namespace tavrilo
