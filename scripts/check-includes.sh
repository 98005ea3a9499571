#!/usr/bin/env bash
# Fails on an include that points to a later folder of src/, and on a platform header outside the engine.
set -euo pipefail
cd "$(dirname "$0")/.."

order=(engine content framework presentation worldmap troops citylife app)
status=0

# forbid FOLDER PATTERN REASON
forbid() {
  if grep -rnE "^\s*#\s*include\s*$2" "src/$1"; then
    echo "^ $3"
    status=1
  fi
}

for i in "${!order[@]}"; do
  later=$(IFS='|' && echo "${order[*]:i+1}")
  [[ -z $later ]] || forbid "${order[i]}" "[\"<]($later)/" "${order[i]} may include only itself and earlier folders"
  forbid "${order[i]}" '"\.\./' "includes start at src/"
  ((i == 0)) || forbid "${order[i]}" '[<"](SDL|GL|EGL|bt|[Bb]ullet|LinearMath|ft2build|freetype|libav|libsw)' \
    "only the engine includes SDL, GL, Bullet, FreeType or FFmpeg"
done
exit $status
