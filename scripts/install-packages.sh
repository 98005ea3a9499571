#!/usr/bin/env bash
# Installs whatever packages.txt names and the machine lacks. With nothing missing, apt is not run at all.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C

wanted=$(grep -Ev '^(#|$)' packages.txt | sort -u)
installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
