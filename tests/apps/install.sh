#!/usr/bin/env bash
# install.sh BUILD_FOLDER
# Installs the game, moves the installation, and starts it from another folder: it must find its content, sign in,
# save, and quit cleanly when asked.
set -euo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
cd /
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$work/moved/bin/ashfall" --data "$work/data" >"$work/output" 2>&1 &
game=$!
for ((tenth = 0; tenth < 1200; ++tenth)); do
    [[ -s $work/data/save/GameData ]] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -TERM "$game" 2>/dev/null || true
status=0
wait "$game" || status=$?
if [[ ! -s $work/data/save/GameData ]] || ((status != 0)); then
    echo "The installed game, started in /, ended with $status and saved nothing:" >&2
    cat "$work/output" "$work/data/logs/ashfall.log" >&2 || true
    exit 1
fi
"$work/moved/bin/ashfall" --version
