# Shared set-up for the real-window tests: a private Xvfb, the game in its own working directory, mouse
# presses through xdotool, and the comparison of the window with the picture mirandel-replay computes for
# the same presses. Sourced, not run; its name does not end in .sh so that CTest does not take it for a test.
#
# A test sources this file, calls initWindowTest "$@" and then startXvfb FIRST LAST with a display range of
# its own, so that tests run side by side never race for the same display number.
# Written for scripts that run under set -u.
# shellcheck shell=bash

# The size of the game's client area; under bare Xvfb (no decorations) a capture of the window at scale 1
# is exactly this size.
CLIENT_W=665
CLIENT_H=502
# Where the game's picture lies in the window: enlarged SCALE times with its top-left corner at
# (PICTURE_X, PICTURE_Y). A test that enlarges the window sets them; presses and pictures follow them.
SCALE=1
PICTURE_X=0
PICTURE_Y=0
# The scale the replay driver draws its picture at (its `scale` command), which the window's picture is
# compared with: 1 compares the window's picture reduced to the game's own pixels.
REPLAY_SCALE=1
# The colour around the picture when the window is larger than it.
BORDER_COLOUR="#181818"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# $1, $2: the paths of mirandel and mirandel-replay, as CTest passes them. Sets GAME, REPLAY and WORK (a
# temporary directory removed on exit together with any server or game still running).
initWindowTest() {
    GAME=$(realpath "${1:?path of mirandel}")
    REPLAY=$(realpath "${2:?path of mirandel-replay}")
    # Names the directory that keeps the pictures of a failed comparison.
    TEST_NAME=$(basename "$0" .sh)

    local tool
    for tool in Xvfb xdotool import compare identify python3; do
        command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (tools/build/install-deps.sh test)"
    done
    [ -x "$GAME" ] || fail "no program at $GAME"
    [ -x "$REPLAY" ] || fail "no replay driver at $REPLAY"

    WORK=$(mktemp -d)
    XVFB_PID=""
    GAME_PID=""
    trap cleanup EXIT
    # Turns an interrupt into an ordinary exit, so that the EXIT trap still stops the server and the game.
    trap 'exit 1' INT TERM
}

cleanup() {
    if [ -n "$GAME_PID" ]; then kill -KILL "$GAME_PID" 2>/dev/null; fi
    if [ -n "$XVFB_PID" ]; then
        kill -TERM "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    rm -rf "$WORK"
}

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

