#!/bin/sh
# CTest entry of a reference-vector runner: run_vectors.sh NAME VARIABLE RUNNER DEFAULT_DIR
# runs RUNNER on the directory named by the environment variable VARIABLE, else on DEFAULT_DIR
# (the shared copy next to the source tree). When neither directory exists it exits 77
# (reported as skipped), or fails when QX_REQUIRE_VECTORS is set (CI sets it: there a missing
# vector directory must not pass as a skip).
name=$1
variable=$2
runner=$3
default_dir=$4
eval "from_env=\${$variable}"
for dir in "$from_env" "$default_dir"; do
  if [ -n "$dir" ] && [ -d "$dir" ]; then
    exec "$runner" "$dir"
  fi
  if [ -n "$dir" ]; then echo "$name: no directory $dir"; fi
done
if [ -n "$QX_REQUIRE_VECTORS" ]; then
  echo "$name: failed: no test vectors, and QX_REQUIRE_VECTORS is set; set $variable to their directory (README.md, \"Reference vectors\")"
  exit 1
fi
echo "$name: skipped: no test vectors; set $variable to their directory (README.md, \"Reference vectors\")"
exit 77
