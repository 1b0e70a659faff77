#!/usr/bin/env bash
# The real window against the replay driver: the same presses, from the title screen through name entry to
# the main menu and back, must leave the window showing exactly the picture mirandel-replay computes; the
# window must close cleanly when the window manager asks (exit code 0, promptly) and on SIGTERM, and the next
# start, whose text comes from the glyphs the first kept, must show the title as the replay driver does.
# Without a display the program must refuse with a clear message instead of crashing.
#
# Usage: bash title_matches_replay.sh PATH-OF-mirandel PATH-OF-mirandel-replay
# Needs Xvfb, xdotool, ImageMagick (import, compare, identify) and python3; fails when any is missing.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.bash"
initWindowTest "$@"

# --- No display: a clear refusal, not a crash -------------------------------------------------------------
mkdir -p "$WORK/nodisplay/run" "$WORK/nodisplay/xdg"
(
    cd "$WORK/nodisplay/run" || exit 99
    # An empty runtime directory keeps SDL from finding a Wayland compositor by its default socket name.
    exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$WORK/nodisplay/xdg" \
        SDL_AUDIODRIVER=dummy timeout 20 "$GAME" >"$WORK/nodisplay/out" 2>"$WORK/nodisplay/err"
)
rc=$?
[ $rc -ne 124 ] || fail "without a display the program hung"
[ $rc -lt 128 ] || fail "without a display the program died by signal $((rc - 128))"
[ $rc -eq 3 ] || fail "without a display the exit code is $rc, not 3; stderr: $(cat "$WORK/nodisplay/err")"
grep -q "cannot open a window" "$WORK/nodisplay/err" ||
    fail "without a display the message is unclear: $(cat "$WORK/nodisplay/err")"

# --- A private X server: display numbers 97..120, apart from the construction test's -------------------
startXvfb 97 120

# --- The same presses in the window and in the replay driver -------------------------------------------
# Client pixels; the side panel's drawing area starts at (502, 10). On the title screen a press on the map
# and a right press on the frame below the map (the hidden way back to the title) must change nothing; then
# the first save slot (no file here), free build, the name "ア" and OK lead to the main menu, where the same
# right press on the frame, answered yes, returns to the title. That last press is the only one whose effect depends on
# the button, so a window that confused the buttons would end in the main menu instead.
PRESSES=(
    "left 240 250"
    "right 265 495"
    "left 577 98"
    "left 577 26"
    "left 517 250"
    "left 527 225"
    "right 265 495"
    "left 191 257"
)

runReplay "${PRESSES[@]}"
# The presses must really have gone through the main menu back to the title, or the comparison proves little.
python3 - "$WORK/replay/state.json" <<'PY' || fail "the replay did not reach the main menu and return to the title"
import json, sys
s = json.load(open(sys.argv[1]))
assert s["uiMode"] == 0, s["uiMode"]
assert s["slotLabels"][3] == "ア", s["slotLabels"][3]
PY

mkdir -p "$WORK/window"
startGame "$WORK/window"
pressInWindow "$WORK/window" "${PRESSES[@]}"
expectWindowShowsReplay "$WORK/window/shot.png" 10

closeLikeWindowManager "$WID" || fail "could not send the close request"
waitForExit "$GAME_PID" 5 || fail "the program was still running 5 s after the close request"
GAME_PID=""
[ "$EXIT_CODE" -eq 0 ] || fail "after a close request the exit code is $EXIT_CODE; stderr: $(cat "$WORK/window/stderr")"

# --- The next start draws its title from the glyphs the first game kept when it closed -------------------
[ -s "$WORK/cache-home/mirandel/glyphs" ] || fail "the game kept no glyphs in its cache folder when it closed"
runReplay
# A fresh game folder, so that the title's slot names are the replay driver's; the cache folder stays.
rm -rf "$WORK/data-home"
mkdir -p "$WORK/term"
startGame "$WORK/term"
expectWindowShowsReplay "$WORK/term/shot.png" 10

# --- SIGTERM (a logout, a kill from the shell) ends the game the same way --------------------------------
expectCleanExitOnSigterm "$WORK/term"

echo "PASS"
