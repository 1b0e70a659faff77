#!/usr/bin/env bash
# Cross-builds the libraries the Windows program needs from Debian's own source packages, fetched with apt
# from the archives this machine already uses: SDL2 and SDL2_mixer as DLLs (SDL2_mixer with WAV and its
# built-in Ogg Vorbis decoder only: the tunes ship rendered to Ogg, so neither FluidSynth nor a sound font
# is needed), zlib and libpng as static libraries. Built once into a folder named after the source
# packages' versions and the cross compiler's, which the script prints last; a second run prints it at once.
# Usage: windows/dependencies.sh WORK-FOLDER   (the libraries' copyright files go to WORK-FOLDER/licences)
# apt stays private: its own sources list, package lists and cache under WORK-FOLDER/apt. An apt-get update
# that sees only a sources file of its own but the system's lists folder would throw away the system's
# package lists.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(realpath -m "$1")
toolchain="$here/toolchain-x86_64-w64-mingw32.cmake"
triplet=x86_64-w64-mingw32
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/src"
python3 "$here/debian_sources.py" >"$apt_dir/sources.list.new"
apt_opts=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o Dir::Etc::sourceparts=- -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache" -o APT::Get::List-Cleanup=0 -o Debug::NoLocking=1)
# The lists are read again once a day, or when the machine's archives change.
if ! cmp -s "$apt_dir/sources.list.new" "$apt_dir/sources.list" ||
  [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mmin -1440 -print -quit)" ]; then
  mv "$apt_dir/sources.list.new" "$apt_dir/sources.list"
  apt-get "${apt_opts[@]}" update -qq
else
  rm "$apt_dir/sources.list.new"
fi

packages=(zlib libpng1.6 libsdl2 libsdl2-mixer)
# The newest version of each that the archive serves: a mirror may list a security update whose files it
# does not carry, and then the one before it is taken.
declare -A version=()
for p in "${packages[@]}"; do
  mapfile -t versions < <(apt-cache "${apt_opts[@]}" showsrc "$p" | sed -n 's/^Version: //p' | sort -urV)
  for v in "${versions[@]}"; do
    if ls "$apt_dir/src/${p}_${v#*:}.dsc" >/dev/null 2>&1 ||
      (cd "$apt_dir/src" && apt-get "${apt_opts[@]}" source --download-only -qq "$p=$v" >/dev/null 2>&1); then
      version[$p]=$v
      break
    fi
  done
  if [ -z "${version[$p]:-}" ]; then
    echo "windows/dependencies.sh: cannot fetch the source package $p" >&2
    exit 1
  fi
done

# The cache's key: the versions, the cross compiler's and this script's own text.
key=$( (for p in "${packages[@]}"; do echo "$p ${version[$p]}"; done
  $triplet-gcc-posix --version | head -1
  cat "$0" "$toolchain") | sha256sum | cut -c1-16)
prefix="$work/$key"
# The libraries' copyright files, from the packages' debian/ folders, for the notes beside the program.
licences="$work/licences"
mkdir -p "$licences"
for p in "${packages[@]}"; do
  v=${version[$p]#*:}
  if [ ! -s "$licences/$p.txt" ] || [ "$apt_dir/src/${p}_$v.debian.tar.xz" -nt "$licences/$p.txt" ]; then
    tar -xOJf "$apt_dir/src/${p}_$v.debian.tar.xz" debian/copyright >"$licences/$p.txt"
  fi
done
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
rm -rf "$prefix" "$work/build"
mkdir -p "$work/build"
jobs=$(nproc)
log="$work/build/log.txt"
echo "Cross-building ${packages[*]} for Windows (log: $log)" >&2

unpack() { # package → the unpacked source folder, with Debian's patches applied
  local p=$1 v=${version[$1]}
  (cd "$work/build" && dpkg-source --no-check -q -x "$apt_dir/src/${p}_${v#*:}.dsc" "$p" >>"$log" 2>&1)
  echo "$work/build/$p"
}
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$work/build" CCACHE_NOHASHDIR=true
fi
cmake_build() { # source folder, then its options
  local src=$1
  shift
  cmake -S "$src" -B "$src/out" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DMIRANDEL_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "${launcher[@]}" "$@" >>"$log" 2>&1
  cmake --build "$src/out" -j"$jobs" >>"$log" 2>&1
  cmake --install "$src/out" >>"$log" 2>&1
}

# A failing step shows the end of the log.
trap 'echo "windows/dependencies.sh: the build failed; the end of $log:" >&2; tail -n 30 "$log" >&2' ERR

# zlib's own CMake build makes a DLL and a static library: only the static one is built.
src=$(unpack zlib)
cmake -S "$src" -B "$src/out" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >>"$log" 2>&1
cmake --build "$src/out" -j"$jobs" --target zlibstatic >>"$log" 2>&1
mkdir -p "$prefix/include" "$prefix/lib"
cp "$src/zlib.h" "$src/out/zconf.h" "$prefix/include/"
cp "$src/out/libzlibstatic.a" "$prefix/lib/libz.a"

src=$(unpack libpng1.6)
cmake_build "$src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"

src=$(unpack libsdl2)
cmake_build "$src" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF

src=$(unpack libsdl2-mixer)
cmake_build "$src" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
trap - ERR
rm -rf "$work/build"
touch "$prefix/.complete"
echo "$prefix"
