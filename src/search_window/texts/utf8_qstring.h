#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tavrilo {

// The core speaks UTF-8, Qt speaks UTF-16: the two conversions between them.

[[nodiscard]] inline QString to_qstring(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

[[nodiscard]] inline std::string to_utf8(const QString& text) {
    return text.toStdString();
}

} // namespace tavrilo
