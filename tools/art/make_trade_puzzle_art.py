#!/usr/bin/env python3
"""Draws the pictures of the erase, wipe, quiz, puzzle and reveal minigames from shapes.

Usage: python3 tools/art/make_trade_puzzle_art.py [output folder]
The default output folder is assets/Minigames/Images; the drawing helpers are the ones of
make_minigame_art.py, so every minigame shares one look.
"""
import json
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_minigame_art as art  # noqa: E402

from make_minigame_art import (W, H, STEEL, STEEL_DARK, STEEL_LIGHT, ORANGE, YELLOW, GREEN, RED, WOOD, WOOD_DARK,  # noqa: E402
                               CONCRETE, CONCRETE_DARK, canvas, gradient, clouds, ground, truss, bolt_head, font,
                               result_picture, save)

BLUEPRINT, BLUEPRINT_LINE = (36, 84, 150), (200, 224, 255)
MUD, MUD_DARK = (122, 88, 52), (84, 58, 32)
RUST, RUST_DARK = (170, 84, 40), (110, 50, 24)
GIRDER_PAINT, GIRDER_DARK = (46, 122, 96), (26, 80, 62)

# The erase game's tile grid: 20 columns by 8 rows of 40-pixel tiles over the girder's web.
TILE, TILE_COLUMNS, TILE_ROWS = 40, 20, 8


def blueprint_grid(d, box, step=32, colour=(255, 255, 255, 40)):
    x0, y0, x1, y1 = box
    for x in range(x0, x1, step):
        d.line([(x, y0), (x, y1)], fill=colour)
    for y in range(y0, y1, step):
        d.line([(x0, y), (x1, y)], fill=colour)


def bridge_elevation(d, x0, y0, x1, y1, colour, width=4):
    """The side view of a truss bridge on two piers, as drawn on a plan."""
    deck = y0 + (y1 - y0) * 0.55
    d.line([(x0, deck), (x1, deck)], fill=colour, width=width + 2)
    truss(d, x0 + 30, y0 + 10, x1 - 30, deck, colour, width)
    for px in (x0 + 40, x1 - 80):
        d.rectangle((px, deck, px + 40, y1), outline=colour, width=width)
    d.line([(x0, y1), (x1, y1)], fill=colour, width=2)


# ---- the girder and its rust ------------------------------------------------------------------

def girder_web(d, box, colour, dark):
    x0, y0, x1, y1 = box
    d.rectangle((x0, y0, x1, y1), fill=colour + (255,))
    d.rectangle((x0 - 20, y0 - 36, x1 + 20, y0), fill=dark + (255,))  # top flange
    d.rectangle((x0 - 20, y1, x1 + 20, y1 + 36), fill=dark + (255,))  # bottom flange
    for x in range(x0 + 80, x1, 160):
        d.rectangle((x - 10, y0, x + 10, y1), fill=dark + (255,))  # stiffeners
        for y in range(y0 + 30, y1, 60):
            bolt_head(d, x + 34, y, 9, STEEL_LIGHT, dark)
            bolt_head(d, x - 34, y, 9, STEEL_LIGHT, dark)


def background_girder_rust():
    img, d = gradient(W, H, art.SKY_TOP, art.SKY_BOTTOM)
    clouds(d, 17)
    d.rectangle((0, 610, W, H), fill=(64, 112, 160, 255))  # river far below
    girder_web(d, (220, 190, 1060, 510), GIRDER_PAINT, GIRDER_DARK)
    d.text((520, 330), "BR-07", font=font(40), fill=(220, 240, 230, 255))
    return img


