#!/usr/bin/env bash
# The browser page's tests: builds the page with tools/web.sh (its native tools from this build folder) and
# drives it in headless Chromium against the replay driver (web/tests/page_test.mjs).
# Usage: bash page.sh NATIVE-BUILD-FOLDER PATH-OF-mirandel-replay
# Skipped (exit 77) when Emscripten, Chromium or Node.js is not installed: tools/build/install-deps.sh test
# installs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
native=$1
replay=$2
for tool in em++ emcmake chromium node npm fluidsynth oggenc; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (tools/build/install-deps.sh test installs the browser build's tools)"
    exit 77
  fi
done
# puppeteer-core, as the lock file names it, in web/node_modules.
if [ ! -d "$root/web/node_modules/puppeteer-core" ] || [ "$root/web/package-lock.json" -nt "$root/web/node_modules" ]; then
  (cd "$root/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null)
  touch "$root/web/node_modules"
fi
"$root/tools/web.sh" --build --native "$native" >/dev/null
node "$root/web/tests/page_test.mjs" "$root/build-web/page" "$replay"
