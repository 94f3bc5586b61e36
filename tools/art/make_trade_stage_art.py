#!/usr/bin/env python3
"""Draws the pictures of the staged trade tap games: the line painting, welding, rebar tying and
barrel placing sites without their moving parts, the moving parts as sprites of their own, the
barrel plans and the result pictures.

Usage: python3 tools/art/make_trade_stage_art.py [output folder]
The default output folder is assets/Minigames/Images.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_minigame_art as art  # noqa: E402
import make_trade_meter_art as meter_art  # noqa: E402
from make_minigame_art import (CONCRETE, CONCRETE_DARK, ORANGE, STEEL, STEEL_DARK, STEEL_LIGHT, YELLOW, H, W,  # noqa: E402
                               canvas, clouds, gradient, ground)

if len(sys.argv) > 1:
    art.OUT = sys.argv[1]

rgba = meter_art.rgba
ASPHALT, ASPHALT_LIGHT = (70, 72, 78), (96, 98, 104)
PAINT = (250, 250, 240)
PLANS = [(0, 2, 4), (1, 2, 5), (0, 3, 4)]


def save(img, name):
    art.save(img, name)


def road(d, top, bottom):
    d.rectangle((0, top, W, bottom), fill=rgba(ASPHALT))
    for x in range(0, W, 12):
        d.point((x, top + (x * 7) % (bottom - top)), fill=rgba(ASPHALT_LIGHT))
    d.rectangle((0, top, W, top + 8), fill=rgba(CONCRETE))
    d.rectangle((0, bottom - 8, W, bottom), fill=rgba(CONCRETE))


# ---- line painting ----------------------------------------------------------------------------

def line_painting():
    img, d = gradient(W, H, (100, 168, 226), (204, 230, 248))
    clouds(d, 12)
    ground(d, 300)
    road(d, 330, 560)
    save(img, "LinePainting_Background")
    line, ld = canvas(1000, 16)
    ld.rectangle((0, 0, 1000, 16), fill=rgba(PAINT))
    save(line, "LinePainting_Line")
    cart, cd = canvas(180, 130)  # the striping machine, its nozzle at the lower left
    cd.rounded_rectangle((30, 30, 170, 90), 12, fill=rgba(YELLOW), outline=(150, 110, 20, 255), width=3)
    cd.rectangle((60, 6, 120, 34), fill=rgba(PAINT), outline=(120, 120, 120, 255), width=3)  # paint tank
    cd.line([(160, 40), (178, 6)], fill=(40, 40, 40, 255), width=6)  # handle
    for wx in (60, 140):
        cd.ellipse((wx - 18, 88, wx + 18, 124), fill=(40, 40, 40, 255))
    cd.polygon([(20, 80), (36, 80), (30, 100)], fill=rgba(STEEL_DARK))
    save(cart, "LinePainting_Cart")
    mark, md = canvas(90, 90)
    md.ellipse((6, 6, 84, 84), fill=(255, 255, 255, 90), outline=rgba(ORANGE), width=8)
    md.polygon([(45, 22), (62, 60), (28, 60)], fill=rgba(ORANGE))
    save(mark, "LinePainting_Mark")


def scene_line(d):
    d.rectangle((0, 150, 640, 330), fill=rgba(ASPHALT))
    d.rectangle((40, 232, 520, 248), fill=rgba(PAINT))


# ---- welding ----------------------------------------------------------------------------------

def welding():
    img, d = gradient(W, H, (40, 48, 64), (24, 28, 40))
    for x in range(0, W, 80):
        d.line([(x, 0), (x, H)], fill=(255, 255, 255, 14))
    # two steel plates meeting at a seam along y = 380
    d.rectangle((160, 250, 1120, 378), fill=rgba(STEEL), outline=rgba(STEEL_DARK), width=4)
    d.rectangle((160, 382, 1120, 510), fill=rgba(STEEL_LIGHT), outline=rgba(STEEL_DARK), width=4)
    d.line([(160, 380), (1120, 380)], fill=(40, 44, 50, 255), width=4)
    save(img, "Welding_Background")
    bead, bd = canvas(900, 22)
    bd.rounded_rectangle((0, 0, 900, 22), 10, fill=(190, 150, 100, 255))
    for x in range(0, 900, 14):
        bd.arc((x, 2, x + 20, 20), 270, 90, fill=(120, 90, 60, 255), width=3)
    save(bead, "Welding_Bead")
    torch, td = canvas(120, 220)  # the torch, its tip at the bottom centre
    td.polygon([(50, 120), (70, 120), (64, 210), (56, 210)], fill=rgba(STEEL_DARK))
    td.rounded_rectangle((36, 0, 84, 130), 14, fill=(60, 120, 200, 255), outline=(30, 60, 110, 255), width=3)
    save(torch, "Welding_Torch")
    spark, sd = canvas(120, 120)
    for r, a in ((58, 60), (36, 150), (18, 255)):
        sd.ellipse((60 - r, 60 - r, 60 + r, 60 + r), fill=(255, 240, 160, a))
    for k in range(8):
        ang = k * math.pi / 4
        sd.line([(60, 60), (60 + 56 * math.cos(ang), 60 + 56 * math.sin(ang))], fill=(255, 255, 220, 255), width=3)
    save(spark, "Welding_Spark")
    spot, pd = canvas(90, 90)
    pd.ellipse((8, 8, 82, 82), fill=(255, 255, 255, 60), outline=(255, 200, 60, 255), width=7)
    pd.ellipse((36, 36, 54, 54), fill=(255, 200, 60, 255))
    save(spot, "Welding_Spot")


def scene_weld(d):
    d.rectangle((40, 120, 600, 208), fill=rgba(STEEL), outline=rgba(STEEL_DARK), width=4)
    d.rectangle((40, 212, 600, 300), fill=rgba(STEEL_LIGHT), outline=rgba(STEEL_DARK), width=4)
    d.rounded_rectangle((60, 200, 560, 220), 8, fill=(190, 150, 100, 255))


# ---- rebar ------------------------------------------------------------------------------------

def rebar():
    img, d = gradient(W, H, (170, 150, 120), (120, 100, 80))
    d.rectangle((0, 520, W, H), fill=(110, 110, 104, 255))
    for x in range(0, W, 90):
        d.line([(x, 520), (x + 40, H)], fill=(90, 90, 86, 255), width=3)
    save(img, "Rebar_Background")
    bar, bd = canvas(1000, 36)
    bd.rounded_rectangle((0, 0, 1000, 36), 14, fill=(150, 80, 50, 255), outline=(90, 46, 26, 255), width=3)
    for x in range(10, 1000, 22):
        bd.line([(x, 2), (x + 10, 34)], fill=(110, 56, 32, 255), width=4)
    save(bar, "Rebar_Bar")
    upright, ud = canvas(36, 560)
    ud.rounded_rectangle((0, 0, 36, 560), 14, fill=(150, 80, 50, 255), outline=(90, 46, 26, 255), width=3)
    for y in range(10, 560, 22):
        ud.line([(2, y), (34, y + 10)], fill=(110, 56, 32, 255), width=4)
    save(upright, "Rebar_Upright")
    knot, kd = canvas(80, 80)
    kd.ellipse((6, 6, 74, 74), fill=(255, 255, 255, 80), outline=(250, 220, 60, 255), width=7)
    kd.line([(26, 40), (54, 40)], fill=(250, 220, 60, 255), width=6)
    kd.line([(40, 26), (40, 54)], fill=(250, 220, 60, 255), width=6)
    save(knot, "Rebar_Knot")


def scene_rebar(d):
    d.rounded_rectangle((40, 190, 600, 220), 12, fill=(150, 80, 50, 255))
    d.rounded_rectangle((300, 40, 330, 380), 12, fill=(150, 80, 50, 255))
    for k in range(4):
        d.arc((280, 170 + k * 10, 350, 240 + k * 10), 0, 360, fill=(60, 60, 60, 255), width=4)


# ---- barrel placing ---------------------------------------------------------------------------

def barrel_sprite():
    img, d = canvas(120, 160)
    d.rounded_rectangle((10, 10, 110, 150), 26, fill=rgba(ORANGE), outline=(140, 60, 10, 255), width=4)
    for y in (46, 96):
        d.rectangle((12, y, 108, y + 22), fill=(250, 250, 250, 255))
    d.ellipse((20, 0, 100, 26), fill=(60, 60, 60, 255))
    return img


def barrel_placing():
    img, d = gradient(W, H, (110, 172, 230), (206, 232, 248))
    clouds(d, 14)
    ground(d, 300)
    road(d, 340, 600)
    for x in range(0, W, 120):
        d.rectangle((x + 20, 466, x + 80, 474), fill=rgba(YELLOW))
    save(img, "Barrels_Background")
    save(barrel_sprite(), "Barrels_Barrel")
    spot, sd = canvas(130, 130)
    sd.ellipse((8, 8, 122, 122), fill=(255, 255, 255, 40), outline=(255, 255, 255, 200), width=5)
    save(spot, "Barrels_Spot")
    for k, plan in enumerate(PLANS):
        p, pd = canvas(520, 200)
        pd.rounded_rectangle((0, 0, 519, 199), 18, fill=(250, 246, 230, 255), outline=(60, 60, 60, 255), width=5)
        pd.rectangle((20, 70, 500, 150), fill=rgba(ASPHALT))
        for i in range(6):
            cx = 60 + i * 80
            pd.ellipse((cx - 22, 88, cx + 22, 132), outline=(200, 200, 200, 255), width=3)
            if i in plan:
                pd.rounded_rectangle((cx - 18, 84, cx + 18, 136), 8, fill=rgba(ORANGE), outline=(140, 60, 10, 255), width=3)
            pd.text((cx - 8, 22), str(i + 1), font=art.font(30), fill=(40, 40, 40, 255))
        save(p, "Barrels_Plan%d" % (k + 1))
    timer, td = canvas(64, 64)
    td.ellipse((0, 0, 63, 63), fill=(240, 200, 60, 255))
    save(timer, "Barrels_Timer")


def scene_barrels(d):
    d.rectangle((0, 200, 640, 360), fill=rgba(ASPHALT))
    for cx in (120, 300, 480):
        d.rounded_rectangle((cx - 40, 160, cx + 40, 300), 20, fill=rgba(ORANGE), outline=(140, 60, 10, 255), width=4)
        d.rectangle((cx - 38, 200, cx + 38, 218), fill=(250, 250, 250, 255))


# ---- harness ----------------------------------------------------------------------------------

HARNESS = (255, 210, 40)
HARNESS_DARK = (150, 110, 10)


def strap(points, width=16, colour=HARNESS, size=(200, 200)):
    img, d = canvas(*size)
    d.line(points, fill=rgba(HARNESS_DARK), width=width + 6, joint="curve")
    d.line(points, fill=rgba(colour), width=width, joint="curve")
    return img


def harness():
    img, d = gradient(W, H, (120, 184, 236), (210, 234, 250))
    clouds(d, 7)
    ground(d, 620, (170, 170, 160), (140, 140, 130))
    # scaffold behind the worker
    for x in (300, 980):
        d.rectangle((x, 160, x + 20, 620), fill=rgba(STEEL))
    for y in (220, 420):
        d.rectangle((300, y, 1000, y + 16), fill=rgba(STEEL))
    save(img, "Harness_Background")
    body, bd = canvas(300, 500)  # the worker, feet at the bottom, without the harness
    bd.rounded_rectangle((90, 300, 140, 496), 14, fill=(50, 70, 110, 255))
    bd.rounded_rectangle((160, 300, 210, 496), 14, fill=(50, 70, 110, 255))
    bd.rounded_rectangle((70, 120, 230, 320), 30, fill=(230, 110, 40, 255))
    bd.rounded_rectangle((30, 130, 80, 300), 20, fill=(230, 110, 40, 255))
    bd.rounded_rectangle((220, 130, 270, 300), 20, fill=(230, 110, 40, 255))
    bd.ellipse((105, 10, 195, 110), fill=rgba(meter_art.SKIN), outline=rgba(meter_art.SKIN_DARK), width=3)
    meter_art.hard_hat(bd, 150, 34, 1.5)
    save(body, "Harness_Worker")
    save(strap([(40, 20), (60, 100), (120, 150)]), "Harness_LegRCorrect")
    save(strap([(40, 20), (110, 80), (50, 150)]), "Harness_LegRTwisted")
    save(strap([(40, 20), (40, 170)], colour=(230, 180, 30)), "Harness_LegRLoose")
    save(strap([(160, 20), (140, 100), (80, 150)]), "Harness_LegLCorrect")
    save(strap([(160, 20), (90, 80), (150, 150)]), "Harness_LegLTwisted")
    save(strap([(160, 20), (160, 170)], colour=(230, 180, 30)), "Harness_LegLLoose")
    save(strap([(20, 90), (180, 90)], size=(200, 180)), "Harness_ChestCorrect")
    save(strap([(20, 160), (180, 160)], size=(200, 180)), "Harness_ChestLow")
    save(strap([(20, 90), (80, 120)], size=(200, 180)), "Harness_ChestOpen")
    save(strap([(10, 40), (190, 40)], width=22, size=(200, 80)), "Harness_BeltCorrect")
    save(strap([(10, 30), (100, 60), (190, 40)], width=22, colour=(230, 180, 30), size=(200, 80)), "Harness_BeltLoose")
    glove, gd = canvas(60, 60)
    gd.ellipse((4, 4, 56, 56), fill=(250, 230, 60, 255), outline=(150, 120, 20, 255), width=3)
    save(glove, "Harness_Glove")
    ring, rd = canvas(110, 110)
    rd.ellipse((6, 6, 104, 104), fill=(255, 255, 255, 50), outline=(255, 255, 255, 230), width=7)
    save(ring, "Harness_Spot")


def scene_harness(d):
    d.rounded_rectangle((220, 60, 420, 300), 30, fill=(230, 110, 40, 255))
    d.line([(230, 120), (410, 120)], fill=rgba(HARNESS), width=18)
    d.line([(220, 250), (420, 250)], fill=rgba(HARNESS), width=22)
    d.rounded_rectangle((240, 300, 300, 400), 14, fill=(50, 70, 110, 255))
    d.rounded_rectangle((340, 300, 400, 400), 14, fill=(50, 70, 110, 255))


def main():
    os.makedirs(art.OUT, exist_ok=True)
    for draw in (line_painting, welding, rebar, barrel_placing, harness):
        draw()
    for name, scene in (("LinePainting", scene_line), ("Welding", scene_weld), ("Rebar", scene_rebar),
                        ("Barrels", scene_barrels), ("Harness", scene_harness)):
        art.result_picture(name + "_Win", scene, True)
        art.result_picture(name + "_Fail", scene, False)


if __name__ == "__main__":
    main()
