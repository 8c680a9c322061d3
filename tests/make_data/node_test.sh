#!/usr/bin/env bash
# Runs one node:test file of the data generator in tools/make-data.
# Usage: node_test.sh GENERATOR_DIR TEST_FILE [needs-source]
# Exits 77 (skipped) when node is missing, or, for a test over the real
# source, when the pinned packages are not installed there (npm ci).
set -euo pipefail
SKIP=77
generator_dir=$1
test_file=$2
needs=${3:-}

command -v node >/dev/null || { echo "dilewati: node tidak ada" >&2; exit $SKIP; }
if [ "$needs" = needs-source ]; then
  for package in quran-json quran-meta; do
    if [ ! -f "$generator_dir/node_modules/$package/package.json" ]; then
      echo "dilewati: $package belum dipasang (cd tools/make-data && npm ci)" >&2
      exit $SKIP
    fi
  done
fi
cd "$generator_dir"
exec node --test "$test_file"
