#!/usr/bin/env bash
# The Debian package, as tools/package.sh makes it: built by CPack from the package build folder, it passes
# lintian and appstreamcli with no error and no warning, names the run-time packages the program needs (its
# libraries, the Japanese fonts, the SoundFont) and no build-only ones, holds the program in /usr/games with
# its data, its copyright, changelog and manual page, installs with dpkg, gives a working `mirandel` on a
# user's PATH, and is removed again without leaving a file behind.
#
# Installing a package needs root: run as any other user, the test is skipped (exit code 77). A mirandel
# package already installed on the machine is a player's, and is left alone: the test is skipped then too.
#
# Usage: bash debian_package.sh PACKAGE-BUILD-FOLDER   (build-package/, made by tools/package.sh)
set -u
BUILD=$(realpath -m "${1:?package build folder}")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
skip() {
    echo "SKIP: $*"
    exit 77
}

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
for tool in cpack dpkg dpkg-deb dpkg-query dpkg-shlibdeps flock lintian appstreamcli; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (tools/build/install-deps.sh test)"
done
[ -f "$BUILD/CPackConfig.cmake" ] || fail "no package build in $BUILD: run tools/package.sh first"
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
grep -qE '^[^<>]+ <[^@<> ]+@[^@<> ]+\.[a-z]+>$' <<<"$(dpkg-deb -f "$DEB" Maintainer)" ||
    fail "the package's maintainer has no e-mail address: $(dpkg-deb -f "$DEB" Maintainer)"

# What lintian and appstreamcli say: nothing at the level of a warning or above. Lintian reads the
# package's own overrides, each of which says why it is there.
lintian --fail-on error,warning --display-info "$DEB" >"$WORK/lintian.log" 2>&1 ||
    fail "lintian finds fault with the package:
$(grep -v '^running with root privileges' "$WORK/lintian.log")"
mkdir "$WORK/root"
dpkg-deb -x "$DEB" "$WORK/root"
metainfo=("$WORK"/root/usr/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "the package holds no single AppStream file"
appstreamcli validate --no-net --strict "${metainfo[0]}" >"$WORK/appstream.log" 2>&1 ||
    fail "appstreamcli finds fault with $(basename "${metainfo[0]}"): $(cat "$WORK/appstream.log")"
appstreamcli validate-tree --no-net --strict "$WORK/root" >"$WORK/appstream.log" 2>&1 ||
    fail "appstreamcli finds fault with the installed tree: $(cat "$WORK/appstream.log")"
# The changelog is this version's.
VERSION=$(dpkg-deb -f "$DEB" Version)
LATEST=$(gzip -dc "$WORK/root/usr/share/doc/mirandel/changelog.Debian.gz" | head -n 1)
[ "$(cut -d' ' -f2 <<<"$LATEST")" = "($VERSION)" ] || fail "the changelog's last entry is not $VERSION: $LATEST"

# Its files, without the folders it shares with other packages.
dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ {print substr($6, 2)}' | sort >"$WORK/files"
for f in /usr/games/mirandel /usr/share/applications/mirandel.desktop /usr/share/man/man6/mirandel.6.gz \
    /usr/share/mirandel/DATA/Z0.DAT /usr/share/mirandel/media/S1.WAV \
    /usr/share/icons/hicolor/256x256/apps/mirandel.png /usr/share/doc/mirandel/copyright \
    /usr/share/doc/mirandel/changelog.Debian.gz /usr/share/lintian/overrides/mirandel; do
    grep -qx "$f" "$WORK/files" || fail "the package does not hold $f"
done
while read -r f; do
    [ ! -e "$f" ] || fail "$f is already on this machine; the package would overwrite it"
done <"$WORK/files"

INSTALLED=yes
DEBIAN_FRONTEND=noninteractive dpkg -i "$DEB" >"$WORK/dpkg.log" 2>&1 || fail "dpkg -i failed: $(cat "$WORK/dpkg.log")"
[ "$(installedStatus)" = installed ] || fail "after dpkg -i the package is $(installedStatus)"
# A user's PATH on Debian, which holds /usr/games.
USER_PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
PROGRAM=$(cd "$WORK" && env -u DISPLAY -u WAYLAND_DISPLAY PATH=$USER_PATH mirandel --version 2>&1) ||
    fail "mirandel --version failed: $PROGRAM"
grep -qx "Mirandel [0-9.]*" <<<"$PROGRAM" || fail "mirandel --version prints: $PROGRAM"
[[ "$VERSION" == *-[0-9]* && "$PROGRAM" = "Mirandel ${VERSION%-*}" ]] ||
    fail "the package's version $VERSION is not the program's ($PROGRAM) with a Debian revision"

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
