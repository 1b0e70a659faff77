# Sourced by the build scripts: the compiler cache (ccache, in the user's cache folder) for every build of
# the game, native, browser and Windows. A clone in another folder, or a build folder made anew, compiles
# only what changed since any earlier build on this machine: paths under the source tree are hashed
# relative to it, and the folder a compiler runs in is not hashed.
# Sets cache_args (the CMake arguments that put ccache before the compilers) and exports
# EM_COMPILER_WRAPPER for Emscripten; both stay empty without ccache, or with MIRANDEL_CCACHE=0.
# shellcheck shell=bash
cache_args=()
if [ "${MIRANDEL_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null 2>&1; then
  cache_launcher="env;CCACHE_BASEDIR=$root;CCACHE_NOHASHDIR=true;$(command -v ccache)"
  cache_args=(-DCMAKE_CXX_COMPILER_LAUNCHER="$cache_launcher" -DCMAKE_C_COMPILER_LAUNCHER="$cache_launcher")
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  export EM_COMPILER_WRAPPER
  EM_COMPILER_WRAPPER=$(command -v ccache)
fi
