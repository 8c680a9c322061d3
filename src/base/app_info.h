/*
 * Compile-time name, version and data file name, each one object program-wide.
 */
#pragma once

#include <string_view>

namespace tavrilo {

inline constexpr std::string_view APP_NAME = "Tavrilo ID";
inline constexpr std::string_view APP_VERSION = "1.0.0";
inline constexpr std::string_view XML_FILENAME = "quran-uthmani-id.xml";

} // namespace tavrilo
