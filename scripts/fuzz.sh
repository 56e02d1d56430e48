#!/usr/bin/env bash
# Runs every fuzz target of BUILD for SECONDS seconds each, seeded from our own files.
# New inputs collect in BUILD/corpus/<target>/; a crash, hang or leak leaves its reproducer in
# BUILD/artifacts/<target>/ and makes this script fail once every target has run.
# Usage: scripts/fuzz.sh BUILD SECONDS
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: fuzz.sh BUILD SECONDS}
seconds=${2:?usage: fuzz.sh BUILD SECONDS}

# target -> seed folders (read recursively; never written)
declare -A seeds=(
  [content_loader]="content examples/levels"
  [script_parser]="content/scripts fuzz/seeds/scripts"
  [prefs_store]="fuzz/seeds/prefs"
)

failed=()
for target in content_loader script_parser prefs_store; do
  exe="$build/fuzz_$target"
  if [ ! -x "$exe" ]; then
    echo "fuzz: $exe is missing" >&2
    failed+=("$target")
    continue
  fi
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  echo "fuzz: $target for ${seconds}s"
  # shellcheck disable=SC2086
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" ${seeds[$target]} >"$build/$target.log" 2>&1
  rc=$?
  grep -E "^(stat::number_of_executed_units|stat::new_units_added)" "$build/$target.log" | sed "s/^/fuzz: $target /"
  if [ $rc -ne 0 ]; then
    echo "fuzz: $target FAILED (exit $rc); log $build/$target.log; reproducer:" >&2
    ls -1 "$artifacts"/* >&2 2>/dev/null || true
    grep -m1 -E "ERROR: |runtime error: |SUMMARY: " "$build/$target.log" >&2 || true
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: no crash in ${seconds}s per target"
