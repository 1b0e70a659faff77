#!/usr/bin/env bash
# The management meeting and the event chooser in the real window against the replay driver: opening the
# meeting, stepping the fee and the TV orders, opening the chooser from the last row, picking an offer and
# closing it with OK must leave the window showing exactly the picture mirandel-replay computes.
#
# Usage: bash meeting.sh PATH-OF-mirandel PATH-OF-mirandel-replay
# Needs Xvfb, xdotool, ImageMagick (import, compare, identify) and python3; fails when any is missing.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.bash"
initWindowTest "$@"

# --- A private X server: display numbers 141..160, apart from the other window tests' ------------------
startXvfb 141 160

# --- The presses, in client pixels: the side panel's drawing area starts at (502, 10), the map's at (11, 10)
PRESSES=(
    "left 572 28"   # 自由作成
    "left 517 250"  # ア
    "left 527 225"  # ＯＫ
    "left 572 308"  # 経営会議
    "left 532 154"  # 増: 600 yen
    "left 572 314"  # the TV row
    "left 562 154"  # 微増: one order
    "left 562 154"  # 微増 again: 10,000,000 yen pay for one only
    "left 572 383"  # イベント案: the chooser over the map
    "left 261 335"  # its second offer, the flower festival
    "left 411 264"  # ＯＫ
)

runReplay "${PRESSES[@]}"
python3 - "$WORK/replay/state.json" <<'PY' || fail "the replay did not set the levers"
import json, sys
s = json.load(open(sys.argv[1]))
assert s["uiMode"] == 31 and s["selection"] == 11, (s["uiMode"], s["selection"])
assert s["admissionFee"] == 60 and s["adCount"][0] == 1, (s["admissionFee"], s["adCount"])
assert s["parkFlags"][2] == 1, s["parkFlags"]
PY

mkdir -p "$WORK/window"
startGame "$WORK/window"
pressInWindow "$WORK/window" "${PRESSES[@]}"
expectWindowShowsReplay "$WORK/window/shot.png" 15
expectCleanExitOnSigterm "$WORK/window"

echo "PASS"
