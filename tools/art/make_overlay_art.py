#!/usr/bin/python3
"""Draws the account overlay's pictures into assets/Images/Overlay, in the game's own style.

Run: /usr/bin/python3 tools/art/make_overlay_art.py [assets-folder]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_game_art as art  # noqa: E402
from PIL import ImageDraw  # noqa: E402

if len(sys.argv) > 1:
    art.ROOT = sys.argv[1]
    art.OUT = os.path.join(art.ROOT, "Images")
s, SS = art.s, art.SS
TEAL, TEAL_DARK = (32, 150, 170), (18, 92, 112)
BRONZE, SILVER = (205, 127, 50), (176, 184, 196)


def save(img, name):
    art.save(img, "Overlay/" + name)


def sized(name, w, h, draw):
    img = art.canvas(w, h)
    draw(img, w, h)
    save(img, name)


def main_button(im, w, h):
    """The round account button: a teal disc with a hard-hat crest and a bright rim."""
    art.shaded(im, "ellipse", s(8, 6, w - 8, h - 10), art.lighter(TEAL, 0.3), TEAL_DARK, outline=art.NAVY,
               width=5 * SS)
    d = ImageDraw.Draw(im)
    cx, cy = w / 2, h / 2 - 2
    d.ellipse(s(cx - 22, cy - 30, cx + 22, cy + 2), fill=(255, 255, 255, 235))      # head
    d.pieslice(s(cx - 38, cy + 6, cx + 38, cy + 70), 180, 360, fill=(255, 255, 255, 235))  # shoulders
    d.chord(s(cx - 26, cy - 40, cx + 26, cy - 4), 180, 360, fill=art.HAT_YELLOW)  # hard hat
    d.rectangle(s(cx - 30, cy - 23, cx + 30, cy - 18), fill=art.darker(art.HAT_YELLOW, 0.2))


def initials_disc(im, w, h):
    art.shaded(im, "ellipse", s(14, 12, w - 14, h - 16), (46, 62, 90), art.NAVY, outline=art.HAT_YELLOW,
               width=4 * SS, shadow=False)


def field(im, w, h):
    art.shaded(im, "rect", s(3, 3, w - 3, h - 3), (255, 255, 255), (240, 244, 250), outline=(120, 86, 50),
               width=3 * SS, radius=14 * SS, shadow=False)


def error_box(im, w, h):
    art.shaded(im, "rect", s(6, 4, w - 6, h - 10), (255, 236, 230), (250, 214, 204), outline=art.RED, width=4 * SS,
               radius=22 * SS)
    d = ImageDraw.Draw(im)
    d.ellipse(s(22, 20, 66, 64), fill=art.RED)
    d.rectangle(s(41, 28, 47, 48), fill=(255, 255, 255))
    d.rectangle(s(41, 52, 47, 57), fill=(255, 255, 255))


def spinner(im, w, h):
    d = ImageDraw.Draw(im)
    for i in range(12):
        a = math.radians(i * 30 - 90)
        r0, r1 = w * 0.24, w * 0.44
        shade = int(60 + 195 * i / 11)
        d.line(s(w / 2 + r0 * math.cos(a), h / 2 + r0 * math.sin(a), w / 2 + r1 * math.cos(a), h / 2 + r1 * math.sin(a)),
               fill=(255, 255, 255, shade), width=7 * SS)


def medal(color, symbol):
    def draw(im, w, h):
        d = ImageDraw.Draw(im)
        d.polygon(s(w * 0.3, 0, w * 0.46, 0, w * 0.56, h * 0.42, w * 0.4, h * 0.42), fill=art.STEEL_RED)
        d.polygon(s(w * 0.54, 0, w * 0.7, 0, w * 0.6, h * 0.42, w * 0.44, h * 0.42), fill=art.STEEL_BLUE)
        art.shaded(im, "ellipse", s(w * 0.14, h * 0.26, w * 0.86, h * 0.98), art.lighter(color, 0.35),
                   art.darker(color, 0.2), outline=art.darker(color, 0.45), width=6 * SS)
        art.shaded(im, "polygon", art.star_points(w * SS / 2, h * SS * 0.62, w * SS * 0.22, w * SS * 0.1),
                   art.lighter(color, 0.6), art.lighter(color, 0.2), shadow=False)
        if symbol:
            art.text_center(im, (w / 2, h * 0.63), symbol, int(w * 0.14), art.darker(color, 0.5))
    return draw


def mark(color, tick):
    def draw(im, w, h):
        art.shaded(im, "ellipse", s(6, 4, w - 6, h - 8), art.lighter(color, 0.3), art.darker(color, 0.15),
                   outline=art.darker(color, 0.45), width=4 * SS)
        d = ImageDraw.Draw(im)
        if tick:
            d.line(s(w * 0.28, h * 0.5, w * 0.44, h * 0.66, w * 0.72, h * 0.34), fill=(255, 255, 255), width=9 * SS,
                   joint="curve")
        else:
            d.line(s(w * 0.32, h * 0.3, w * 0.68, h * 0.66), fill=(255, 255, 255), width=9 * SS)
            d.line(s(w * 0.68, h * 0.3, w * 0.32, h * 0.66), fill=(255, 255, 255), width=9 * SS)
    return draw


def flag(colors):
    def draw(im, w, h):
        d = ImageDraw.Draw(im)
        stripe = (h - 8) / len(colors)
        for i, c in enumerate(colors):
            d.rectangle(s(4, 4 + i * stripe, w - 4, 4 + (i + 1) * stripe), fill=c)
        d.rectangle(s(4, 4, w - 4, h - 4), outline=art.NAVY, width=3 * SS)
    return draw


def union_flag(im, w, h):
    """The United Kingdom's flag: a blue field, white and red diagonals, the white-edged red cross."""
    from PIL import Image
    iw, ih = (w - 8) * SS, (h - 8) * SS
    field = Image.new("RGBA", (iw, ih), (1, 33, 105, 255))
    d = ImageDraw.Draw(field)
    white, red = (255, 255, 255), (200, 16, 46)
    for a, b in (((0, 0), (iw, ih)), ((0, ih), (iw, 0))):
        d.line([a, b], fill=white, width=int(ih * 0.2))
        d.line([a, b], fill=red, width=int(ih * 0.07))
    d.rectangle((iw * 0.42, 0, iw * 0.58, ih), fill=white)
    d.rectangle((0, ih * 0.36, iw, ih * 0.64), fill=white)
    d.rectangle((iw * 0.455, 0, iw * 0.545, ih), fill=red)
    d.rectangle((0, ih * 0.4, iw, ih * 0.6), fill=red)
    im.paste(field, (4 * SS, 4 * SS))
    ImageDraw.Draw(im).rectangle(s(4, 4, w - 4, h - 4), outline=art.NAVY, width=3 * SS)


