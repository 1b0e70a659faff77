#!/usr/bin/env bash
# The window's keys, pressed for real: F1 shows the how-to-play page exactly as the replay driver draws it
# and a click takes it away again; F12 writes the window's picture as a PNG into the game folder's
# screenshots folder, a new file each time, and says so on standard output; F11 puts the picture centred
# on the whole screen and Alt+Enter brings the window back; Ctrl+Q closes the game as the close box does,
# the progress file written. Then the options: --fullscreen starts on the whole screen, and a --scale too
# large for the screen is lowered to what fits, with a note on standard error.
#
# Usage: bash keys.sh PATH-OF-mirandel PATH-OF-mirandel-replay
# Needs Xvfb, xdotool, ImageMagick (import, compare, identify, convert) and python3; fails when any is
# missing.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.bash"
initWindowTest "$@"

# --- A private X server: display numbers 221..240, apart from the other tests' --------------------------
startXvfb 221 240
SCREEN_W=1024
SCREEN_H=768
FOLDER="$WORK/data-home/mirandel"

# Without a window manager nobody gives the window the keyboard: the test does, as a click would.
# $1: what the key is, for the message; then xdotool's key names.
pressKey() {
    local what=$1
    shift
    xdotool windowfocus --sync "$WID" || fail "xdotool could not give the window the keyboard"
    xdotool key "$@" || fail "xdotool could not press $what"
    alive "$GAME_PID" || fail "the program ended after $what; stderr: $(cat "$WORK/window/stderr")"
}

# The window's size as "W H".
windowSize() {
    xdotool getwindowgeometry --shell "$WID" | awk -F= '/^WIDTH/ {w=$2} /^HEIGHT/ {h=$2} END {print w, h}'
}

# Waits up to 5 s for the window to be $1 x $2.
expectWindowSize() {
    local deadline=$((SECONDS + 5))
    while [ "$(windowSize)" != "$1 $2" ]; do
        [ $SECONDS -lt $deadline ] || fail "the window is $(windowSize), not $1 x $2"
        sleep 0.1
    done
}

mkdir -p "$WORK/window"
startGame "$WORK/window"
[ ! -e "$FOLDER/Y0.DAT" ] || fail "a fresh game folder already holds Y0.DAT"

# --- F1: the page over the title, and a click that only closes it ---------------------------------------
runReplay "key F1"
pressKey F1 F1
expectWindowShowsReplay "$WORK/window/help.png" 15
runReplay "key F1" "left 200 200"
pressInWindow "$WORK/window" "left 200 200"
expectWindowShowsReplay "$WORK/window/helpclosed.png" 15
python3 - "$WORK/replay/state.json" <<'PY' || fail "the click that closed the page did something else"
import json, sys
assert json.load(open(sys.argv[1]))["uiMode"] == 0
PY

# --- F12: two screenshots, each its own file, each the picture the window shows ------------------------
pressKey F12 F12
pressKey F12 F12
deadline=$((SECONDS + 10))
while [ "$(grep -c "screenshot saved as" "$WORK/window/stdout")" -lt 2 ]; do
    [ $SECONDS -lt $deadline ] || fail "F12 said nothing on standard output: $(cat "$WORK/window/stdout")"
    sleep 0.1
done
mapfile -t SHOTS < <(sed -n 's/^mirandel: screenshot saved as //p' "$WORK/window/stdout")
[ "${#SHOTS[@]}" -eq 2 ] && [ "${SHOTS[0]}" != "${SHOTS[1]}" ] || fail "two F12 presses wrote ${SHOTS[*]}"
for shot in "${SHOTS[@]}"; do
    [ "$(dirname "$shot")" = "$FOLDER/screenshots" ] || fail "the screenshot $shot is not in the game folder"
    [ "$(identify -format '%m %w %h' "$shot")" = "PNG $CLIENT_W $CLIENT_H" ] ||
        fail "$shot is not a picture of the window's size"
    [ "$(compare -metric AE "$shot" "$EXPECTED" null: 2>&1 | awk '{print $1}')" = 0 ] ||
        fail "the screenshot $shot is not what the window shows"
done

# --- F11 and Alt+Enter: the whole screen, the picture centred at the largest whole scale, and back -----
pressKey F11 F11
expectWindowSize $SCREEN_W $SCREEN_H
PICTURE_X=$(((SCREEN_W - CLIENT_W) / 2))
PICTURE_Y=$(((SCREEN_H - CLIENT_H) / 2))
expectWindowShowsReplay "$WORK/window/fullscreen.png" 15 $SCREEN_W $SCREEN_H
expectBorderAroundPicture "$WORK/window/fullscreen.png"
# Presses find their pixels on the whole screen too: free build, its name entry.
runReplay "key F1" "left 200 200" "left 572 28"
pressInWindow "$WORK/window" "left 572 28"
expectWindowShowsReplay "$WORK/window/fullscreen-press.png" 15 $SCREEN_W $SCREEN_H
pressKey Alt+Enter alt+Return
expectWindowSize $CLIENT_W $CLIENT_H
PICTURE_X=0
PICTURE_Y=0
expectWindowShowsReplay "$WORK/window/windowed.png" 15

# --- Ctrl+Q: the normal exit, progress file and all -----------------------------------------------------
# The program may be gone before xdotool returns, so this press is not followed by pressKey's check.
xdotool windowfocus --sync "$WID" || fail "xdotool could not give the window the keyboard"
xdotool key ctrl+q || fail "xdotool could not press Ctrl+Q"
expectCleanExit "$WORK/window" 10
[ -s "$FOLDER/Y0.DAT" ] || fail "Ctrl+Q did not write the progress file"

# --- --fullscreen: on the whole screen from the first picture -------------------------------------------
mkdir -p "$WORK/full"
startGame "$WORK/full" --fullscreen
expectWindowSize $SCREEN_W $SCREEN_H
runReplay
PICTURE_X=$(((SCREEN_W - CLIENT_W) / 2))
PICTURE_Y=$(((SCREEN_H - CLIENT_H) / 2))
expectWindowShowsReplay "$WORK/full/first.png" 15 $SCREEN_W $SCREEN_H
pressKey F11 F11
expectWindowSize $CLIENT_W $CLIENT_H
closeLikeWindowManager "$WID" || fail "could not send the close request"
expectCleanExit "$WORK/full" 10

# --- --scale 3 on a screen that holds only 1: lowered, and said so --------------------------------------
mkdir -p "$WORK/large"
startGame "$WORK/large" --scale 3
expectWindowSize $CLIENT_W $CLIENT_H
grep -q -- "--scale 3 does not fit the screen" "$WORK/large/stderr" ||
    fail "a scale too large is not reported: $(cat "$WORK/large/stderr")"
closeLikeWindowManager "$WID" || fail "could not send the close request"
waitForExit "$GAME_PID" 10 || fail "the program was still running 10 s after the close"
GAME_PID=""
[ "$EXIT_CODE" -eq 0 ] || fail "with --scale 3 the exit code is $EXIT_CODE"

echo "PASS"
