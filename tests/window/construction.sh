#!/usr/bin/env bash
# Construction in the real window against the replay driver: naming a park on the keyboard, building a road
# and an attraction and raising its price with real mouse presses must leave the window showing exactly the
# picture mirandel-replay computes for the same presses.
#
# Usage: bash construction.sh PATH-OF-mirandel PATH-OF-mirandel-replay
# Needs Xvfb, xdotool, ImageMagick (import, compare, identify) and python3; fails when any is missing.
set -u

GAME=$(realpath "${1:?path of mirandel}")
REPLAY=$(realpath "${2:?path of mirandel-replay}")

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

# A process that has exited but not yet been waited for still answers kill -0; look at its state instead.
alive() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# --- A private X server: display numbers 121..140 stay clear of real sessions and of the title test ------
for n in $(seq 121 140); do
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
[ -n "$XVFB_PID" ] || fail "could not start Xvfb on any display 121..140: $(cat "$WORK/xvfb.log")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# --- The presses, in client pixels: the side panel's drawing area starts at (502, 10), the map's at (11, 10)
PRESSES=(
    "left 572 28"   # 自由作成
    "left 517 250"  # ア
    "left 535 250"  # カ
    "left 527 225"  # ＯＫ
    "left 572 281"  # アトラクション以外: the road is the first kind
    "left 266 445"  # a road on cell (8, 14), just above the gate
    "left 572 116"  # 戻る
    "left 572 156"  # Ｌ１ アトラクション
    "left 612 205"  # お化け屋敷
    "left 266 415"  # お化け屋敷 on cell (8, 13)
    "right 266 415" # its inspection window
    "left 268 347"  # 増: 200 yen
)

mkdir -p "$WORK/replay"
{
    for p in "${PRESSES[@]}"; do echo "press window ${p%%#*}"; done
    echo "shot window replay.png"
    echo "dump state.json"
} >"$WORK/replay/script.txt"
(cd "$WORK/replay" && "$REPLAY" script.txt >stdout 2>stderr) ||
    fail "mirandel-replay failed: $(cat "$WORK/replay/stderr")"
EXPECTED="$WORK/replay/replay.png"
[ -f "$EXPECTED" ] || fail "mirandel-replay wrote no replay.png"
# The replay itself must have built both and opened the window, or the comparison proves little.
python3 - "$WORK/replay/state.json" <<'PY' || fail "the replay did not build the park"
import json, sys
s = json.load(open(sys.argv[1]))
assert s["slotLabels"][3] == "アカ", s["slotLabels"][3]
assert s["tileMap"][8][14] == 1 and s["tileMap"][8][13] == 15, "map"
assert s["uiMode"] == 61 and s["tileFee"][8][13] == 20, (s["uiMode"], s["tileFee"][8][13])
PY

mkdir -p "$WORK/window"
(cd "$WORK/window" && exec env SDL_AUDIODRIVER=dummy "$GAME" >"$WORK/window/stdout" 2>"$WORK/window/stderr") &
GAME_PID=$!
deadline=$((SECONDS + 20))
WID=""
while [ -z "$WID" ]; do
    alive "$GAME_PID" || fail "the program ended while starting; stderr: $(cat "$WORK/window/stderr")"
    [ $SECONDS -lt $deadline ] || fail "no window titled Mirandel appeared within 20 s"
    WID=$(xdotool search --onlyvisible --name '^Mirandel$' 2>/dev/null | head -n 1)
    [ -n "$WID" ] || sleep 0.05
done

for p in "${PRESSES[@]}"; do
    read -r button x y _ <<<"$p"
    [ "$button" = left ] && b=1 || b=3
    xdotool mousemove --window "$WID" "$x" "$y" click "$b" || fail "xdotool could not press at $x $y"
    alive "$GAME_PID" || fail "the program ended after the press at $x $y; stderr: $(cat "$WORK/window/stderr")"
done

# Presses are handled asynchronously: take pictures until the window shows the expected one, for at most
# fifteen seconds, and judge the last picture.
SHOT="$WORK/window/shot.png"
deadline=$((SECONDS + 15))
while :; do
    import -window "$WID" "$SHOT" || fail "import could not capture the window"
    diff=$(compare -metric AE "$SHOT" "$EXPECTED" null: 2>&1 | awk '{print $1}')
    [ "$diff" = 0 ] && break
    [ $SECONDS -lt $deadline ] || break
    sleep 0.2
done
if [ "$diff" != 0 ]; then
    keep=$(mktemp -d /tmp/mirandel-construction-XXXXXX)
    cp "$SHOT" "$EXPECTED" "$keep/"
    compare "$SHOT" "$EXPECTED" "$keep/diff.png" 2>/dev/null
    fail "the window differs from the replay in $diff pixels (pictures kept in $keep)"
fi

kill -TERM "$GAME_PID"
deadline=$((SECONDS + 5))
while alive "$GAME_PID"; do
    [ $SECONDS -lt $deadline ] || fail "the program was still running 5 s after SIGTERM"
    sleep 0.05
done
wait "$GAME_PID"
rc=$?
GAME_PID=""
[ $rc -eq 0 ] || fail "after SIGTERM the exit code is $rc; stderr: $(cat "$WORK/window/stderr")"
echo "PASS"
