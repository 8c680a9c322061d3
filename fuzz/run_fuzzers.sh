#!/usr/bin/env bash
# Runs each fuzz target for a bounded time, keeping its corpus between runs.
#   fuzz/run_fuzzers.sh [BUILD_DIR] [SECONDS]
# Findings go to BUILD_DIR/artifacts/<target>/, the full output to
# BUILD_DIR/logs/<target>.log. Exits non-zero when any target found something.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}
seconds=${2:-60}
failed=()

run_target() {
  local name=$1 dict=$2 max_len=$3
  shift 3
  local corpus=$build/corpus/$name artifacts=$build/artifacts/$name log=$build/logs/$name.log
  mkdir -p "$corpus" "$artifacts" "$build/logs"
  echo "== $name: ${seconds} s"
  "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$max_len" -dict="$dict" -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" "$@" >"$log" 2>&1
  local status=$?
  grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log"
  if [ $status -ne 0 ]; then
    echo "$name found a fault (exit $status); see $log and $artifacts/"
    failed+=("$name")
  fi
}

# Above the reader's first piece of 128 KiB, so that a token can span pieces
# (tests/data/reliability/long_attribute.xml is such a seed).
run_target fuzz_quran_xml "$root/fuzz/quran_xml.dict" 262144 "$root/tests/data"
run_target fuzz_text_matching "$root/fuzz/text_matching.dict" 4096 \
  "$root/tests/data/reliability/text_seeds"
# Seeded with the cache of a small data file, made by the build's own generator.
cache_seeds=$build/seeds/fuzz_data_cache
mkdir -p "$cache_seeds"
"$build/generators/tavrilo_make_prebuilt_cache" "$root/tests/data/data_cache/small.xml" \
  "$cache_seeds/small.cache"
run_target fuzz_data_cache "$root/fuzz/data_cache.dict" 65536 "$cache_seeds"
# An odd first byte makes the rest edits of a valid block, which needs no seed.
run_target fuzz_index_block "$root/fuzz/index_block.dict" 65536

if [ ${#failed[@]} -ne 0 ]; then
  echo "Findings: ${failed[*]}"
  exit 1
fi
