#!/usr/bin/env bash
# The Debian package: built by CPack from the build folder, it names the run-time packages the program
# needs (its libraries, the Japanese fonts, the SoundFont) and no build-only ones, installs with dpkg,
# gives a working `mirandel` on the PATH, and is removed again without leaving a file behind.
#
# Installing a package needs root: run as any other user, the test is skipped (exit code 77). A mirandel
# package already installed on the machine is a player's, and is left alone: the test is skipped then too.
#
# Usage: bash debian_package.sh BUILD-FOLDER
set -u
BUILD=$(realpath "${1:?build folder}")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
skip() {
    echo "SKIP: $*"
    exit 77
}

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
for tool in cpack dpkg dpkg-deb dpkg-query dpkg-shlibdeps flock; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed"
done
# One package test at a time on a machine, whichever build folder it comes from.
exec 9>"${TMPDIR:-/tmp}/mirandel-package-test.lock"
flock 9
installedStatus() { dpkg-query -W -f='${db:Status-Status}' mirandel 2>/dev/null; }
case "$(installedStatus)" in
    "" | not-installed) ;;
    *) skip "a mirandel package is already on this machine ($(installedStatus))" ;;
esac

WORK=$(mktemp -d)
INSTALLED=""
cleanup() {
    [ -z "$INSTALLED" ] || dpkg --purge mirandel >/dev/null 2>&1
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

(cd "$WORK" && cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/out") >"$WORK/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$WORK/cpack.log")"
debs=("$WORK"/out/mirandel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single mirandel_*.deb: $(ls "$WORK/out")"
DEB=${debs[0]}

# What it depends on: the libraries the program links (as dpkg-shlibdeps names them) and what it reads at
# run time; nothing needed only to build it.
DEPENDS=$(dpkg-deb -f "$DEB" Depends)
NAMES=$(tr ',|' '\n\n' <<<"$DEPENDS" | awk '{print $1}')
for p in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libfreetype6 libfontconfig1 libpng16-16 libstdc++6 libc6 \
    fonts-ipafont-gothic xfonts-shinonome timgm6mb-soundfont; do
    grep -qxF "$p" <<<"$NAMES" || fail "the package does not depend on $p: $DEPENDS"
done
if grep -qE -- "-dev$|^cmake|^build-essential|^googletest|^libgtest|^libbenchmark|^xvfb|^xdotool" <<<"$NAMES"; then
    fail "the package depends on a build-only package: $DEPENDS"
fi
[ "$(dpkg-deb -f "$DEB" Section)" = games ] || fail "the package's section is not games"

# Its files, without the folders it shares with other packages.
dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ {print substr($6, 2)}' | sort >"$WORK/files"
for f in /usr/bin/mirandel /usr/share/applications/mirandel.desktop /usr/share/man/man6/mirandel.6 \
    /usr/share/mirandel/DATA/Z0.DAT /usr/share/mirandel/media/S1.WAV \
    /usr/share/icons/hicolor/256x256/apps/mirandel.png; do
    grep -qx "$f" "$WORK/files" || fail "the package does not hold $f"
done
while read -r f; do
    [ ! -e "$f" ] || fail "$f is already on this machine; the package would overwrite it"
done <"$WORK/files"

INSTALLED=yes
DEBIAN_FRONTEND=noninteractive dpkg -i "$DEB" >"$WORK/dpkg.log" 2>&1 || fail "dpkg -i failed: $(cat "$WORK/dpkg.log")"
[ "$(installedStatus)" = installed ] || fail "after dpkg -i the package is $(installedStatus)"
VERSION=$(cd "$WORK" && env -u DISPLAY -u WAYLAND_DISPLAY PATH=/usr/bin:/bin mirandel --version 2>&1) ||
    fail "mirandel --version failed: $VERSION"
grep -qx "Mirandel [0-9.]*" <<<"$VERSION" || fail "mirandel --version prints: $VERSION"
[ "$VERSION" = "Mirandel $(dpkg-deb -f "$DEB" Version)" ] || fail "the package's version is not the program's"

dpkg -r mirandel >"$WORK/dpkg.log" 2>&1 || fail "dpkg -r failed: $(cat "$WORK/dpkg.log")"
INSTALLED=""
case "$(installedStatus)" in
    "" | not-installed) ;;
    *) fail "after dpkg -r the package is $(installedStatus)" ;;
esac
while read -r f; do
    [ ! -e "$f" ] || fail "$f is left behind after dpkg -r"
done <"$WORK/files"
[ ! -e /usr/share/mirandel ] || fail "/usr/share/mirandel is left behind after dpkg -r"

echo "PASS"
