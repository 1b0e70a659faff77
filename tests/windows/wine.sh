#!/usr/bin/env bash
# The Windows program under Wine, against the replay driver, in one scratch Wine prefix made once for all
# the cases: the title at 1x and 2x exactly as mirandel-replay draws it; a free park with a road and an
# attraction saved to slot 1 whose Y1.DAT is the replay driver's byte for byte; a month traded and saved
# to slot 2, a file the replay driver loads; Ctrl+Q writes Y0.DAT; a second copy on the same folder says
# so and ends. Then what a player downloads: the zip unpacked into a folder outside the build tree runs
# and writes nothing beside itself, and the installer installs silently, the installed program starts, and
# the uninstaller removes it and keeps %APPDATA%\Mirandel.
#
# Usage: bash wine.sh NATIVE-BUILD-FOLDER PATH-OF-mirandel-replay
# Builds the program with tools/windows.sh (the native tools from that build folder; nothing is built
# again when it is up to date). Skipped (exit 77) when MinGW-w64, NSIS or Wine is not installed:
# tools/build/install-deps.sh test installs them.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
native=$(realpath "${1:?native build folder}")
replay=$(realpath "${2:?path of mirandel-replay}")
for tool in x86_64-w64-mingw32-g++-posix makensis wine wineboot wineserver; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (tools/build/install-deps.sh test installs the Windows build's tools)"
        exit 77
    fi
done
"$root/tools/windows.sh" --native "$native" >"$native/windows-build.log" 2>&1 || {
    tail -n 40 "$native/windows-build.log" >&2
    echo "FAIL: tools/windows.sh failed" >&2
    exit 1
}
STAGE="$root/build-windows/mirandel"
version=$(sed -n 's/^project(Mirandel VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
ZIP="$root/build-windows/mirandel-$version-windows-x64.zip"
SETUP="$root/build-windows/mirandel-$version-setup.exe"

# The window tests' set-up, with "the program" a wrapper that starts the Windows program under Wine.
WRAPPER_DIR=$(mktemp -d)
EXE="$STAGE/mirandel.exe"
cat >"$WRAPPER_DIR/mirandel" <<'SH'
#!/bin/sh
exec wine "$MIRANDEL_EXE" "$@"
SH
chmod +x "$WRAPPER_DIR/mirandel"
source "$root/tests/window/window_test_lib.bash"
initWindowTest "$WRAPPER_DIR/mirandel" "$replay"
trap 'wineserver -k 2>/dev/null; cleanup; rm -rf "$WRAPPER_DIR"' EXIT
export MIRANDEL_EXE="$EXE"

# --- One scratch prefix, started once: Wine without its .NET and HTML add-ons, which it would offer to
# download, and without its own messages.
export WINEPREFIX="$WORK/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
startXvfb 281 300 1920x1080
wineboot -i >"$WORK/wineboot.log" 2>&1 || fail "wineboot failed: $(tail -n 5 "$WORK/wineboot.log")"
wineserver -w
FOLDER=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming 2>/dev/null | head -n 1)/Mirandel
[ -d "$(dirname "$FOLDER")" ] || fail "the prefix has no AppData\\Roaming"

# Starts the program (MIRANDEL_EXE) from folder $1 at scale $2, expects the replay driver's title, and
# closes it as a window manager does; $3 names it in the failure message. EXIT_CODE is left to the caller.
showsTitleAndCloses() {
    mkdir -p "$1"
    startGame "$1" --lang ja --scale "$2"
    expectWindowShowsReplay "$1/shot.png" 20
    closeLikeWindowManager "$WID" || fail "could not send the close request"
    waitForExit "$GAME_PID" 10 || fail "$3 was still running 10 s after the close request"
    GAME_PID=""
}

# --- The title at 1x, then at 2x (the window's text drawn from the scale's own glyph table) ------------
runReplay
showsTitleAndCloses "$WORK/title" 1 "the program"
[ "$EXIT_CODE" -eq 0 ] || fail "after a close request the exit code is $EXIT_CODE"

SCALE=2
REPLAY_SCALE=2
runReplay
showsTitleAndCloses "$WORK/title2" 2 "the program"
SCALE=1
REPLAY_SCALE=1

# --- A free park saved to slot 1, the file the replay driver's own -------------------------------------
SAVE_MENU="left 572 383"
SLOT1="left 572 168"
SLOT2="left 572 192"
rm -rf "$FOLDER"
runReplay "${SMALL_PARK[@]}" "$SAVE_MENU" "$SLOT1"
[ -f "$WORK/replay/Y1.DAT" ] || fail "the replay driver saved no Y1.DAT"
mkdir -p "$WORK/park"
startGame "$WORK/park" --lang ja --scale 1
pressInWindow "$WORK/park" "${SMALL_PARK[@]}" "$SAVE_MENU" "$SLOT1"
expectWindowShowsReplay "$WORK/park/saved.png" 20
cmp "$FOLDER/Y1.DAT" "$WORK/replay/Y1.DAT" || fail "the Y1.DAT saved under Wine is not the replay driver's"

# --- A month, saved to slot 2: the system's chance decides its figures, so the file is checked by the
# replay driver loading it
rm -f "$FOLDER/RESUME.DAT"
pressInWindow "$WORK/park" "$START_BUSINESS"
# The game keeps the park in RESUME.DAT once the month is over.
deadline=$((SECONDS + 60))
until [ -f "$FOLDER/RESUME.DAT" ]; do
    [ $SECONDS -lt $deadline ] || fail "the month did not end within 60 s"
    sleep 0.2
done
sleep 1
pressInWindow "$WORK/park" "$CONSTRUCTION" "$SAVE_MENU" "$SLOT2"
deadline=$((SECONDS + 10))
until [ -f "$FOLDER/Y2.DAT" ]; do
    [ $SECONDS -lt $deadline ] || fail "no Y2.DAT after the month"
    sleep 0.2
done

# --- A second copy on the same folder says so and ends ---------------------------------------------------
(
    exec wine "$EXE" --lang ja >"$WORK/park/copy-stdout" 2>"$WORK/park/copy-stderr"
) &
COPY_PID=$!
deadline=$((SECONDS + 30))
MESSAGE=""
while [ -z "$MESSAGE" ]; do
    alive "$COPY_PID" || break
    [ $SECONDS -lt $deadline ] || fail "the second copy showed no message within 30 s"
    MESSAGE=$(xdotool search --onlyvisible --name . 2>/dev/null | grep -vx "$WID" | head -n 1)
    [ -n "$MESSAGE" ] || sleep 0.2
done
[ -n "$MESSAGE" ] || fail "the second copy ended without its message"
xdotool mousemove --window "$MESSAGE" 20 20 click 1 || fail "xdotool could not click the message"
waitForExit "$COPY_PID" 10 || fail "the second copy was still running 10 s after its message was clicked"
[ "$EXIT_CODE" -eq 0 ] || fail "the second copy's exit code is $EXIT_CODE"

# --- Ctrl+Q: the normal exit, with the progress file ----------------------------------------------------
rm -f "$FOLDER/Y0.DAT"
xdotool windowfocus --sync "$WID" || fail "xdotool could not give the window the keyboard"
xdotool key ctrl+q || fail "xdotool could not press Ctrl+Q"
waitForExit "$GAME_PID" 10 || fail "the program was still running 10 s after Ctrl+Q"
GAME_PID=""
[ "$EXIT_CODE" -eq 0 ] || fail "after Ctrl+Q the exit code is $EXIT_CODE"
[ -s "$FOLDER/Y0.DAT" ] || fail "Ctrl+Q did not write Y0.DAT"

# The month's park, loaded by the replay driver from slot 2.
rm -rf "$WORK/replay"
mkdir -p "$WORK/replay"
cp "$FOLDER/Y0.DAT" "$FOLDER/Y2.DAT" "$WORK/replay/"
runReplay "left 572 125"
python3 - "$WORK/replay/state.json" <<'PY' || fail "the replay driver did not load the month saved under Wine"
import json, sys
s = json.load(open(sys.argv[1]))
assert s["monthsElapsed"] == 1 and s["slotLabels"][1] == "ア", (s["monthsElapsed"], s["slotLabels"])
PY

# --- The zip, unpacked outside the build tree, runs and writes nothing beside itself ---------------------
# A fresh game folder for the title; the parks saved above are kept aside for the uninstaller's check.
mv "$FOLDER" "$WORK/kept"
[ "$(stat -c %s "$ZIP")" -lt $((6 * 1024 * 1024)) ] || fail "the zip is $(stat -c %s "$ZIP") bytes, not under 6 MB"
mkdir -p "$WORK/unzipped"
(cd "$WORK/unzipped" && unzip -q "$ZIP") || fail "the zip does not unpack"
BEFORE=$(cd "$WORK/unzipped" && find . -printf '%p %s %T@\n' | sort)
export MIRANDEL_EXE="$WORK/unzipped/mirandel/mirandel.exe"
rm -rf "$WORK/replay"
runReplay
showsTitleAndCloses "$WORK/zip" 1 "the program from the zip"
[ "$(cd "$WORK/unzipped" && find . -printf '%p %s %T@\n' | sort)" = "$BEFORE" ] ||
    fail "the program from the zip wrote beside itself"

# --- The installer: silent, per user; the installed program starts; the uninstaller keeps the saves ------
wine "$SETUP" /S || fail "the silent installation failed"
wineserver -w
INSTALLED=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local/Programs/Mirandel 2>/dev/null | head -n 1)
[ -f "$INSTALLED/mirandel.exe" ] || fail "the installer put no mirandel.exe under %LOCALAPPDATA%\\Programs"
ls "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Mirandel.lnk >/dev/null 2>&1 ||
    fail "the installer made no Start-menu entry"
export MIRANDEL_EXE="$INSTALLED/mirandel.exe"
rm -rf "$FOLDER"
showsTitleAndCloses "$WORK/installed" 1 "the installed program"
cp "$WORK/kept/Y1.DAT" "$WORK/kept/Y2.DAT" "$FOLDER/"
SAVES=$(cd "$FOLDER" && md5sum Y*.DAT)
wine "$INSTALLED/uninstall.exe" /S || fail "the silent uninstallation failed"
wineserver -w
# The uninstaller copies itself aside and runs from there: wait for its files to go.
deadline=$((SECONDS + 20))
while [ -e "$INSTALLED" ]; do
    [ $SECONDS -lt $deadline ] || fail "the uninstaller left $(ls -A "$INSTALLED")"
    sleep 0.2
done
[ "$(cd "$FOLDER" && md5sum Y*.DAT)" = "$SAVES" ] || fail "the uninstaller touched the saved games"

echo "PASS"
