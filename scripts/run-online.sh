#!/usr/bin/env bash
# Plays the sample from a nearly empty package that updates itself from nginx on loopback.
# Usage: run-online.sh BUILD_FOLDER [options of marchland...]
# What was downloaded stays in BUILD_FOLDER/online/data; delete that folder to see the first start again.
set -euo pipefail

build=$(realpath "$1")
shift
online=$build/online
port=${ONLINE_PORT:-8787}
url=http://127.0.0.1:$port/
mapfile -t content <"$build/sample/content-folders.txt"

"$build/marchland-pack" app "${content[@]}" --out "$online/app" --boot-only --version-url "${url}version.json"
"$build/marchland-pack" server "${content[@]}" --out "$online/server" --url "$url" \
  --login-server 127.0.0.1:9001 --store-url "$url"

cat >"$online/nginx.conf" <<EOF
daemon off; master_process off; pid "$online/nginx.pid"; error_log stderr;
events {}
http {
  access_log "$online/access.log";
  client_body_temp_path "$online"; proxy_temp_path "$online"; fastcgi_temp_path "$online";
  uwsgi_temp_path "$online"; scgi_temp_path "$online";
  # Slow enough for the progress bar to be seen.
  server { listen 127.0.0.1:$port; root "$online/server"; limit_rate ${ONLINE_RATE:-2m}; }
}
EOF

rm -f "$online/nginx.pid" "$online/access.log"
/usr/sbin/nginx -e stderr -c "$online/nginx.conf" &
nginx=$!
trap 'kill "$nginx" 2>/dev/null' EXIT

# nginx writes its process id once it listens.
until [[ -s $online/nginx.pid ]]; do
  kill -0 "$nginx" 2>/dev/null || { echo "nginx did not start; set ONLINE_PORT to a free port" >&2; exit 1; }
  sleep 0.05
done

"$build/marchland" --app "$online/app" --data "$online/data" "$@"
