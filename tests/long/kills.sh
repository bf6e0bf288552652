#!/usr/bin/env bash
# kills.sh PLAYTEST [SEED] [KILLS] [FOLDERS]
# Stops the game dead at random moments of play, and fills its disk at random moments. The kills are shared among
# FOLDERS data folders (1) played side by side, each in turn; after each, the next launch on that folder must reach the
# menu with no damaged file set aside and no battle forgotten that a save had kept.
set -euo pipefail
playtest=$(readlink -f "$1") seed=${2:-1} kills=${3:-200} folders=${4:-1}
work=$(mktemp -d)
disk=$work/disk
cleanup() {
    mountpoint -q "$disk" && umount "$disk"
    rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/battles.play" <<'PLAY'
wait scene MainSceneNew
level 1
fight good
wait text "Accuracy Bonus"
restart
wait scene MainSceneNew
level 2
fight poor
restart
wait scene MainSceneNew
monkey 300
PLAY
printf 'wait scene MainSceneNew\nprint GameManager.gameData.levelSaveData.LevelSaveDatas[1].TotalPlays\n' >"$work/launch.play"

plays=0
# launch DATA: the next launch works and remembers at least as many battles as the one before it.
launch() {
    local data=$1 output now
    if ! output=$(timeout 120 "$playtest" --data "$data" "$work/launch.play" 2>&1); then
        printf 'The launch after %s failed:\n%s\n' "$2" "$output" >&2
        return 1
    fi
    if compgen -G "$data/logs/*.unreadable" >/dev/null; then
        printf 'After %s a damaged file was set aside:\n' "$2" >&2
        ls "$data/logs" >&2
        return 1
    fi
    now=${output##*= }
    if ((now < plays)); then
        echo "After $2 the save remembers $now battles of level 2, before it $plays" >&2
        return 1
    fi
    plays=$now
}

# play DATA SECONDS: plays until that moment, then stops the game dead, counting it in stopped; a play that ends sooner
# is not waited for.
stopped=0
play() {
    local status=0
    timeout --foreground -s KILL "$2" "$playtest" --data "$1" --seed "$RANDOM" "$work/battles.play" >/dev/null 2>&1 ||
        status=$?
    ((status != 137)) || ((++stopped))
}

# Moments are spread over the time that the whole play takes on this build, with as many played side by side as the
# kills will be, so that a slow one is stopped all along too. Each folder starts as a veteran's.
for ((folder = 1; folder <= folders; ++folder)); do
    (
        printf 'veteran\n' | "$playtest" --data "$work/data$folder" - >/dev/null
        cp -r "$work/data$folder" "$work/timed$folder"
        start=$(date +%s%N)
        "$playtest" --data "$work/timed$folder" "$work/battles.play" >/dev/null 2>&1 || true
        echo $((($(date +%s%N) - start) / 10000000 + 1)) >"$work/hundredths$folder"
        rm -rf "$work/timed$folder"
    ) &
    lanes[folder]=$!
done
for lane in "${lanes[@]}"; do wait "$lane"; done
hundredths=$(sort -n "$work"/hundredths* | tail -n 1)
# moment: sets at to a random moment of the whole play, in seconds; in this shell, so that the seed decides it.
moment() {
    local hundredth=$(((RANDOM * 32768 + RANDOM) % hundredths + 1))
    printf -v at '%d.%02d' $((hundredth / 100)) $((hundredth % 100))
}

# kill_folder FOLDER: that folder's share of the kills, each at a random moment and followed by a launch; stops early
# once any folder has failed.
kill_folder() {
    local folder=$1 data=$work/data$1 kill
    RANDOM=$((seed * folders + folder - 1))
    for ((kill = folder; kill <= kills; kill += folders)); do
        [ -e "$work/failed" ] && return 1
        moment
        play "$data" "$at"
        launch "$data" "kill $kill at $at s" || {
            touch "$work/failed"
            return 1
        }
    done
    echo "folder $folder: $stopped kills stopped the play, the rest came after its end;" \
        "every launch reached the menu; level 2 was played $plays times"
}
for ((folder = 1; folder <= folders; ++folder)); do
    kill_folder "$folder" &
    lanes[folder]=$!
done
failed=0
for lane in "${lanes[@]}"; do wait "$lane" || failed=1; done
((failed == 0)) || exit 1
echo "$kills kills within $((hundredths / 100)) s of play, on $folders data folder(s): every launch reached the menu"

# A full disk needs a file system of its own, which only root can mount.
if ((EUID != 0)) || ! mkdir "$disk" || ! mount -t tmpfs -o size=16m tmpfs "$disk"; then
    echo "The full disk was not tried: mounting a small file system needs root"
    exit 0
fi
data=$disk/data
plays=0
RANDOM=$((seed * folders + folders))
printf 'veteran\n' | "$playtest" --data "$data" - >/dev/null
for ((fill = 1; fill <= 10; ++fill)); do
    moment
    "$playtest" --data "$data" --seed "$RANDOM" "$work/battles.play" >/dev/null 2>&1 &
    child=$!
    # Until the moment, or the play's end if that comes first.
    timeout --foreground "$at" tail --pid="$child" -f /dev/null || true
    dd if=/dev/zero of="$disk/filler" bs=64k 2>/dev/null || true
    sleep 1
    kill -KILL "$child" 2>/dev/null || true
    status=0
    wait "$child" 2>/dev/null || status=$?
    if ((status > 128 && status != 137)); then
        echo "On a full disk the game ended with signal $((status - 128))" >&2
        exit 1
    fi
    # On a full disk the game may refuse to go on, but it must neither crash nor hang.
    set +e
    timeout 120 "$playtest" --data "$data" "$work/launch.play" >/dev/null 2>&1
    status=$?
    set -e
    if ((status > 128)); then
        echo "A launch on a full disk ended with signal $((status - 128))" >&2
        exit 1
    fi
    rm "$disk/filler"
    launch "$data" "a full disk at $at s" || exit 1
done
echo "10 full disks: every launch after them reached the menu with its save"
