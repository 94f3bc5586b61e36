#!/usr/bin/python3
"""Writes the crafted pictures that the picture tests and the picture fuzz target start from, into
fuzz/corpus/picture. Each is small on disk and would cost gigabytes or minutes if the decoder
believed what it says:

- disguised_8000.jpg, disguised_23000.jpg: a 16x16 JPEG behind a stuffed-zero marker (FF 00) whose
  "length" hides a second header. A reader that skips FF 00 by its length sees 16x16; libjpeg
  discards FF 00 and the bytes after it, and uses the hidden frame of 8000 or 23000 pixels a side.
- huge_ihdr.png: a whole PNG (right CRCs) whose header says 30000x30000.
- many_scans.jpg: a 64x64 progressive JPEG whose last scan is repeated 200 times; libjpeg only
  warns about each repeat and decodes the whole picture again for every one.
- progressive.jpg: the same picture, left as it is: a progressive JPEG that must still decode.
- cmyk.jpg: an 8x8 picture of yellow with a quarter black, in CMYK, stored inverted as Adobe's software (and PIL) write it.

Run: /usr/bin/python3 tools/fuzz/make_picture_attacks.py [corpus-folder]
"""
import io
import os
import struct
import sys
import zlib

from PIL import Image

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "fuzz", "corpus", "picture")


def jpeg(size, **options):
    picture = Image.new("RGB", size)
    for x in range(size[0]):
        for y in range(size[1]):
            picture.putpixel((x, y), (x * 255 // size[0], y * 255 // size[1], 128))
    out = io.BytesIO()
    picture.save(out, "JPEG", quality=60, **options)
    return out.getvalue()


def markers(data):
    """(offset, marker) of each marker segment from the start of image to the first scan."""
    at, found = 2, []
    while data[at + 1] != 0xDA:
        found.append((at, data[at + 1]))
        at += 2 + struct.unpack(">H", data[at + 2:at + 4])[0]
    return found + [(at, 0xDA)]


def with_frame_size(data, side):
    at = next(offset for offset, marker in markers(data) if marker in (0xC0, 0xC2))
    return data[:at + 5] + struct.pack(">HH", side, side) + data[at + 9:]


def disguised(side):
    small = jpeg((16, 16))
    hidden = with_frame_size(small, side)[2:]
    length = struct.pack(">H", 2 + len(hidden))
    assert 0xFF not in length, "libjpeg would read a length byte of FF as the start of a marker"
    return small[:2] + b"\xff\x00" + length + hidden + small[2:]


def many_scans(progressive, repeats):
    # Scan data stuffs every FF byte, so the last FF DA starts the last scan and FF D9 ends it.
    last = progressive.rindex(b"\xff\xda")
    end = progressive.rindex(b"\xff\xd9")
    return progressive[:end] + progressive[last:end] * repeats + progressive[end:]


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def huge_png(side):
    header = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)
    rows = zlib.compress(b"\0" * 64)
    return b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", rows) + png_chunk(b"IEND", b"")


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as out:
        out.write(data)


progressive = jpeg((64, 64), progressive=True)
write("disguised_8000.jpg", disguised(8000))
write("disguised_23000.jpg", disguised(23000))
write("huge_ihdr.png", huge_png(30000))
write("many_scans.jpg", many_scans(progressive, 200))
write("progressive.jpg", progressive)
cmyk = io.BytesIO()
Image.new("CMYK", (8, 8), (0, 0, 255, 64)).save(cmyk, "JPEG", quality=95)
write("cmyk.jpg", cmyk.getvalue())