def rust_sheet():
    """A rust crust over the web, cut into the tiles the eraser rubs off. Slice r * columns + c is
    column c of row r counted from the bottom, as the game lays them."""
    w, h = TILE * TILE_COLUMNS, TILE * TILE_ROWS
    rng = random.Random(7)
    img, d = canvas(w, h, RUST + (255,))
    for _ in range(900):
        x, y, r = rng.randrange(w), rng.randrange(h), rng.randrange(3, 14)
        shade = rng.choice((RUST_DARK, (196, 110, 56), (140, 66, 30), (90, 70, 60)))
        d.ellipse((x - r, y - r, x + r, y + r), fill=shade + (255,))
    for _ in range(60):
        x, y = rng.randrange(w), rng.randrange(h)
        d.line([(x, y), (x + rng.randrange(-30, 30), y + rng.randrange(8, 40))], fill=(80, 36, 16, 255), width=3)
    img = img.filter(ImageFilter.GaussianBlur(1.2))
    d = ImageDraw.Draw(img)
    for c in range(TILE_COLUMNS):
        for r in range(TILE_ROWS):
            x, y = c * TILE, r * TILE
            d.rectangle((x, y, x + TILE - 1, y + TILE - 1), outline=(120, 58, 26, 255))
    img.save(os.path.join(art.OUT, "GirderRust_Tiles.png"))
    slices = []
    for m in range(TILE_COLUMNS * TILE_ROWS):
        c, r = m % TILE_COLUMNS, m // TILE_COLUMNS
        slices.append({"name": "Rust_%03d" % m, "rect": [c * TILE, (TILE_ROWS - 1 - r) * TILE, TILE, TILE]})
    with open(os.path.join(art.OUT, "GirderRust_Tiles.sheet.json"), "w") as f:
        json.dump({"pixelsPerUnit": 100, "slices": slices}, f, indent=1)
        f.write("\n")


def wire_brush():
    """The brush's bristles sit at the picture's centre, where it rubs."""
    img, d = canvas(120, 120)
    d.rounded_rectangle((20, 30, 100, 56), 8, fill=WOOD + (255,), outline=WOOD_DARK + (255,), width=3)
    for x in range(26, 96, 6):
        d.line([(x, 56), (x + 2, 78)], fill=(200, 204, 212, 255), width=3)
    d.rounded_rectangle((50, 0, 70, 34), 8, fill=ORANGE + (255,), outline=(120, 60, 20, 255), width=3)
    save(img, "Brush")


# ---- the plan and its mud ---------------------------------------------------------------------

def plan_sheet(d, box):
    x0, y0, x1, y1 = box
    d.rectangle((x0 + 10, y0 + 12, x1 + 10, y1 + 12), fill=(0, 0, 0, 70))
    d.rectangle(box, fill=BLUEPRINT + (255,), outline=(230, 240, 255, 255), width=6)
    blueprint_grid(d, (x0 + 6, y0 + 6, x1 - 6, y1 - 6))
    bridge_elevation(d, x0 + 60, y0 + 70, x1 - 60, y1 - 80, BLUEPRINT_LINE + (255,))
    d.rectangle((x1 - 230, y1 - 70, x1 - 20, y1 - 20), outline=BLUEPRINT_LINE + (255,), width=3)
    d.text((x1 - 220, y1 - 62), "SPAN 2  1:200", font=font(22), fill=BLUEPRINT_LINE + (255,))


def background_plan_wipe():
    img, d = gradient(W, H, (120, 96, 70), (86, 66, 46))
    for y in range(0, H, 26):
        d.line([(0, y), (W, y + 8)], fill=(70, 52, 34, 255), width=2)  # the site table's planks
    plan_sheet(d, (240, 140, 1040, 600))
    # a hard hat below the plan's corner, inside the 160-1120 px a 4:3 screen shows
    d.ellipse((950, 666, 1100, 700), fill=(200, 150, 20, 255))
    d.chord((965, 596, 1085, 716), 180, 360, fill=YELLOW + (255,), outline=(200, 150, 20, 255), width=4)
    d.line([(1025, 598), (1025, 652)], fill=(255, 236, 140, 255), width=8)
    return img


def mud_film():
    """A thin smear over the whole plan; the erasing material clears it under the sponge."""
    rng = random.Random(3)
    img, d = canvas(512, 296, MUD + (110,))
    for _ in range(260):
        x, y, r = rng.randrange(512), rng.randrange(296), rng.randrange(6, 26)
        d.ellipse((x - r, y - r, x + r, y + r), fill=MUD_DARK + (rng.randrange(60, 140),))
    save(img.filter(ImageFilter.GaussianBlur(3)), "PlanWipe_Film")


def mud_clod():
    rng = random.Random(11)
    img, d = canvas(90, 90)
    pts = []
    for k in range(14):
        a = k / 14 * 2 * math.pi
        r = 30 + rng.randrange(-8, 12)
        pts.append((45 + r * math.cos(a), 45 + r * math.sin(a)))
    d.polygon(pts, fill=MUD + (255,), outline=MUD_DARK + (255,))
    for _ in range(8):
        x, y = rng.randrange(25, 65), rng.randrange(25, 65)
        d.ellipse((x - 5, y - 4, x + 5, y + 4), fill=MUD_DARK + (255,))
    d.ellipse((30, 26, 50, 38), fill=(170, 130, 90, 200))
    save(img, "Mud_Clod")


