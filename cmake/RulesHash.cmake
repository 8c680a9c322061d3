# cmake -DLIST_FILE=<list> -DOUTPUT=<header> -P RulesHash.cmake
# Writes a header with one 64-bit number, the hash of the files the list
# names: one "<name>|<path>" a line, the name standing for the file in the
# hash. The header is rewritten only when the number changes.
file(STRINGS "${LIST_FILE}" entries)
set(digests "")
foreach(entry IN LISTS entries)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} name)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${entry}" ${after} -1 path)
  file(SHA256 "${path}" digest)
  string(APPEND digests "${name} ${digest}\n")
endforeach()
string(SHA256 total "${digests}")
string(SUBSTRING "${total}" 0 16 rules_hash)
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT
"// Made at build time from the sources of the cached rules; do not edit.
#pragma once

#include <cstdint>

inline constexpr std::uint64_t DATA_CACHE_RULES_HASH = 0x${rules_hash}U;
")
