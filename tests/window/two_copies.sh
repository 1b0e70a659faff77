#!/usr/bin/env bash
# One game per game folder: a second copy started on the folder of a running game shows its message in a
# small window of its own and ends with exit code 0 when it is clicked, or by itself a few seconds later
# where nobody clicks; either way it reads and writes nothing there (the progress file, the stale
# temporary files it would otherwise tidy, the folder itself all stay as they were). The running game,
# which removed a stale temporary file of a dead save when it started, goes on and closes normally.
#
# Usage: bash two_copies.sh PATH-OF-mirandel PATH-OF-mirandel-replay
# Needs Xvfb, xdotool, ImageMagick and python3; fails when any is missing.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.bash"
initWindowTest "$@"

COPY_PID=""
trap '[ -n "$COPY_PID" ] && kill -KILL "$COPY_PID" 2>/dev/null; cleanup' EXIT

# --- A private X server: display numbers 241..260, apart from the other tests' --------------------------
startXvfb 241 260
FOLDER="$WORK/data-home/mirandel"
# No process has an id this high.
DEAD=2147483646

# A game folder with a park's progress (in the game's Shift-JIS) and a save that was killed half-way.
mkdir -p "$FOLDER"
python3 - "$FOLDER/Y0.DAT" <<'PY'
import sys
line = '"2346","アイ","     データ ２","     データ ３"\r\n'
open(sys.argv[1], "wb").write(line.encode("cp932"))
PY
echo partial >"$FOLDER/Y1.DAT.tmp$DEAD"

mkdir -p "$WORK/first"
startGame "$WORK/first"
FIRST_WID=$WID
[ ! -e "$FOLDER/Y1.DAT.tmp$DEAD" ] || fail "the game did not remove the stale temporary file"

# What the folder holds, to the byte and the nanosecond of its last change.
snapshot() {
    (cd "$FOLDER" && find . -printf '%p %y %s %T@\n' | sort && md5sum Y0.DAT)
}
# A stale file again, which a second copy must leave alone like everything else.
echo partial >"$FOLDER/Y2.DAT.tmp$DEAD"
BEFORE=$(snapshot)

# $1: the copy's working directory. Starts a copy on the same game folder; sets COPY_PID.
startCopy() {
    mkdir -p "$1"
    (
        cd "$1" || exit 99
        export XDG_DATA_HOME="$WORK/data-home" XDG_CACHE_HOME="$WORK/cache-home" SDL_AUDIODRIVER=dummy
        exec "$GAME" >"$1/stdout" 2>"$1/stderr"
    ) &
    COPY_PID=$!
}

# $1: the copy's directory, $2: how long it may take to end. The copy must have ended with code 0, said
# why on standard error, and changed nothing in the folder.
expectCopyEnded() {
    waitForExit "$COPY_PID" "$2" || fail "the second copy was still running $2 s on"
    COPY_PID=""
    [ "$EXIT_CODE" -eq 0 ] || fail "the second copy's exit code is $EXIT_CODE; stderr: $(cat "$1/stderr")"
    grep -q "already running" "$1/stderr" || fail "the second copy did not say why: $(cat "$1/stderr")"
    [ "$(snapshot)" = "$BEFORE" ] || fail "the second copy changed the game folder:
$BEFORE
---
$(snapshot)"
}

# --- A second copy, its message clicked away -------------------------------------------------------------
startCopy "$WORK/second"
deadline=$((SECONDS + 20))
MESSAGE=""
while [ -z "$MESSAGE" ]; do
    alive "$COPY_PID" ||
        fail "the second copy ended without its message; stderr: $(cat "$WORK/second/stderr")"
    [ $SECONDS -lt $deadline ] || fail "the second copy showed no message within 20 s"
    MESSAGE=$(xdotool search --onlyvisible --pid "$COPY_PID" 2>/dev/null | head -n 1)
    [ -n "$MESSAGE" ] || sleep 0.05
done
[ "$MESSAGE" != "$FIRST_WID" ] || fail "the message is the game's own window"
import -window "$MESSAGE" "$WORK/second/message.png" || fail "import could not capture the message"
# The game's dark blue box, with text on it.
python3 - "$WORK/second/message.png" <<'PY' || fail "the message does not look like the game's"
import subprocess, sys
out = subprocess.run(["convert", sys.argv[1], "-format", "%c", "histogram:info:-"], capture_output=True,
                     text=True, check=True).stdout
counts = {}
for line in out.splitlines():
    n, _, rest = line.strip().partition(":")
    colour = rest.split("#")[1][:6] if "#" in rest else ""
    counts[colour.upper()] = counts.get(colour.upper(), 0) + int(n)
total = sum(counts.values())
assert counts.get("000080", 0) > total // 2, counts
assert counts.get("FFFFFF", 0) > 100 and counts.get("FFFF00", 0) > 100, counts
PY
xdotool mousemove --window "$MESSAGE" 20 20 click 1 || fail "xdotool could not click the message"
expectCopyEnded "$WORK/second" 5

# --- A third copy that nobody answers ends by itself ------------------------------------------------------
startCopy "$WORK/third"
expectCopyEnded "$WORK/third" 20

# --- The first game is unharmed and closes as always ----------------------------------------------------
alive "$GAME_PID" || fail "the running game ended"
WID=$FIRST_WID
closeLikeWindowManager "$WID" || fail "could not send the close request"
expectCleanExit "$WORK/first" 10
python3 - "$FOLDER/Y0.DAT" <<'PY' || fail "the running game lost the slot label"
import sys
assert '"アイ"' in open(sys.argv[1], "rb").read().decode("cp932")
PY
[ -e "$FOLDER/Y2.DAT.tmp$DEAD" ] || fail "the stale file disappeared while a game held the folder"

echo "PASS"
