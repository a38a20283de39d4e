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

build() {
  cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DQX_SANITIZE=OFF -DQX_NATIVE_ROMS="$roms_abs" \
    -DQX_NATIVE_ENTRIES="$out_abs/entries.txt" -DQX_NATIVE_OUTPUT="$out_abs" > "$out/cmake.log"
  cmake --build "$tree" -j "$jobs" --target skelvane-native
}

build
[ -n "$frames" ] || exit 0
round=1
while :; do
  before=$(wc -l < "$entries")
  "$out/skelvane" --rom-path "$roms" --headless --frames "$frames" --dump-misses "$entries" 2>&1 |
    grep -E '^\[coverage\]' || true
  after=$(wc -l < "$entries")
  echo "native: round $round: $before -> $after entries"
  [ "$after" -ne "$before" ] || break
  build
  round=$((round + 1))
done
echo "native: converged; build/native/skelvane, entry list build/native/entries.txt"
