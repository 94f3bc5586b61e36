#!/usr/bin/python3
"""Draws the game flow's pictures (menus, notices, score panel, end scene, people) into assets/Images.

Everything is drawn from shapes and gradients at twice the size and scaled down for smooth edges.
Run: /usr/bin/python3 tools/art/make_game_art.py [assets-folder]
"""
import json
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

SS = 2  # supersampling factor
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
OUT = os.path.join(ROOT, "Images")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

SKY_TOP, SKY_BOTTOM = (74, 163, 223), (214, 236, 248)
GRASS, GRASS_DARK, DIRT, DIRT_DARK = (104, 190, 96), (70, 150, 72), (160, 112, 70), (118, 80, 50)
WATER_TOP, WATER_BOTTOM = (58, 140, 205), (28, 86, 150)
HAT_YELLOW, ORANGE, RED, GREEN, NAVY, CREAM = (244, 198, 48), (240, 140, 30), (214, 64, 52), (46, 170, 90), (28, 40, 60), (252, 244, 224)
STEEL_RED, STEEL_BLUE, CONCRETE, ASPHALT = (196, 58, 44), (52, 104, 180), (186, 186, 178), (70, 72, 78)

# The end scene's bridge pieces share the 1280x720 frame of its backdrop; each is cropped to its box
# (left, top, right, bottom). The scene generator places them from this table.
BANK_Y = 430
PIECE_BOXES = {
    "Road": (0, 380, 1280, 470),
    "BridgeRoad": (370, 396, 910, 452),
    "Foundation": (470, 440, 810, 690),
    "Pipe": (0, 380, 1280, 490),
    "Truss": (380, 236, 900, 412),
    "GoodTruss": (360, 130, 920, 420),
}


def canvas(w, h, color=(0, 0, 0, 0)):
    return Image.new("RGBA", (w * SS, h * SS), color)


def s(*values):
    return [v * SS for v in values]


# Full-screen pictures are stored at the screen's size, so that they are drawn without scaling,
# and without alpha: nothing shows through a backdrop, and an opaque picture is copied, not blended.
SCREEN_SIZE = (1280, 720)


