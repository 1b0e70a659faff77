#!/usr/bin/env bash
# The real window against the replay driver: the same presses, from the title screen through name entry to
# the main menu and back, must leave the window showing exactly the picture mirandel-replay computes; the
# window must close cleanly when the window manager asks (exit code 0, promptly) and on SIGTERM. Without a
# display the program must refuse with a clear message instead of crashing.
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

# A window manager closes a window by sending it WM_DELETE_WINDOW; bare Xvfb has no window manager, and
# xdotool can only destroy a window outright (which no program survives cleanly), so the message is sent
# here exactly as a window manager would send it.
closeLikeWindowManager() {
    python3 - "$1" <<'EOF'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):  # XClientMessageEvent, padded to the size of an XEvent
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 24)]

d = x.XOpenDisplay(None)
if not d:
    sys.exit("cannot open the display")
ev = ClientMessage()
ev.type = 33  # ClientMessage
ev.window = int(sys.argv[1])
ev.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
ev.format = 32
ev.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
ev.data[1] = 0  # CurrentTime
if not x.XSendEvent(d, ev.window, 0, 0, ctypes.byref(ev)):
    sys.exit("XSendEvent failed")
x.XFlush(d)
x.XCloseDisplay(d)
EOF
}

# --- The same presses in the window and in the replay driver -------------------------------------------
# Client pixels; the side panel's drawing area starts at (502, 10). On the title screen a press on the map
# and a right press on the frame below the map (the hidden way back to the title) must change nothing; then
# the first save slot (no file here), free build, the name "ア" and OK lead to the main menu, where the same
# right press on the frame returns to the title. That last press is the only one whose effect depends on
# the button, so a window that confused the buttons would end in the main menu instead.
PRESSES=(
    "left 240 250"
    "right 265 495"
    "left 577 98"
    "left 577 26"
    "left 517 250"
    "left 527 225"
    "right 265 495"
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

# --- SIGTERM (a logout, a kill from the shell) ends the game the same way --------------------------------
mkdir -p "$WORK/term"
startGame "$WORK/term"
expectCleanExitOnSigterm "$WORK/term"

echo "PASS"
