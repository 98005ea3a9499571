#!/usr/bin/env bash
# Runs clang-tidy on the given files, or on every source of the client and its tools.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset dev >/dev/null
(($#)) || mapfile -t files < <(find . \( -path './src/*' -o -path './tools/*' \) -name '*.cpp')
printf '%s\n' "$@" "${files[@]}" | xargs -n 1 -P "${JOBS:-2}" clang-tidy -p build/dev --quiet \
  --extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics
