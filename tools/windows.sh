#!/usr/bin/env bash
# Cross-builds the Windows program on Debian and makes what a Windows player downloads:
# build-windows/mirandel-<version>-windows-x64.zip and build-windows/mirandel-<version>-setup.exe.
# Usage: tools/windows.sh [--build] [--console] [--native DIR]
#   --build       only build the program's folder, build-windows/mirandel (what the zip holds)
#   --console     a console window beside the game's, showing its messages
#   --native DIR  take the glyph, CP932 and sprite tools from this native build folder instead of
#                 build-windows/native
# SDL2, SDL2_mixer, zlib and libpng are cross-built once from Debian's source packages into
# build-windows/deps (windows/dependencies.sh), and built again only when their versions or the cross
# compiler change. Nothing is fetched from outside the Debian archive this machine already uses.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
package=1
console=OFF
native="$root/build-windows/native"
while [ $# -gt 0 ]; do
  case "$1" in
    --build) package=0 ;;
    --console) console=ON ;;
    --native) native=$(realpath -m "$2"); shift ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "tools/windows.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
"$root/tools/build/install-deps.sh" windows
. "$root/tools/build/compiler-cache.sh"
jobs=$(nproc)
out="$root/build-windows"

# The native tools that write the tables the Windows program reads.
"$root/tools/build/native-tools.sh" "$native" >/dev/null

prefix=$("$root/windows/dependencies.sh" "$out/deps")

cmake -S "$root/windows" -B "$out/game" -DCMAKE_TOOLCHAIN_FILE="$root/windows/toolchain-x86_64-w64-mingw32.cmake" \
  -DMIRANDEL_WINDOWS_PREFIX="$prefix" -DMIRANDEL_WINDOWS_LICENCES="$out/deps/licences" \
  -DMIRANDEL_NATIVE_BUILD="$native" -DMIRANDEL_STAGE_DIR="$out/mirandel" -DMIRANDEL_WINDOWS_CONSOLE="$console" \
  -DMIRANDEL_WERROR=ON "${cache_args[@]}" >/dev/null
cmake --build "$out/game" -j"$jobs"
echo "The Windows program is in build-windows/mirandel"
[ "$package" = 1 ] || exit 0

version=$(sed -n 's/^project(Mirandel VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
zip="$out/mirandel-$version-windows-x64.zip"
rm -f "$zip"
(cd "$out" && zip -q -r -9 -X "$zip" mirandel)
makensis -V2 -DVERSION="$version" -DSTAGE="$out/mirandel" -DICON="$out/game/mirandel.ico" \
  -DOUTFILE="$out/mirandel-$version-setup.exe" "$root/windows/installer.nsi"
echo "Made build-windows/$(basename "$zip") and build-windows/mirandel-$version-setup.exe"
