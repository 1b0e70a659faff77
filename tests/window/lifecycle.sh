#!/usr/bin/env bash
# The first minute and the last: --help and --version answer without a window, a wrong option is refused,
# a missing Japanese font is reported before any window opens; with the machine's own sound set-up (no
# sound card here: SDL falls back without a word) the game starts and plays quietly, and a window
# destroyed from outside, by killing its connection or the window alone, ends the game like a close: exit
# code 0 and nothing on standard error.
#
# Usage: bash lifecycle.sh PATH-OF-mirandel PATH-OF-mirandel-replay
# Needs Xvfb, xdotool, ImageMagick and python3; fails when any is missing.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.bash"
initWindowTest "$@"

# --- Without a display: what must not need one ----------------------------------------------------------
# $1: what is run; then the command line. Sets RC, OUT and ERR.
runWithoutDisplay() {
    local what=$1
    shift
    mkdir -p "$WORK/nodisplay/xdg"
    (
        cd "$WORK/nodisplay" || exit 99
        exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$WORK/nodisplay/xdg" \
            SDL_AUDIODRIVER=dummy timeout 20 "$@" >"$WORK/nodisplay/out" 2>"$WORK/nodisplay/err"
    )
    RC=$?
    OUT=$(cat "$WORK/nodisplay/out")
    ERR=$(cat "$WORK/nodisplay/err")
    [ $RC -ne 124 ] || fail "$what: the program hung"
}

runWithoutDisplay "--help" "$GAME" --help
[ $RC -eq 0 ] && [ -z "$ERR" ] || fail "--help: exit code $RC, stderr: $ERR"
grep -q -- "--scale N" <<<"$OUT" && grep -q -- "--no-sound" <<<"$OUT" || fail "--help does not list the options: $OUT"

runWithoutDisplay "--version" "$GAME" --version
[ $RC -eq 0 ] && [ -z "$ERR" ] || fail "--version: exit code $RC, stderr: $ERR"
grep -qx "Mirandel [0-9.]*" <<<"$OUT" || fail "--version prints: $OUT"

runWithoutDisplay "an unknown option" "$GAME" --full-screen
[ $RC -eq 2 ] && [ -z "$OUT" ] || fail "an unknown option: exit code $RC, stdout: $OUT"
grep -q -- "--full-screen" <<<"$ERR" || fail "an unknown option is not named: $ERR"

# No Japanese font: fontconfig sees no fonts at all. Were the window opened first, the missing display would
# be reported instead (exit code 3).
echo '<?xml version="1.0"?><fontconfig></fontconfig>' >"$WORK/no-fonts.conf"
runWithoutDisplay "no font" env FONTCONFIG_FILE="$WORK/no-fonts.conf" "$GAME"
[ $RC -eq 1 ] || fail "without a Japanese font the exit code is $RC, not 1; stderr: $ERR"
grep -q "no Japanese font" <<<"$ERR" || fail "without a Japanese font the message is unclear: $ERR"

# --- A private X server: display numbers 181..200, apart from the other tests' --------------------------
startXvfb 181 200

# A window destroyed by another client, as a crashing window manager or a careless tool would.
destroyWindow() {
    python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
d = x.XOpenDisplay(None)
if not d:
    sys.exit("cannot open the display")
x.XDestroyWindow(d, int(sys.argv[1]))
x.XFlush(d)
x.XCloseDisplay(d)
PY
}

# The machine's own sound: a game started, so that the music and an effect play, then its connection to the
# X server killed (xdotool windowkill, like xkill).
mkdir -p "$WORK/killed"
SDL_AUDIODRIVER=system startGame "$WORK/killed"
pressInWindow "$WORK/killed" "left 572 28"  # 自由作成
sleep 0.5
xdotool windowkill "$WID" || fail "xdotool could not kill the window"
expectCleanExit "$WORK/killed" 10

# The window alone destroyed, its connection left open; the game idles at the title meanwhile.
mkdir -p "$WORK/destroyed"
SDL_AUDIODRIVER=system startGame "$WORK/destroyed"
destroyWindow "$WID" || fail "could not destroy the window"
expectCleanExit "$WORK/destroyed" 10

echo "PASS"
