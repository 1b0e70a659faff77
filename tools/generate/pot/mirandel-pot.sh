#!/usr/bin/env bash
# Writes po/mirandel.pot, the template of every text the game translates, from the sources listed in
# po/POTFILES; with --check, writes it aside and fails when the committed template differs (the test
# pot_up_to_date runs that). The date line is fixed and the references name files without lines, so that
# the same texts give the same file however the code around them moves.
# Usage, from anywhere: tools/generate/pot/mirandel-pot.sh [--check]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
cd "$root"
out=po/mirandel.pot
check=0
[ "${1:-}" = --check ] && check=1
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
mapfile -t files < <(grep -v '^\s*\(#\|$\)' po/POTFILES)
xgettext --from-code=UTF-8 --language=C++ --keyword=tr --keyword=trFill --keyword=N_ \
    --add-comments=TRANSLATORS: --add-location=file --sort-by-file --no-wrap --package-name=mirandel \
    --msgid-bugs-address=maintainers --copyright-holder= -o - "${files[@]}" |
    sed -e 's/^"POT-Creation-Date: .*\\n"$/"POT-Creation-Date: 2026-01-01 00:00+0000\\n"/' \
        -e 's/^"Content-Type: text\/plain; charset=CHARSET\\n"$/"Content-Type: text\/plain; charset=UTF-8\\n"/' >"$tmp"
if [ $check = 1 ]; then
    if ! cmp -s "$tmp" "$out"; then
        diff -u "$out" "$tmp" | head -40 >&2 || true
        echo "po/mirandel.pot is not up to date: run tools/generate/pot/mirandel-pot.sh" >&2
        exit 1
    fi
else
    cp "$tmp" "$out"
fi