# Starts a private X server on the first free display in $1..$2, with a screen of $3 (1024x768 when not
# given), and exports DISPLAY for it. High numbers
# stay clear of real sessions. A display that another server holds is skipped; if two servers still race
# for the same number, Xvfb's own lock file lets only one of them win, and the loser must not mistake the
# winner's server for its own, so the lock is checked to name our process.
startXvfb() {
    local n deadline screen=${3:-1024x768}
    for n in $(seq "$1" "$2"); do
        { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
        Xvfb ":$n" -screen 0 "${screen}x24" -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
        XVFB_PID=$!
        deadline=$((SECONDS + 15))
        while alive "$XVFB_PID" && ! DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; do
            [ $SECONDS -lt $deadline ] || break
            sleep 0.05
        done
        if alive "$XVFB_PID" && [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$XVFB_PID" ] &&
            DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
            export DISPLAY=":$n"
            # The game must open its window on this server, not on a Wayland compositor or another driver.
            unset WAYLAND_DISPLAY SDL_VIDEODRIVER
            return 0
        fi
        kill -TERM "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
        XVFB_PID=""
    done
    fail "could not start Xvfb on any display $1..$2: $(cat "$WORK/xvfb.log")"
}

# Presses, in client pixels at 1x (the side panel's drawing area starts at (502, 10)): a free park named ア
# with a road above the gate and a haunted house on it, back in the main menu; then 営業開始 for the first
# month, and 工事に入る back to building.
SMALL_PARK=(
    "left 572 28"   # 自由作成
    "left 517 250"  # ア
    "left 527 225"  # ＯＫ
    "left 572 281"  # アトラクション以外: the road
    "left 266 445"  # a road on cell (8, 14)
    "left 572 116"  # 戻る
    "left 572 156"  # Ｌ１ アトラクション
    "left 612 205"  # お化け屋敷
    "left 266 415"  # on cell (8, 13)
    "left 572 116"  # 戻る
)
START_BUSINESS="left 572 117"
CONSTRUCTION="left 572 142"

# Starts the game from folder $1 (its output goes to $1/stdout and $1/stderr), with the rest of the
# arguments as its command line, and waits for its window; sets GAME_PID and WID. The game keeps its own
# files in $WORK/data-home/mirandel and its cache in $WORK/cache-home/mirandel, never in the player's real
# folders. The sound goes to SDL's
# silent driver unless the caller sets SDL_AUDIODRIVER, to "system" for whatever the machine has.
startGame() {
    local dir=$1 driver=${SDL_AUDIODRIVER:-dummy}
    shift
    (
        cd "$dir" || exit 99
        export XDG_DATA_HOME="$WORK/data-home" XDG_CACHE_HOME="$WORK/cache-home"
        if [ "$driver" = system ]; then unset SDL_AUDIODRIVER; else export SDL_AUDIODRIVER=$driver; fi
        exec "$GAME" "$@" >"$dir/stdout" 2>"$dir/stderr"
    ) &
    GAME_PID=$!
    # The program maps its window only once the title is drawn. Polled rather than `search --sync`, so
    # that a program that dies while starting fails the test at once.
    local deadline=$((SECONDS + 20))
    WID=""
    while [ -z "$WID" ]; do
        alive "$GAME_PID" || fail "the program ended while starting; stderr: $(cat "$dir/stderr")"
        [ $SECONDS -lt $deadline ] || fail "no window titled Mirandel appeared within 20 s"
        WID=$(xdotool search --onlyvisible --name '^Mirandel$' 2>/dev/null | head -n 1)
        [ -n "$WID" ] || sleep 0.05
    done
}

# Each argument is one press, "BUTTON X Y" in client pixels (BUTTON left or right), or a key the game
# itself answers, "key NAME", optionally followed by a "# comment". Runs them through mirandel-replay in
# $WORK/replay, which also dumps its state to $WORK/replay/state.json for the test's own checks, and sets
# EXPECTED to the picture it computes.
runReplay() {
    mkdir -p "$WORK/replay"
    local p
    {
        [ "$REPLAY_SCALE" = 1 ] || echo "scale $REPLAY_SCALE"
        for p in "$@"; do
            case $p in
                key\ *) echo "${p%%#*}" ;;
                *) echo "press window ${p%%#*}" ;;
            esac
        done
        echo "shot window replay.png"
        echo "dump state.json"
    } >"$WORK/replay/script.txt"
    (cd "$WORK/replay" && "$REPLAY" script.txt >stdout 2>stderr) ||
        fail "mirandel-replay failed: $(cat "$WORK/replay/stderr")"
    EXPECTED="$WORK/replay/replay.png"
    [ -f "$EXPECTED" ] || fail "mirandel-replay wrote no replay.png"
    local w=$((CLIENT_W * REPLAY_SCALE)) h=$((CLIENT_H * REPLAY_SCALE))
    [ "$(identify -format '%w %h' "$EXPECTED")" = "$w $h" ] ||
        fail "the replay picture is $(identify -format '%w x %h' "$EXPECTED"), not $w x $h"
}

# Presses in the game's window, the arguments as for runReplay; $1 of the game's directory names its
# stderr for the failure message. A program that dies on a press fails the test at that press. Each press
# lands on the last window pixel of the game pixel's enlarged block, so a window that took the block's
# first pixel for the game pixel's position would press its neighbour.
pressInWindow() {
    local dir=$1 p button x y b wx wy
    shift
    for p in "$@"; do
        read -r button x y _ <<<"$p"
        [ "$button" = left ] && b=1 || b=3
        wx=$((PICTURE_X + SCALE * x + SCALE - 1))
        wy=$((PICTURE_Y + SCALE * y + SCALE - 1))
        xdotool mousemove --window "$WID" "$wx" "$wy" click "$b" || fail "xdotool could not press at $wx $wy"
        alive "$GAME_PID" || fail "the program ended after the press at $x $y; stderr: $(cat "$dir/stderr")"
    done
}

