#!/usr/bin/env bash
# A language's catalog is complete: msgfmt --check accepts it, its statistics count every message
# translated and none fuzzy or untranslated, and it holds every message of the template.
# Usage: catalog_complete.sh PO-FILE POT-FILE
set -euo pipefail
po=$1
pot=$2
[ -f "$po" ] || { echo "$po does not exist yet" >&2; exit 1; }
stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1) || { echo "$stats" >&2; exit 1; }
echo "$stats"
case "$stats" in
    *fuzzy* | *untranslated*) echo "$po: not every message is translated" >&2; exit 1 ;;
esac
# Every message of the template is in the catalog (none missed by a merge).
LC_ALL=C msgcmp "$po" "$pot"
