#!/bin/sh
# shipped_crash_report.sh PROGRAM ROMSET SOURCE_DIR: the crash report of the program as it
# ships. A headless run of the demo ROM set is sent SIGSEGV once it is in its frame loop; its
# report must name at least one function of this project with its source file and line.
program=$1
romset=$2
source_dir=$3
err=$(mktemp)
trap 'rm -f "$err"' EXIT

"$program" --rom-path "$romset" --headless 2>"$err" &
pid=$!
tries=0
until grep -q '^\[skelvane\]' "$err"; do
  tries=$((tries + 1))
  if [ $tries -gt 300 ] || ! kill -0 $pid 2>/dev/null; then
    echo "the program did not reach its frame loop:"; cat "$err"; kill -KILL $pid 2>/dev/null; exit 1
  fi
  sleep 0.1
done
sleep 0.5
kill -SEGV $pid
wait $pid
status=$?
cat "$err"
if [ $status -eq 0 ]; then
  echo "the run ended with status 0 after SIGSEGV"; exit 1
fi
if ! grep -q "^  [^ ].*  $source_dir/[^:]*:[0-9][0-9]*\$" "$err"; then
  echo "no frame of the report names a source line under $source_dir"; exit 1
fi
