#!/bin/sh
# CTest entry ym2610_vectors: runs the vector runner on $YM2610_VECTORS, else on the shared
# copy next to the source tree; exits 77 (reported as skipped) when neither directory exists.
runner=$1
default_dir=$2
for dir in "$YM2610_VECTORS" "$default_dir"; do
  if [ -n "$dir" ] && [ -d "$dir" ]; then
    exec "$runner" "$dir"
  fi
  if [ -n "$dir" ]; then echo "ym2610_vectors: no directory $dir"; fi
done
echo "ym2610_vectors: skipped: no YM2610 reference vectors; set YM2610_VECTORS to their directory"
exit 77
