#!/usr/bin/env python3
"""Draws the pictures of the eight trade meter games: each site without its moving parts, the
moving parts as sprites of their own (their animations in the templates move them), the round
buttons and the result pictures.

Usage: python3 tools/art/make_trade_meter_art.py [output folder]
The default output folder is assets/Minigames/Images.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_minigame_art as art  # noqa: E402
from make_minigame_art import (CONCRETE, CONCRETE_DARK, GREEN, ORANGE, RED, STEEL, STEEL_DARK, STEEL_LIGHT,  # noqa: E402
                               WOOD, WOOD_DARK, YELLOW, H, W, canvas, clouds, gradient, ground)

if len(sys.argv) > 1:
    art.OUT = sys.argv[1]

SKIN, SKIN_DARK = (236, 188, 150), (176, 126, 92)
VEST, VEST_STRIPE = (255, 120, 30), (240, 240, 210)
WATER, WATER_LIGHT = (52, 104, 156), (120, 172, 216)
SOIL, SOIL_DARK = (150, 112, 74), (112, 82, 52)


def save(img, name):
    art.save(img, name)


def rgba(c, a=255):
    return tuple(c) + (a,)


def river(d, y):
    d.rectangle((0, y, W, H), fill=rgba(WATER))
    for x in range(0, W, 64):
        d.arc((x, y + 14, x + 64, y + 40), 200, 340, fill=rgba(WATER_LIGHT), width=3)


def worker(d, cx, feet, hat=True, vest=VEST, scale=1.0):
    """A standing worker, `feet` the y of the soles."""
    s = scale
    d.rounded_rectangle((cx - 26 * s, feet - 70 * s, cx - 4 * s, feet), 6, fill=(50, 70, 110, 255))  # legs
    d.rounded_rectangle((cx + 4 * s, feet - 70 * s, cx + 26 * s, feet), 6, fill=(50, 70, 110, 255))
    d.rounded_rectangle((cx - 34 * s, feet - 150 * s, cx + 34 * s, feet - 62 * s), 14, fill=rgba(vest))  # body
    d.rectangle((cx - 34 * s, feet - 112 * s, cx + 34 * s, feet - 102 * s), fill=rgba(VEST_STRIPE))
    d.ellipse((cx - 26 * s, feet - 204 * s, cx + 26 * s, feet - 150 * s), fill=rgba(SKIN), outline=rgba(SKIN_DARK), width=2)
    d.ellipse((cx + 6 * s, feet - 186 * s, cx + 12 * s, feet - 180 * s), fill=(40, 40, 40, 255))
    if hat:
        hard_hat(d, cx, feet - 194 * s, s)


def hard_hat(d, cx, rim, s=1.0, colour=YELLOW):
    d.chord((cx - 30 * s, rim - 34 * s, cx + 30 * s, rim + 26 * s), 180, 360, fill=rgba(colour), outline=(150, 120, 20, 255), width=2)
    d.rounded_rectangle((cx - 38 * s, rim - 6 * s, cx + 38 * s, rim + 4 * s), 4, fill=rgba(colour), outline=(150, 120, 20, 255))


def round_icon_button(name, colour, draw_icon):
    art.round_button(name, colour, draw_icon)


# ---- Cofferdam: a sheet-pile wall lowered into the river ---------------------------------------

def cofferdam():
    img, d = gradient(W, H, (84, 150, 214), (190, 224, 246))
    clouds(d, 5)
    d.rectangle((0, 400, 390, H), fill=rgba(SOIL))  # river bank with the crane
    d.rectangle((1080, 410, W, H), fill=rgba(SOIL))
    river(d, 460)
    d.rectangle((0, 660, W, H), fill=rgba(SOIL_DARK))  # river bed
    # crawler crane on the bank, its boom over the river; the whole crane inside the 160-1120 px a
    # 4:3 screen shows
    d.rounded_rectangle((180, 330, 370, 400), 10, fill=rgba(YELLOW), outline=(150, 110, 20, 255), width=3)
    d.rectangle((280, 280, 360, 340), fill=(70, 110, 170, 255), outline=(40, 60, 90, 255), width=3)
    d.rounded_rectangle((170, 390, 380, 420), 14, fill=(60, 60, 60, 255))
    d.line([(270, 340), (650, 40)], fill=rgba(YELLOW), width=18)
    d.line([(270, 340), (650, 40)], fill=(150, 110, 20, 255), width=3)
    # the finished half of the cofferdam, for scale
    for x in range(860, 1060, 26):
        d.rectangle((x, 380, x + 22, 680), fill=rgba(STEEL), outline=rgba(STEEL_DARK), width=2)
    save(img, "Cofferdam_Background")
    # the wall on its cable: 260 wide, the cable 300 tall above 300 of sheet piles
    wall, wd = canvas(260, 600)
    wd.line([(130, 0), (130, 300)], fill=(40, 40, 40, 255), width=4)
    wd.line([(130, 300), (20, 330)], fill=(40, 40, 40, 255), width=3)
    wd.line([(130, 300), (240, 330)], fill=(40, 40, 40, 255), width=3)
    wd.rectangle((10, 326, 250, 340), fill=rgba(ORANGE), outline=(120, 60, 20, 255), width=2)
    for k, x in enumerate(range(10, 250, 30)):
        shade = STEEL_LIGHT if k % 2 else STEEL
        wd.polygon([(x, 340), (x + 30, 340), (x + 30, 592), (x + 15, 600), (x, 592)], fill=rgba(shade), outline=rgba(STEEL_DARK))
    save(wall, "Cofferdam_Wall")
    # the water in front of the wall, so that the wall goes into the river
    water, wd = canvas(W, 260)
    wd.rectangle((0, 0, W, 200), fill=rgba(WATER, 200))
    for x in range(0, W, 64):
        wd.arc((x, 14, x + 64, 40), 200, 340, fill=rgba(WATER_LIGHT), width=3)
    wd.rectangle((0, 200, W, 260), fill=rgba(SOIL_DARK))
    save(water, "Cofferdam_Water")


def icon_down(d):
    d.polygon([(60, 40), (110, 40), (110, 90), (135, 90), (85, 135), (35, 90), (60, 90)], fill=(40, 40, 40, 255))


def scene_cofferdam(d):
    d.rectangle((0, 260, 640, 420), fill=rgba(WATER))
    for x in range(120, 420, 30):
        d.rectangle((x, 140, x + 26, 400), fill=rgba(STEEL), outline=rgba(STEEL_DARK), width=2)


# ---- Crane: the load carried along the jib --------------------------------------------------------

# The left edges of the two piers; a 300 px girder centred between them rests on both.
CRANE_PLACE_PIERS = (620, 850)


def crane_place():
    img, d = gradient(W, H, (70, 132, 204), (180, 214, 240))
    clouds(d, 8)
    ground(d, 560)
    # Within the 160-1120 px a 4:3 screen shows; the piers a girder's length apart, clear of the
    # button in the bottom right corner.
    for px in CRANE_PLACE_PIERS:  # the piers the girder goes onto
        d.rectangle((px, 463, px + 70, 560), fill=rgba(CONCRETE), outline=rgba(CONCRETE_DARK), width=3)
        d.rectangle((px - 10, 453, px + 80, 467), fill=rgba(CONCRETE_DARK))  # the girder's underside rests here
    d.rectangle((180, 150, 220, 560), fill=rgba(YELLOW))  # tower
    for yy in range(150, 560, 40):
        d.line([(180, yy), (220, yy + 40)], fill=(180, 140, 20, 255), width=4)
    art.truss(d, 160, 120, 1120, 152, (230, 186, 40, 255), 8)  # the jib, below the instruction
    d.rectangle((150, 130, 250, 200), fill=(70, 110, 170, 255), outline=(40, 60, 90, 255), width=3)
    save(img, "CranePlace_Background")
    # trolley, cable, hook and the girder: the top of the sprite rides on the jib
    load, ld = canvas(300, 330)
    ld.rectangle((110, 0, 190, 26), fill=rgba(STEEL_DARK))
    ld.line([(150, 26), (150, 240)], fill=(40, 40, 40, 255), width=4)
    ld.polygon([(140, 240), (160, 240), (165, 262), (150, 276), (135, 262)], fill=rgba(STEEL))
    ld.line([(150, 270), (30, 290)], fill=(40, 40, 40, 255), width=3)
    ld.line([(150, 270), (270, 290)], fill=(40, 40, 40, 255), width=3)
    ld.rectangle((0, 288, 300, 326), fill=rgba(ORANGE), outline=(120, 60, 20, 255), width=3)
    for x in range(20, 300, 40):
        ld.line([(x, 292), (x + 20, 322)], fill=(200, 110, 30, 255), width=3)
    save(load, "CranePlace_Load")


def icon_hook_right(d):
    d.line([(40, 85), (130, 85)], fill=(40, 40, 40, 255), width=16)
    d.polygon([(110, 55), (145, 85), (110, 115)], fill=(40, 40, 40, 255))


def scene_crane_place(d):
    for px in (120, 420):
        d.rectangle((px, 240, px + 80, 400), fill=rgba(CONCRETE), outline=rgba(CONCRETE_DARK), width=4)
    d.rectangle((100, 200, 520, 240), fill=rgba(ORANGE), outline=(120, 60, 20, 255), width=4)


# ---- Excavator: the arm scoops and swings over the truck ------------------------------------------

def excavator():
    img, d = gradient(W, H, (96, 160, 220), (200, 228, 246))
    clouds(d, 2)
    ground(d, 520, (150, 120, 86), (120, 94, 64))
    # Everything within 160-1120 px, the width a 4:3 screen shows, and the truck clear of the
    # button in the bottom right corner.
    d.pieslice((170, 470, 450, 620), 180, 360, fill=rgba(SOIL_DARK))  # the spoil heap being dug
    # dump truck waiting on the right, within the bucket's reach
    d.rounded_rectangle((700, 380, 870, 480), 8, fill=(200, 60, 50, 255), outline=(110, 30, 20, 255), width=3)
    d.rounded_rectangle((862, 400, 942, 480), 10, fill=(230, 230, 226, 255), outline=(90, 90, 90, 255), width=3)
    d.rectangle((878, 412, 930, 444), fill=(170, 214, 240, 255))
    for wx in (740, 830, 912):
        d.ellipse((wx - 28, 462, wx + 28, 518), fill=(40, 40, 40, 255))
        d.ellipse((wx - 11, 479, wx + 11, 501), fill=(160, 160, 160, 255))
    # excavator tracks and cab (the arm is its own sprite, pivoting at (490, 380))
    d.rounded_rectangle((450, 470, 700, 520), 24, fill=(50, 50, 50, 255))
    for x in range(470, 690, 28):
        d.ellipse((x, 482, x + 22, 508), fill=(110, 110, 110, 255))
    d.rounded_rectangle((470, 370, 690, 470), 14, fill=rgba(YELLOW), outline=(150, 110, 20, 255), width=3)
    d.rectangle((580, 300, 680, 380), fill=(70, 110, 170, 255), outline=(40, 60, 90, 255), width=4)
    save(img, "Excavator_Background")
    # the boom, stick and bucket, drawn pointing left from the pivot at (360, 60)
    arm, ad = canvas(380, 300)
    ad.line([(360, 60), (150, 20)], fill=rgba(YELLOW), width=30)
    ad.line([(150, 20), (60, 200)], fill=rgba(YELLOW), width=22)
    ad.line([(360, 60), (150, 20), (60, 200)], fill=(150, 110, 20, 255), width=3)
    ad.polygon([(20, 190), (100, 190), (90, 260), (40, 280), (10, 240)], fill=rgba(STEEL_DARK), outline=(40, 40, 40, 255))
    for tx in (18, 36, 54):
        ad.polygon([(tx, 272), (tx + 10, 272), (tx + 5, 292)], fill=rgba(STEEL_LIGHT))
    ad.ellipse((344, 44, 376, 76), fill=rgba(STEEL), outline=(40, 40, 40, 255), width=3)
    save(arm, "Excavator_Arm")


def icon_scoop(d):
    d.arc((40, 40, 130, 130), 20, 200, fill=(40, 40, 40, 255), width=16)
    d.polygon([(120, 40), (145, 80), (105, 80)], fill=(40, 40, 40, 255))


def scene_excavator(d):
    d.rounded_rectangle((80, 260, 340, 320), 20, fill=(50, 50, 50, 255))
    d.rounded_rectangle((100, 170, 320, 260), 14, fill=rgba(YELLOW))
    d.line([(140, 200), (380, 120), (460, 260)], fill=rgba(YELLOW), width=26)
    d.pieslice((400, 300, 600, 420), 180, 360, fill=rgba(SOIL_DARK))


# ---- Laser level: the dot on the grade rod --------------------------------------------------------

def laser_level():
    img, d = gradient(W, H, (110, 176, 232), (206, 232, 248))
    clouds(d, 9)
    ground(d, 540)
    # tripod and level on the left
    for fx in (150, 250, 350):
        d.line([(250, 330), (fx, 540)], fill=(90, 90, 90, 255), width=8)
    d.rounded_rectangle((200, 280, 300, 336), 10, fill=(230, 80, 60, 255), outline=(120, 30, 20, 255), width=3)
    d.ellipse((284, 296, 308, 320), fill=(255, 40, 40, 255))
    # the grade rod: 200 px to 500 px tall, bands every 20 px
    d.rectangle((760, 200, 820, 520), fill=(250, 250, 240, 255), outline=(60, 60, 60, 255), width=3)
    for k, y in enumerate(range(200, 520, 20)):
        if k % 2 == 0:
            d.rectangle((764, y, 790, y + 10), fill=(220, 40, 40, 255))
    d.rectangle((780, 520, 800, 546), fill=(60, 60, 60, 255))
    save(img, "LaserLevel_Background")
    beam, bd = canvas(40, 40)
    bd.ellipse((4, 4, 36, 36), fill=(255, 30, 30, 150))
    bd.ellipse((12, 12, 28, 28), fill=(255, 230, 230, 255))
    save(beam, "LaserLevel_Dot")
    mark, md = canvas(120, 24)
    md.rectangle((0, 8, 120, 16), fill=(40, 200, 80, 255))
    md.polygon([(0, 0), (14, 12), (0, 24)], fill=(40, 200, 80, 255))
    md.polygon([(120, 0), (106, 12), (120, 24)], fill=(40, 200, 80, 255))
    save(mark, "LaserLevel_Mark")


def icon_crosshair(d):
    d.ellipse((45, 45, 125, 125), outline=(40, 40, 40, 255), width=10)
    d.line([(85, 30), (85, 140)], fill=(40, 40, 40, 255), width=8)
    d.line([(30, 85), (140, 85)], fill=(40, 40, 40, 255), width=8)


def scene_laser(d):
    d.rectangle((360, 60, 420, 380), fill=(250, 250, 240, 255), outline=(60, 60, 60, 255), width=3)
    d.line([(120, 220), (390, 220)], fill=(255, 40, 40, 255), width=4)
    d.ellipse((376, 206, 404, 234), fill=(255, 60, 60, 255))
    d.rounded_rectangle((60, 200, 140, 240), 8, fill=(230, 80, 60, 255))


# ---- Hard hats: a hat on the trolley over three workers -------------------------------------------

def hardhats():
    img, d = gradient(W, H, (120, 180, 230), (210, 234, 250))
    clouds(d, 4)
    ground(d, 560, (170, 170, 160), (140, 140, 130))
    d.rectangle((0, 120, W, 136), fill=rgba(STEEL_DARK))  # overhead rail the hat rides on
    for x in range(0, W, 160):
        d.rectangle((x + 70, 136, x + 90, 150), fill=rgba(STEEL))
    save(img, "Hardhats_Background")
    for k, vest in enumerate(((255, 120, 30), (60, 170, 90), (70, 120, 220))):
        person, pd = canvas(140, 300)
        worker(pd, 70, 296, hat=False, vest=vest)
        save(person, "Hardhats_Worker%d" % (k + 1))
    helmet, hd = canvas(100, 70)
    hard_hat(hd, 50, 56)
    save(helmet, "Hardhats_Hat")
    on_head, od = canvas(100, 70)
    hard_hat(od, 50, 56, colour=(250, 250, 250))
    save(on_head, "Hardhats_HatWorn")
    # Where the hat belongs on the worker without one: an empty red outline with a question mark.
    missing, md = canvas(100, 70)
    md.chord((20, 22, 80, 82), 180, 360, outline=(220, 40, 40, 255), width=4)
    md.rounded_rectangle((12, 50, 88, 60), 4, outline=(220, 40, 40, 255), width=4)
    md.text((50, 40), "?", font=art.font(24), fill=(220, 40, 40, 255), anchor="mm")
    save(missing, "Hardhats_HatMissing")
    hook, kd = canvas(60, 160)
    kd.rectangle((10, 0, 50, 20), fill=rgba(STEEL_DARK))
    kd.line([(30, 20), (30, 150)], fill=(40, 40, 40, 255), width=3)
    save(hook, "Hardhats_Hook")


def icon_hat(d):
    hard_hat(d, 85, 110, 1.4)


def scene_hardhats(d):
    for cx in (120, 260, 400):
        worker(d, cx, 400, hat=True, scale=1.4 if cx == 260 else 1.2)


# ---- Wood framing: three screws into the frame ----------------------------------------------------

def wood_framing():
    img, d = gradient(W, H, (200, 220, 236), (236, 240, 244))
    d.rectangle((0, 540, W, H), fill=(170, 140, 100, 255))
    # the frame: two studs and a top plate the screws go into
    d.rectangle((180, 380, 1100, 460), fill=rgba(WOOD), outline=rgba(WOOD_DARK), width=4)
    for x in range(200, 1100, 90):
        d.arc((x, 392, x + 80, 448), 200, 340, fill=(160, 110, 64, 255), width=2)
    for x in (200, 1020):
        d.rectangle((x, 460, x + 60, 640), fill=rgba(WOOD), outline=rgba(WOOD_DARK), width=4)
    save(img, "WoodFraming_Background")
    screw, sd = canvas(40, 120)
    sd.rectangle((14, 14, 26, 110), fill=rgba(STEEL_LIGHT), outline=rgba(STEEL_DARK))
    for y in range(22, 108, 10):
        sd.line([(12, y), (28, y + 5)], fill=rgba(STEEL_DARK), width=2)
    sd.polygon([(14, 110), (26, 110), (20, 120)], fill=rgba(STEEL_DARK))
    sd.rounded_rectangle((2, 2, 38, 16), 4, fill=rgba(STEEL), outline=rgba(STEEL_DARK), width=2)
    sd.line([(20, 4), (20, 14)], fill=(40, 40, 40, 255), width=3)
    save(screw, "WoodFraming_Screw")
    drill, dd = canvas(120, 190)
    dd.rectangle((56, 150, 64, 190), fill=rgba(STEEL_LIGHT))  # bit
    dd.rounded_rectangle((30, 60, 90, 156), 12, fill=(40, 140, 220, 255), outline=(20, 70, 120, 255), width=3)
    dd.rounded_rectangle((40, 0, 80, 70), 10, fill=(40, 40, 40, 255))  # handle
    dd.rectangle((36, 96, 84, 110), fill=rgba(YELLOW))
    save(drill, "WoodFraming_Driver")


def icon_screw(d):
    d.rounded_rectangle((55, 40, 115, 60), 6, fill=(40, 40, 40, 255))
    d.rectangle((76, 60, 94, 130), fill=(40, 40, 40, 255))
    d.polygon([(76, 130), (94, 130), (85, 146)], fill=(40, 40, 40, 255))


def scene_wood(d):
    d.rectangle((40, 200, 600, 280), fill=rgba(WOOD), outline=rgba(WOOD_DARK), width=4)
    for x in (160, 320, 480):
        d.rounded_rectangle((x - 18, 190, x + 18, 204), 4, fill=rgba(STEEL), outline=rgba(STEEL_DARK), width=2)


# ---- Hammer: each press a strike ------------------------------------------------------------------

def hammer():
    img, d = gradient(W, H, (210, 196, 170), (238, 228, 208))
    d.rectangle((0, 470, W, H), fill=(120, 90, 60, 255))  # workbench
    d.rectangle((0, 470, W, 490), fill=(150, 116, 80, 255))
    d.rectangle((300, 400, 1000, 470), fill=rgba(WOOD), outline=rgba(WOOD_DARK), width=4)  # the board
    for x in range(320, 1000, 100):
        d.arc((x, 410, x + 90, 460), 200, 340, fill=(160, 110, 64, 255), width=2)
    save(img, "Hammer_Background")
    nail, nd = canvas(60, 120)
    nd.rectangle((24, 10, 36, 112), fill=rgba(STEEL_LIGHT), outline=rgba(STEEL_DARK))
    nd.polygon([(24, 112), (36, 112), (30, 120)], fill=rgba(STEEL_DARK))
    nd.rounded_rectangle((4, 0, 56, 14), 4, fill=rgba(STEEL), outline=rgba(STEEL_DARK), width=2)
    save(nail, "Hammer_Nail")
    # the hammer drawn lying to the right of its grip pivot at (40, 60)
    ham, hd = canvas(340, 120)
    hd.rounded_rectangle((20, 48, 260, 72), 10, fill=(150, 96, 50, 255), outline=(90, 56, 30, 255), width=3)
    hd.rounded_rectangle((240, 10, 320, 110), 10, fill=rgba(STEEL), outline=rgba(STEEL_DARK), width=4)
    hd.rectangle((312, 26, 330, 94), fill=rgba(STEEL_DARK))
    save(ham, "Hammer_Hammer")


def icon_hammer(d):
    d.line([(60, 130), (110, 60)], fill=(40, 40, 40, 255), width=14)
    d.rounded_rectangle((80, 36, 140, 70), 6, fill=(40, 40, 40, 255))


def scene_hammer(d):
    d.rectangle((60, 280, 580, 340), fill=rgba(WOOD), outline=rgba(WOOD_DARK), width=4)
    d.rounded_rectangle((290, 268, 350, 282), 4, fill=rgba(STEEL), outline=rgba(STEEL_DARK), width=2)


# ---- Hand signalling: the signaller guides the crane's load ---------------------------------------

def hand_signaling():
    img, d = gradient(W, H, (80, 140, 206), (186, 218, 244))
    clouds(d, 6)
    ground(d, 560)
    d.rectangle((1140, 120, 1180, 560), fill=rgba(YELLOW))  # tower on the right, jib to the left
    for yy in range(120, 560, 40):
        d.line([(1140, yy), (1180, yy + 40)], fill=(180, 140, 20, 255), width=4)
    art.truss(d, 240, 90, 1260, 122, (230, 186, 40, 255), 8)
    # the spot the load must reach, near the signaller
    d.rectangle((300, 548, 480, 560), fill=(240, 220, 60, 255))
    for x in range(300, 480, 30):
        d.line([(x, 548), (x + 15, 560)], fill=(40, 40, 40, 255), width=3)
    save(img, "HandSignaling_Background")
    load, ld = canvas(200, 420)
    ld.rectangle((70, 0, 130, 22), fill=rgba(STEEL_DARK))
    ld.line([(100, 22), (100, 320)], fill=(40, 40, 40, 255), width=4)
    ld.line([(100, 320), (20, 350)], fill=(40, 40, 40, 255), width=3)
    ld.line([(100, 320), (180, 350)], fill=(40, 40, 40, 255), width=3)
    ld.rectangle((10, 348, 190, 418), fill=(120, 150, 90, 255), outline=(60, 80, 40, 255), width=4)  # pallet of pipe
    for x in (40, 80, 120, 160):
        ld.ellipse((x - 16, 360, x + 16, 392), fill=(90, 120, 70, 255), outline=(40, 60, 30, 255), width=3)
    save(load, "HandSignaling_Load")
    body, bd = canvas(140, 300)
    worker(bd, 70, 296)
    save(body, "HandSignaling_Signaller")
    arm, ad = canvas(120, 30)  # an arm pointing right from the shoulder at (10, 15), the glove at the end
    ad.rounded_rectangle((0, 6, 96, 24), 9, fill=rgba(VEST))
    ad.ellipse((88, 0, 118, 30), fill=(250, 230, 60, 255), outline=(150, 120, 20, 255), width=2)
    save(arm, "HandSignaling_Arm")


def icon_wave(d):
    d.ellipse((60, 40, 110, 90), outline=(40, 40, 40, 255), width=10)
    d.line([(85, 90), (85, 140)], fill=(40, 40, 40, 255), width=12)
    d.line([(85, 100), (140, 60)], fill=(40, 40, 40, 255), width=12)


def icon_stop(d):
    d.rounded_rectangle((55, 40, 115, 140), 20, fill=(40, 40, 40, 255))
    for x in (58, 76, 94):
        d.rounded_rectangle((x, 24, x + 16, 70), 8, fill=(40, 40, 40, 255))


def scene_signal(d):
    d.rectangle((80, 180, 340, 260), fill=(120, 150, 90, 255), outline=(60, 80, 40, 255), width=4)
    d.line([(210, 0), (210, 180)], fill=(40, 40, 40, 255), width=4)
    worker(d, 460, 400, scale=1.2)


def main():
    os.makedirs(art.OUT, exist_ok=True)
    for draw in (cofferdam, crane_place, excavator, laser_level, hardhats, wood_framing, hammer, hand_signaling):
        draw()
    for name, colour, icon in (("Button_Lower", (96, 170, 230), icon_down), ("Button_Carry", ORANGE, icon_hook_right),
                               ("Button_Scoop", YELLOW, icon_scoop), ("Button_Laser", (240, 90, 80), icon_crosshair),
                               ("Button_Hat", YELLOW, icon_hat), ("Button_Screw", (96, 170, 230), icon_screw),
                               ("Button_Hammer", ORANGE, icon_hammer), ("Button_Signal", (120, 200, 110), icon_wave),
                               ("Button_Stop", (230, 90, 80), icon_stop)):
        art.round_button(name, colour, icon)
    for name, scene in (("Cofferdam", scene_cofferdam), ("CranePlace", scene_crane_place), ("Excavator", scene_excavator),
                        ("LaserLevel", scene_laser), ("Hardhats", scene_hardhats), ("WoodFraming", scene_wood),
                        ("Hammer", scene_hammer), ("HandSignaling", scene_signal)):
        art.result_picture(name + "_Win", scene, True)
        art.result_picture(name + "_Fail", scene, False)


if __name__ == "__main__":
    main()
