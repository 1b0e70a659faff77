#!/usr/bin/env bash
# The installed game: `cmake --install` into a fresh prefix puts every file where it belongs and nothing
# else; the installed program, started from an unrelated folder, opens a sample park from its own
# share/mirandel, plays its effect and its music from there, keeps the player's files in the game folder
# and writes nothing into the prefix or the folder it was started from. Without its share/mirandel it
# still starts and runs, only without the parks and the sound, which shows the parks came from there.
#
# The real program under Xvfb, not the replay driver: the replay driver is not installed, and only the
# installed program shows that the installed layout is what the program looks for.
#
# Usage: bash installed_game.sh BUILD-FOLDER PATH-OF-mirandel-replay
# Needs cmake, Xvfb, xdotool, ImageMagick and python3; fails when any is missing.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../window/window_test_lib.bash"
BUILD=$(realpath "${1:?build folder}")
SOURCE=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
initWindowTest "$BUILD/mirandel" "${2:?path of mirandel-replay}"

# --- The installation ------------------------------------------------------------------------------------
PREFIX="$WORK/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$WORK/install.log")"

expected=(games/mirandel share/applications/mirandel.desktop share/man/man6/mirandel.6.gz
    share/metainfo/io.github.mirandel.mirandel.metainfo.xml share/doc/mirandel/copyright)
for size in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/mirandel.png"); done
for dir in DATA media; do
    for f in "$SOURCE/assets/$dir"/*; do expected+=("share/mirandel/$dir/$(basename "$f")"); done
done
for po in "$SOURCE"/po/*.po; do expected+=("share/locale/$(basename "$po" .po)/LC_MESSAGES/mirandel.mo"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$PREFIX" && find . -type f -printf '%P\n' | sort) \
    >"$WORK/layout.diff" || fail "the installed files are not the expected ones (< missing, > extra):
$(cat "$WORK/layout.diff")"
diff -r "$SOURCE/assets/DATA" "$PREFIX/share/mirandel/DATA" >/dev/null || fail "the installed parks differ"
diff -r "$SOURCE/assets/media" "$PREFIX/share/mirandel/media" >/dev/null || fail "the installed media differ"
for size in 16 32 48 64 128 256; do
    icon="$PREFIX/share/icons/hicolor/${size}x${size}/apps/mirandel.png"
    [ "$(identify -format '%w %h' "$icon")" = "$size $size" ] || fail "the ${size}-pixel icon is $(identify -format '%w x %h' "$icon")"
done
gzip -dc "$PREFIX/share/man/man6/mirandel.6.gz" | grep -q '^\.TH MIRANDEL 6 .*Mirandel [0-9]' ||
    fail "the manual page does not carry the version"
[ -x "$PREFIX/games/mirandel" ] || fail "the installed program cannot be run"
"$PREFIX/games/mirandel" --version | grep -qx "Mirandel [0-9.]*" ||
    fail "the installed program's --version is wrong"
# A program installed by a user is unchanged while the game runs: no saved game, no cache, nothing.
installedFiles() { (cd "$PREFIX" && find . -printf '%P %s %T@\n' | sort); }
installedFiles >"$WORK/prefix-before"

# --- The installed game, started elsewhere -----------------------------------------------------------------
startXvfb 201 220
GAME="$PREFIX/games/mirandel"
# The game folder: $WORK/data-home/mirandel, as startGame sets it.
DATA_HOME="$WORK/data-home"
CORNER="right 647 485"  # the title's lower-right corner: the sample parks
FIRST="left 572 192"    # the list's first park
FREE="left 572 28"      # 自由作成

runReplay "$CORNER" "$FIRST"
mkdir -p "$WORK/elsewhere"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw" startGame "$WORK/elsewhere"
pressInWindow "$WORK/elsewhere" "$CORNER"
sleep 1  # the list's effect alone, before the park's sound and music
pressInWindow "$WORK/elsewhere" "$FIRST"
expectWindowShowsReplay "$WORK/loaded.png" 15
sleep 2  # a stretch of the music
closeLikeWindowManager "$WID" || fail "could not send the close request"
expectCleanExit "$WORK/elsewhere" 10

[ -d "$DATA_HOME/mirandel" ] || fail "the game folder was not created"
[ -f "$DATA_HOME/mirandel/Y0.DAT" ] || fail "closing the game did not keep its progress in the game folder"
# The title's bitmap faces, unpacked for the next start, in the cache folder (startGame's).
compgen -G "$WORK/cache-home/mirandel/shnmk12pb.pcf-*" >/dev/null ||
    fail "the game kept no unpacked bitmap face in its cache folder"
diff <(printf '%s\n' stderr stdout) <(cd "$WORK/elsewhere" && ls -A) >/dev/null ||
    fail "the game wrote into the folder it was started from: $(ls -A "$WORK/elsewhere")"
installedFiles | diff "$WORK/prefix-before" - >/dev/null || fail "the game changed its installation"

# The list's effect, the installed S2.WAV, whole and alone; then the music and the park's own sound.
python3 - "$WORK/audio.raw" "$PREFIX/share/mirandel/media/S2.WAV" <<'PY' || fail "the recorded sound is not the installed effect and music"
import array, math, sys, wave

rec = array.array("h", open(sys.argv[1], "rb").read())
left = rec[0::2]
w = wave.open(sys.argv[2])
effect = array.array("h", w.readframes(w.getnframes()))
at = left.tobytes().find(effect[:16].tobytes())
assert at >= 0 and at % 2 == 0, "the list's effect was never played"
at //= 2
worst = max(abs(left[at + k] - effect[k]) for k in range(len(effect)))
assert worst <= 1, "the list's effect was not played alone and whole (%d)" % worst
step = 2205
rest = left[at + len(effect):]
levels = [math.sqrt(sum(v * v for v in rest[i:i + step]) / step) for i in range(0, len(rest) - step, step)]
loud = [v > 300 for v in levels]
start = loud.index(True) if True in loud else None
assert start is not None, "no music after the park was loaded"
assert sum(loud[start:start + 20]) >= 18, "the music is not continuous sound: %s" % levels
PY

# --- Without its shipped files --------------------------------------------------------------------------
# The same presses, then 自由作成 so that the picture shows every press was handled. The expected picture
# comes from a replay driver that has no shipped files beside it either.
mv "$PREFIX/share/mirandel" "$WORK/set-aside"
# The sample park closed above is kept for the next start; this start is the title as the replay's.
rm -f "$DATA_HOME/mirandel/RESUME.DAT"
mkdir -p "$WORK/bare-replay/bin"
cp "$REPLAY" "$WORK/bare-replay/bin/"
REPLAY="$WORK/bare-replay/bin/$(basename "$REPLAY")"
runReplay "$CORNER" "$FIRST" "$FREE"
mkdir -p "$WORK/bare"
startGame "$WORK/bare"
pressInWindow "$WORK/bare" "$CORNER" "$FIRST" "$FREE"
expectWindowShowsReplay "$WORK/bare.png" 15
expectCleanExitOnSigterm "$WORK/bare"
[ ! -s "$WORK/bare/stderr" ] || fail "without its shipped files the game complained: $(cat "$WORK/bare/stderr")"

echo "PASS"
