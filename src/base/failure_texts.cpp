/*
 * Turns errno values into Indonesian phrases. A constant table pairs codes with phrases, a linear
 * search looks for the code, and a code without a row falls back to the message of the C++ system
 * category. The table is fixed at compile time, so lookups share no changing state and need no
 * setup.
 */
#include "base/failure_texts.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <string_view>
#include <system_error>

namespace tavrilo {

namespace {

struct FailureText {
    int code;
    // Views a string literal, which lasts as long as the program, so the view cannot dangle.
    std::string_view text;
};

// The errno values that opening, reading, writing, renaming or closing a
// file can give.
constexpr FailureText SYSTEM_ERROR_TEXTS[] = {
    {EPERM, "operasi tidak diizinkan"},
    {ENOENT, "file atau folder tidak ada"},
    {EINTR, "terputus oleh sinyal"},
    {EIO, "kesalahan masukan/keluaran"},
    {ENXIO, "perangkat atau alamat tidak ada"},
    {EBADF, "deskriptor file tidak sah"},
    {EAGAIN, "sumber daya untuk sementara tidak tersedia"},
#if EWOULDBLOCK != EAGAIN
    {EWOULDBLOCK, "sumber daya untuk sementara tidak tersedia"},
#endif
    {ENOMEM, "memori habis"},
    {EACCES, "akses ditolak"},
    {EBUSY, "sedang dipakai"},
    {EEXIST, "sudah ada"},
    {EXDEV, "tidak dapat dipindahkan ke sistem file lain"},
    {ENODEV, "perangkat tidak ada"},
    {ENOTDIR, "bukan folder"},
    {EISDIR, "berupa folder"},
    {EINVAL, "argumen tidak sah"},
    {ENFILE, "terlalu banyak file terbuka di sistem"},
    {EMFILE, "terlalu banyak file terbuka"},
    {ETXTBSY, "file program sedang dipakai"},
    {EFBIG, "file terlalu besar"},
    {ENOSPC, "ruang penyimpanan habis"},
    {ESPIPE, "posisi di dalam file tidak dapat diubah"},
    {EROFS, "sistem file hanya-baca"},
    {EMLINK, "terlalu banyak tautan"},
    {EPIPE, "saluran terputus"},
    {ENAMETOOLONG, "nama terlalu panjang"},
    {ENOTEMPTY, "folder tidak kosong"},
    {ELOOP, "terlalu banyak tautan simbolik"},
    {EOVERFLOW, "nilai terlalu besar untuk tipe datanya"},
    {EOPNOTSUPP, "operasi tidak didukung"},
#if ENOTSUP != EOPNOTSUPP
    {ENOTSUP, "operasi tidak didukung"},
#endif
    {EDQUOT, "kuota penyimpanan habis"},
    {ESTALE, "rujukan file jaringan sudah tidak berlaku"},
};

// Returns the first row whose code matches, as a pointer into `table` itself, or null when no row
// does; the pointer lasts only as long as the table.
const FailureText* find_text(const auto& table, int code) {
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [code](const FailureText& row) { return row.code == code; });
    return found != std::end(table) ? found : nullptr;
}

} // namespace

// Works from the number passed in and never reads errno, so a caller has to save errno before
// another call can overwrite it.
std::string system_error_text(int error) {
    if (const FailureText* row = find_text(SYSTEM_ERROR_TEXTS, error)) {
        return std::string(row->text);
    }
    return std::system_category().message(error);
}

} // namespace tavrilo
