#!/usr/bin/python3
"""Draws the sponsor-ad pictures into assets/Images/Ads: the tray frame and its arrow, the
full-screen ad frame, the site-safety sign, the web view's back icons and the built-in default ads;
and the banners of the local backend's own sponsors into server/pictures/ads/<adid>/.

Drawn from shapes at twice the size and scaled down for smooth edges.
Run: /usr/bin/python3 tools/art/make_ad_art.py [assets-folder]
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

SS = 2
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
OUT = os.path.join(ROOT, "Images", "Ads")
SPONSOR_OUT = os.path.join(os.path.dirname(__file__), "..", "..", "server", "pictures", "ads")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

AMBER, NAVY, CREAM, STEEL, ORANGE, GREEN, WHITE = (242, 169, 0), (29, 78, 137), (252, 244, 224), (120, 128, 140), (240, 140, 30), (46, 170, 90), (255, 255, 255)


def canvas(w, h, color=(0, 0, 0, 0)):
    return Image.new("RGBA", (w * SS, h * SS), color)


def font(px):
    return ImageFont.truetype(FONT, px * SS)


def save(img, name, folder=OUT):
    os.makedirs(folder, exist_ok=True)
    w, h = img.size
    img.resize((w // SS, h // SS), Image.LANCZOS).save(os.path.join(folder, name + ".png"), optimize=True)


def centred_text(draw, box, text, px, fill):
    f = font(px)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=f)
    x = (box[0] + box[2]) * SS // 2 - (right - left) // 2
    y = (box[1] + box[3]) * SS // 2 - (bottom - top) // 2 - top
    draw.text((x, y), text, font=f, fill=fill)


def hazard_stripes(draw, box, width=24):
    x0, y0, x1, y1 = [v * SS for v in box]
    draw.rectangle((x0, y0, x1, y1), fill=AMBER)
    step = width * SS
    for x in range(x0 - (y1 - y0), x1, step * 2):
        draw.polygon([(x, y1), (x + step, y1), (x + step + (y1 - y0), y0), (x + (y1 - y0), y0)], fill=NAVY)


def tray():
    """The slide-out tray: a rounded panel with a tab on its right edge."""
    img = canvas(360, 220)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, 320 * SS, 220 * SS], radius=18 * SS, fill=CREAM, outline=NAVY, width=6 * SS)
    d.rounded_rectangle([300 * SS, 70 * SS, 360 * SS, 150 * SS], radius=14 * SS, fill=NAVY)
    save(img, "Tray")


def tray_arrow():
    """The tray's arrow, pointing left (open); mirrored while the tray is closed."""
    img = canvas(40, 40)
    d = ImageDraw.Draw(img)
    d.polygon([(30 * SS, 6 * SS), (8 * SS, 20 * SS), (30 * SS, 34 * SS)], fill=WHITE)
    save(img, "TrayArrow")


def notification_icon():
    img = canvas(36, 36)
    d = ImageDraw.Draw(img)
    d.ellipse([0, 0, 36 * SS - 1, 36 * SS - 1], fill=(214, 64, 52))
    centred_text(d, (0, 0, 36, 36), "!", 24, WHITE)
    save(img, "NotificationIcon")


def full_screen_frame():
    """The full-screen ad window: a hazard-striped border around the picture, a visit button."""
    img = canvas(900, 560)
    d = ImageDraw.Draw(img)
    hazard_stripes(d, (0, 0, 900, 560))
    d.rectangle([24 * SS, 24 * SS, 876 * SS, 536 * SS], fill=CREAM)
    d.rectangle([40 * SS, 40 * SS, 860 * SS, 440 * SS], fill=STEEL)
    save(img, "FullScreenFrame")
    button = canvas(260, 70)
    b = ImageDraw.Draw(button)
    b.rounded_rectangle([0, 0, 260 * SS - 1, 70 * SS - 1], radius=16 * SS, fill=GREEN)
    centred_text(b, (0, 0, 260, 70), "VISIT", 32, WHITE)
    save(button, "VisitButton")


def site_safety_sign():
    """The zoomable sign by the site: a green safety board on two posts (its words are labels of
    the scene, in the game's language)."""
    img = canvas(220, 260)
    d = ImageDraw.Draw(img)
    for x in (40, 164):
        d.rectangle([x * SS, 150 * SS, (x + 16) * SS, 260 * SS], fill=STEEL)
    d.rounded_rectangle([0, 0, 220 * SS - 1, 170 * SS], radius=12 * SS, fill=GREEN, outline=WHITE, width=6 * SS)
    save(img, "SiteSafetySign")


def back_icons():
    for name, color in (("BackActive", WHITE), ("BackInactive", (150, 156, 166))):
        img = canvas(48, 48)
        d = ImageDraw.Draw(img)
        d.line([(32 * SS, 8 * SS), (14 * SS, 24 * SS), (32 * SS, 40 * SS)], fill=color, width=7 * SS, joint="curve")
        save(img, name)


# Each picture is drawn at the size its slot shows it on a 1080p screen (1.5 times the scene's
# 1280 x 720 units), so that nothing is scaled up: the trays' and the sign's pictures (290 x 180),
# the full-screen ad's (820 x 400) and the zoomed ad window's (760 x 400).
SHOWN = 1.5
TRAY_PICTURE = (round(290 * SHOWN), round(180 * SHOWN))
FULL_SCREEN_PICTURE = (round(820 * SHOWN), round(400 * SHOWN))
ZOOMED_PICTURE = (round(760 * SHOWN), round(400 * SHOWN))


