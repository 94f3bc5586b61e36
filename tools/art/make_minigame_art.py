#!/usr/bin/env python3
"""Draws the minigames' pictures (backgrounds, meter parts, buttons, result pictures) from shapes.

Usage: python3 tools/art/make_minigame_art.py [output folder]
The default output folder is assets/Minigames/Images next to this script's repository.
"""
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "Minigames", "Images")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
W, H = 1280, 720

SKY_TOP, SKY_BOTTOM = (92, 160, 222), (196, 228, 248)
STEEL, STEEL_DARK, STEEL_LIGHT = (128, 140, 152), (74, 84, 96), (188, 198, 208)
ORANGE, YELLOW = (242, 140, 40), (250, 204, 48)
GREEN, RED = (64, 184, 88), (218, 60, 52)
WOOD, WOOD_DARK = (186, 132, 78), (128, 84, 46)
CONCRETE, CONCRETE_DARK = (176, 176, 168), (128, 128, 122)


def font(size):
    return ImageFont.truetype(FONT, size)


def save(img, name):
    # Full-screen backgrounds carry no alpha: nothing shows through them, and an opaque picture is
    # copied to the screen rather than blended.
    if img.size == (W, H):
        img = img.convert("RGB")
    img.save(os.path.join(OUT, name + ".png"))


def canvas(w, h, colour=(0, 0, 0, 0)):
    img = Image.new("RGBA", (w, h), colour)
    return img, ImageDraw.Draw(img)