def sponge():
    img, d = canvas(110, 80)
    d.rounded_rectangle((6, 10, 104, 74), 16, fill=YELLOW + (255,), outline=(170, 130, 20, 255), width=4)
    d.rounded_rectangle((6, 10, 104, 30), 10, fill=GREEN + (255,))
    rng = random.Random(5)
    for _ in range(14):
        x, y = rng.randrange(16, 96), rng.randrange(36, 68)
        d.ellipse((x - 4, y - 3, x + 4, y + 3), fill=(210, 170, 30, 255))
    save(img, "Sponge")


# ---- the quiz ---------------------------------------------------------------------------------

def background_site_maths():
    img, d = gradient(W, H, art.SKY_TOP, art.SKY_BOTTOM)
    clouds(d, 29)
    ground(d, 560)
    for px in (80, 1080):
        d.rectangle((px, 380, px + 90, 580), fill=CONCRETE + (255,), outline=CONCRETE_DARK + (255,), width=4)
    # the clipboard
    d.rounded_rectangle((330, 70, 950, 560), 26, fill=WOOD + (255,), outline=WOOD_DARK + (255,), width=6)
    d.rectangle((370, 120, 910, 530), fill=(250, 250, 244, 255))
    for y in range(170, 530, 40):
        d.line([(380, y), (900, y)], fill=(170, 200, 230, 255), width=2)
    d.line([(420, 120), (420, 530)], fill=(230, 140, 140, 255), width=2)
    d.rounded_rectangle((540, 50, 740, 110), 12, fill=STEEL + (255,), outline=STEEL_DARK + (255,), width=4)
    return img


def answer_button():
    img, d = canvas(240, 110)
    d.rounded_rectangle((4, 12, 236, 108), 24, fill=(0, 0, 0, 80))
    d.rounded_rectangle((0, 0, 232, 98), 24, fill=(250, 204, 48, 255), outline=(170, 120, 20, 255), width=5)
    d.rounded_rectangle((14, 8, 218, 38), 14, fill=(255, 236, 150, 200))
    save(img, "Button_Answer")


# ---- the plan puzzle --------------------------------------------------------------------------

PIECE = 240  # one quarter of the 480x480 plan


def plan_picture(size):
    img, d = canvas(size, size, BLUEPRINT + (255,))
    blueprint_grid(d, (0, 0, size, size), 30)
    # The plan's captions are labels of the pieces, from the string tables: one per piece, so that
    # no word is cut where the plan is cut.
    bridge_elevation(d, 20, 60, size - 20, size - 90, BLUEPRINT_LINE + (255,), 5)
    return img


