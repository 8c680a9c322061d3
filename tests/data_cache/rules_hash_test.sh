#!/usr/bin/env bash
# The hash of the rules' sources: another byte in any source, or another
# source, gives another hash; the same sources give the same header, left
# untouched so that nothing is rebuilt for it.
# Usage: rules_hash_test.sh CMAKE SCRIPT
set -euo pipefail
cmake=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "GAGAL: $*" >&2
  exit 1
}

printf 'int a = 1;\n' >"$work/a.cpp"
printf 'int b = 2;\n' >"$work/b.h"
list() { printf '%s\n' "$@" >"$work/list.txt"; }
hash_of() {
  "$cmake" -DLIST_FILE="$work/list.txt" -DOUTPUT="$work/rules_hash.h" -P "$script"
  grep -o '0x[0-9a-f]*U' "$work/rules_hash.h"
}

list "src/a.cpp|$work/a.cpp" "src/b.h|$work/b.h"
first=$(hash_of)
stamp=$(stat -c %Y.%N "$work/rules_hash.h")
sleep 1
[ "$(hash_of)" = "$first" ] || fail "the same sources gave another hash"
[ "$(stat -c %Y.%N "$work/rules_hash.h")" = "$stamp" ] || fail "the header was rewritten"

printf 'int a = 3;\n' >"$work/a.cpp"
changed=$(hash_of)
[ "$changed" != "$first" ] || fail "a changed source kept the hash"

printf 'int a = 1;\n' >"$work/a.cpp"
[ "$(hash_of)" = "$first" ] || fail "the first sources again gave another hash"

list "src/a.cpp|$work/a.cpp"
[ "$(hash_of)" != "$first" ] || fail "a source fewer kept the hash"
list "src/a.cpp|$work/a.cpp" "src/c.h|$work/b.h"
[ "$(hash_of)" != "$first" ] || fail "a renamed source kept the hash"
echo "ok"