def panel_shade(im, w, h):
    """The dim laid over a panel while it waits or shows an error: the frame's own rounded shape."""
    ImageDraw.Draw(im).rounded_rectangle(s(6, 4, w - 6, h - 10), 26 * SS, fill=(0, 0, 0, 150))


def overlay_art():
    sized("MainButton", 128, 128, main_button)
    sized("InitialsDisc", 128, 128, initials_disc)
    sized("Banner", 500, 116, art.DARK_PANEL)
    for name, w, h in [("Frame_SignIn", 600, 560), ("Frame_Menu", 520, 600), ("Frame_Prompt", 620, 360),
                       ("Frame_Window", 640, 360), ("Frame_Badge", 560, 600)]:
        sized(name, w, h, art.CREAM_PANEL)
    sized("Shade_SignIn", 600, 560, panel_shade)
    sized("Field", 460, 64, field)
    sized("ErrorBox", 540, 230, error_box)
    sized("Spinner", 112, 112, spinner)
    for color_name, color in [("Green", art.GREEN), ("Orange", art.ORANGE), ("Red", art.RED), ("Blue", art.STEEL_BLUE),
                              ("Teal", TEAL)]:
        for kind, w, h in [("Wide", 420, 64), ("Half", 220, 64)]:
            sized(f"Button_{kind}_{color_name}", w, h, art.button_style(color))
    # The badge pop-up shows them at 230 x 230: drawn for a 1080p screen, as the backend's medals.
    sized("Badge_Bronze", 345, 345, medal(BRONZE, ""))
    sized("Badge_Default", 345, 345, medal(SILVER, "?"))
    sized("Mark_Success", 96, 96, mark(art.GREEN, True))
    sized("Mark_Fail", 96, 96, mark(art.RED, False))
    sized("Flag_English", 60, 40, union_flag)
    sized("Flag_Spanish", 60, 40, flag([(198, 11, 30), (255, 196, 0), (255, 196, 0), (198, 11, 30)]))


if __name__ == "__main__":
    overlay_art()
