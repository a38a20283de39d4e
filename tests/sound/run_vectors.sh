#!/bin/sh
# CTest entry z80_vectors: runs the vector runner on $Z80_VECTORS, else on the shared copy next
# to the source tree; exits 77 (reported as skipped) when neither directory exists.
runner=$1
default_dir=$2
for dir in "$Z80_VECTORS" "$default_dir"; do
  if [ -n "$dir" ] && [ -d "$dir" ]; then
    exec "$runner" "$dir"
  fi
  if [ -n "$dir" ]; then echo "z80_vectors: no directory $dir"; fi
done
echo "z80_vectors: skipped: no Z80 test vectors; set Z80_VECTORS to a directory of the"
echo "single-instruction Z80 suite's *.json files"
exit 77
