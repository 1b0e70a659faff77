#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Mirandel need, only when some are missing.
# Usage: tools/build/install-deps.sh [play|test|fuzz|web|windows]   (test adds the window-test tools, the
# checkers of the desktop entry, the AppStream listing and the Debian package, the browser build with its
# test browser, and the Windows build with Wine; fuzz clang and libFuzzer; web the browser build:
# Emscripten, FluidSynth and the Ogg encoder; windows the Windows cross-build: MinGW-w64, NSIS, FluidSynth)
set -euo pipefail

build_pkgs=(build-essential cmake ccache pkg-config libsdl2-dev libsdl2-mixer-dev libfreetype-dev libfontconfig-dev
  libpng-dev fonts-ipafont-gothic xfonts-shinonome timgm6mb-soundfont libgtest-dev libgmock-dev libbenchmark-dev)
test_pkgs=(xvfb xdotool imagemagick python3 desktop-file-utils appstream lintian)
fuzz_pkgs=(clang libclang-rt-14-dev)
web_pkgs=(emscripten node-acorn nodejs fluidsynth vorbis-tools python3)
web_test_pkgs=(chromium)
# The Windows program: the cross compiler, the installer's maker, apt-get source's unpacker, and the tunes'
# renderer and encoder; its test runs it under Wine.
windows_pkgs=(mingw-w64 nsis dpkg-dev zip fluidsynth vorbis-tools python3)
windows_test_pkgs=(wine wine64)

want=("${build_pkgs[@]}")
if [ "${1:-play}" = test ]; then
  want+=("${test_pkgs[@]}" "${web_pkgs[@]}" "${web_test_pkgs[@]}" "${windows_pkgs[@]}" "${windows_test_pkgs[@]}")
fi
if [ "${1:-play}" = windows ]; then want+=("${windows_pkgs[@]}"); fi
if [ "${1:-play}" = web ]; then want+=("${web_pkgs[@]}"); fi
if [ "${1:-play}" = fuzz ]; then want+=("${fuzz_pkgs[@]}"); fi

# One query for every package: a start on a machine that has them all spends a few milliseconds here.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${want[@]}" 2>/dev/null || true)
missing=()
for p in "${want[@]}"; do
  if [ -z "${installed[$p]:-}" ]; then missing+=("$p"); fi
done
# The stand-in 'convert' of some images is not ImageMagick; its 'import' is what the window tests use.
if [ "${1:-play}" = test ] && ! command -v import >/dev/null 2>&1; then missing+=(imagemagick); fi
# npm comes with some builds of Node.js that Debian's npm package conflicts with.
if [ "${1:-play}" = test ] && ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi

if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
