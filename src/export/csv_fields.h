#pragma once

#include <string>
#include <string_view>

namespace tavrilo {

// The pieces of the program's CSV files: UTF-8 opened by a byte-order mark,
// comma-separated, every record ended by CRLF, a field quoted only where it
// holds a comma, a double quote, a carriage return or a line feed.
inline constexpr std::string_view CSV_BYTE_ORDER_MARK = "\xEF\xBB\xBF";
inline constexpr std::string_view CSV_RECORD_END = "\r\n";

// The four characters that force quotes are ASCII, and no byte of a
// multi-byte UTF-8 sequence is ASCII, so the bytes can be scanned directly.
inline void append_csv_text(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

} // namespace tavrilo