def save(img, name, size=None):
    path = os.path.join(OUT, name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    w, h = img.size
    img = img.resize(size or (w // SS, h // SS), Image.LANCZOS)
    if size == SCREEN_SIZE:
        img = img.convert("RGB")
    img.save(path, optimize=True)
    return img


def font(px):
    return ImageFont.truetype(FONT, px * SS)


def vgradient(img, box, top, bottom):
    x0, y0, x1, y1 = [int(v) for v in box]
    layer = Image.new("RGBA", (x1 - x0, max(1, y1 - y0)))
    d = ImageDraw.Draw(layer)
    for y in range(y1 - y0):
        t = y / max(1, y1 - y0 - 1)
        d.line([(0, y), (x1 - x0, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    img.alpha_composite(layer, (x0, y0))


def shaded(img, shape, box, top, bottom, outline=None, width=0, radius=0, shadow=True):
    """Fills a rounded box or polygon with a vertical gradient, optional soft shadow and outline."""
    w, h = img.size
    mask = Image.new("L", (w, h), 0)
    md = ImageDraw.Draw(mask)
    if shape == "rect":
        md.rounded_rectangle(box, radius, fill=255)
    elif shape == "ellipse":
        md.ellipse(box, fill=255)
    else:
        md.polygon(box, fill=255)
    if shadow:
        blur = mask.filter(ImageFilter.GaussianBlur(6 * SS))
        dark = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        dark.putalpha(blur.point(lambda v: v * 90 // 255))
        img.alpha_composite(dark, (0, 4 * SS))
    bbox = mask.getbbox()
    if not bbox:
        return
    fill = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    vgradient(fill, (bbox[0], bbox[1], bbox[2], bbox[3]), top, bottom)
    fill.putalpha(mask)
    img.alpha_composite(fill)
    if outline and width:
        d = ImageDraw.Draw(img)
        if shape == "rect":
            d.rounded_rectangle(box, radius, outline=outline, width=width)
        elif shape == "ellipse":
            d.ellipse(box, outline=outline, width=width)
        else:
            d.line(list(box) + [box[0]], fill=outline, width=width, joint="curve")


def lighter(c, k=0.35):
    return tuple(int(v + (255 - v) * k) for v in c[:3])


def darker(c, k=0.3):
    return tuple(int(v * (1 - k)) for v in c[:3])


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def text_center(img, xy, text, px, fill, stroke=None):
    d = ImageDraw.Draw(img)
    d.text((xy[0] * SS, xy[1] * SS), text, font=font(px), fill=fill, anchor="mm",
           stroke_width=(3 * SS if stroke else 0), stroke_fill=stroke)


# ---- landscape ----------------------------------------------------------------------------------

def sky(img, w, h):
    vgradient(img, (0, 0, w * SS, h * SS), SKY_TOP, SKY_BOTTOM)
    d = ImageDraw.Draw(img)
    sun = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(sun).ellipse(s(1010, 40, 1170, 200), fill=(255, 236, 150, 160))
    img.alpha_composite(sun.filter(ImageFilter.GaussianBlur(28 * SS)))
    d.ellipse(s(1045, 75, 1135, 165), fill=(255, 240, 170, 255))
    rng = random.Random(4)
    for cx, cy, k in [(180, 110, 1.0), (520, 70, 0.8), (820, 150, 0.9), (1180, 260, 0.6)]:
        for _ in range(6):
            dx, dy, r = rng.uniform(-70, 70) * k, rng.uniform(-14, 14) * k, rng.uniform(28, 46) * k
            d.ellipse(s(cx + dx - r, cy + dy - r * 0.7, cx + dx + r, cy + dy + r * 0.7), fill=(255, 255, 255, 235))


def hills(img):
    d = ImageDraw.Draw(img)
    for base, amp, color, seed in [(360, 60, (150, 196, 170), 1), (395, 40, (122, 182, 128), 2)]:
        rng = random.Random(seed)
        phase = rng.uniform(0, 6)
        pts = [(0, 720)]
        for x in range(0, 1281, 20):
            pts.append((x, base - amp * (0.6 + 0.4 * math.sin(x / 170 + phase)) * (0.7 + 0.3 * math.sin(x / 53))))
        pts.append((1280, 720))
        d.polygon([(x * SS, y * SS) for x, y in pts], fill=color)


def river_and_banks(img):
    vgradient(img, s(0, BANK_Y + 20, 1280, 720), WATER_TOP, WATER_BOTTOM)
    d = ImageDraw.Draw(img)
    rng = random.Random(9)
    for _ in range(40):
        x, y = rng.uniform(380, 900), rng.uniform(480, 710)
        d.line(s(x, y, x + rng.uniform(20, 60), y), fill=(190, 225, 250, 150), width=2 * SS)
    for left, right, lean in [(-10, 400, 1), (880, 1290, -1)]:
        top = BANK_Y
        edge = right if lean > 0 else left
        foot = edge + 70 * lean
        bank = [(left, top), (edge, top), (foot, 720), (left if lean > 0 else right, 720)]
        if lean < 0:
            bank = [(edge, top), (right, top), (right, 720), (foot, 720)]
        d.polygon([(x * SS, y * SS) for x, y in bank], fill=DIRT)
        d.polygon([(x * SS, y * SS) for x, y in [(bank[0][0], top), (bank[1][0], top),
                                                 (bank[1][0] + (10 * lean if lean < 0 else 0), top + 26),
                                                 (bank[0][0] + (0 if lean < 0 else 0), top + 26)]], fill=DIRT_DARK)
        d.rectangle(s(min(left, right), top - 12, max(left, right), top + 4), fill=GRASS)
        d.rectangle(s(min(left, right), top + 4, max(left, right), top + 10), fill=GRASS_DARK)
        for x in range(int(min(left, right)) + 10, int(max(left, right)), 34):
            d.polygon(s(x, top - 12, x + 6, top - 24, x + 12, top - 12), fill=GRASS)


def landscape():
    img = canvas(1280, 720)
    sky(img, 1280, 720)
    hills(img)
    river_and_banks(img)
    return img


def cone(img, x, y, k=1.0):
    d = ImageDraw.Draw(img)
    d.polygon(s(x - 16 * k, y, x + 16 * k, y, x + 5 * k, y - 46 * k, x - 5 * k, y - 46 * k), fill=ORANGE)
    d.polygon(s(x - 11 * k, y - 16 * k, x + 11 * k, y - 16 * k, x + 8 * k, y - 26 * k, x - 8 * k, y - 26 * k),
              fill=(250, 250, 250))
    d.rectangle(s(x - 22 * k, y - 4 * k, x + 22 * k, y + 2 * k), fill=darker(ORANGE))


def crane(img, x, ground):
    d = ImageDraw.Draw(img)
    top = ground - 300
    for side in (-14, 14):
        d.line(s(x + side, ground, x + side, top), fill=HAT_YELLOW, width=5 * SS)
    for y in range(ground, top, -28):
        d.line(s(x - 14, y, x + 14, y - 28), fill=darker(HAT_YELLOW, 0.15), width=3 * SS)
    d.line(s(x - 180, top, x + 90, top), fill=HAT_YELLOW, width=10 * SS)
    d.line(s(x, top - 40, x - 180, top), fill=darker(HAT_YELLOW), width=3 * SS)
    d.line(s(x, top - 40, x + 90, top), fill=darker(HAT_YELLOW), width=3 * SS)
    d.rectangle(s(x + 60, top + 4, x + 95, top + 34), fill=(90, 90, 96))
    d.rectangle(s(x - 20, top + 6, x + 20, top + 40), fill=(240, 240, 240))
    d.line(s(x - 150, top, x - 150, top + 150), fill=(60, 60, 60), width=2 * SS)
    d.rectangle(s(x - 200, top + 150, x - 100, top + 164), fill=STEEL_RED)


def arch_truss(img, color, box=(380, 240, 900, 412), deck=412):
    d = ImageDraw.Draw(img)
    x0, top, x1, _ = box
    steps = 12
    pts_top = []
    for i in range(steps + 1):
        t = i / steps
        x = x0 + (x1 - x0) * t
        y = deck - (deck - top) * math.sin(math.pi * t) ** 0.8
        pts_top.append((x, y))
    for i in range(steps):
        (ax, ay), (bx, by) = pts_top[i], pts_top[i + 1]
        d.line(s(ax, ay, bx, by), fill=color, width=10 * SS)
        d.line(s(ax, ay, ax, deck), fill=color, width=6 * SS)
        d.line(s(ax, ay, bx, deck) if i % 2 == 0 else s(ax, deck, bx, by), fill=darker(color, 0.15), width=5 * SS)
    d.line(s(x1, deck, x1, deck), fill=color, width=6 * SS)
    d.line(s(x0, deck, x1, deck), fill=darker(color, 0.25), width=8 * SS)
    for x, y in pts_top:
        d.ellipse(s(x - 5, y - 5, x + 5, y + 5), fill=lighter(color))


def suspension(img, color, deck=412):
    d = ImageDraw.Draw(img)
    towers = (520, 760)
    for tx in towers:
        d.rectangle(s(tx - 14, 230, tx + 14, deck), fill=color)
        d.rectangle(s(tx - 20, 220, tx + 20, 236), fill=darker(color))
        for y in (270, 320, 365):
            d.rectangle(s(tx - 18, y, tx + 18, y + 8), fill=lighter(color, 0.2))
    def cable(xa, ya, xb, yb, sag):
        pts = []
        for i in range(31):
            t = i / 30
            pts.append((xa + (xb - xa) * t, ya + (yb - ya) * t + sag * 4 * t * (1 - t)))
        d.line([(x * SS, y * SS) for x, y in pts], fill=darker(color, 0.35), width=5 * SS)
        return pts
    main = cable(towers[0], 230, towers[1], 230, 130)
    for x, y in main[2:-2:2]:
        d.line(s(x, y, x, deck), fill=darker(color, 0.35), width=2 * SS)
    for a, b in [((370, 390), (towers[0], 230)), ((towers[1], 230), (910, 390))]:
        side = cable(a[0], a[1], b[0], b[1], 24)
        for x, y in side[3:-3:3]:
            d.line(s(x, y, x, deck), fill=darker(color, 0.35), width=2 * SS)


def deck(img, level):
    d = ImageDraw.Draw(img)
    x0, x1, y = 380, 900, 412
    if level == 1:
        for x in range(x0, x1, 44):
            d.rectangle(s(x, y, x + 30, y + 14), fill=(176, 128, 80), outline=(120, 84, 50), width=2 * SS)
        return
    if level >= 2:
        d.rectangle(s(x0, y, x1 if level == 3 else 740, y + 18), fill=CONCRETE, outline=darker(CONCRETE), width=2 * SS)
    if level == 3:
        d.rectangle(s(x0, y - 4, x1, y + 6), fill=ASPHALT)
        for x in range(x0 + 10, x1, 40):
            d.line(s(x, y + 1, x + 18, y + 1), fill=(250, 250, 250), width=2 * SS)
        for x in range(x0, x1 + 1, 26):
            d.line(s(x, y - 4, x, y - 24), fill=(230, 230, 236), width=3 * SS)
        d.line(s(x0, y - 24, x1, y - 24), fill=(230, 230, 236), width=4 * SS)
    else:
        for x in range(744, x1, 44):
            d.rectangle(s(x, y, x + 30, y + 14), fill=(176, 128, 80), outline=(120, 84, 50), width=2 * SS)


def piers(img, level):
    d = ImageDraw.Draw(img)
    for cx in (560, 720):
        if level == 1:
            for dx in (-24, 0, 24):
                d.rectangle(s(cx + dx - 5, 560, cx + dx + 5, 680), fill=(140, 100, 64))
        else:
            top = 452 if level == 3 else 540
            shaded(img, "rect", s(cx - 34, top, cx + 34, 690), lighter(CONCRETE, 0.2), darker(CONCRETE, 0.2),
                   outline=darker(CONCRETE, 0.4), width=2 * SS, radius=4 * SS, shadow=False)
            for y in range(top + 20, 690, 36):
                d.line(s(cx - 34, y, cx + 34, y), fill=darker(CONCRETE, 0.3), width=2 * SS)
            if level == 3:
                d.rectangle(s(cx - 44, 440, cx + 44, 456), fill=darker(CONCRETE, 0.1))


def pipes(img, level):
    d = ImageDraw.Draw(img)
    color, joint = (110, 120, 132), (80, 88, 100)
    if level == 0:
        for i, (x, y) in enumerate([(60, 418), (150, 418), (105, 400)]):
            d.rounded_rectangle(s(x, y - 14, x + 90, y), 7 * SS, fill=color, outline=joint, width=2 * SS)
            d.ellipse(s(x + 82, y - 14, x + 96, y), fill=(60, 66, 76))
        return
    end = {1: 560, 2: 740, 3: 900}[level]
    y = 452
    d.rounded_rectangle(s(300, y, end, y + 16), 8 * SS, fill=color, outline=joint, width=2 * SS)
    for x in range(320, end, 60):
        d.rectangle(s(x, y - 2, x + 10, y + 18), fill=joint)
    if level == 3:
        d.rounded_rectangle(s(900, y, 980, y + 16), 8 * SS, fill=color, outline=joint, width=2 * SS)
        d.line(s(310, y + 4, 980, y + 4), fill=lighter(color, 0.5), width=2 * SS)


def approach_roads(img, level):
    d = ImageDraw.Draw(img)
    colors = {0: (150, 110, 72), 1: (168, 160, 150), 2: ASPHALT, 3: ASPHALT}
    for x0, x1 in [(0, 392), (888, 1280)]:
        d.rectangle(s(x0, BANK_Y - 16, x1, BANK_Y - 2), fill=colors[level])
        if level == 0:
            rng = random.Random(x0)
            for _ in range(24):
                x = rng.uniform(x0, x1)
                d.ellipse(s(x, BANK_Y - 14, x + 8, BANK_Y - 8), fill=(120, 86, 56))
        if level == 1:
            rng = random.Random(x0 + 1)
            for _ in range(50):
                x = rng.uniform(x0, x1)
                d.point((x * SS, (BANK_Y - 9) * SS), fill=(110, 104, 96))
        if level == 3:
            for x in range(x0 + 8, x1, 40):
                d.line(s(x, BANK_Y - 9, x + 18, BANK_Y - 9), fill=(250, 232, 90), width=2 * SS)
            for x in (x0 + 90, x1 - 90):
                d.line(s(x, BANK_Y - 16, x, BANK_Y - 76), fill=(90, 94, 104), width=4 * SS)
                d.line(s(x, BANK_Y - 76, x + 20, BANK_Y - 76), fill=(90, 94, 104), width=4 * SS)
                d.ellipse(s(x + 14, BANK_Y - 80, x + 30, BANK_Y - 68), fill=(255, 236, 140))


def scaffold(img, level):
    """Grey scaffolding that the end scene tints with the current look's material colour."""
    d = ImageDraw.Draw(img)
    x0, x1, deck_y = 400, 880, 412
    top = 330 if level == 1 else 270
    for x in range(x0, x1 + 1, 60 if level == 1 else 40):
        d.line(s(x, deck_y, x, top), fill=(235, 235, 235), width=5 * SS)
    for y in range(deck_y, top - 1, -40):
        d.line(s(x0, y, x1, y), fill=(215, 215, 215), width=4 * SS)
    if level == 2:
        for x in range(x0, x1, 80):
            d.line(s(x, deck_y, x + 40, top), fill=(200, 200, 200), width=3 * SS)


def piece(name, level, draw):
    img = canvas(1280, 720)
    draw(img, level)
    box = PIECE_BOXES[name]
    small = img.resize((1280, 720), Image.LANCZOS).crop(box)
    path = os.path.join(OUT, "EndScene", f"{name}_{level}.png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    small.save(path, optimize=True)


def end_scene():
    img = landscape()
    save(img, "EndScene/Backdrop", SCREEN_SIZE)
    for level in range(4):
        piece("Road", level, approach_roads)
        piece("Pipe", level, pipes)
    for level in (1, 2, 3):
        piece("BridgeRoad", level, deck)
        piece("Foundation", level, piers)
    for level in (1, 2):
        piece("Truss", level, scaffold)
    for look, draw in enumerate([lambda im, _: arch_truss(im, STEEL_RED),
                                 lambda im, _: suspension(im, STEEL_BLUE)]):
        img = canvas(1280, 720)
        draw(img, 3)
        img.resize((1280, 720), Image.LANCZOS).crop(PIECE_BOXES["GoodTruss"]).save(
            os.path.join(OUT, "EndScene", f"GoodTruss_{look}.png"), optimize=True)


def menu_backgrounds():
    for name, with_bridge in [("Background_MainMenu", False), ("Background_MainMenu_Bridge", True)]:
        img = landscape()
        if with_bridge:
            piers(img, 3)
            pipes(img, 3)
            deck(img, 3)
            approach_roads(img, 3)
            arch_truss(img, STEEL_RED)
        else:
            crane(img, 1080, BANK_Y - 10)
            for x in (120, 170, 300):
                cone(img, x, BANK_Y - 6)
            d = ImageDraw.Draw(img)
            d.rectangle(s(200, BANK_Y - 70, 290, BANK_Y - 12), fill=(232, 232, 236), outline=NAVY, width=2 * SS)
            d.rectangle(s(214, BANK_Y - 56, 240, BANK_Y - 36), fill=(150, 200, 240))
            for side in (395, 885):
                d.rectangle(s(side - 6, BANK_Y - 40, side + 6, BANK_Y), fill=(250, 250, 250))
                d.rectangle(s(side - 6, BANK_Y - 34, side + 6, BANK_Y - 24), fill=RED)
        save(img, name, SCREEN_SIZE)


# ---- widgets ------------------------------------------------------------------------------------

def panel_style(top, bottom, edge):
    return lambda im, w, h: shaded(im, "rect", s(6, 4, w - 6, h - 10), top, bottom, outline=edge, width=4 * SS,
                                   radius=26 * SS)


def button_style(color):
    def draw(im, w, h):
        shaded(im, "rect", s(4, 10, w - 4, h - 4), darker(color, 0.35), darker(color, 0.45), radius=20 * SS, shadow=False)
        shaded(im, "rect", s(4, 2, w - 4, h - 10), lighter(color, 0.25), color, outline=darker(color, 0.3), width=3 * SS,
               radius=20 * SS, shadow=False)
        ImageDraw.Draw(im).rounded_rectangle(s(14, 7, w - 14, 18), 6 * SS, fill=lighter(color, 0.55) + (120,))
    return draw


def bar_style(top, bottom, edge):
    return lambda im, w, h: shaded(im, "rect", s(2, 2, w - 2, h - 2), top, bottom, outline=edge, width=2 * SS,
                                   radius=(h // 2 - 2) * SS, shadow=False)


CREAM_PANEL = panel_style(CREAM, (238, 222, 190), (120, 86, 50))
DARK_PANEL = panel_style((46, 62, 90), NAVY, (14, 20, 32))
BAR_BACK = bar_style((60, 52, 44), (96, 84, 70), (30, 24, 20))


def sized(name, w, h, draw):
    img = canvas(w, h)
    draw(img, w, h)
    save(img, "UI/" + name)


def widgets():
    """Panels, buttons and bars, each drawn at the size the scene shows it."""
    for name, w, h, style in [("Frame_Score", 760, 560, CREAM_PANEL), ("Frame_Pause", 460, 540, CREAM_PANEL),
                              ("Frame_PopUp", 820, 560, CREAM_PANEL), ("Board_Title", 620, 170, DARK_PANEL),
                              ("Board_Total", 320, 130, DARK_PANEL)]:
        sized(name, w, h, style)
    sized("Board_Notice", 560, 90, DARK_PANEL)
    for color_name, color in [("Green", GREEN), ("Orange", ORANGE), ("Red", RED), ("Blue", STEEL_BLUE)]:
        for kind, w, h in [("Start", 300, 96), ("Menu", 340, 84), ("End", 260, 80), ("Close", 200, 70)]:
            sized(f"Button_{kind}_{color_name}", w, h, button_style(color))
    for kind, w, h in [("Bar", 150, 34), ("Timer", 560, 40)]:
        sized(f"{kind}_Back", w, h, BAR_BACK)
        sized(f"{kind}_FillGreen", w, h, bar_style(lighter(GREEN, 0.3), darker(GREEN, 0.1), darker(GREEN)))
        sized(f"{kind}_FillOrange", w, h, bar_style(lighter(ORANGE, 0.3), darker(ORANGE, 0.1), darker(ORANGE)))
        sized(f"{kind}_Flash", w, h, bar_style((255, 255, 255), (235, 235, 235), (255, 255, 255)))
    sized("Volume_Back", 220, 30, BAR_BACK)
    sized("Volume_Fill", 220, 30, bar_style(lighter(STEEL_BLUE, 0.3), darker(STEEL_BLUE, 0.1), darker(STEEL_BLUE)))
    sized("Volume_Knob", 40, 40, lambda im, w, h: shaded(im, "ellipse", s(3, 3, w - 3, h - 3), (255, 255, 255),
                                                          (222, 228, 238), outline=NAVY, width=3 * SS))
    sized("Bubble", 640, 300, speech_bubble)
    sized("Dim", 16, 16, lambda im, w, h: ImageDraw.Draw(im).rectangle((0, 0, w * SS, h * SS), fill=(10, 16, 28, 170)))


def speech_bubble(im, w, h):
    shaded(im, "polygon", s(40, h - 60, 20, h - 6, 90, h - 60), (255, 255, 255), (240, 240, 240), shadow=False)
    shaded(im, "rect", s(6, 4, w - 6, h - 56), (255, 255, 255), (236, 240, 246), outline=NAVY, width=4 * SS,
           radius=30 * SS)
    d = ImageDraw.Draw(im)
    d.line(s(41, h - 59, 22, h - 10, 88, h - 58), fill=NAVY, width=4 * SS)
    d.rectangle(s(44, h - 64, 84, h - 55), fill=(236, 240, 246))


# ---- icons --------------------------------------------------------------------------------------

def round_icon(color, draw_symbol, size=128, name=None):
    img = canvas(size, size)
    shaded(img, "ellipse", s(8, 6, size - 8, size - 10), lighter(color, 0.3), darker(color, 0.15),
           outline=darker(color, 0.45), width=5 * SS)
    draw_symbol(ImageDraw.Draw(img), size)
    save(img, name)


def icons():
    white = (255, 255, 255)
    round_icon(ORANGE, lambda d, n: (d.rounded_rectangle(s(44, 36, 58, 88), 4 * SS, fill=white),
                                     d.rounded_rectangle(s(70, 36, 84, 88), 4 * SS, fill=white)), name="Icons/Pause")
    round_icon(GREEN, lambda d, n: d.polygon(s(50, 34, 50, 90, 94, 62), fill=white), name="Icons/Resume")
    def restart(d, n):
        d.arc(s(34, 30, 94, 90), 40, 330, fill=white, width=11 * SS)
        d.polygon(s(82, 20, 100, 52, 68, 52), fill=white)
    round_icon(STEEL_BLUE, restart, name="Icons/Restart")
    def home(d, n):
        d.polygon(s(64, 28, 98, 60, 30, 60), fill=white)
        d.rectangle(s(40, 58, 88, 94), fill=white)
        d.rectangle(s(57, 70, 71, 94), fill=STEEL_BLUE)
    round_icon(STEEL_BLUE, home, name="Icons/Menu")
    def new_bridge(d, n):
        d.arc(s(28, 44, 100, 110), 180, 360, fill=white, width=8 * SS)
        d.line(s(22, 78, 106, 78), fill=white, width=8 * SS)
        for x in (44, 64, 84):
            d.line(s(x, 78, x, 52 if x == 64 else 56), fill=white, width=5 * SS)
    round_icon(GREEN, new_bridge, name="Icons/NewBridge")
    def clock(d, n):
        d.ellipse(s(30, 28, 98, 96), fill=white)
        d.line(s(64, 62, 64, 38), fill=NAVY, width=6 * SS)
        d.line(s(64, 62, 82, 70), fill=NAVY, width=6 * SS)
    round_icon(ORANGE, clock, name="Icons/Clock")
    def speaker(d, n, muted):
        d.polygon(s(30, 50, 48, 50, 70, 30, 70, 96, 48, 76, 30, 76), fill=white)
        if muted:
            d.line(s(80, 46, 102, 80), fill=white, width=8 * SS)
            d.line(s(102, 46, 80, 80), fill=white, width=8 * SS)
        else:
            for r in (14, 28):
                d.arc(s(66 - r, 63 - r - 6, 84 + r, 63 + r + 6), 300, 60, fill=white, width=7 * SS)
    round_icon(STEEL_BLUE, lambda d, n: speaker(d, n, False), name="Icons/Sound")
    round_icon(RED, lambda d, n: speaker(d, n, True), name="Icons/Mute")
    round_icon(GREEN, lambda d, n: (d.rectangle(s(56, 34, 72, 94), fill=white), d.rectangle(s(34, 56, 94, 72), fill=white)),
               name="Icons/Plus")
    round_icon(RED, lambda d, n: d.rectangle(s(34, 56, 94, 72), fill=white), name="Icons/Minus")
    # stars
    for name, top, bottom, edge in [("Icons/Star", (255, 232, 90), (246, 170, 20), (170, 100, 10)),
                                    ("Icons/StarEmpty", (120, 110, 100), (80, 72, 64), (50, 44, 40))]:
        img = canvas(128, 128)
        shaded(img, "polygon", [(x * SS, y * SS) for x, y in star_points(64, 68, 58, 26)], top, bottom,
               outline=edge, width=5 * SS)
        if name == "Icons/Star":
            ImageDraw.Draw(img).polygon([(x * SS, y * SS) for x, y in star_points(56, 56, 16, 7)],
                                        fill=(255, 250, 210, 200))
        save(img, name)
    img = canvas(192, 192)
    d = ImageDraw.Draw(img)
    for i in range(16):
        a0, a1 = math.radians(i * 22.5 - 4), math.radians(i * 22.5 + 4)
        r = 94 if i % 2 == 0 else 70
        d.polygon(s(96, 96, 96 + r * math.cos(a0), 96 + r * math.sin(a0), 96 + r * math.cos(a1), 96 + r * math.sin(a1)),
                  fill=(255, 236, 120, 220))
    glow = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(glow).ellipse(s(50, 50, 142, 142), fill=(255, 255, 210, 230))
    img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(12 * SS)))
    save(img, "Icons/Starburst")
    # strike: a red cross on a hard hat, and its empty slot
    img = canvas(128, 128)
    hard_hat(img, 64, 70, 44, (240, 240, 240))
    d = ImageDraw.Draw(img)
    d.line(s(26, 26, 102, 102), fill=RED, width=16 * SS)
    d.line(s(102, 26, 26, 102), fill=RED, width=16 * SS)
    d.line(s(26, 26, 102, 102), fill=lighter(RED, 0.3), width=6 * SS)
    d.line(s(102, 26, 26, 102), fill=lighter(RED, 0.3), width=6 * SS)
    save(img, "Icons/Strike")
    img = canvas(128, 128)
    shaded(img, "ellipse", s(14, 14, 114, 114), (70, 60, 52), (46, 40, 34), outline=(30, 26, 22), width=4 * SS,
           shadow=False)
    hard_hat(img, 64, 72, 36, (96, 86, 76))
    save(img, "Icons/StrikeSlot")
    # extra-bridges badge
    img = canvas(160, 128)
    shaded(img, "rect", s(6, 8, 154, 118), lighter(STEEL_BLUE, 0.3), STEEL_BLUE, outline=NAVY, width=5 * SS,
           radius=30 * SS)
    d = ImageDraw.Draw(img)
    d.arc(s(26, 44, 98, 110), 180, 360, fill=(255, 255, 255), width=7 * SS)
    d.line(s(22, 78, 102, 78), fill=(255, 255, 255), width=7 * SS)
    save(img, "Icons/BridgeBadge")


def hard_hat(img, cx, cy, r, color):
    d = ImageDraw.Draw(img)
    d.pieslice(s(cx - r, cy - r, cx + r, cy + r), 180, 360, fill=color, outline=darker(color, 0.4), width=3 * SS)
    d.rounded_rectangle(s(cx - r * 1.3, cy - 4, cx + r * 1.3, cy + 8), 5 * SS, fill=darker(color, 0.1),
                        outline=darker(color, 0.4), width=3 * SS)
    d.rectangle(s(cx - r * 0.15, cy - r + 4, cx + r * 0.15, cy - 2), fill=lighter(color, 0.3))


def job_icons():
    def icon(name, color, symbol):
        img = canvas(160, 160)
        shaded(img, "rect", s(8, 6, 152, 150), lighter(color, 0.35), darker(color, 0.1), outline=darker(color, 0.5),
               width=5 * SS, radius=34 * SS)
        symbol(ImageDraw.Draw(img), img)
        save(img, "Jobs/" + name)
    white = (255, 255, 255)
    def bridge_road(d, img):
        d.rectangle(s(24, 84, 136, 104), fill=ASPHALT)
        for x in range(30, 134, 24):
            d.line(s(x, 94, x + 12, 94), fill=white, width=3 * SS)
        for x in (40, 120):
            d.rectangle(s(x - 6, 104, x + 6, 130), fill=CONCRETE)
        d.line(s(24, 70, 136, 70), fill=white, width=5 * SS)
        for x in range(28, 136, 18):
            d.line(s(x, 70, x, 84), fill=white, width=3 * SS)
    def foundation(d, img):
        for row, y in enumerate(range(112, 40, -24)):
            off = 0 if row % 2 == 0 else 18
            for x in range(26 - off, 134, 36):
                d.rectangle(s(max(26, x), y, min(134, x + 32), y + 20), fill=CONCRETE, outline=darker(CONCRETE, 0.4),
                            width=2 * SS)
    def pipe(d, img):
        d.rounded_rectangle(s(20, 64, 100, 92), 12 * SS, fill=(150, 160, 172), outline=(70, 76, 88), width=3 * SS)
        d.rounded_rectangle(s(86, 64, 114, 134), 12 * SS, fill=(150, 160, 172), outline=(70, 76, 88), width=3 * SS)
        for x, y, w, h in [(44, 58, 10, 40), (80, 58, 12, 40), (80, 100, 40, 10)]:
            d.rectangle(s(x, y, x + w, y + h), fill=(90, 98, 110))
        d.ellipse(s(90, 124, 110, 144), fill=(80, 170, 240))
    def road(d, img):
        d.polygon(s(56, 24, 104, 24, 140, 140, 20, 140), fill=ASPHALT)
        for y0, y1 in [(32, 52), (66, 90), (104, 134)]:
            d.line(s(80, y0, 80, y1), fill=(250, 220, 80), width=6 * SS)
        cone(img, 36, 138, 0.55)
    def truss(d, img):
        pts = [(22, 120), (50, 50), (80, 120), (110, 50), (138, 120)]
        d.line(s(*[v for p in pts for v in p]), fill=STEEL_RED, width=9 * SS, joint="curve")
        d.line(s(22, 120, 138, 120), fill=STEEL_RED, width=9 * SS)
        d.line(s(50, 50, 110, 50), fill=STEEL_RED, width=9 * SS)
        for x, y in pts + [(50, 50), (110, 50)]:
            d.ellipse(s(x - 6, y - 6, x + 6, y + 6), fill=(250, 250, 250))
    icon("BridgeRoad", (120, 180, 230), bridge_road)
    icon("Foundation", (190, 150, 100), foundation)
    icon("Pipe", (110, 200, 190), pipe)
    icon("Road", (130, 200, 110), road)
    icon("Truss", (250, 200, 90), truss)


def explosion_frames():
    for i in range(5):
        img = canvas(192, 192)
        t = (i + 1) / 5
        d = ImageDraw.Draw(img)
        rng = random.Random(i)
        r = 30 + 60 * t
        alpha = int(255 * (1 - t * 0.6))
        d.polygon([(x * SS, y * SS) for x, y in star_points(96, 96, r, r * 0.55, 9, rng.uniform(0, 40))],
                  fill=(240, 120, 30, alpha))
        d.polygon([(x * SS, y * SS) for x, y in star_points(96, 96, r * 0.7, r * 0.35, 7, rng.uniform(0, 40))],
                  fill=(255, 210, 60, alpha))
        for _ in range(6):
            a, dist = rng.uniform(0, 6.28), r * rng.uniform(0.8, 1.3)
            x, y = 96 + dist * math.cos(a), 96 + dist * math.sin(a)
            d.ellipse(s(x - 8, y - 8, x + 8, y + 8), fill=(110, 100, 96, alpha))
        save(img, f"FX/Explosion_{i}")
    save(canvas(192, 192), "FX/Explosion_5")  # the last frame shows nothing until the next failure


# ---- notices, covers, results -------------------------------------------------------------------

def result_badge(name, color, symbol):
    img = canvas(440, 440)
    burst = Image.new("RGBA", img.size, (0, 0, 0, 0))
    bd = ImageDraw.Draw(burst)
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 7), math.radians(i * 30 + 7)
        bd.polygon(s(220, 220, 220 + 215 * math.cos(a0), 220 + 215 * math.sin(a0),
                     220 + 215 * math.cos(a1), 220 + 215 * math.sin(a1)), fill=lighter(color, 0.6) + (150,))
    img.alpha_composite(burst)
    shaded(img, "ellipse", s(60, 56, 380, 376), lighter(color, 0.35), darker(color, 0.15), outline=darker(color, 0.5),
           width=10 * SS)
    symbol(ImageDraw.Draw(img))
    hard_hat(img, 220, 120, 70, HAT_YELLOW)
    save(img, name)


def results():
    white = (255, 255, 255)
    result_badge("Game/Result_Win", GREEN, lambda d: d.line(s(140, 230, 200, 290, 310, 170), fill=white,
                                                           width=34 * SS, joint="curve"))
    result_badge("Game/Result_Fail", RED, lambda d: (d.line(s(150, 170, 290, 310), fill=white, width=34 * SS),
                                                    d.line(s(290, 170, 150, 310), fill=white, width=34 * SS)))


def notice(name, color, symbol, w=560, h=360):
    img = canvas(w, h)
    shaded(img, "rect", s(10, 10, w - 10, h - 14), lighter(color, 0.3), darker(color, 0.15),
           outline=darker(color, 0.5), width=8 * SS, radius=40 * SS)
    stripes = canvas(w, h)
    sd = ImageDraw.Draw(stripes)
    for x in range(0, w + 60, 60):  # hazard stripes along the bottom edge, inside the border
        sd.polygon(s(x, h - 70, x + 30, h - 70, x + 10, h - 34, x - 20, h - 34), fill=(30, 30, 30, 180))
    band = Image.new("L", img.size, 0)
    ImageDraw.Draw(band).rectangle(s(26, h - 70, w - 26, h - 34), fill=255)
    img.alpha_composite(Image.composite(stripes, canvas(w, h), band))
    d = ImageDraw.Draw(img)
    symbol(img, d, w, h)
    save(img, name)


def notices():
    def speed(img, d, w, h):
        cx, cy = w // 2, 190
        d.pieslice(s(cx - 120, cy - 120, cx + 120, cy + 120), 180, 360, fill=(255, 255, 255))
        for i, c in enumerate([GREEN, HAT_YELLOW, RED]):
            d.arc(s(cx - 110, cy - 110, cx + 110, cy + 110), 180 + i * 60, 240 + i * 60, fill=c, width=22 * SS)
        d.line(s(cx, cy, cx + 80, cy - 70), fill=NAVY, width=10 * SS)
        d.ellipse(s(cx - 16, cy - 16, cx + 16, cy + 16), fill=NAVY)
        for dx in (-200, 170):
            for k in range(3):
                d.line(s(cx + dx, 110 + k * 30, cx + dx + 40, 110 + k * 30), fill=(255, 255, 255), width=8 * SS)
    def game_over(img, d, w, h):
        d.rectangle(s(110, 120, 450, 170), fill=(255, 255, 255), outline=NAVY, width=4 * SS)
        for x in range(110, 450, 68):
            d.polygon(s(x, 120, x + 34, 120, x + 68, 170, x + 34, 170), fill=RED)
        for x in (150, 410):
            d.rectangle(s(x - 8, 170, x + 8, 270), fill=(240, 240, 240), outline=NAVY, width=3 * SS)
        for x in (80, 480):
            cone(img, x, 280, 1.4)
    def bridge_done(img, d, w, h):
        arch_small = [(120 + i * 16, 220 - 90 * math.sin(math.pi * i / 20)) for i in range(21)]
        d.line([(x * SS, y * SS) for x, y in arch_small], fill=(255, 255, 255), width=12 * SS)
        d.line(s(100, 220, 460, 220), fill=(255, 255, 255), width=14 * SS)
        for x, y in arch_small[::4]:
            d.line(s(x, y, x, 220), fill=(255, 255, 255), width=6 * SS)
        for cx, cy, r in [(110, 80, 26), (450, 70, 30), (280, 50, 20)]:
            d.polygon([(x * SS, y * SS) for x, y in star_points(cx, cy, r, r * 0.45)], fill=(255, 236, 100))
    notice("Game/SpeedUp", ORANGE, speed)
    notice("Game/GameOver", RED, game_over)
    notice("Game/BridgeCreated", GREEN, bridge_done)


def covers():
    img = canvas(1280, 720)
    vgradient(img, (0, 0, 1280 * SS, 720 * SS), (32, 84, 150), (18, 50, 100))
    d = ImageDraw.Draw(img)
    for x in range(0, 1281, 40):
        d.line(s(x, 0, x, 720), fill=(90, 140, 200, 120), width=(2 if x % 200 == 0 else 1) * SS)
    for y in range(0, 721, 40):
        d.line(s(0, y, 1280, y), fill=(90, 140, 200, 120), width=(2 if y % 200 == 0 else 1) * SS)
    blueprint = [(300, 520), (980, 520)]
    d.line(s(*blueprint[0], *blueprint[1]), fill=(220, 236, 255), width=4 * SS)
    pts = [(300 + i * 34, 520 - 200 * math.sin(math.pi * i / 20)) for i in range(21)]
    d.line([(x * SS, y * SS) for x, y in pts], fill=(220, 236, 255), width=4 * SS)
    for x, y in pts[::2]:
        d.line(s(x, y, x, 520), fill=(220, 236, 255), width=2 * SS)
    for x in (440, 840):
        d.rectangle(s(x - 20, 520, x + 20, 640), outline=(220, 236, 255), width=3 * SS)
    d.line(s(300, 560, 980, 560), fill=(220, 236, 255), width=2 * SS)
    for x in (300, 980):
        d.line(s(x, 550, x, 570), fill=(220, 236, 255), width=2 * SS)
    hard_hat(img, 640, 250, 70, HAT_YELLOW)
    save(img, "Game/Cover_Menu", SCREEN_SIZE)
    img = canvas(1280, 720)
    vgradient(img, (0, 0, 1280 * SS, 720 * SS), (250, 180, 110), (255, 228, 170))
    hills(img)
    river_and_banks(img)
    crane(img, 300, BANK_Y - 10)
    crane(img, 1000, BANK_Y - 10)
    d = ImageDraw.Draw(img)
    d.rectangle(s(420, 300, 860, 322), fill=STEEL_RED, outline=darker(STEEL_RED), width=3 * SS)
    d.line(s(480, 120, 480, 300), fill=(60, 60, 60), width=3 * SS)
    d.line(s(800, 120, 800, 300), fill=(60, 60, 60), width=3 * SS)
    save(img, "Game/Cover_NewBridge", SCREEN_SIZE)


# ---- people -------------------------------------------------------------------------------------

SKINS = [(241, 204, 170), (224, 172, 130), (176, 120, 84), (120, 80, 56), (250, 220, 196)]
HAIR = [(60, 40, 30), (20, 20, 24), (150, 90, 40), (200, 160, 90), (90, 60, 40)]
SHIRTS = [ORANGE, STEEL_BLUE, GREEN, RED, (120, 90, 170)]


def person(img, cx, cy, scale, skin, hair, shirt, hat, smile=True, glasses=False, beard=False):
    d = ImageDraw.Draw(img)
    k = scale
    shaded(img, "rect", s(cx - 80 * k, cy + 60 * k, cx + 80 * k, cy + 170 * k), lighter(shirt, 0.15), shirt,
           radius=int(40 * k) * SS, shadow=False)
    d.polygon(s(cx - 80 * k, cy + 110 * k, cx - 40 * k, cy + 60 * k, cx - 25 * k, cy + 170 * k, cx - 80 * k, cy + 170 * k),
              fill=(250, 220, 60))  # safety-vest strip
    d.polygon(s(cx + 80 * k, cy + 110 * k, cx + 40 * k, cy + 60 * k, cx + 25 * k, cy + 170 * k, cx + 80 * k, cy + 170 * k),
              fill=(250, 220, 60))
    d.rectangle(s(cx - 18 * k, cy + 40 * k, cx + 18 * k, cy + 70 * k), fill=darker(skin, 0.1))
    d.ellipse(s(cx - 58 * k, cy - 60 * k, cx + 58 * k, cy + 64 * k), fill=skin)
    d.pieslice(s(cx - 60 * k, cy - 64 * k, cx + 60 * k, cy + 30 * k), 180, 360, fill=hair)
    d.ellipse(s(cx - 64 * k, cy - 6 * k, cx - 48 * k, cy + 20 * k), fill=skin)
    d.ellipse(s(cx + 48 * k, cy - 6 * k, cx + 64 * k, cy + 20 * k), fill=skin)
    for ex in (-22, 22):
        d.ellipse(s(cx + ex * k - 7 * k, cy - 2 * k, cx + ex * k + 7 * k, cy + 12 * k), fill=(30, 30, 40))
        d.ellipse(s(cx + ex * k - 2 * k, cy + 1 * k, cx + ex * k + 2 * k, cy + 5 * k), fill=(255, 255, 255))
        if glasses:
            d.ellipse(s(cx + ex * k - 16 * k, cy - 10 * k, cx + ex * k + 16 * k, cy + 20 * k), outline=(40, 40, 50),
                      width=max(1, int(4 * k)) * SS)
    if glasses:
        d.line(s(cx - 6 * k, cy + 4 * k, cx + 6 * k, cy + 4 * k), fill=(40, 40, 50), width=max(1, int(3 * k)) * SS)
    if beard:
        d.chord(s(cx - 52 * k, cy - 10 * k, cx + 52 * k, cy + 66 * k), 0, 180, fill=hair)
    if smile:
        d.arc(s(cx - 24 * k, cy + 8 * k, cx + 24 * k, cy + 44 * k), 20, 160, fill=(140, 50, 50),
              width=max(1, int(5 * k)) * SS)
    else:
        d.line(s(cx - 14 * k, cy + 36 * k, cx + 14 * k, cy + 36 * k), fill=(140, 50, 50), width=max(1, int(5 * k)) * SS)
    d.ellipse(s(cx - 40 * k, cy + 16 * k, cx - 26 * k, cy + 26 * k), fill=lighter((240, 120, 120), 0.3) + (120,))
    d.ellipse(s(cx + 26 * k, cy + 16 * k, cx + 40 * k, cy + 26 * k), fill=lighter((240, 120, 120), 0.3) + (120,))
    if hat:
        hard_hat(img, cx, cy - 26 * k, 62 * k, hat)


def people():
    rng = random.Random(21)
    hats = [HAT_YELLOW, ORANGE, (250, 250, 250), GREEN, STEEL_BLUE]
    for i in range(10):
        img = canvas(220, 220)
        shaded(img, "ellipse", s(6, 6, 214, 214), (200, 228, 246), (150, 196, 230), outline=(255, 255, 255),
               width=6 * SS, shadow=False)
        mask = Image.new("L", img.size, 0)
        ImageDraw.Draw(mask).ellipse(s(10, 10, 210, 210), fill=255)
        figure = canvas(220, 220)
        person(figure, 110, 100, 0.95, SKINS[i % 5], HAIR[(i * 3) % 5], SHIRTS[(i * 2) % 5], hats[i % 5],
               smile=i % 4 != 3, glasses=i % 3 == 1, beard=i % 5 == 4 and rng.random() < 2)
        clipped = Image.new("RGBA", img.size, (0, 0, 0, 0))
        clipped.paste(figure, (0, 0), Image.composite(figure.getchannel("A"), Image.new("L", img.size, 0), mask))
        img.alpha_composite(clipped)
        save(img, f"People/Worker_{i}")
    img = canvas(320, 380)
    person(img, 160, 170, 1.4, SKINS[0], (120, 120, 130), (40, 50, 80), None, glasses=True)
    d = ImageDraw.Draw(img)
    d.rectangle(s(100, 10, 220, 80), fill=(30, 30, 36))  # top hat
    d.rectangle(s(76, 70, 244, 90), fill=(30, 30, 36))
    d.rectangle(s(100, 56, 220, 68), fill=RED)
    d.polygon(s(150, 250, 170, 250, 176, 300, 160, 316, 144, 300), fill=RED)  # tie
    save(img, "Game/Mayor")


def main():
    os.makedirs(OUT, exist_ok=True)
    menu_backgrounds()
    end_scene()
    widgets()
    icons()
    job_icons()
    explosion_frames()
    results()
    notices()
    covers()
    people()


if __name__ == "__main__":
    main()