def gradient(w, h, top, bottom):
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / max(1, h - 1)
        d.line([(0, y), (w, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    return img, d


def shadow(img, box, radius=18, offset=(8, 10), alpha=90):
    """Soft shadow under a rounded box, drawn before the box itself."""
    layer, d = canvas(*img.size)
    x0, y0, x1, y1 = box
    d.rounded_rectangle((x0 + offset[0], y0 + offset[1], x1 + offset[0], y1 + offset[1]), radius, fill=(0, 0, 0, alpha))
    img.alpha_composite(layer.filter(ImageFilter.GaussianBlur(8)))


def clouds(d, seed):
    for i in range(4):
        cx = (seed * 37 + i * 331) % W
        cy = 70 + (seed * 13 + i * 57) % 120
        for dx, dy, r in ((0, 0, 38), (40, -14, 46), (86, 0, 36), (44, 12, 40)):
            d.ellipse((cx + dx - r, cy + dy - r, cx + dx + r, cy + dy + r), fill=(255, 255, 255, 230))


def ground(d, y, colour=(112, 158, 72), dark=(84, 126, 52)):
    d.rectangle((0, y, W, H), fill=colour + (255,))
    for x in range(0, W, 46):
        d.line([(x, y + 8), (x + 10, y + 2)], fill=dark + (255,), width=3)


def truss(d, x0, y0, x1, y1, colour, width=8):
    """A steel truss between two points with triangular bracing."""
    d.line([(x0, y0), (x1, y0)], fill=colour, width=width)
    d.line([(x0, y1), (x1, y1)], fill=colour, width=width)
    n = max(2, int((x1 - x0) / 70))
    step = (x1 - x0) / n
    for i in range(n):
        a = x0 + i * step
        d.line([(a, y1), (a + step / 2, y0)], fill=colour, width=width - 2)
        d.line([(a + step / 2, y0), (a + step, y1)], fill=colour, width=width - 2)


def bolt_head(d, cx, cy, r, colour=STEEL, dark=STEEL_DARK):
    pts = [(cx + r * math.cos(math.radians(60 * k + 30)), cy + r * math.sin(math.radians(60 * k + 30))) for k in range(6)]
    d.polygon(pts, fill=colour + (255,), outline=dark + (255,))
    d.line(pts + [pts[0]], fill=dark + (255,), width=max(2, r // 10))
    d.ellipse((cx - r * 0.45, cy - r * 0.45, cx + r * 0.45, cy + r * 0.45), fill=STEEL_LIGHT + (255,), outline=dark + (255,), width=2)


def rivet_head(d, cx, cy, r, colour=STEEL):
    d.ellipse((cx - r, cy - r + 4, cx + r, cy + r + 4), fill=(40, 44, 50, 160))
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=colour + (255,), outline=STEEL_DARK + (255,), width=3)
    d.ellipse((cx - r * 0.55, cy - r * 0.65, cx + r * 0.1, cy - r * 0.05), fill=(230, 236, 242, 200))


# ---- backgrounds ------------------------------------------------------------------------------

def mixer_truck(d, x, y):
    d.rounded_rectangle((x, y + 40, x + 260, y + 130), 12, fill=(230, 230, 226, 255), outline=(90, 90, 90, 255), width=3)
    d.rounded_rectangle((x + 190, y, x + 300, y + 130), 14, fill=ORANGE + (255,), outline=(120, 70, 20, 255), width=3)
    d.rectangle((x + 210, y + 16, x + 280, y + 60), fill=(170, 214, 240, 255), outline=(60, 60, 60, 255), width=3)
    d.ellipse((x + 10, y - 40, x + 200, y + 80), fill=(210, 210, 204, 255), outline=(90, 90, 90, 255), width=4)
    for k in range(5):
        d.arc((x + 10 + k * 24, y - 40, x + 120 + k * 24, y + 80), 250, 300, fill=(150, 150, 146, 255), width=6)
    for wx in (x + 40, x + 130, x + 250):
        d.ellipse((wx - 30, y + 110, wx + 30, y + 170), fill=(40, 40, 40, 255))
        d.ellipse((wx - 12, y + 128, wx + 12, y + 152), fill=(160, 160, 160, 255))


TRUCK_X, CHUTE_TOP_X = 170, 440


def background_concrete_pour():
    img, d = gradient(W, H, SKY_TOP, SKY_BOTTOM)
    clouds(d, 3)
    ground(d, 520, (150, 120, 86), (120, 94, 64))
    # formwork for a bridge pier footing
    d.rectangle((560, 380, 1120, 560), fill=WOOD + (255,), outline=WOOD_DARK + (255,), width=5)
    for x in range(560, 1120, 70):
        d.line([(x, 380), (x, 560)], fill=WOOD_DARK + (255,), width=3)
    # Empty until the pour: the concrete is its own picture (ConcretePour_Fill).
    for x in range(590, 1100, 36):
        d.line([(x, 470), (x, 400)], fill=(90, 60, 40, 255), width=4)  # rebar standing up
    # The truck stands inside what a 4:3 screen shows (160-1120 px); its chute runs to the form.
    mixer_truck(d, TRUCK_X, 330)
    d.polygon([(CHUTE_TOP_X, 369), (620, 420), (610, 440), (CHUTE_TOP_X - 10, 391)], fill=(120, 120, 120, 255))
    return img


# The form's inside, which the pour fills, and the chute's mouth the concrete leaves by.
POUR_FORM = (580, 470, 1100, 548)
POUR_MOUTH = (615, 430)


def concrete_pour_parts():
    """The concrete that fills the form, the stream from the chute, and a spill on the ground."""
    x0, y0, x1, y1 = POUR_FORM
    fill, fd = canvas(x1 - x0, y1 - y0)
    fd.rectangle((0, 0, x1 - x0, y1 - y0), fill=CONCRETE + (255,))
    for x in range(10, x1 - x0, 60):
        fd.ellipse((x, -6, x + 40, 8), fill=(214, 214, 206, 255))
    save(fill, "ConcretePour_Fill")
    stream, sd = canvas(34, 124)
    sd.rounded_rectangle((4, 0, 30, 123), 12, fill=CONCRETE + (255,), outline=CONCRETE_DARK + (255,), width=2)
    save(stream, "ConcretePour_Stream")
    spill, pd = canvas(150, 50)
    pd.ellipse((0, 10, 149, 49), fill=CONCRETE_DARK + (255,))
    pd.ellipse((14, 4, 120, 40), fill=CONCRETE + (255,))
    save(spill, "ConcretePour_Spill")


def tower_crane(d, x, y):
    """A tower crane whose jib hangs down from `y` (its top) and reaches left from the tower at `x`."""
    d.rectangle((x, y, x + 40, 640), fill=YELLOW + (255,))
    for yy in range(y, 640, 40):
        d.line([(x, yy), (x + 40, yy + 40)], fill=(180, 140, 20, 255), width=4)
    truss(d, x - 580, y - 40, x + 140, y, (230, 186, 40, 255), 8)
    d.rectangle((x + 70, y - 50, x + 140, y - 4), fill=CONCRETE_DARK + (255,))
    d.rectangle((x - 10, y + 10, x + 50, y + 70), fill=(70, 110, 170, 255))


def concrete_slug():
    """A slug of concrete on the chute, apart from the site: it slides down with the meter."""
    img, d = canvas(90, 44)
    d.ellipse((0, 6, 89, 43), fill=CONCRETE_DARK + (255,))
    d.ellipse((6, 0, 84, 34), fill=CONCRETE + (255,))
    d.ellipse((20, 6, 50, 18), fill=(214, 214, 206, 255))
    save(img, "ConcretePour_Slug")


# The hoist: the beam rests on the barge at BEAM_LOW and the meter lifts it BEAM_LIFT pixels; the
# deck's top is where the beam's underside is at the template's target (0.7), so the green zone
# is the beam level with the deck.
BEAM_LOW, BEAM_LIFT, JIB = 480, 180, 190
DECK_TOP = BEAM_LOW - 0.7 * BEAM_LIFT + 15


def background_crane_lift():
    # Everything a 4:3 screen shows lies within 160-1120 px, clear of the instruction at the top.
    img, d = gradient(W, H, (70, 132, 204), (180, 214, 240))
    clouds(d, 11)
    d.rectangle((0, 560, W, H), fill=(64, 112, 160, 255))  # river
    for x in range(0, W, 60):
        d.arc((x, 580, x + 60, 610), 200, 340, fill=(150, 196, 230, 255), width=3)
    for px in (180, 440):
        d.rectangle((px, DECK_TOP + 20, px + 70, 600), fill=CONCRETE + (255,), outline=CONCRETE_DARK + (255,), width=3)
    d.rectangle((100, DECK_TOP, 560, DECK_TOP + 30), fill=STEEL + (255,), outline=STEEL_DARK + (255,), width=3)
    for x in range(570, 840, 24):  # the deck's level, where the new span must hang
        d.line([(x, DECK_TOP), (x + 12, DECK_TOP)], fill=(255, 255, 255, 200), width=3)
    d.polygon([(560, BEAM_LOW + 15), (840, BEAM_LOW + 15), (815, 570), (585, 570)], fill=(70, 70, 76, 255))  # barge
    tower_crane(d, 960, JIB)
    return img


def crane_beam():
    """The hoisted beam and its rope, apart from the site: the meter lifts the beam and shortens
    the rope, whose top stays at the jib."""
    img, d = canvas(240, 30)
    d.rectangle((0, 0, 239, 29), fill=ORANGE + (255,), outline=(120, 60, 20, 255), width=3)
    save(img, "CraneLift_Beam")
    rope, rd = canvas(6, BEAM_LOW - JIB)
    rd.rectangle((1, 0, 4, BEAM_LOW - JIB - 1), fill=(40, 40, 40, 255))
    save(rope, "CraneLift_Rope")


def background_flange_bolts():
    img, d = gradient(W, H, (44, 84, 132), (28, 54, 92))
    for x in range(0, W, 40):
        d.line([(x, 0), (x, H)], fill=(255, 255, 255, 24))
    for y in range(0, H, 40):
        d.line([(0, y), (W, y)], fill=(255, 255, 255, 24))
    d.rectangle((0, 250, W, 470), fill=(92, 140, 110, 255), outline=(40, 80, 56, 255), width=4)  # pipe
    d.rectangle((0, 262, W, 290), fill=(136, 186, 150, 255))
    d.rounded_rectangle((520, 190, 760, 530), 24, fill=STEEL + (255,), outline=STEEL_DARK + (255,), width=6)  # flange
    return img


def flange_bolt():
    """A bolt head apart from the flange: the meter turns it."""
    img, d = canvas(80, 80)
    bolt_head(d, 40, 40, 34)
    d.line([(40, 14), (40, 30)], fill=STEEL_DARK + (255,), width=4)  # a mark that shows the turn
    save(img, "FlangeBolts_Bolt")


def background_rivet_row():
    img, d = gradient(W, H, SKY_TOP, SKY_BOTTOM)
    clouds(d, 23)
    truss(d, 0, 120, W, 250, (96, 108, 122, 255), 14)
    d.rounded_rectangle((160, 300, 1120, 620), 10, fill=(150, 112, 88, 255), outline=(92, 64, 46, 255), width=6)  # gusset plate
    d.rounded_rectangle((176, 316, 1104, 604), 8, outline=(176, 136, 108, 255), width=3)
    return img


def background_survey_stakes():
    img, d = gradient(W, H, (120, 180, 230), (210, 236, 250))
    clouds(d, 5)
    d.polygon([(0, 300), (300, 250), (700, 280), (1000, 240), (1280, 270), (1280, 720), (0, 720)], fill=(120, 170, 80, 255))
    d.polygon([(560, 720), (640, 300), (700, 300), (860, 720)], fill=(196, 164, 110, 255))  # planned road strip
    # survey tripod, back on the field: inside the 160-1120 px a 4:3 screen shows and above the
    # first stake
    d.line([(235, 300), (190, 450)], fill=(220, 180, 40, 255), width=7)
    d.line([(235, 300), (280, 450)], fill=(220, 180, 40, 255), width=7)
    d.line([(235, 300), (238, 460)], fill=(220, 180, 40, 255), width=7)
    d.rounded_rectangle((196, 258, 272, 300), 8, fill=(60, 60, 70, 255))
    d.ellipse((264, 266, 286, 288), fill=(120, 200, 255, 255))
    return img


def background_deck_inspection():
    img, d = gradient(W, H, (90, 96, 104), (60, 64, 70))
    d.rectangle((120, 80, 1160, 660), fill=CONCRETE + (255,), outline=CONCRETE_DARK + (255,), width=8)  # deck slab
    for x in range(120, 1160, 130):
        d.line([(x, 80), (x, 660)], fill=(156, 156, 150, 255), width=3)  # expansion joints
    d.rectangle((120, 340, 1160, 400), fill=(240, 230, 120, 255))  # centre line strip
    for x in range(140, 1160, 90):
        d.rectangle((x, 362, x + 50, 378), fill=(255, 255, 255, 255))
    return img


# ---- meter parts, buttons, hints ---------------------------------------------------------------

def meter_parts():
    img, d = canvas(640, 72)
    d.rounded_rectangle((0, 0, 639, 71), 30, fill=(34, 38, 46, 235), outline=(220, 224, 230, 255), width=4)
    for k in range(1, 10):
        x = k * 64
        d.line([(x, 52), (x, 66)], fill=(200, 204, 212, 255), width=3)
    save(img, "Meter_Back")
    img, d = canvas(64, 56)
    d.rectangle((0, 0, 63, 55), fill=(255, 255, 255, 255))
    d.rectangle((0, 6, 63, 14), fill=(255, 255, 255, 255))
    d.line([(0, 10), (63, 10)], fill=(255, 236, 200, 255), width=6)  # a glint along the top
    d.rectangle((0, 44, 63, 55), fill=(222, 214, 204, 255))  # and a shade along the bottom
    save(img, "Meter_Fill")  # tinted by the Image colour
    img, d = canvas(128, 72)
    d.rectangle((0, 0, 127, 71), fill=(72, 210, 96, 150))
    d.rectangle((0, 0, 127, 71), outline=(40, 150, 60, 255), width=5)
    d.line([(64, 0), (64, 71)], fill=(255, 255, 255, 200), width=3)
    save(img, "Meter_Zone")
    img, d = canvas(48, 110)
    d.polygon([(4, 0), (44, 0), (24, 30)], fill=(255, 255, 255, 255), outline=(30, 30, 30, 255))
    d.rectangle((20, 28, 28, 110), fill=(255, 255, 255, 255), outline=(30, 30, 30, 255))
    save(img, "Meter_Handle")


def round_button(name, colour, icon):
    img, d = canvas(200, 200)
    d.ellipse((10, 18, 190, 198), fill=(0, 0, 0, 90))
    d.ellipse((6, 6, 186, 186), fill=tuple(max(0, c - 60) for c in colour) + (255,))
    d.ellipse((14, 8, 180, 174), fill=colour + (255,))
    d.ellipse((40, 22, 120, 70), fill=(255, 255, 255, 70))
    icon(d)
    save(img, name)


def icon_bucket(d):
    d.polygon([(64, 70), (132, 70), (122, 140), (74, 140)], fill=(60, 60, 64, 255))
    d.arc((64, 40, 132, 100), 180, 360, fill=(60, 60, 64, 255), width=6)
    d.ellipse((70, 62, 126, 78), fill=CONCRETE + (255,))


def icon_hook(d):
    d.line([(96, 30), (96, 100)], fill=(40, 40, 40, 255), width=8)
    d.arc((66, 86, 126, 146), 0, 200, fill=(40, 40, 40, 255), width=12)
    d.rectangle((80, 24, 112, 40), fill=(40, 40, 40, 255))


def icon_wrench(d):
    d.line([(60, 132), (124, 68)], fill=(50, 54, 60, 255), width=20)
    d.ellipse((108, 34, 156, 82), fill=(50, 54, 60, 255))
    d.polygon([(126, 40), (150, 40), (138, 62)], fill=YELLOW + (255,))
    d.ellipse((44, 118, 76, 150), fill=(50, 54, 60, 255))


def tap_sprites():
    img, d = canvas(110, 110)
    rivet_head(d, 55, 52, 44)
    save(img, "Rivet")
    img, d = canvas(110, 110)
    rivet_head(d, 55, 52, 44, (170, 110, 96))
    d.line([(30, 24), (52, 52), (44, 70), (74, 92)], fill=(40, 20, 16, 255), width=5)
    d.line([(52, 52), (80, 40)], fill=(40, 20, 16, 255), width=4)
    save(img, "Rivet_Cracked")
    img, d = canvas(90, 160)
    d.polygon([(36, 40), (54, 40), (54, 140), (45, 158), (36, 140)], fill=WOOD + (255,), outline=WOOD_DARK + (255,))
    d.polygon([(54, 40), (88, 52), (54, 66)], fill=ORANGE + (255,))
    d.rectangle((32, 36, 58, 44), fill=(240, 60, 60, 255))
    save(img, "Stake")
    img, d = canvas(110, 110)
    bolt_head(d, 55, 55, 46)
    save(img, "Bolt")
    img, d = canvas(180, 130)
    d.ellipse((4, 30, 176, 126), fill=(104, 104, 98, 255), outline=(70, 70, 66, 255), width=4)
    d.ellipse((30, 50, 90, 80), fill=(150, 150, 144, 200))
    d.polygon([(100, 4), (150, 4), (150, 44), (100, 44)], fill=YELLOW + (255,), outline=(40, 40, 40, 255))
    d.text((108, 8), "!", font=font(32), fill=(20, 20, 20, 255))
    d.line([(125, 44), (125, 84)], fill=(80, 80, 80, 255), width=5)
    save(img, "Patch_Wet")
    img, d = canvas(220, 100)
    d.rounded_rectangle((4, 10, 216, 98), 22, fill=(0, 0, 0, 80))
    d.rounded_rectangle((0, 0, 212, 90), 22, fill=GREEN + (255,), outline=(30, 110, 50, 255), width=4)
    d.line([(36, 46), (60, 70), (100, 22)], fill=(255, 255, 255, 255), width=10)
    d.text((112, 20), "OK", font=font(44), fill=(255, 255, 255, 255))
    save(img, "Button_Done")


# ---- result pictures ----------------------------------------------------------------------------

def sparkle(d, cx, cy, r):
    d.polygon([(cx, cy - r), (cx + r * 0.25, cy - r * 0.25), (cx + r, cy), (cx + r * 0.25, cy + r * 0.25),
               (cx, cy + r), (cx - r * 0.25, cy + r * 0.25), (cx - r, cy), (cx - r * 0.25, cy - r * 0.25)],
              fill=(255, 224, 70, 255), outline=(200, 150, 20, 255))


def result_picture(name, draw_scene, won):
    img, d = gradient(640, 420, (236, 242, 248) if won else (248, 236, 232), (200, 214, 228) if won else (228, 196, 190))
    scene, sd = canvas(640, 420)
    draw_scene(sd)
    if not won:
        # The job gone wrong: the work knocked askew, with a warning sign.
        scene = scene.rotate(-9, resample=Image.BICUBIC, center=(260, 220))
    img.alpha_composite(scene)
    d = ImageDraw.Draw(img)
    if won:
        for cx, cy, r in ((70, 70, 30), (380, 60, 22), (120, 360, 18), (560, 120, 26)):
            sparkle(d, cx, cy, r)
    else:
        d.polygon([(40, 120), (110, 0 + 10), (180, 120)], fill=YELLOW + (255,), outline=(40, 40, 40, 255))
        d.text((100, 42), "!", font=font(64), fill=(30, 30, 30, 255))
    d.rounded_rectangle((0, 0, 639, 419), 40, outline=(255, 255, 255, 255), width=10)
    badge = GREEN if won else RED
    d.ellipse((430, 230, 610, 410), fill=(0, 0, 0, 70))
    d.ellipse((420, 220, 600, 400), fill=badge + (255,), outline=(255, 255, 255, 255), width=8)
    if won:
        d.line([(460, 312), (500, 352), (566, 270)], fill=(255, 255, 255, 255), width=20)
    else:
        d.line([(468, 268), (552, 352)], fill=(255, 255, 255, 255), width=20)
        d.line([(552, 268), (468, 352)], fill=(255, 255, 255, 255), width=20)
    mask, md = canvas(640, 420)
    md.rounded_rectangle((0, 0, 639, 419), 40, fill=(255, 255, 255, 255))
    img.putalpha(mask.getchannel("A"))
    save(img, name)


def scene_pour(d):
    d.rectangle((80, 220, 420, 360), fill=WOOD + (255,), outline=WOOD_DARK + (255,), width=5)
    d.rectangle((96, 250, 404, 350), fill=CONCRETE + (255,))
    d.polygon([(120, 60), (300, 150), (290, 170), (110, 80)], fill=(120, 120, 120, 255))


def scene_crane(d):
    d.line([(300, 20), (300, 170)], fill=(40, 40, 40, 255), width=5)
    d.rectangle((120, 170, 480, 210), fill=ORANGE + (255,), outline=(120, 60, 20, 255), width=4)
    for px in (120, 400):
        d.rectangle((px, 230, px + 80, 400), fill=CONCRETE + (255,), outline=CONCRETE_DARK + (255,), width=4)


def scene_flange(d):
    d.rectangle((0, 120, 640, 300), fill=(92, 140, 110, 255), outline=(40, 80, 56, 255), width=4)
    d.rounded_rectangle((200, 70, 340, 350), 20, fill=STEEL + (255,), outline=STEEL_DARK + (255,), width=5)
    for cy in (120, 210, 300):
        bolt_head(d, 270, cy, 28)


def scene_rivets(d):
    d.rounded_rectangle((40, 80, 420, 360), 10, fill=(150, 112, 88, 255), outline=(92, 64, 46, 255), width=5)
    for cx in (110, 200, 290, 370):
        for cy in (150, 280):
            rivet_head(d, cx, cy, 28)


def scene_stakes(d):
    d.polygon([(0, 200), (640, 160), (640, 420), (0, 420)], fill=(120, 170, 80, 255))
    for k, x in enumerate((90, 190, 290, 390)):
        y = 250 - k * 14
        d.polygon([(x, y), (x + 14, y), (x + 14, y + 90), (x + 7, y + 104), (x, y + 90)], fill=WOOD + (255,))
        d.polygon([(x + 14, y), (x + 40, y + 10), (x + 14, y + 20)], fill=ORANGE + (255,))


def scene_deck(d):
    d.rectangle((30, 60, 430, 380), fill=CONCRETE + (255,), outline=CONCRETE_DARK + (255,), width=6)
    d.rectangle((30, 200, 430, 240), fill=(240, 230, 120, 255))
    for cx, cy in ((100, 130), (330, 130), (100, 310), (330, 310)):
        bolt_head(d, cx, cy, 26)


def main():
    os.makedirs(OUT, exist_ok=True)
    save(background_concrete_pour(), "ConcretePour_Background")
    save(background_crane_lift(), "CraneLift_Background")
    save(background_flange_bolts(), "FlangeBolts_Background")
    save(background_rivet_row(), "RivetRow_Background")
    save(background_survey_stakes(), "SurveyStakes_Background")
    save(background_deck_inspection(), "DeckInspection_Background")
    meter_parts()
    crane_beam()
    concrete_pour_parts()
    flange_bolt()
    concrete_slug()
    round_button("Button_Pour", YELLOW, icon_bucket)
    round_button("Button_Hoist", ORANGE, icon_hook)
    round_button("Button_Wrench", (96, 170, 230), icon_wrench)
    tap_sprites()
    for name, scene in (("ConcretePour", scene_pour), ("CraneLift", scene_crane), ("FlangeBolts", scene_flange),
                        ("RivetRow", scene_rivets), ("SurveyStakes", scene_stakes), ("DeckInspection", scene_deck)):
        result_picture(name + "_Win", scene, True)
        result_picture(name + "_Fail", scene, False)


if __name__ == "__main__":
    main()
