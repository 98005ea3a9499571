#!/usr/bin/env bash
# Runs each fuzz target whose name matches the pattern for FUZZ_SECONDS (default 30), FUZZ_JOBS of them at a time
# (default 1), and fails if any of them finds something.
#
# A target's corpus grows in build/fuzz/corpus/NAME, from the seeds that the target writes there as it starts. A finding
# ends that target's run and is left in build/fuzz/findings/NAME/, named after its kind (crash-, leak-, timeout-,
# oom-, slow-unit-), with the fuzzer's report in build/fuzz/logs/NAME.log. To replay one: build/fuzz/fuzz-NAME FILE.
#
# Leaks are looked for when a run ends, not after every input: the engine's caches and shared names grow with what
# it reads, which sets off a whole-heap search after nearly every input and slows some targets a hundredfold. A leak
# found at the end is pinned to an input by replaying the corpus with the search after each one.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
jobs=${FUZZ_JOBS:-1}
out=build/fuzz
# The reports' stacks need a symbolizer that reads what clang 16 writes.
export PATH=/usr/lib/llvm-16/bin:$PATH

mapfile -t targets < <(find "$out" -maxdepth 1 -name 'fuzz-*' -type f -executable -printf '%f\n' | sed 's/^fuzz-//' |
  sort | grep -E -- "${1:-.}" || true)
((${#targets[@]})) || { echo "no fuzz target matches '${1:-.}'" >&2; exit 1; }

# run NAME: one target's run, which prints a line of its figures.
run() {
  local name=$1 corpus=$out/corpus/$1 findings=$out/findings/$1 log=$out/logs/$1.log
  mkdir -p "$corpus" "$findings" "$out/logs"
  local status=0
  rm -f "$out/logs/$name.failed"
  local options=(-timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/")
  FUZZ_SEEDS=$corpus "$out/fuzz-$name" "$corpus" -max_total_time="$seconds" -detect_leaks=0 "${options[@]}" \
    >"$log" 2>&1 || status=$?
  # A finding after the last input, at the end of the run, is put down to the empty input.
  if ((status != 0)) && grep -q '^Done [0-9]* runs' "$log"; then
    echo "--- replaying the corpus to find the input that leaked" >>"$log"
    "$out/fuzz-$name" "$corpus" -runs=0 "${options[@]}" >>"$log" 2>&1 || true
  fi
  local runs time
  runs=$(sed -n "s/^stat::number_of_executed_units: *//p" "$log" | head -n 1)
  time=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
  if ((status != 0)); then
    echo "$name: FOUND, status $status, after ${runs:-?} runs; input: $(sed -n 's/.*Test unit written to //p' "$log" |
      tail -n 1); report: $log"
    grep -E '(==ERROR|^SUMMARY|runtime error|a size was not checked|ALARM|cannot start)' "$log" | head -n 5 |
      sed 's/^/  /'
    touch "$out/logs/$name.failed"
    return 1
  fi
  echo "$name: clean, ${runs:-?} runs in ${time:-?} s, corpus of $(find "$corpus" -type f | wc -l)"
}
export -f run
export out seconds

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I {} bash -c 'run {}' && status=0 || status=$?
failed=0
for name in "${targets[@]}"; do [[ ! -e $out/logs/$name.failed ]] || failed=$((failed + 1)); done
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
exit $status
