#!/usr/bin/env bash
# The story in the real window against the replay driver: with a progress file of stage 3 in the game's
# folder, the title shows the labels it holds; a story start, the park's name and OK open the investor's
# first dialogue, and the header's stage box adds the goal banner, exactly as mirandel-replay draws them.
# Closing the window writes the progress file again: stage 3 under a fresh code, the same labels.
#
# Usage: bash story.sh PATH-OF-mirandel PATH-OF-mirandel-replay
# Needs Xvfb, xdotool, ImageMagick (import, compare, identify) and python3; fails when any is missing.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.bash"
initWindowTest "$@"

# --- A private X server: display numbers 201..220, apart from the other window tests' ------------------
startXvfb 201 220

# Stage 3 as factor 30 and product 90; the first label is アイ in CP932. The fields are not quoted and the
# line ends in LF alone, as the game never writes them, so that the file found after the exit is its own.
writeProgress() {
    printf '3090,\x83\x41\x83\x43,PARK B,     \x83\x66\x81\x5b\x83\x5e \x82\x52\n' >"$1/Y0.DAT"
}

# --- The presses, in client pixels: the side panel's drawing area starts at (502, 10) -------------------
PRESSES=(
    "left 577 52"   # ストーリーを初めから
    "left 517 250"  # ア
    "left 527 225"  # ＯＫ: the investor's first words
    "left 572 54"   # the stage box: the goal banner
)

mkdir -p "$WORK/replay" "$WORK/window"
writeProgress "$WORK/replay"
runReplay "${PRESSES[@]}"
python3 - "$WORK/replay/state.json" <<'PY' || fail "the replay did not start a story at stage 3's progress"
import json, sys
s = json.load(open(sys.argv[1]))
assert s["uiMode"] == 4 and s["gameMode"] == 1 and s["storyProgress"] == 3, (s["uiMode"], s["gameMode"])
assert s["slotLabels"][0] == "アイ" and s["slotLabels"][2] == "     データ ３", s["slotLabels"]
PY

# The window's game keeps its files in its own game folder, not in the folder it is started from.
gameFolder="$WORK/data-home/mirandel"
mkdir -p "$gameFolder"
writeProgress "$gameFolder"
startGame "$WORK/window"
pressInWindow "$WORK/window" "${PRESSES[@]}"
expectWindowShowsReplay "$WORK/window/shot.png" 10

closeLikeWindowManager "$WID" || fail "could not send the close request"
expectCleanExit "$WORK/window" 5
[ ! -e "$WORK/window/Y0.DAT" ] || fail "the progress file was written into the start folder"
python3 - "$gameFolder/Y0.DAT" <<'PY' || fail "the progress file written at exit is wrong: $(od -c "$gameFolder/Y0.DAT" | head)"
import sys
line = open(sys.argv[1], "rb").read()
assert line.endswith(b"\r\n") and line.count(b"\r\n") == 1, line
fields = line[:-2].decode("cp932").split(",")
assert all(f.startswith('"') and f.endswith('"') for f in fields), fields
code, a, b, c = (f[1:-1] for f in fields)
k, product = int(code[:2]), int(code[2:])
assert 10 <= k <= 99 and product == 3 * k, code
assert (a, b, c) == ("アイ", "PARK B", "     データ ３"), (a, b, c)
PY

echo "PASS"
