#!/usr/bin/env bash
# Runs every fuzz target of a fuzzing build (LV_FUZZ, clang) for FUZZ_SECONDS each, starting from its
# checked-in seed corpus, and prints one line per target: executions per second, coverage and whether
# it found anything. Inputs it finds go to BUILD/fuzz-work/<target>/ (the grown corpus) and crashes to
# BUILD/fuzz-artifacts/<target>/; add a crash to fuzz/corpus/<target>/ once it is fixed, so the replay in
# `make test` keeps it fixed. Exits 1 when any target failed.
# usage: scripts/fuzz.sh BUILD_DIR [TARGET...]
set -uo pipefail
build=${1:?usage: fuzz.sh BUILD_DIR [TARGET...]}
shift
seconds=${FUZZ_SECONDS:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$build"/fuzz/fuzz_*; do targets+=("$(basename "$exe" | sed 's/^fuzz_//')"); done
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failed=0
summary=()
for t in "${targets[@]}"; do
  exe="$build/fuzz/fuzz_$t"
  work="$build/fuzz-work/$t"
  artifacts="$build/fuzz-artifacts/$t/"
  mkdir -p "$work" "$artifacts"
  log="$build/fuzz-work/$t.log"
  echo "fuzz: $t for ${seconds}s"
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "$work" "$root/fuzz/corpus/$t" >"$log" 2>&1
  status=$?
  cov=$(grep -E '^#[0-9]+' "$log" | grep -o 'cov: [0-9]*' | tail -1)
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$')
  if [ $status -ne 0 ]; then
    failed=1
    summary+=("$t: FAILED (status $status, see $log and $artifacts)")
  else
    summary+=("$t: ${execs:-?} runs, ${rate:-?} exec/s, ${cov:-cov: ?}, nothing found")
  fi
done
echo
printf '%s\n' "${summary[@]}"
exit $failed
