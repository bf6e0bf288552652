#!/usr/bin/env bash
# shower_kills.sh PLAYTEST [SEEDS] [LEVELS]
# What one bomb shower kills on a level: the gunner stands idle, the shower is fired at the battle's 30th second (or
# the one after "@" in LEVELS, as in "8@12"), and the soldiers who die in the next 10 seconds are counted by the
# battle's count of enemies, which each of them lowers; then the same battle, on the same seed, without it. Prints a
# line per level and seed: "MBeachLanding seed 1: 39 enemies, 28 with the shower, 36 without: kills 11 / 3". Fails when
# a level whose bar offers the shower kills no more with it than without, summed over the seeds.
set -euo pipefail
playtest=$(readlink -f "$1") seeds=${2:-"1 2 3"} levels=${3:-"0 1 2 4 6 8@12 9 10 13 15 16 17 18 19 24"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
goal='GoalManager.valueGoals[0].value'

play() { # LEVEL SEED WITH SECOND
    {
        echo "veteran"
        echo "level $1"
        echo "wait $4"
        echo "print $goal"
        echo "print screen"
        [ "$3" = with ] && echo "call BombShowerSpawner.DropBombShower"
        echo "wait 10"
        echo "print $goal"
    } >"$work/$1-$2-$3.play"
    "$playtest" --seed "$2" "$work/$1-$2-$3.play" >"$work/$1-$2-$3.out" 2>&1 || {
        cat "$work/$1-$2-$3.out" >&2
        return 1
    }
}

value() { grep -F "$2 = " "$1" | sed -n "${3}p" | sed 's/.* = //'; }

failed=0
for entry in $levels; do
    level=${entry%@*} second=30
    [ "$entry" != "$level" ] && second=${entry#*@}
    sum_with=0 sum_without=0 offered=no
    for seed in $seeds; do
        play "$level" "$seed" with "$second" &
        first=$!
        play "$level" "$seed" without "$second"
        wait $first
        with=$work/$level-$seed-with.out without=$work/$level-$seed-without.out
        before=$(value "$with" "$goal" 1)
        [ "$before" = "$(value "$without" "$goal" 1)" ] || { echo "the two battles differ before the shower" >&2; exit 1; }
        after_with=$(value "$with" "$goal" 2) after_without=$(value "$without" "$goal" 2)
        kills_with=$((before - after_with)) kills_without=$((before - after_without))
        sum_with=$((sum_with + kills_with)) sum_without=$((sum_without + kills_without))
        grep -q '^control BombShower' "$with" && offered=yes
        echo "$(grep -m1 '^scene ' "$with" | cut -d' ' -f2) seed $seed: $before enemies, $after_with with the shower," \
            "$after_without without: kills $kills_with / $kills_without"
    done
    echo "level $level at ${second} s: kills $sum_with with, $sum_without without; the bar offers the shower: $offered"
    if [ "$offered" = yes ] && [ "$sum_with" -le "$sum_without" ]; then failed=1; fi
done
exit $failed
