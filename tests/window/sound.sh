#!/usr/bin/env bash
# What the game plays, recorded by SDL's disk audio driver: a title action starts the construction music,
# which is sound and not silence; the M key silences it and brings it back; closing the window stops the
# music and plays the closing sound to its last sample before the program ends, with nothing on standard
# error (the disk driver's own warning included).
#
# Usage: bash sound.sh PATH-OF-mirandel PATH-OF-mirandel-replay
# Needs Xvfb, xdotool, ImageMagick and python3; fails when any is missing.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.bash"
initWindowTest "$@"
# The closing sound as shipped; the game, run from its build tree, plays these copies.
CLOSING_SOUND="$(dirname "${BASH_SOURCE[0]}")/../../assets/media/S1.WAV"
[ -f "$CLOSING_SOUND" ] || fail "no closing sound at $CLOSING_SOUND"

# --- A private X server: display numbers 161..180, apart from the other tests' --------------------------
startXvfb 161 180

mkdir -p "$WORK/window"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/window/audio.raw" startGame "$WORK/window"
pressInWindow "$WORK/window" "left 572 28"  # 自由作成: the construction music starts
sleep 2
xdotool mousemove --window "$WID" 100 100 key m || fail "xdotool could not press M"
sleep 1.5
xdotool key m || fail "xdotool could not press M"
sleep 1.5
closeLikeWindowManager "$WID" || fail "could not send the close request"
expectCleanExit "$WORK/window" 10

# The recording: 16-bit stereo at 44.1 kHz, written as it plays. Loudness in 50 ms steps.
python3 - "$WORK/window/audio.raw" "$CLOSING_SOUND" <<'PY' || fail "the recorded sound is not what the game should play"
import array, math, sys, wave

rec = array.array("h", open(sys.argv[1], "rb").read())
left, right = rec[0::2], rec[1::2]
step = 2205
def rms(a):
    return math.sqrt(sum(v * v for v in a) / len(a)) if len(a) else 0.0
levels = [rms(left[i:i + step]) for i in range(0, len(left), step)]
loud = [v > 300 for v in levels]
trace = " ".join("%d" % v for v in levels)

# Music first: from its first sound, a second of it, hardly ever quiet.
start = loud.index(True) if True in loud else None
assert start is not None, "nothing was ever heard: " + trace
assert sum(loud[start:start + 20]) >= 18, "the music is not continuous sound: " + trace
# Then silence of at least 0.8 s while the music is off...
i = start
while i < len(loud) and loud[i]:
    i += 1
silent = i
while i < len(loud) and levels[i] < 10:
    i += 1
assert i - silent >= 16, "the M key did not silence the music for long: " + trace
# ...and sound again once it is back on.
assert sum(loud[i:i + 20]) >= 18, "the music did not come back: " + trace

# The closing sound, whole and alone on both channels, as the last thing recorded. The output converts
# the mono file through floating point, which may move a sample by one; its quiet first samples come
# through exactly and mark where it starts.
w = wave.open(sys.argv[2])
assert w.getnchannels() == 1 and w.getsampwidth() == 2 and w.getframerate() == 44100
closing = array.array("h", w.readframes(w.getnframes()))
at = left.tobytes().rfind(closing[:16].tobytes())
assert at >= 0 and at % 2 == 0, "the closing sound was never played"
at //= 2
assert at // step > i, "the closing sound came before the music ended"
assert len(left) - at >= len(closing), "the program ended before the closing sound did"
for channel in (left, right):
    worst = max(abs(channel[at + k] - closing[k]) for k in range(len(closing)))
    assert worst <= 1, "the closing sound was not played alone, whole and unchanged (%d)" % worst
after = left[at + len(closing):]
assert all(abs(v) < 10 for v in after), "something sounded after the closing sound"
PY

echo "PASS"
