#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for SECONDS, at most
# FUZZ_JOBS (6) at once. Usage: tests/fuzz/run-all.sh SECONDS [TARGET...]
# Each target starts from its seeds (the source tree's data/ and tests/fixtures/, and the built
# data tree of build-check/ or build/ when there is one) and from tests/fuzz/corpus/<target>/,
# less the inputs tests/fuzz/corpus/pending.txt lists. What a target finds is left in
# build-fuzz/findings/<target>/ (crash-*, leak-*, timeout-*, oom-*); the script then ends with 1.
# With FUZZ_KEEP_GOING=1 a target goes on after a finding (libFuzzer's fork mode), so one run
# collects every fault it meets.
set -euo pipefail

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS [TARGET...]" >&2
  exit 2
fi
seconds="$1"; shift
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${FUZZ_JOBS:-6}"

all=($(grep -oE '^ *X\([a-z0-9_]+\)' "$root/tests/fuzz/targets/targets.h" | sed -E 's/ *X\((.*)\)/\1/'))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")
for t in "${targets[@]}"; do
  if ! printf '%s\n' "${all[@]}" | grep -qx "$t"; then
    echo "unknown target $t (known: ${all[*]})" >&2
    exit 2
  fi
done

cmake -S "$root/tests/fuzz" -B "$build" -DCMAKE_C_COMPILER=/usr/bin/clang \
  -DCMAKE_CXX_COMPILER=/usr/bin/clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs" --target $(printf 'fuzz_%s ' "${targets[@]}") >/dev/null

data=""
for d in "$root/build-check/data" "$root/build/data"; do
  if [ -f "$d/font/fonts.ini" ]; then data="$d"; break; fi
done
[ -n "$data" ] || echo "no built data tree: the seeds are the text data and the fixtures only"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
pending="$root/tests/fuzz/corpus/pending.txt"
# The targets' scratch roots: in memory when possible, since the INI and profile writes sync.
scratch="$build/tmp"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch="/dev/shm/quarter-fuzz-$(id -u)"; fi

run_one() {
  local t="$1" seeds="$build/seeds/$1" work="$build/work/$1" found="$build/findings/$1"
  rm -rf "$seeds" "$found" "$scratch/$t"
  mkdir -p "$work" "$found" "$scratch/$t"
  FUZZ_SEEDS_DIR="$seeds" FUZZ_DATA_DIR="$data" "$build/fuzz_$t" >/dev/null
  # The kept inputs are seeds too, except those of faults still open.
  if [ -d "$root/tests/fuzz/corpus/$t" ]; then
    for f in "$root/tests/fuzz/corpus/$t"/*; do
      [ -f "$f" ] || continue
      if [ -f "$pending" ] && grep -qE "^$t/$(basename "$f")( |$)" "$pending"; then continue; fi
      cp "$f" "$seeds/corpus-$(basename "$f")"
    done
  fi
  local rc=0 dict=() going=()
  [ "${FUZZ_KEEP_GOING:-0}" = 1 ] && going=(-fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1)
  case "$t" in
    tga|riff|jpeg|ogg|unpack) ;;
    *) dict=(-dict="$root/tests/fuzz/numbers.dict") ;;
  esac
  (cd "$found" && TMPDIR="$scratch/$t" "$build/fuzz_$t" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$found/" \
     -rss_limit_mb=2048 -print_final_stats=1 "${dict[@]}" "${going[@]}" "$work" "$seeds" >"$build/findings/$t.log" 2>&1) || rc=$?
  echo "$rc" >"$build/findings/$t.rc"
  rm -rf "$scratch/$t"
}

mkdir -p "$build/findings"
echo "running ${#targets[@]} targets for $seconds s each, $jobs at once"
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
  run_one "$t" &
  running=$((running + 1))
done
wait || true

status=0
for t in "${targets[@]}"; do
  rc="$(cat "$build/findings/$t.rc" 2>/dev/null || echo 1)"
  runs="$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$build/findings/$t.log" | grep -oE '[0-9]+$' || true)"
  # fork mode counts in its progress lines
  [ -n "$runs" ] || runs="$(grep -oE '^#[0-9]+' "$build/findings/$t.log" | tail -1 | tr -d '#')"
  count="$(ls "$build/findings/$t" 2>/dev/null | wc -l)"
  files="$(ls "$build/findings/$t" 2>/dev/null | head -3 | tr '\n' ' ')"
  [ "$count" -le 3 ] || files="$files(and $((count - 3)) more)"
  if [ "$rc" = 0 ] && [ -z "$files" ]; then
    printf '%-12s ok       %s runs\n' "$t" "$runs"
  else
    printf '%-12s FINDING  exit %s, %s (log %s)\n' "$t" "$rc" "${files:-no file}" "$build/findings/$t.log"
    status=1
  fi
done
exit "$status"
