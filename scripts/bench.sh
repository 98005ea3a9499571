#!/usr/bin/env bash
# Runs each benchmark that matches the pattern, in a process of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=build/release/marchland-bench
for name in $($bench --benchmark_list_tests --benchmark_filter="${1:-.}"); do
  $bench --benchmark_filter="^$name\$" 2> >(grep -E '^\[(error|exception)\]' >&2) | grep -F "$name"
done
