#!/bin/sh
# CTest entry m68k_vectors: runs the vector runner on $M68K_VECTORS, else on the shared copy
# next to the source tree; exits 77 (reported as skipped) when neither directory exists.
runner=$1
default_dir=$2
for dir in "$M68K_VECTORS" "$default_dir"; do
  if [ -n "$dir" ] && [ -d "$dir" ]; then
    exec "$runner" "$dir"
  fi
  if [ -n "$dir" ]; then echo "m68k_vectors: no directory $dir"; fi
done
echo "m68k_vectors: skipped: no 68000 test vectors; set M68K_VECTORS to a directory of the"
echo "SingleStepTests m68000 suite's *.json.bin files (see README.md)"
exit 77
