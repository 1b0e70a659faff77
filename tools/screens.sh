#!/usr/bin/env bash
# Writes the screenshots of docs/screens: every screen of the game at 1x (name.png) and 2x (name@2x.png),
# as the replay driver draws them with the window's scale at 1 and at 2, and the same screens in English at
# 1x in docs/screens/en (drawn with --lang en from the build's English catalog).
# Usage, from the repository root after a build: tools/screens.sh [BUILD-DIR]   (default build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
replay=$(realpath "${1:-$root/build}")/mirandel-replay
out="$root/docs/screens"
[ -x "$replay" ] || { echo "no mirandel-replay in ${1:-build}" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Presses in the side panel's and the map's own pixels. A free-build park named ア with every level open,
# the note of a park that cannot open yet and the question before giving it up (answered no), its first
# attraction (a haunted house above the gate) inspected, roads to it and to a restaurant given its
# type, one month traded, the management screens, the year's end with its ranking, and a park that cannot
# pay its staff. Then a story: its first dialogue, the goal banner, and the year ends of its stages with a
# rich park that reaches stage 3 but not the first place.
cat >"$work/screens.txt" <<'SCRIPT'
seed 1
shot window title.png
press panel left 75 16
shot window name-entry.png
press panel left 15 240
press panel left 25 215
set storyProgress 3
shot window main-menu.png
press panel left 75 105
shot window note.png
press window right 265 495
shot window give-up.png
press window left 311 257
press panel left 75 146
shot window tab-l1.png
press panel left 110 195
press map left 255 405
press map right 255 405
shot window inspection.png
press panel left 75 106
press panel left 75 171
shot window tab-l2.png
press panel left 75 106
press panel left 75 196
shot window tab-l3.png
press panel left 75 106
press panel left 75 221
shot window tab-l4.png
press panel left 75 106
press panel left 75 246
shot window tab-l5.png
press panel left 75 106
press panel left 75 271
shot window tab-others.png
press panel left 35 190
press map left 255 435
press map left 285 435
press map left 315 435
set monthsElapsed 30
press panel left 110 260
press map left 315 405
shot window type-choice.png
press map left 430 194
press panel left 75 106
set monthsElapsed 0
press panel left 75 105
shot window trading.png
press panel left 75 131
press panel left 70 298
shot window meeting.png
press panel left 70 373
shot window event-chooser.png
press map left 250 325
press map left 400 254
press panel left 75 106
press panel left 75 323
shot window survey.png
press panel left 75 106
press panel left 75 348
shot window finance.png
press panel left 75 106
press panel left 75 373
shot window save-menu.png
press panel left 75 106
set monthsElapsed 11
press panel left 75 105
shot window year-end.png
press panel left 75 131
press panel left 75 373
press panel left 75 370
shot window ranking.png
press map left 375 30
shot window history.png
press panel left 75 106
set funds 1
set staffCount 0 20
press panel left 75 105
shot window bankruptcy.png
tick 5
press panel left 75 42
press panel left 15 240
press panel left 25 215
shot window story-stage1.png
press panel left 70 44
shot window story-goal.png
set tileMap 8 14 14
set tileFee 8 14 10
set monthsElapsed 11
set funds 500000000
press panel left 75 105
shot window story-stage2.png
press panel left 75 131
set monthsElapsed 35
press panel left 75 105
shot window story-stage3.png
press panel left 75 131
set monthsElapsed 59
press panel left 75 105
shot window story-failed.png
SCRIPT

# The title's park-data collection, and its second park opened.
cat >"$work/collection.txt" <<'SCRIPT'
seed 1
press panel right 140 470
shot window collection.png
press panel left 75 206
shot window collection-park.png
SCRIPT

# The same scripts again, in a game folder of their own, with the window at twice the size.
mkdir "$work/2x"
for script in screens collection; do
    { echo "scale 2"; sed -E 's/^(shot window [^ ]+)\.png$/\1@2x.png/' "$work/$script.txt"; } >"$work/2x/$script.txt"
done
mkdir "$work/en"
cp "$work/screens.txt" "$work/collection.txt" "$work/en/"
(cd "$work" && "$replay" screens.txt && "$replay" collection.txt)
(cd "$work/2x" && "$replay" screens.txt && "$replay" collection.txt)
(cd "$work/en" && "$replay" --lang en screens.txt && "$replay" --lang en collection.txt)
mkdir -p "$out/en"
cp "$work"/*.png "$work"/2x/*.png "$out"/
cp "$work"/en/*.png "$out"/en/
ls "$out" "$out/en"
