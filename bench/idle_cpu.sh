#!/usr/bin/env bash
# Idle CPU of the game at the main menu under a virtual display (Xvfb): starts Xvfb and the game,
# gives the window the focus (an inactive window only waits for events), lets the logos and the
# first screen pass, then reads the game's CPU time before and after a window of seconds.
# Also counts the game's flushes to the X server (one per presented frame with SDL's software
# renderer), so the frame rate shows too. Needs xvfb and xdotool; strace for the frame count.
# Not part of ./check.
#
# Usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS] [SETTLE_SECONDS]
#   BUILD_DIR  a built tree with quarter and game.ini (default build-rel)
#   SECONDS    measuring window (default 10)
#   SETTLE     time for the logos and the first screen to reach the main menu (default 25)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-rel}"
seconds="${2:-10}"
settle="${3:-25}"

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb xdotool)"; exit 1; }
done
[ -x "$build/quarter" ] || { echo "no $build/quarter: build the game first"; exit 1; }

work="$(mktemp -d)"
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number"; exit 1; }

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1

# A profile and lock folder of its own, so a player's profile is never touched.
mkdir -p "$work/xdg" "$work/run"
chmod 700 "$work/run"
DISPLAY="$display" SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/xdg" XDG_RUNTIME_DIR="$work/run" \
  "$build/quarter" --root "$build" >"$work/game.log" 2>&1 &
game=$!

window=""
for _ in $(seq 1 50); do
  window="$(DISPLAY="$display" xdotool search --name "Quarter" 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the game opened no window"; cat "$work/game.log"; exit 1; }
DISPLAY="$display" xdotool windowfocus --sync "$window"
sleep "$settle"

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz="$(getconf CLK_TCK)"
echo "cputime before: $(ps -o cputime= -p "$game")"
before="$(ticks)"
sleep "$seconds"
after="$(ticks)"
echo "cputime after:  $(ps -o cputime= -p "$game")"
awk -v d="$((after - before))" -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "CPU over %d s: %.1f%% of one core\n", s, 100 * d / (hz * s) }'

if command -v strace >/dev/null; then
  timeout 5 strace -f -c -e trace=writev -p "$game" -o "$work/strace.txt" 2>/dev/null || true
  calls="$(awk '$NF == "writev" { print $4 }' "$work/strace.txt")"
  echo "X flushes per second: $(( ${calls:-0} / 5 )) (frames per second with SDL's software renderer)"
fi
