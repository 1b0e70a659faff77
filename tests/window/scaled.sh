#!/usr/bin/env bash
# The enlarged window: on a full-HD screen the game opens at twice the size by itself; presses on enlarged
# pixels reach the game pixels under them, and the window shows the replay driver's picture at 2x pixel for
# pixel (its text drawn at the window's resolution). Resized by the window manager, the window keeps the picture centred at the largest scale
# that fits, in a plain dark border, and presses still find their game pixels. F12 at 2x saves the
# picture the window shows, at 1330 x 1004.
#
# Usage: bash scaled.sh PATH-OF-mirandel PATH-OF-mirandel-replay
# Needs Xvfb, xdotool, ImageMagick (import, compare, identify, convert) and python3; fails when any is missing.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.bash"
initWindowTest "$@"

# --- A private full-HD X server: display numbers 141..160, apart from the other tests' ------------------
startXvfb 141 160 1920x1080

# Client pixels at scale 1, as for the replay driver. Free build, the name "ア", OK: the main menu. The
# first press is one game pixel left of the side panel's hit area (panel x 9; from 10 on a press counts):
# a window that rounded the enlarged pixel up instead of down would start the game there.
FIRST=(
    "left 511 28"   # beside 自由作成: nothing
    "left 512 28"   # 自由作成, at panel x 10
    "left 517 250"  # ア
    "left 527 225"  # ＯＫ
)
# In the main menu: the other facilities' tab, a road on the last pixel row of cell (8, 13) (the next row
# is cell (8, 14)), and back.
THEN=(
    "left 572 281"  # アトラクション以外
    "left 266 429"  # a road on cell (8, 13), map y 419
    "left 572 116"  # 戻る
)

mkdir -p "$WORK/window"
startGame "$WORK/window"
SCALE=2
REPLAY_SCALE=2
runReplay "${FIRST[@]}"
pressInWindow "$WORK/window" "${FIRST[@]}"
expectWindowShowsReplay "$WORK/window/first.png" 15

# --- F12 at 2x: the picture as the window shows it, 1330 x 1004, its text sharp -------------------------
xdotool windowfocus --sync "$WID" || fail "xdotool could not give the window the keyboard"
xdotool key F12 || fail "xdotool could not press F12"
deadline=$((SECONDS + 10))
while ! grep -q "screenshot saved as" "$WORK/window/stdout"; do
    [ $SECONDS -lt $deadline ] || fail "F12 said nothing on standard output: $(cat "$WORK/window/stdout")"
    sleep 0.1
done
SHOT=$(sed -n 's/^mirandel: screenshot saved as //p' "$WORK/window/stdout" | head -n 1)
[ "$(identify -format '%m %w %h' "$SHOT")" = "PNG 1330 1004" ] || fail "$SHOT is not the 2x window's size"
[ "$(compare -metric AE "$SHOT" "$EXPECTED" null: 2>&1 | awk '{print $1}')" = 0 ] ||
    fail "the screenshot $SHOT is not what the window shows at 2x"

# --- The window manager makes the window larger, by an odd number of pixels each way -------------------
xdotool windowmove "$WID" 0 0 || fail "xdotool could not move the window"
xdotool windowsize "$WID" 1501 1061 || fail "xdotool could not resize the window"
PICTURE_X=$(((1501 - 2 * CLIENT_W) / 2))
PICTURE_Y=$(((1061 - 2 * CLIENT_H) / 2))
runReplay "${FIRST[@]}" "${THEN[@]}"
python3 - "$WORK/replay/state.json" <<'PY' || fail "the replay did not build the road in the main menu"
import json, sys
s = json.load(open(sys.argv[1]))
assert s["uiMode"] == 4 and s["tileMap"][8][13] == 1, (s["uiMode"], s["tileMap"][8][13])
PY
pressInWindow "$WORK/window" "${THEN[@]}"
expectWindowShowsReplay "$WORK/window/resized.png" 15 1501 1061
expectBorderAroundPicture "$WORK/window/resized.png"

# --- Smaller than twice the picture: back to scale 1, centred, the game's own picture -------------------
xdotool windowsize "$WID" 1000 700 || fail "xdotool could not resize the window"
SCALE=1
REPLAY_SCALE=1
runReplay "${FIRST[@]}" "${THEN[@]}"
PICTURE_X=$(((1000 - CLIENT_W) / 2))
PICTURE_Y=$(((700 - CLIENT_H) / 2))
expectWindowShowsReplay "$WORK/window/small.png" 15 1000 700
expectBorderAroundPicture "$WORK/window/small.png"

closeLikeWindowManager "$WID" || fail "could not send the close request"
expectCleanExit "$WORK/window" 5

echo "PASS"
