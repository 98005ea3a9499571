#!/usr/bin/env bash
# Runs clang-format, with the given options, on every C++ file.
set -euo pipefail
cd "$(dirname "$0")/.."
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 64 -P 4 clang-format "$@"