# The game's picture in a capture $1 of the window, brought back to scale 1 by taking one pixel of each
# enlarged block, written to $2.
pictureOfWindow() {
    convert "$1" -crop "$((CLIENT_W * SCALE))x$((CLIENT_H * SCALE))+$PICTURE_X+$PICTURE_Y" +repage \
        -sample "$((CLIENT_W * REPLAY_SCALE))x$((CLIENT_H * REPLAY_SCALE))!" "$2"
}

# Presses are handled asynchronously: take pictures of the window into $1 until its picture shows EXPECTED,
# for at most $2 seconds, and judge the last picture. The window must be $3 x $4 (the picture's size at
# SCALE when not given). A mismatch keeps both pictures and their difference.
expectWindowShowsReplay() {
    local shot=$1 deadline=$((SECONDS + $2)) diff keep picture="${1%.png}-picture.png"
    local width=${3:-$((CLIENT_W * SCALE))} height=${4:-$((CLIENT_H * SCALE))}
    while :; do
        import -window "$WID" "$shot" || fail "import could not capture the window"
        pictureOfWindow "$shot" "$picture"
        diff=$(compare -metric AE "$picture" "$EXPECTED" null: 2>&1 | awk '{print $1}')
        [ "$diff" = 0 ] && break
        [ $SECONDS -lt $deadline ] || break
        sleep 0.2
    done
    [ "$(identify -format '%w %h' "$shot")" = "$width $height" ] ||
        fail "the window is $(identify -format '%w x %h' "$shot"), not $width x $height"
    if [ "$diff" != 0 ]; then
        keep=$(mktemp -d "/tmp/mirandel-$TEST_NAME-XXXXXX")
        cp "$shot" "$picture" "$EXPECTED" "$keep/"
        compare "$picture" "$EXPECTED" "$keep/diff.png" 2>/dev/null
        fail "the window differs from the replay in $diff pixels (pictures kept in $keep)"
    fi
    # Guards against both sides agreeing on an empty picture.
    [ "$(identify -format '%k' "$shot")" -gt 8 ] || fail "the window shows almost nothing"
}

# Everything in the capture $1 outside the picture is the border colour, and there is some of it.
expectBorderAroundPicture() {
    local right=$((PICTURE_X + CLIENT_W * SCALE - 1)) bottom=$((PICTURE_Y + CLIENT_H * SCALE - 1)) colours
    # The picture painted over in the border colour leaves one colour if, and only if, the border is plain.
    colours=$(convert "$1" -fill "$BORDER_COLOUR" -draw "rectangle $PICTURE_X,$PICTURE_Y $right,$bottom" \
        -unique-colors -format '%k' info:)
    [ "$colours" = 1 ] || fail "the border around the picture is not plain $BORDER_COLOUR ($colours colours)"
    [ "$(convert "$1" -crop 1x1+0+0 -format '%[hex:p{0,0}]' info:)" = "${BORDER_COLOUR#\#}" ] ||
        fail "the border is not $BORDER_COLOUR"
}

# A window manager closes a window by sending it WM_DELETE_WINDOW; bare Xvfb has no window manager, so the
# message is sent here exactly as a window manager would send it. $1: the window.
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

# After the window was closed or lost: the program must end within $2 seconds with exit code 0 and nothing
# on standard error; $1 is its working directory.
expectCleanExit() {
    waitForExit "$GAME_PID" "$2" || fail "the program was still running $2 s after the window went"
    GAME_PID=""
    [ "$EXIT_CODE" -eq 0 ] || fail "the exit code is $EXIT_CODE; stderr: $(cat "$1/stderr")"
    [ ! -s "$1/stderr" ] || fail "the program wrote to stderr: $(cat "$1/stderr")"
}

# SIGTERM (a logout, a kill from the shell) must end the game promptly with exit code 0; $1 is its working
# directory, whose stderr the failure message shows.
expectCleanExitOnSigterm() {
    kill -TERM "$GAME_PID"
    waitForExit "$GAME_PID" 5 || fail "the program was still running 5 s after SIGTERM"
    GAME_PID=""
    [ "$EXIT_CODE" -eq 0 ] || fail "after SIGTERM the exit code is $EXIT_CODE; stderr: $(cat "$1/stderr")"
}
