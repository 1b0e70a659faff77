# Shared set-up for the real-window tests: a private Xvfb, the game in its own working directory, mouse
# presses through xdotool, and the comparison of the window with the picture mirandel-replay computes for
# the same presses. Sourced, not run; its name does not end in .sh so that CTest does not take it for a test.
#
# A test sources this file, calls initWindowTest "$@" and then startXvfb FIRST LAST with a display range of
# its own, so that tests run side by side never race for the same display number.
# Written for scripts that run under set -u.
# shellcheck shell=bash

# The size of the game's client area; under bare Xvfb (no decorations) a capture of the window is exactly
# this size.
CLIENT_W=665
CLIENT_H=502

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
        command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (tools/install-deps.sh test)"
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

# Starts a private X server on the first free display in $1..$2 and exports DISPLAY for it. High numbers
# stay clear of real sessions. A display that another server holds is skipped; if two servers still race
# for the same number, Xvfb's own lock file lets only one of them win, and the loser must not mistake the
# winner's server for its own, so the lock is checked to name our process.
startXvfb() {
    local n deadline
    for n in $(seq "$1" "$2"); do
        { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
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

# Starts the game in working directory $1 (its output goes to $1/stdout and $1/stderr) and waits for its
# window; sets GAME_PID and WID.
startGame() {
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

# Each argument is one press, "BUTTON X Y" in client pixels (BUTTON left or right), optionally followed by
# a "# comment". Runs them through mirandel-replay in $WORK/replay, which also dumps its state to
# $WORK/replay/state.json for the test's own checks, and sets EXPECTED to the picture it computes.
runReplay() {
    mkdir -p "$WORK/replay"
    local p
    {
        for p in "$@"; do echo "press window ${p%%#*}"; done
        echo "shot window replay.png"
        echo "dump state.json"
    } >"$WORK/replay/script.txt"
    (cd "$WORK/replay" && "$REPLAY" script.txt >stdout 2>stderr) ||
        fail "mirandel-replay failed: $(cat "$WORK/replay/stderr")"
    EXPECTED="$WORK/replay/replay.png"
    [ -f "$EXPECTED" ] || fail "mirandel-replay wrote no replay.png"
    [ "$(identify -format '%w %h' "$EXPECTED")" = "$CLIENT_W $CLIENT_H" ] ||
        fail "the replay picture is $(identify -format '%w x %h' "$EXPECTED"), not $CLIENT_W x $CLIENT_H"
}

# Presses in the game's window, the arguments as for runReplay; $1 of the game's directory names its
# stderr for the failure message. A program that dies on a press fails the test at that press.
pressInWindow() {
    local dir=$1 p button x y b
    shift
    for p in "$@"; do
        read -r button x y _ <<<"$p"
        [ "$button" = left ] && b=1 || b=3
        xdotool mousemove --window "$WID" "$x" "$y" click "$b" || fail "xdotool could not press at $x $y"
        alive "$GAME_PID" || fail "the program ended after the press at $x $y; stderr: $(cat "$dir/stderr")"
    done
}

# Presses are handled asynchronously: take pictures of the window into $1 until it shows EXPECTED, for at
# most $2 seconds, and judge the last picture. A mismatch keeps both pictures and their difference.
expectWindowShowsReplay() {
    local shot=$1 deadline=$((SECONDS + $2)) diff keep
    while :; do
        import -window "$WID" "$shot" || fail "import could not capture the window"
        diff=$(compare -metric AE "$shot" "$EXPECTED" null: 2>&1 | awk '{print $1}')
        [ "$diff" = 0 ] && break
        [ $SECONDS -lt $deadline ] || break
        sleep 0.2
    done
    [ "$(identify -format '%w %h' "$shot")" = "$CLIENT_W $CLIENT_H" ] ||
        fail "the window is $(identify -format '%w x %h' "$shot"), not $CLIENT_W x $CLIENT_H"
    if [ "$diff" != 0 ]; then
        keep=$(mktemp -d "/tmp/mirandel-$TEST_NAME-XXXXXX")
        cp "$shot" "$EXPECTED" "$keep/"
        compare "$shot" "$EXPECTED" "$keep/diff.png" 2>/dev/null
        fail "the window differs from the replay in $diff pixels (pictures kept in $keep)"
    fi
    # Guards against both sides agreeing on an empty picture.
    [ "$(identify -format '%k' "$shot")" -gt 8 ] || fail "the window shows almost nothing"
}

# SIGTERM (a logout, a kill from the shell) must end the game promptly with exit code 0; $1 is its working
# directory, whose stderr the failure message shows.
expectCleanExitOnSigterm() {
    kill -TERM "$GAME_PID"
    waitForExit "$GAME_PID" 5 || fail "the program was still running 5 s after SIGTERM"
    GAME_PID=""
    [ "$EXIT_CODE" -eq 0 ] || fail "after SIGTERM the exit code is $EXIT_CODE; stderr: $(cat "$1/stderr")"
}
