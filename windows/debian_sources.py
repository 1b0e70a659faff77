#!/usr/bin/env python3
# Writes a sources list of deb-src entries for the Debian archives this machine already installs from (its
# own sources, one-line and deb822 alike), so that the Windows build can fetch the same versions' source
# packages through apt without touching the system's apt setup. Other archives (vendors' own) are left out.
import glob
import sys


def deb822_entries(text):
    for stanza in text.split("\n\n"):
        fields, key = {}, None
        for line in stanza.splitlines():
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line[0] in " \t" and key:
                fields[key] += " " + line.strip()
                continue
            key, _, value = line.partition(":")
            key = key.strip().lower()
            fields[key] = value.strip()
        if "deb" not in fields.get("types", "").split() or fields.get("enabled", "yes") == "no":
            continue
        for uri in fields.get("uris", "").split():
            yield uri, fields.get("suites", "").split(), fields.get("components", "").split(), fields.get("signed-by", "")


def one_line_entries(text):
    for line in text.splitlines():
        words = line.split("#", 1)[0].split()
        if not words or words[0] != "deb":
            continue
        words = words[1:]
        options = ""
        if words and words[0].startswith("["):
            while words and not words[0].endswith("]"):
                options += words.pop(0) + " "
            options += words.pop(0)
        if len(words) >= 3:
            signed = ""
            for opt in options.strip("[]").split():
                if opt.startswith("signed-by="):
                    signed = opt.split("=", 1)[1]
            yield words[0], [words[1]], words[2:], signed


def main():
    entries = []
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        entries += deb822_entries(open(path, encoding="utf-8").read())
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        try:
            entries += one_line_entries(open(path, encoding="utf-8").read())
        except FileNotFoundError:
            pass
    out = []
    for uri, suites, components, signed in entries:
        # Debian's own archives: its keyring signs them, or their address says so.
        if "debian-archive" not in signed and "debian.org" not in uri:
            continue
        option = f" [signed-by={signed}]" if signed.startswith("/") else ""
        for suite in suites:
            out.append(f"deb-src{option} {uri} {suite} {' '.join(components)}")
    if not out:
        sys.exit("no Debian archive is named in /etc/apt: cannot fetch the source packages")
    sys.stdout.write("\n".join(dict.fromkeys(out)) + "\n")


main()
