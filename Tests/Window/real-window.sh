#!/usr/bin/env bash
# Plays the real program in a real window, as a new player would. Run it under xvfb-run, with the program's path.
set -euo pipefail
quorin=$(readlink -f "$1")
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
preferences=$XDG_DATA_HOME/quorin/preferences.txt
log=$XDG_DATA_HOME/log
game=
trap '[ -z "$game" ] || kill -9 "$game" 2>/dev/null; rm -rf "$XDG_DATA_HOME"' EXIT
cd /

fail() {
    echo "FAILED: $1"
    cat "$log" "$preferences" || true
    exit 1
}

start() {
    "$quorin" --verbose >"$log" 2>&1 &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game") || fail "no window opened"
    xdotool windowfocus "$window"
}

stop() {
    kill -TERM "$game"
    wait "$game" || fail "it did not quit cleanly"
    game=
    if grep -E "^(Error|Exception)" "$log"; then fail "errors were logged"; fi
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.3 click 1 sleep 0.5
}

# A busy machine may take long over any step, so each is repeated until the game shows that it has happened.
until_seen() {
    local text=$1 file=$2
    shift 2
    for _ in $(seq 60); do
        if grep -qE "$text" "$file" 2>/dev/null; then return; fi
        "$@"
    done
    fail "never saw '$text'"
}

if env -u DISPLAY -u WAYLAND_DISPLAY "$quorin" 2>"$log"; then fail "it ran without a display"; fi
grep -q "no display" "$log" || fail "it did not say that there is no display"

start
until_seen "Scenes: .*, LVL1" "$log" click 575 565
kill -9 "$game"
grep -q "LastLvl = 1" "$preferences" || fail "the scene was lost in the kill"

start
until_seen "Scenes: .*, LVL1" "$log" click 575 565
# The menu button, then the silent end of the music's slider.
sleep 2
click 48 46
sleep 2
for _ in 1 2 3; do click 224 670; done
stop
grep -q "^Music = 0$" "$preferences" || fail "the music's volume was not saved at quit"

start
until_seen "Scenes: .*, LVL1" "$log" click 575 565
stop
grep -q "^Music = 0$" "$preferences" || fail "the music's volume did not outlast the next run"
