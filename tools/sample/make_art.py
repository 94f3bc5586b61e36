#!/usr/bin/env python3
"""Draws the sample scene's pictures: a widget sheet (with its slice list) and a photo.

Pure Python (zlib for PNG), so it runs anywhere python3 does:
    python3 tools/sample/make_art.py [assets folder]
"""
import json
import math
import os
import struct
import sys
import zlib


class Canvas:
    """RGBA pixels with shapes drawn at 4x4 supersampling for soft edges."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray(width * height * 4)

    def blend(self, x, y, color, coverage):
        if coverage <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        i = (y * self.width + x) * 4
        a = color[3] / 255.0 * coverage
        dst_a = self.pixels[i + 3] / 255.0
        out_a = a + dst_a * (1 - a)
        for k in range(3):
            src = color[k] / 255.0
            dst = self.pixels[i + k] / 255.0
            value = (src * a + dst * dst_a * (1 - a)) / out_a if out_a > 0 else 0
            self.pixels[i + k] = int(round(value * 255))
        self.pixels[i + 3] = int(round(out_a * 255))

    def shape(self, x0, y0, x1, y1, inside, color):
        """Fills the pixels of the box whose subsamples satisfy inside(px, py)."""
        for y in range(max(0, int(y0)), min(self.height, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.width, int(math.ceil(x1)))):
                hits = sum(inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4) for sx in range(4) for sy in range(4))
                self.blend(x, y, color, hits / 16.0)

    def rounded_rect(self, x, y, w, h, r, color):
        def inside(px, py):
            cx = min(max(px, x + r), x + w - r)
            cy = min(max(py, y + r), y + h - r)
            return (px - cx) ** 2 + (py - cy) ** 2 <= r * r and x <= px <= x + w and y <= py <= y + h
        self.shape(x, y, x + w, y + h, inside, color)

    def circle(self, cx, cy, r, color):
        self.shape(cx - r, cy - r, cx + r, cy + r, lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r, color)

    def polygon(self, points, color):
        xs, ys = [p[0] for p in points], [p[1] for p in points]

        def inside(px, py):
            odd = False
            for i in range(len(points)):
                (ax, ay), (bx, by) = points[i], points[i - 1]
                if (ay > py) != (by > py) and px < (bx - ax) * (py - ay) / (by - ay) + ax:
                    odd = not odd
            return odd
        self.shape(min(xs), min(ys), max(xs), max(ys), inside, color)

    def save(self, path):
        rows = b"".join(b"\x00" + bytes(self.pixels[y * self.width * 4:(y + 1) * self.width * 4]) for y in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def star(cx, cy, outer, inner, points, turn):
    return [(cx + math.cos(turn + i * math.pi / points) * (outer if i % 2 == 0 else inner),
             cy + math.sin(turn + i * math.pi / points) * (outer if i % 2 == 0 else inner)) for i in range(points * 2)]


def widget_sheet(folder):
    sheet = Canvas(256, 256)
    slices = []

    def add(name, rect, border=None):
        entry = {"name": name, "rect": list(rect)}
        if border:
            entry["border"] = list(border)
        slices.append(entry)

    sheet.rounded_rect(0, 0, 64, 64, 16, (250, 246, 236, 255))          # panel: warm white card
    sheet.rounded_rect(3, 3, 58, 58, 13, (236, 228, 210, 255))
    add("Panel", (0, 0, 64, 64), (20, 20, 20, 20))
    sheet.rounded_rect(64, 0, 64, 64, 16, (230, 120, 30, 255))          # button: safety orange
    sheet.rounded_rect(66, 2, 60, 30, 14, (245, 160, 70, 255))
    add("Button", (64, 0, 64, 64), (18, 18, 18, 18))
    sheet.rounded_rect(128, 0, 32, 32, 6, (90, 90, 90, 255))            # field: white box, grey rim
    sheet.rounded_rect(130, 2, 28, 28, 5, (255, 255, 255, 255))
    add("Field", (128, 0, 32, 32), (8, 8, 8, 8))
    sheet.rounded_rect(160, 0, 32, 16, 8, (255, 255, 255, 255))         # bar: white, tinted in the scene
    add("Bar", (160, 0, 32, 16), (8, 8, 8, 8))
    sheet.circle(208, 16, 15, (60, 60, 60, 255))                        # knob
    sheet.circle(208, 16, 12, (255, 255, 255, 255))
    add("Knob", (192, 0, 32, 32))
    for frame in range(4):                                              # spark: a turning star
        x = frame * 32
        sheet.polygon(star(x + 16, 80, 15, 6, 5, frame * math.pi / 10), (255, 210, 40, 255))
        add("Spark%d" % frame, (x, 64, 32, 32))
    sheet.circle(192, 128, 60, (255, 200, 40, 255))                     # sun
    sheet.circle(192, 128, 44, (255, 230, 120, 255))
    add("Sun", (128, 64, 128, 128))
    sheet.rounded_rect(0, 128, 128, 128, 6, (140, 90, 40, 255))         # crate
    sheet.rounded_rect(10, 138, 108, 108, 4, (180, 125, 60, 255))
    sheet.polygon([(14, 138), (24, 138), (118, 232), (118, 246), (108, 246), (10, 148)], (140, 90, 40, 255))
    add("Crate", (0, 128, 128, 128))
    sheet.save(os.path.join(folder, "Widgets.png"))
    with open(os.path.join(folder, "Widgets.sheet.json"), "w") as out:
        json.dump({"pixelsPerUnit": 100, "slices": slices}, out, indent=1)
        out.write("\n")


def photo(folder):
    picture = Canvas(160, 96)
    for y in range(96):                                                 # sky fading to the horizon
        for x in range(160):
            t = min(y / 60.0, 1.0)
            picture.blend(x, y, (int(90 + 120 * t), int(150 + 80 * t), 235, 255), 1)
    picture.polygon([(0, 70), (40, 40), (80, 66), (120, 34), (160, 62), (160, 96), (0, 96)], (70, 120, 70, 255))
    picture.rounded_rect(10, 64, 140, 6, 2, (120, 120, 130, 255))      # a bridge deck
    for x in range(20, 150, 26):
        picture.rounded_rect(x, 64, 4, 32, 1, (100, 100, 110, 255))
    picture.save(os.path.join(folder, "Photo.png"))


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    folder = os.path.join(assets, "Sample")
    os.makedirs(folder, exist_ok=True)
    widget_sheet(folder)
    photo(folder)


if __name__ == "__main__":
    main()
