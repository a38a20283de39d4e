#!/bin/sh
# native_build.sh ROMS ENTRIES FRAMES JOBS: the `make native` loop.
#
# Builds build/native/skelvane with the routines of the ROM set in ROMS (Release, CMake tree in
# build/native/tree), starting from the entry list ENTRIES (optional). With FRAMES, it then
# repeats: a headless run of FRAMES frames that merges its interpreted entry points into
# build/native/entries.txt (--dump-misses), and a new translation and build, until a run adds
# no entry.
set -e
roms=$1
entries_in=$2
frames=$3
jobs=${4:-8}
out=build/native
tree=$out/tree
entries=$out/entries.txt

if [ -z "$roms" ] || [ ! -d "$roms" ]; then
  echo "usage: make native ROMS=DIR [ENTRIES=FILE] [FRAMES=N]" >&2
  exit 2
fi
case "$frames" in
  ''|*[!0-9]*) [ -z "$frames" ] || { echo "make native: FRAMES must be a number" >&2; exit 2; } ;;
esac
mkdir -p "$out"
touch "$entries"
if [ -n "$entries_in" ]; then
  # The given list and what earlier loops found, each address once.
  sort -u "$entries_in" "$entries" -o "$entries"
fi
roms_abs=$(cd "$roms" && pwd)
out_abs=$(cd "$out" && pwd)

# The configuration's log is shown when it fails; the build (which runs the translation) shows
# its own errors. Either failure ends the loop with its status.
build() {
  if ! cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DQX_SANITIZE=OFF -DQX_NATIVE_ROMS="$roms_abs" \
    -DQX_NATIVE_ENTRIES="$out_abs/entries.txt" -DQX_NATIVE_OUTPUT="$out_abs" > "$out/cmake.log" 2>&1; then
    cat "$out/cmake.log" >&2
    echo "make native: configuration failed (log $out/cmake.log)" >&2
    exit 1
  fi
  cmake --build "$tree" -j "$jobs" --target skelvane-native || {
    status=$?
    echo "make native: build failed" >&2
    exit "$status"
  }
}

build
[ -n "$frames" ] || exit 0
round=1
while :; do
  before=$(wc -l < "$entries")
  # The run's coverage line is shown; a run that fails shows its own lines and ends the loop.
  status=0
  "$out/skelvane" --rom-path "$roms" --headless --frames "$frames" --dump-misses "$entries" \
    2> "$out/run.log" || status=$?
  if [ "$status" -ne 0 ] || grep -q '^error: ' "$out/run.log"; then
    grep -v '^\[' "$out/run.log" >&2 || true
    echo "make native: the run of round $round failed (status $status, log $out/run.log)" >&2
    [ "$status" -ne 0 ] || status=1
    exit "$status"
  fi
  grep -E '^\[coverage\]' "$out/run.log" || true
  after=$(wc -l < "$entries")
  echo "native: round $round: $before -> $after entries"
  [ "$after" -ne "$before" ] || break
  build
  round=$((round + 1))
done
echo "native: converged; build/native/skelvane, entry list build/native/entries.txt"
