#!/usr/bin/env bash
# taken_ports.sh SERVER CONTENT
# A second backend on a machine fails on the address that the first holds, and says which address and port, and the
# option, setting or environment variable that chose it.
set -euo pipefail
server=$(readlink -f "$1")
content=$(readlink -f "$2")
work=$(mktemp -d)
first=
trap '[[ -n $first ]] && kill "$first" 2>/dev/null; rm -rf "$work"' EXIT

ASHFALL_REALTIME_TCP_PORT=0 ASHFALL_REALTIME_UDP_PORT=0 "$server" --data "$work/first" --listen 127.0.0.1:0 \
    --content "$content" >"$work/first.out" 2>&1 &
first=$!
for ((tenth = 0; tenth < 100; ++tenth)); do
    grep -q Listening "$work/first.out" && break
    sleep 0.1
done
# Listening on http://127.0.0.1:PORT/ (realtime: TCP PORT, UDP PORT)
read -r http tcp udp < <(sed -nE 's|^Listening on http://127.0.0.1:([0-9]+)/ \(realtime: TCP ([0-9]+), UDP ([0-9]+)\)$|\1 \2 \3|p' \
    "$work/first.out")
[[ -n ${udp:-} ]] || { cat "$work/first.out" >&2; exit 1; }

mkdir "$work/content"
cp "$content/server.yaml" "$work/content/"
sed -E "s/^realtimeTcpPort:.*/realtimeTcpPort: $tcp/; s/^realtimeUdpPort:.*/realtimeUdpPort: 0/" \
    "$content/config.yaml" >"$work/content/config.yaml"

failed=0
# second ENVIRONMENT... -- ARGUMENTS... -- EXPECTED TEXTS...
second() {
    local environment=() arguments=() expected=() status=0 text
    while [[ $1 != -- ]]; do environment+=("$1"); shift; done
    shift
    while [[ $1 != -- ]]; do arguments+=("$1"); shift; done
    shift
    expected=("$@")
    env "${environment[@]}" "$server" --data "$work/second" "${arguments[@]}" >"$work/second.out" 2>&1 || status=$?
    for text in "${expected[@]}"; do
        if ((status == 0)) || ! grep -qF -- "$text" "$work/second.out"; then
            echo "A second server (${arguments[*]}) ended with $status without naming \"$text\":" >&2
            cat "$work/second.out" >&2
            failed=1
            return
        fi
    done
}

second ASHFALL_REALTIME_TCP_PORT=0 ASHFALL_REALTIME_UDP_PORT=0 -- --listen "127.0.0.1:$http" --content "$content" -- \
    "127.0.0.1:$http" "Address already in use" "(set by --listen)"
second -- --listen 127.0.0.1:0 --content "$work/content" -- \
    "TCP 127.0.0.1:$tcp" "(set by realtimeHost and realtimeTcpPort in $work/content/config.yaml)"
second ASHFALL_REALTIME_TCP_PORT=0 "ASHFALL_REALTIME_UDP_PORT=$udp" -- --listen 127.0.0.1:0 --content "$content" -- \
    "UDP 127.0.0.1:$udp" "(set by ASHFALL_REALTIME_UDP_PORT and realtimeHost in $content/config.yaml)"
exit $failed
