#!/usr/bin/python3
"""Draws the application icon (a red truss bridge over a river under a hard-hat yellow sky) at the
hicolor theme's usual sizes into packaging/icons/SIZExSIZE/bridgetrades.png.

Drawn once at 1024 px and scaled down, so that every size is the same picture.
Run: /usr/bin/python3 tools/art/make_app_icon.py [output-folder]
"""
import os
import sys

from PIL import Image, ImageDraw

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "icons")
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
BIG = 1024

SKY_TOP, SKY_BOTTOM = (244, 198, 48), (252, 236, 170)
WATER_TOP, WATER_BOTTOM = (58, 140, 205), (28, 86, 150)
STEEL_RED, STEEL_DARK, CONCRETE, ASPHALT = (196, 58, 44), (130, 34, 26), (186, 186, 178), (70, 72, 78)


def gradient(draw, box, top, bottom):
    left, y0, right, y1 = box
    for y in range(y0, y1):
        t = (y - y0) / max(1, y1 - y0 - 1)
        draw.line([(left, y), (right, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))


def draw_icon():
    image = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
    # A rounded tile holds the scene, so the icon reads on light and dark panels alike.
    mask = Image.new("L", (BIG, BIG), 0)
    ImageDraw.Draw(mask).rounded_rectangle([32, 32, BIG - 32, BIG - 32], radius=180, fill=255)
    scene = Image.new("RGBA", (BIG, BIG))
    draw = ImageDraw.Draw(scene)
    gradient(draw, (0, 0, BIG, 640), SKY_TOP, SKY_BOTTOM)
    gradient(draw, (0, 640, BIG, BIG), WATER_TOP, WATER_BOTTOM)
    # Piers and deck.
    for x in (190, 770):
        draw.rectangle([x, 560, x + 64, 860], fill=CONCRETE, outline=ASPHALT, width=10)
    draw.rectangle([80, 520, BIG - 80, 580], fill=ASPHALT)
    # The truss: top chord, verticals and diagonals, drawn thick enough to survive 16 px.
    top, bottom, left, right = 300, 520, 150, BIG - 150
    draw.line([(left, bottom), (left + 110, top), (right - 110, top), (right, bottom)], fill=STEEL_RED, width=56, joint="curve")
    bays = 5
    xs = [left + 110 + i * (right - left - 220) / bays for i in range(bays + 1)]
    for i, x in enumerate(xs):
        draw.line([(x, top), (x, bottom)], fill=STEEL_RED, width=36)
        if i < bays:
            draw.line([(x, top) if i % 2 == 0 else (x, bottom), (xs[i + 1], bottom) if i % 2 == 0 else (xs[i + 1], top)],
                      fill=STEEL_DARK, width=30)
    image.paste(scene, (0, 0), mask)
    ImageDraw.Draw(image).rounded_rectangle([32, 32, BIG - 32, BIG - 32], radius=180, outline=ASPHALT, width=24)
    return image


def main():
    icon = draw_icon()
    for size in SIZES:
        folder = os.path.join(OUT, f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        icon.resize((size, size), Image.LANCZOS).save(os.path.join(folder, "bridgetrades.png"), optimize=True)


if __name__ == "__main__":
    main()
