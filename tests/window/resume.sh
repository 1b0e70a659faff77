#!/usr/bin/env bash
# Nothing lost when the window closes: a free park built, traded for a month and left in its main menu, then the
# game stopped each way a player's game stops (the close box, Ctrl+Q, SIGTERM, SIGHUP, and SIGKILL after
# the month) keeps the park in RESUME.DAT; the next start's title shows つづきから with its name and months
# exactly as mirandel-replay draws it from that file, and a press brings back the main menu pixel for pixel
# as it was before the close. --no-resume starts on the plain title and leaves the file where it is.
#
# Usage: bash resume.sh PATH-OF-mirandel PATH-OF-mirandel-replay
# Needs Xvfb, xdotool, ImageMagick (import, compare, identify) and python3; fails when any is missing.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.bash"
initWindowTest "$@"

# --- A private X server: display numbers 261..280, apart from the other window tests' ------------------
startXvfb 261 280
FOLDER="$WORK/data-home/mirandel"

# The presses: SMALL_PARK, START_BUSINESS and CONSTRUCTION of the window test library.
CONTINUE="left 572 184"                        # つづきから

MONTHS=1

# Captures the window into $1 until two captures a moment apart are the same: the month has ended.
captureSettled() {
    local previous="$WORK/settle.png" deadline=$((SECONDS + 20))
    import -window "$WID" "$previous" || fail "import could not capture the window"
    while :; do
        sleep 0.5
        import -window "$WID" "$1" || fail "import could not capture the window"
        [ "$(compare -metric AE "$1" "$previous" null: 2>&1 | awk '{print $1}')" = 0 ] && return 0
        [ $SECONDS -lt $deadline ] || fail "the window did not settle within 20 s"
        cp "$1" "$previous"
    done
}

# The months the resume file $1 holds: the second value of the slot file's record line.
monthsIn() {
    python3 - "$1" <<'PY'
import sys
lines = open(sys.argv[1], "rb").read().split(b"\r\n")
assert len(lines) == 539 and lines[537].startswith(b'"RESUME",1,'), len(lines)
print(int(lines[536].split(b",")[1]))
PY
}

# $1: the way the game is stopped; $2: whether it is stopped in the main menu (after 工事に入る) or right
# after the month.
stopAndContinue() {
    local way=$1 where=$2 dir="$WORK/$1"
    rm -rf "$FOLDER"
    mkdir -p "$dir"
    startGame "$dir"
    pressInWindow "$dir" "${SMALL_PARK[@]}" "$START_BUSINESS"
    [ "$where" = menu ] && pressInWindow "$dir" "$CONSTRUCTION"
    captureSettled "$dir/before.png"
    pictureOfWindow "$dir/before.png" "$dir/before-picture.png"
    case $way in
        close) closeLikeWindowManager "$WID" || fail "could not send the close request" ;;
        ctrl-q)
            xdotool windowfocus --sync "$WID" || fail "xdotool could not give the window the keyboard"
            xdotool key ctrl+q || fail "xdotool could not press Ctrl+Q"
            ;;
        sigterm) kill -TERM "$GAME_PID" ;;
        sighup) kill -HUP "$GAME_PID" ;;
        sigkill) kill -KILL "$GAME_PID" ;;
    esac
    if [ "$way" = sigkill ]; then
        waitForExit "$GAME_PID" 5 2>/dev/null || fail "SIGKILL did not end the game"
        GAME_PID=""
    else
        expectCleanExit "$dir" 5
    fi
    [ -f "$FOLDER/RESUME.DAT" ] || fail "$way: no RESUME.DAT in the game folder"
    [ "$(monthsIn "$FOLDER/RESUME.DAT")" = "$MONTHS" ] || fail "$way: RESUME.DAT does not hold the traded month"

    # The replay driver draws the title and the continued park from the same file.
    rm -rf "$WORK/replay"
    mkdir -p "$WORK/replay"
    cp "$FOLDER/RESUME.DAT" "$WORK/replay/"
    runReplay
    startGame "$dir"
    expectWindowShowsReplay "$dir/title.png" 10
    cp "$FOLDER/RESUME.DAT" "$WORK/replay/"
    runReplay "$CONTINUE"
    pressInWindow "$dir" "$CONTINUE"
    expectWindowShowsReplay "$dir/continued.png" 10
    python3 - "$WORK/replay/state.json" "$MONTHS" <<'PY' || fail "$way: つづきから did not bring back the park in its main menu"
import json, sys
s = json.load(open(sys.argv[1]))
assert s["uiMode"] == 4 and s["monthsElapsed"] == int(sys.argv[2]), (s["uiMode"], s["monthsElapsed"])
PY
    if [ "$where" = menu ]; then
        pictureOfWindow "$dir/continued.png" "$dir/continued-picture.png"
        local diff
        diff=$(compare -metric AE "$dir/continued-picture.png" "$dir/before-picture.png" null: 2>&1 | awk '{print $1}')
        [ "$diff" = 0 ] || {
            keep=$(mktemp -d "/tmp/mirandel-$TEST_NAME-XXXXXX")
            cp "$dir"/*.png "$keep/"
            fail "$way: the continued main menu differs from the one left in $diff pixels (kept in $keep)"
        }
    fi
    closeLikeWindowManager "$WID" || fail "could not send the close request"
    expectCleanExit "$dir" 5
}

stopAndContinue close menu
stopAndContinue ctrl-q menu
stopAndContinue sigterm menu
stopAndContinue sighup menu
stopAndContinue sigkill trading

# --- --no-resume: the plain title, the file left for a later start ---------------------------------------
kept=$(sha256sum <"$FOLDER/RESUME.DAT")
rm -rf "$WORK/replay"
runReplay
mkdir -p "$WORK/plain"
startGame "$WORK/plain" --no-resume
expectWindowShowsReplay "$WORK/plain/title.png" 10
kill -TERM "$GAME_PID"
waitForExit "$GAME_PID" 5 || fail "the game did not end on SIGTERM"
GAME_PID=""
[ "$(sha256sum <"$FOLDER/RESUME.DAT")" = "$kept" ] || fail "--no-resume changed RESUME.DAT"

echo "PASS"
