#!/usr/bin/env bash
# Construction in the real window against the replay driver: naming a park on the keyboard, building a road
# and an attraction and raising its price with real mouse presses must leave the window showing exactly the
# picture mirandel-replay computes for the same presses.
#
# Usage: bash construction.sh PATH-OF-mirandel PATH-OF-mirandel-replay
# Needs Xvfb, xdotool, ImageMagick (import, compare, identify) and python3; fails when any is missing.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.bash"
initWindowTest "$@"

# --- A private X server: display numbers 121..140, apart from the title test's -------------------------
startXvfb 121 140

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

runReplay "${PRESSES[@]}"
# The replay itself must have built both and opened the window, or the comparison proves little.
python3 - "$WORK/replay/state.json" <<'PY' || fail "the replay did not build the park"
import json, sys
s = json.load(open(sys.argv[1]))
assert s["slotLabels"][3] == "アカ", s["slotLabels"][3]
assert s["tileMap"][8][14] == 1 and s["tileMap"][8][13] == 15, "map"
assert s["uiMode"] == 61 and s["tileFee"][8][13] == 20, (s["uiMode"], s["tileFee"][8][13])
PY

mkdir -p "$WORK/window"
startGame "$WORK/window"
pressInWindow "$WORK/window" "${PRESSES[@]}"
expectWindowShowsReplay "$WORK/window/shot.png" 15
expectCleanExitOnSigterm "$WORK/window"

echo "PASS"