def puzzle_pieces():
    whole = plan_picture(2 * PIECE)
    for k, (cx, cy) in enumerate(((0, 0), (1, 0), (0, 1), (1, 1))):
        piece = whole.crop((cx * PIECE, cy * PIECE, (cx + 1) * PIECE, (cy + 1) * PIECE))
        d = ImageDraw.Draw(piece)
        d.rectangle((0, 0, PIECE - 1, PIECE - 1), outline=(230, 240, 255, 255), width=4)
        save(piece, "PlanPuzzle_Piece%d" % k)
    img, d = canvas(PIECE, PIECE)
    d.rectangle((4, 4, PIECE - 5, PIECE - 5), fill=(255, 230, 80, 24), outline=(255, 220, 60, 255), width=8)
    d.text((PIECE // 2 - 22, PIECE // 2 - 40), "?", font=font(72), fill=(255, 220, 60, 200))
    for x in range(10, PIECE - 10, 28):
        d.line([(x, 4), (x + 14, 4)], fill=(255, 255, 255, 255), width=8)
    save(img, "PlanPuzzle_Hint")


def background_plan_puzzle():
    img, d = gradient(W, H, (84, 92, 104), (50, 56, 66))
    d.polygon([(40, 640), (120, 60), (1160, 60), (1240, 640)], fill=(222, 214, 196, 255))  # drafting table
    d.rectangle((60, 660, 1220, 690), fill=(200, 60, 50, 255), outline=(120, 30, 24, 255), width=3)  # a scale rule
    for x in range(80, 1210, 20):
        d.line([(x, 660), (x, 668 if x % 100 else 676)], fill=(255, 255, 255, 255), width=2)
    # the board the plan goes on, and the tray of pieces, both within the middle 960 pixels
    d.rectangle((180, 160, 620, 600), fill=(38, 60, 96, 255), outline=(20, 30, 50, 255), width=6)
    for x, y in ((186, 166), (596, 166), (186, 576), (596, 576)):
        d.ellipse((x, y, x + 18, y + 18), fill=(200, 60, 60, 255), outline=(120, 30, 30, 255), width=2)  # pins
    d.rounded_rectangle((680, 150, 1100, 610), 20, fill=(180, 170, 150, 255), outline=(120, 110, 96, 255), width=5)
    return img


# ---- the plan drawing -------------------------------------------------------------------------

def background_plan_drawing():
    img, d = gradient(W, H, (36, 84, 150), (24, 60, 116))
    blueprint_grid(d, (0, 0, W, H), 40)
    # An empty sheet: the plan is only what the player joins.
    d.rectangle((830, 600, 1110, 690), outline=BLUEPRINT_LINE + (255,), width=3)
    d.text((846, 614), "DRAWN BY: YOU", font=font(22), fill=BLUEPRINT_LINE + (255,))
    d.text((846, 646), "CHECKED: SITE ENG.", font=font(18), fill=BLUEPRINT_LINE + (255,))
    return img


def drawing_dot():
    img, d = canvas(90, 90)
    d.ellipse((6, 6, 84, 84), fill=(255, 255, 255, 60), outline=(255, 255, 255, 255), width=5)
    d.ellipse((32, 32, 58, 58), fill=(255, 214, 60, 255))
    d.line([(45, 0), (45, 22)], fill=(255, 255, 255, 255), width=3)
    d.line([(45, 68), (45, 90)], fill=(255, 255, 255, 255), width=3)
    d.line([(0, 45), (22, 45)], fill=(255, 255, 255, 255), width=3)
    d.line([(68, 45), (90, 45)], fill=(255, 255, 255, 255), width=3)
    save(img, "Drawing_Dot")


# ---- the computer -----------------------------------------------------------------------------

def background_site_computer():
    img, d = gradient(W, H, (70, 74, 82), (40, 42, 48))
    d.rectangle((0, 540, W, H), fill=(120, 96, 70, 255))  # the desk
    d.rounded_rectangle((250, 40, 1030, 470), 24, fill=(34, 36, 42, 255), outline=(90, 94, 104, 255), width=8)
    d.rectangle((290, 80, 990, 420), fill=(16, 40, 30, 255))
    for y in range(86, 420, 6):
        d.line([(290, y), (990, y)], fill=(20, 52, 38, 255))
    # The screen's text is the template's labels, from the string tables.
    d.rectangle((600, 470, 680, 520), fill=(60, 62, 70, 255))
    # The keyboard, inside the 160-1120 px a 4:3 screen shows.
    d.rounded_rectangle((176, 500, 1104, 700), 20, fill=(52, 54, 60, 255), outline=(20, 20, 24, 255), width=5)
    return img


def computer_keys():
    for name, face, rim in (("Key_On", (130, 236, 140), (40, 140, 60)), ("Key_Stop", (236, 96, 80), (140, 40, 30)),
                            ("Key_Enter", (110, 180, 250), (40, 90, 160))):
        w = 200 if name == "Key_Enter" else 110
        img, d = canvas(w, 110)
        d.rounded_rectangle((4, 12, w - 4, 108), 16, fill=(0, 0, 0, 110))
        d.rounded_rectangle((0, 0, w - 8, 96), 16, fill=rim + (255,))
        d.rounded_rectangle((8, 6, w - 16, 80), 12, fill=face + (255,))
        d.ellipse((w // 2 - 30, 10, w // 2 + 10, 26), fill=(255, 255, 255, 120))
        save(img, name)


# ---- the metal form and the rebar ties ----------------------------------------------------------

def rebar_cage(d, box, colour=(120, 70, 44)):
    x0, y0, x1, y1 = box
    for x in range(x0, x1 + 1, 40):
        d.line([(x, y0), (x, y1)], fill=colour + (255,), width=7)
    for y in range(y0 + 20, y1, 50):
        d.line([(x0 - 10, y), (x1 + 10, y)], fill=colour + (255,), width=6)


def background_metal_forming():
    img, d = gradient(W, H, art.SKY_TOP, art.SKY_BOTTOM)
    clouds(d, 41)
    ground(d, 600, (150, 120, 86), (120, 94, 64))
    d.rectangle((360, 560, 920, 620), fill=CONCRETE + (255,), outline=CONCRETE_DARK + (255,), width=4)  # footing
    rebar_cage(d, (420, 170, 860, 570))
    return img


FORM_BOXES = [(390, 160, 530, 590), (530, 160, 670, 590), (670, 160, 810, 590), (810, 160, 890, 590)]


def form_panels():
    """The steel form around the pier cage, one panel per clamp; together the finished form."""
    for k, (x0, y0, x1, y1) in enumerate(FORM_BOXES):
        w, h = x1 - x0, y1 - y0
        img, d = canvas(w, h)
        d.rectangle((0, 0, w - 1, h - 1), fill=(150, 160, 172, 255), outline=STEEL_DARK + (255,), width=5)
        for y in range(30, h, 90):
            d.rectangle((0, y, w - 1, y + 14), fill=STEEL_DARK + (255,))
            bolt_head(d, w // 2, y + 7, 9, STEEL_LIGHT, STEEL_DARK)
        d.line([(8, 8), (w // 3, 8)], fill=(230, 236, 242, 220), width=4)
        save(img, "Form_Panel%d" % k)


def clamp_button():
    img, d = canvas(120, 120)
    d.ellipse((6, 10, 114, 118), fill=(0, 0, 0, 90))
    d.ellipse((0, 0, 110, 110), fill=ORANGE + (255,), outline=(130, 70, 20, 255), width=6)
    d.rectangle((36, 30, 74, 80), fill=(60, 60, 64, 255))
    d.rectangle((26, 22, 84, 36), fill=(60, 60, 64, 255))
    d.ellipse((44, 74, 66, 96), fill=STEEL_LIGHT + (255,), outline=(60, 60, 64, 255), width=3)
    save(img, "Button_Clamp")


def splash_frames(name, colour, count=4):
    for k in range(count):
        img, d = canvas(160, 160)
        r = 24 + k * 18
        alpha = 255 - k * 55
        for a in range(0, 360, 30):
            x0 = 80 + r * 0.5 * math.cos(math.radians(a + k * 10))
            y0 = 80 + r * 0.5 * math.sin(math.radians(a + k * 10))
            x1 = 80 + r * math.cos(math.radians(a + k * 10))
            y1 = 80 + r * math.sin(math.radians(a + k * 10))
            d.line([(x0, y0), (x1, y1)], fill=colour + (alpha,), width=6)
        save(img, "%s_%d" % (name, k))
    img, d = canvas(160, 160)
    save(img, "%s_Off" % name)  # the last frame: nothing left of the splash


def background_rebar_tying():
    img, d = gradient(W, H, (150, 120, 86), (120, 94, 64))
    rng = random.Random(9)
    for _ in range(300):
        x, y = rng.randrange(W), rng.randrange(H)
        d.point((x, y), fill=(96, 74, 50, 255))
    d.rectangle((100, 80, 1180, 660), fill=(190, 190, 182, 255))  # the deck's bottom formwork
    for x in range(180, 1120, 120):
        d.line([(x, 90), (x, 650)], fill=(120, 70, 44, 255), width=12)  # main bars
    for y in range(150, 650, 120):
        d.line([(110, y), (1170, y)], fill=(140, 82, 50, 255), width=10)  # cross bars
    return img


def rebar_tie():
    img, d = canvas(60, 60)
    d.line([(8, 8), (52, 52)], fill=(40, 40, 44, 255), width=7)
    d.line([(52, 8), (8, 52)], fill=(40, 40, 44, 255), width=7)
    d.arc((14, 14, 46, 46), 0, 360, fill=(60, 60, 66, 255), width=4)
    d.line([(30, 30), (48, 16)], fill=(200, 200, 210, 255), width=3)
    save(img, "Rebar_Tie")


def tie_button():
    img, d = canvas(100, 100)
    d.ellipse((4, 4, 96, 96), outline=(255, 236, 80, 255), width=8)
    d.ellipse((18, 18, 82, 82), outline=(255, 255, 255, 200), width=4)
    save(img, "Button_Tie")


# ---- result pictures ----------------------------------------------------------------------------

def scene_girder(d):
    d.rectangle((60, 130, 420, 300), fill=GIRDER_PAINT + (255,))
    d.rectangle((40, 110, 440, 130), fill=GIRDER_DARK + (255,))
    d.rectangle((40, 300, 440, 320), fill=GIRDER_DARK + (255,))
    d.rectangle((60, 130, 160, 300), fill=RUST + (255,))


def scene_plan(d):
    d.rectangle((60, 110, 420, 340), fill=BLUEPRINT + (255,), outline=(230, 240, 255, 255), width=5)
    bridge_elevation(d, 90, 140, 390, 320, BLUEPRINT_LINE + (255,), 3)
    d.ellipse((300, 100, 380, 170), fill=MUD + (255,))


def scene_clipboard(d):
    d.rounded_rectangle((120, 60, 380, 380), 16, fill=WOOD + (255,), outline=WOOD_DARK + (255,), width=5)
    d.rectangle((140, 100, 360, 360), fill=(250, 250, 244, 255))
    # Worked lines of sums, none legible: the card stands for every question, right or wrong.
    for k, width in enumerate((170, 120, 150, 90)):
        y = 140 + k * 52
        d.rounded_rectangle((165, y, 165 + width, y + 12), 6, fill=(120, 126, 150, 255))
    d.line([(300, 300), (370, 200)], fill=(240, 190, 40, 255), width=14)  # the pencil
    d.polygon([(295, 307), (293, 290), (306, 296)], fill=(60, 50, 40, 255))


def scene_puzzle(d):
    d.rectangle((90, 80, 390, 380), fill=BLUEPRINT + (255,), outline=(230, 240, 255, 255), width=5)
    d.line([(240, 80), (240, 380)], fill=(230, 240, 255, 255), width=4)
    d.line([(90, 230), (390, 230)], fill=(230, 240, 255, 255), width=4)


# The points the plan drawing joins, on its 1280x720 stage (centre origin, y up).
PLAN_POINTS = [(-420, -200), (-420, 0), (-150, 120), (150, 120), (420, 0), (420, -200)]


def scene_drawing(d):
    d.rectangle((60, 100, 420, 340), fill=BLUEPRINT + (255,))
    # The outline the player joins, so the card shows the same plan as the game.
    d.line([(80 + (x + 420) / 840 * 320, 320 - (y + 200) / 320 * 190) for x, y in PLAN_POINTS],
           fill=BLUEPRINT_LINE + (255,), width=6, joint="curve")


def scene_computer(d):
    d.rounded_rectangle((80, 80, 400, 300), 16, fill=(34, 36, 42, 255))
    d.rectangle((100, 100, 380, 280), fill=(16, 40, 30, 255))
    d.text((120, 160), "OK _", font=font(44), fill=(110, 240, 150, 255))


def scene_form(d):
    for k in range(4):
        d.rectangle((120 + k * 60, 60, 180 + k * 60, 380), fill=(150, 160, 172, 255), outline=STEEL_DARK + (255,), width=4)


def scene_rebar(d):
    for x in range(80, 420, 60):
        d.line([(x, 80), (x, 380)], fill=(120, 70, 44, 255), width=8)
    for y in range(100, 380, 70):
        d.line([(60, y), (440, y)], fill=(140, 82, 50, 255), width=7)
        for x in range(80, 420, 60):
            d.line([(x - 8, y - 8), (x + 8, y + 8)], fill=(40, 40, 44, 255), width=5)


def main():
    os.makedirs(art.OUT, exist_ok=True)
    save(background_girder_rust(), "GirderRust_Background")
    rust_sheet()
    wire_brush()
    save(background_plan_wipe(), "PlanWipe_Background")
    mud_film()
    mud_clod()
    sponge()
    save(background_site_maths(), "SiteMaths_Background")
    answer_button()
    save(background_plan_puzzle(), "PlanPuzzle_Background")
    puzzle_pieces()
    save(background_plan_drawing(), "PlanDrawing_Background")
    drawing_dot()
    save(background_site_computer(), "SiteComputer_Background")
    computer_keys()
    save(background_metal_forming(), "MetalForming_Background")
    form_panels()
    clamp_button()
    splash_frames("Spark", (255, 220, 90))
    save(background_rebar_tying(), "RebarTying_Background")
    rebar_tie()
    tie_button()
    splash_frames("Twist", (255, 255, 255))
    for name, scene in (("GirderRust", scene_girder), ("PlanWipe", scene_plan), ("SiteMaths", scene_clipboard),
                        ("PlanPuzzle", scene_puzzle), ("PlanDrawing", scene_drawing), ("SiteComputer", scene_computer),
                        ("MetalForming", scene_form), ("RebarTying", scene_rebar)):
        result_picture(name + "_Win", scene, True)
        result_picture(name + "_Fail", scene, False)


if __name__ == "__main__":
    main()
