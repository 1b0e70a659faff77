#!/usr/bin/env python3
# Writes a Windows icon file (.ico) holding the given PNG pictures as they are (Windows Vista and later read
# PNG entries), largest last. Usage: make_ico.py OUT.ico PICTURE.png...
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit("not a PNG picture")
    return struct.unpack(">II", data[16:24])


def main():
    out, files = sys.argv[1], sys.argv[2:]
    pictures = sorted(((png_size(d), d) for d in (open(f, "rb").read() for f in files)), key=lambda p: p[0][0])
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = 6 + 16 * len(pictures)
    entries, blobs = b"", b""
    for (w, h), data in pictures:
        if w > 256 or h > 256:
            sys.exit("an icon picture is at most 256 pixels wide")
        entries += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(data), offset + len(blobs))
        blobs += data
    with open(out, "wb") as f:
        f.write(header + entries + blobs)


main()
