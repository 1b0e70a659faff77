#!/usr/bin/env bash
# The real window against the replay driver: the same presses, from the title screen through name entry to
# the main menu and back, must leave the window showing exactly the picture mirandel-replay computes; the
# window must close cleanly when the window manager asks (exit code 0, promptly) and on SIGTERM. Without a
# display the program must refuse with a clear message instead of crashing.
#
# Usage: bash title_matches_replay.sh PATH-OF-mirandel PATH-OF-mirandel-replay
# Needs Xvfb, xdotool, ImageMagick (import, compare, identify) and python3; fails when any is missing.
set -u

GAME=$(realpath "${1:?path of mirandel}")
REPLAY=$(realpath "${2:?path of mirandel-replay}")
CLIENT_W=665
CLIENT_H=502

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in Xvfb xdotool import compare identify python3; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (tools/install-deps.sh test)"
done
[ -x "$GAME" ] || fail "no program at $GAME"
[ -x "$REPLAY" ] || fail "no replay driver at $REPLAY"

WORK=$(mktemp -d)
XVFB_PID=""
GAME_PID=""
cleanup() {
    if [ -n "$GAME_PID" ]; then kill -KILL "$GAME_PID" 2>/dev/null; fi
    if [ -n "$XVFB_PID" ]; then
        kill -TERM "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A process that has exited but not yet been waited for still answers kill -0; look at its state instead.
alive() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# Waits up to $2 seconds for process $1 to end; then collects its exit code in EXIT_CODE.
waitForExit() {
    local deadline=$((SECONDS + $2))
    while alive "$1"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
    wait "$1"
    EXIT_CODE=$?
    return 0
}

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

# --- A private X server --------------------------------------------------------------------------------
# Display numbers 97..120 stay clear of real sessions; one that another server holds is skipped.
for n in $(seq 97 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    deadline=$((SECONDS + 15))
    while alive "$XVFB_PID" && ! DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || break
        sleep 0.05
    done
    if alive "$XVFB_PID" && DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
        export DISPLAY=":$n"
        break
    fi
    kill -TERM "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
done
[ -n "$XVFB_PID" ] || fail "could not start Xvfb on any display 97..120: $(cat "$WORK/xvfb.log")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

startGame() {  # $1: working directory of the game
    (cd "$1" && exec env SDL_AUDIODRIVER=dummy "$GAME" >"$1/stdout" 2>"$1/stderr") &
    GAME_PID=$!
    # The program maps its window only once the title is drawn. Polled rather than `search --sync`, so
    # that a program that dies while starting fails the test at once.
    local deadline=$((SECONDS + 20))
    WID=""
    while [ -z "$WID" ]; do
        alive "$GAME_PID" || fail "the program ended while starting; stderr: $(cat "$1/stderr")"
        [ $SECONDS -lt $deadline ] || fail "no window titled Mirandel appeared within 20 s"
        WID=$(xdotool search --onlyvisible --name '^Mirandel$' 2>/dev/null | head -n 1)
        [ -n "$WID" ] || sleep 0.05
    done
}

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

mkdir -p "$WORK/replay"
{
    for p in "${PRESSES[@]}"; do echo "press window $p"; done
    echo "shot window replay.png"
    echo "dump state.json"
} >"$WORK/replay/script.txt"
(cd "$WORK/replay" && "$REPLAY" script.txt >stdout 2>stderr) ||
    fail "mirandel-replay failed: $(cat "$WORK/replay/stderr")"
EXPECTED="$WORK/replay/replay.png"
[ -f "$EXPECTED" ] || fail "mirandel-replay wrote no replay.png"
# The presses must really have gone through the main menu back to the title, or the comparison proves little.
python3 - "$WORK/replay/state.json" <<'PY' || fail "the replay did not reach the main menu and return to the title"
import json, sys
s = json.load(open(sys.argv[1]))
assert s["uiMode"] == 0, s["uiMode"]
assert s["slotLabels"][3] == "ア", s["slotLabels"][3]
PY
[ "$(identify -format '%w %h' "$EXPECTED")" = "$CLIENT_W $CLIENT_H" ] ||
    fail "the replay picture is $(identify -format '%w x %h' "$EXPECTED"), not $CLIENT_W x $CLIENT_H"

mkdir -p "$WORK/window"
startGame "$WORK/window"
for p in "${PRESSES[@]}"; do
    read -r button x y <<<"$p"
    [ "$button" = left ] && b=1 || b=3
    xdotool mousemove --window "$WID" "$x" "$y" click "$b" || fail "xdotool could not press at $x $y"
done

# Presses are handled asynchronously: take pictures until the window shows the expected one, for at most
# ten seconds, and judge the last picture.
SHOT="$WORK/window/shot.png"
deadline=$((SECONDS + 10))
while :; do
    import -window "$WID" "$SHOT" || fail "import could not capture the window"
    diff=$(compare -metric AE "$SHOT" "$EXPECTED" null: 2>&1 | awk '{print $1}')
    [ "$diff" = 0 ] && break
    [ $SECONDS -lt $deadline ] || break
    sleep 0.2
done
# Under bare Xvfb the window has no decorations: the capture is exactly the client area.
[ "$(identify -format '%w %h' "$SHOT")" = "$CLIENT_W $CLIENT_H" ] ||
    fail "the window is $(identify -format '%w x %h' "$SHOT"), not $CLIENT_W x $CLIENT_H"
if [ "$diff" != 0 ]; then
    keep=$(mktemp -d /tmp/mirandel-window-XXXXXX)
    cp "$SHOT" "$EXPECTED" "$keep/"
    compare "$SHOT" "$EXPECTED" "$keep/diff.png" 2>/dev/null
    fail "the window differs from the replay in $diff pixels (pictures kept in $keep)"
fi
# Guards against both sides agreeing on an empty picture.
[ "$(identify -format '%k' "$SHOT")" -gt 8 ] || fail "the window shows almost nothing"

closeLikeWindowManager "$WID" || fail "could not send the close request"
waitForExit "$GAME_PID" 5 || fail "the program was still running 5 s after the close request"
GAME_PID=""
[ "$EXIT_CODE" -eq 0 ] || fail "after a close request the exit code is $EXIT_CODE; stderr: $(cat "$WORK/window/stderr")"

# --- SIGTERM (a logout, a kill from the shell) ends the game the same way --------------------------------
mkdir -p "$WORK/term"
startGame "$WORK/term"
kill -TERM "$GAME_PID"
waitForExit "$GAME_PID" 5 || fail "the program was still running 5 s after SIGTERM"
GAME_PID=""
[ "$EXIT_CODE" -eq 0 ] || fail "after SIGTERM the exit code is $EXIT_CODE; stderr: $(cat "$WORK/term/stderr")"

echo "PASS"