def picture_size(full_screen, zoomed):
    return ZOOMED_PICTURE if zoomed else FULL_SCREEN_PICTURE if full_screen else TRAY_PICTURE


def default_ad(name, headline, line, colour, full_screen, zoomed):
    """A built-in ad: shown until, or instead of, the backend's answer."""
    w, h = picture_size(full_screen, zoomed)
    k = h / 180
    img = canvas(w, h, colour + (255,))
    d = ImageDraw.Draw(img)
    hazard_stripes(d, (0, h - int(22 * k), w, h), int(16 * k))
    centred_text(d, (0, 0, w, h * 0.45), headline, int(28 * k), WHITE)
    centred_text(d, (0, h * 0.4, w, h * 0.75), line, int(14 * k), CREAM)
    save(img, name + ("Zoom" if zoomed else ""))


def i_beam(d, box, colour):
    x0, y0, x1, y1 = [v * SS for v in box]
    flange = (y1 - y0) // 5
    web = (x1 - x0) // 5
    d.rectangle([x0, y0, x1, y0 + flange], fill=colour)
    d.rectangle([x0, y1 - flange, x1, y1], fill=colour)
    d.rectangle([(x0 + x1) // 2 - web // 2, y0, (x0 + x1) // 2 + web // 2, y1], fill=colour)


def hard_hat(d, box, colour):
    x0, y0, x1, y1 = [v * SS for v in box]
    brim = (y1 - y0) // 6
    top = y0 + (y1 - y0) // 4
    d.pieslice([x0 + (x1 - x0) // 8, top, x1 - (x1 - x0) // 8, 2 * (y1 - brim) - top], 180, 360, fill=colour)
    d.rounded_rectangle([x0, y1 - brim, x1, y1], radius=brim // 2, fill=colour)


def wrench(d, box, colour):
    x0, y0, x1, y1 = [v * SS for v in box]
    size = x1 - x0
    d.line([(x0 + size * 0.25, y1 - size * 0.25), (x1 - size * 0.3, y0 + size * 0.3)], fill=colour, width=int(size * 0.16))
    d.ellipse([x1 - size * 0.5, y0, x1, y0 + size * 0.5], fill=colour)
    d.ellipse([x1 - size * 0.32, y0 + size * 0.05, x1 - size * 0.05, y0 + size * 0.32], fill=(0, 0, 0, 0))


def wrapped(text, px, width):
    """`text` broken into lines that fit `width` pixels at `px`."""
    f, lines = font(px), [""]
    for word in text.split():
        trial = (lines[-1] + " " + word).strip()
        if f.getlength(trial) <= width * SS or not lines[-1]:
            lines[-1] = trial
        else:
            lines.append(word)
    return lines


def sponsor_ad(adid, sponsor, text, colour, icon, full_screen, zoomed):
    """A banner the local backend serves for one of its sponsors: a mark, the name and the offer."""
    w, h = picture_size(full_screen, zoomed)
    k = min(w / 300, h / 180)
    img = canvas(w, h, colour + (255,))
    d = ImageDraw.Draw(img)
    hazard_stripes(d, (0, h - int(20 * k), w, h), int(14 * k))
    mark = int(52 * k)
    icon(d, (int(14 * k), int(16 * k), int(14 * k) + mark, int(16 * k) + mark), AMBER)
    name = font(int(22 * k))
    d.text((int(76 * k) * SS, int(24 * k) * SS), sponsor, font=name, fill=WHITE)
    for row, line in enumerate(wrapped(text, int(15 * k), w - int(28 * k))):
        d.text((int(14 * k) * SS, int((88 + row * 21) * k) * SS), line, font=font(int(15 * k)), fill=CREAM)
    save(img, "zoom" if zoomed else "main", os.path.join(SPONSOR_OUT, adid))


def main():
    tray()
    tray_arrow()
    notification_icon()
    full_screen_frame()
    site_safety_sign()
    back_icons()
    for zoomed in (False, True):
        default_ad("DefaultTrayAd", "BUILD WITH US", "Bridge Trades crews wanted", NAVY, False, zoomed)
        default_ad("DefaultFullScreenAd", "LEARN A TRADE", "Carpenters, operators, engineers", ORANGE, True, zoomed)
        default_ad("DefaultSafetyAd", "SAFETY FIRST", "Hard hat, vest and boots on site", GREEN, False, zoomed)
        # The texts are the ones the backend's database starts with.
        sponsor_ad("MainMenuAd1", "Riverside Steel", "Steel beams cut to length, delivered to your site.", (70, 80, 96), i_beam,
                   False, zoomed)
        sponsor_ad("MainMenuAd2", "CrewSafe Supply", "Hard hats, vests and boots for the whole crew.", (30, 110, 70), hard_hat,
                   False, zoomed)
        sponsor_ad("FullScreenAd1", "Trades Academy", "Learn a trade: apprenticeships open near you.", (176, 84, 20), wrench,
                   True, zoomed)


if __name__ == "__main__":
    main()
