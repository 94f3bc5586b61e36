#!/usr/bin/env python3
"""Writes the minigame templates (assets/Minigames/*.json) in the engine's template format.

Every minigame shares one frame: its own camera showing a picture of the site, a canvas (shown
only while that camera is on) laid out on a 1280x720 stage matched to the screen's height, so it
fits 16:9 and 4:3, an instruction line, and key bindings. The tuning of each game is below.

Usage: python3 tools/minigames/make_minigame_templates.py [output folder]
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "Minigames")
IMG = "Minigames/Images/"

sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
import make_minigame_art as art  # noqa: E402  (parts of the site lie where its pictures draw them)


def rect(anchor=(0.5, 0.5), size=(100, 100), pos=(0, 0), anchor_max=None, pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
            "size": list(size), "anchoredPosition": list(pos)}


def image(sprite, colour=None, raycast=False):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if colour:
        c["color"] = colour
    return c


def text(value, size=30, colour="#ffffff", align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": colour, "alignment": align, "bold": True}


def localized(key):
    """The label's text comes from the string tables ("Strings/Minigames_<lang>")."""
    return {"type": "LocalizedText", "key": key}


def label(name, key, size, pos, box=(700, 60), anchor=(0.5, 1.0), colour="#ffffff"):
    return {"name": name, "rect": rect(anchor, box, pos),
            "components": [image("", "#1a202ab0"), text(STRINGS_EN[key], size, colour), localized(key)]}


def key_label(key, box, pos, size):
    """The key that works a button, under the button."""
    components = [image("", "#1a202ac0"), text(STRINGS_EN.get(key, key), size)]
    if key in STRINGS_EN:
        components.append(localized(key))
    return {"name": "Key", "rect": rect((0.5, 0), box, pos), "components": components}


# The English texts of the templates; the tables in assets/Strings carry them in every language.
STRINGS_EN = {
    "Minigames/ConcretePour/Hint": "Pour in the green!",
    "Minigames/CraneLift/Hint": "Hoist the beam to the deck!",
    "Minigames/FlangeBolts/Hint": "Hold each wrench, stop in the green!",
    "Minigames/RivetRow/Hint": "Drive every rivet but the cracked one!",
    "Minigames/SurveyStakes/Hint": "Tap each stake as it comes up!",
    "Minigames/DeckInspection/Hint": "Check bolts 1-2-3-4, miss the wet patch, OK!",
    "Minigames/Keys/Space": "SPACE",
    "Minigames/Keys/HoldSpace": "HOLD SPACE",
    "Minigames/Keys/Return": "RETURN",
    "Minigames/Keys/HoldHint": "HOLD!",
}


def frame(name, kind, background, children, keys, camera_colour):
    """The objects every minigame has, around its own `children` on the stage."""
    root = name
    kind["gameCamera"] = root + "/Camera#Camera"
    return {
        "name": name,
        # Far from the origin, so that no other camera sees this minigame's site.
        "position": [200, 0, 0],
        "components": [kind, {"type": "KeyboardButtons", "bindings": keys}],
        "children": [
            {"name": "Camera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "enabled": False, "orthographic": True, "orthographicSize": 3.62,
                             "depth": 1, "backgroundColor": camera_colour}]},
            {"name": "Site", "components": [{"type": "SpriteRenderer", "sprite": IMG + background}]},
            {"name": "Canvas", "rect": rect((0, 0), (0, 0), anchor_max=(1, 1)),
             "components": [{"type": "Canvas", "sortingOrder": 0},
                            {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1},
                            {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
                            {"type": "CanvasFollowsCamera", "camera": root + "/Camera#Camera"}],
             "children": [
                 {"name": "Stage", "rect": rect((0.5, 0.5), (1280, 720)), "children": children},
                 # One short line in either language, clear of the pause button at 4:3 and of
                 # the site below it.
                 label("Instruction", "Minigames/%s/Hint" % name, 26, (0, -88), box=(760, 56)),
             ]},
        ],
    }


def site_point(px, py):
    """A point of the 1280x720 site picture in the minigame's world units (100 pixels a unit)."""
    return [round((px - 640) / 100, 3), round((360 - py) / 100, 3), 0]


def base_fields(trade, job, job2, random_job, win, fail, base_time, min_time, delay):
    return {"trade": trade, "job": job, "job2": job2, "appliesToRandomJob": random_job,
            "winSprite": IMG + win, "failSprite": IMG + fail,
            "baseTimeLimit": base_time, "minTimeLimit": min_time, "delayToStartTimer": delay}


# ---- meter games --------------------------------------------------------------------------------

def meter(root, duration, style, y=-250):
    path = root + "/Canvas/Stage/Meter"
    return path, {
        "name": "Meter", "rect": rect((0.5, 0.5), (640, 72), (-110, y)),
        "components": [
            image(IMG + "Meter_Back"),
            {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0, "interactable": False,
             "fillRect": path + "/FillArea/Fill", "handleRect": path + "/Handle"},
            {"type": "TweenSlider", "enabled": False, "from": 0, "to": 1, "duration": duration, "style": style,
             "ignoreTimeScale": False},
        ],
        "children": [
            # Inset so that the fill stays inside the bar's rounded ends.
            {"name": "FillArea", "rect": rect((0, 0), (-28, -16), anchor_max=(1, 1)),
             "children": [{"name": "Fill", "rect": rect((0, 0), (0, 0), anchor_max=(0, 1), pivot=(0, 0.5)),
                           "components": [image(IMG + "Meter_Fill", "#f28c28")]}]},
            {"name": "Zone", "rect": rect((0, 0.5), (128, 72)), "components": [image(IMG + "Meter_Zone")]},
            {"name": "Handle", "rect": rect((0, 0), (48, 38), anchor_max=(0, 1)),
             "components": [image(IMG + "Meter_Handle")]},
        ],
    }


def meter_button(root, name, number, sprite, pos, key, size=170):
    path = root + "/Canvas/Stage/" + name
    return path, {
        "name": name, "rect": rect((0.5, 0.5), (size, size), pos),
        "components": [
            image(IMG + sprite, raycast=True),
            {"type": "Button", "targetGraphic": path + "#Image",
             "onPressed": [{"target": path, "method": "Pressed"}],
             "onReleased": [{"target": path, "method": "Released"}]},
            {"type": "MeterButton", "buttonNumber": number},
        ],
        # Worded keys get room for the longest language ("MANTÉN ESPACIO"), within a 4:3 screen
        # for a button at the usual 380.
        "children": [key_label(key, (200 if key in STRINGS_EN else 70, 34), (0, -20), 19 if key in STRINGS_EN else 22)],
    }


def meter_game(name, fields, background, camera_colour, duration, style, buttons, extra=(), **meter_fields):
    root = name
    meter_path, meter_obj = meter(root, duration, style)
    button_objs = [meter_button(root, *b) for b in buttons]
    kind = {"type": "MeterBasedMinigame", **fields,
            "meterTween": meter_path + "#TweenSlider", "meter": meter_path + "#Slider",
            "meterCorrectnessRangeImage": meter_path + "/Zone#Image", "sliderRect": meter_path,
            "interactionButtons": [p + "#Button" for p, _ in button_objs],
            "buttonInteractable": [True] * len(button_objs), **meter_fields}
    everyone = [p + "#Button" for p, _ in button_objs]
    keys = [{"key": "Space", "buttons": everyone}] + [{"key": str(i + 1), "buttons": [b]} for i, b in enumerate(everyone)]
    children = [meter_obj] + [o for _, o in button_objs] + list(extra)
    return frame(name, kind, background, children, keys, camera_colour)


def key_hint(root, pos, key, width=320):
    """A hint that fades in and out (a TweenAlpha on its canvas group): the key to use, as text in
    the player's language."""
    path = root + "/Canvas/Stage/HoldHint"
    return path, {"name": "HoldHint", "rect": rect((0.5, 0.5), (width, 70), pos),
                  "components": [{"type": "CanvasGroup", "alpha": 1, "interactable": False, "blocksRaycasts": False},
                                 image("", "#1a202ad0"), text(STRINGS_EN[key], 30, "#ffd23c"), localized(key),
                                 {"type": "TweenAlpha", "enabled": False, "from": 0, "to": 1, "duration": 0.25,
                                  "ignoreTimeScale": False}]}


def hold_hint(root, pos, width=320):
    return key_hint(root, pos, "Minigames/Keys/HoldHint", width)


def concrete_pour():
    fields = base_fields("Laborers", "Foundation", "None", False, "ConcretePour_Win", "ConcretePour_Fail", 6, 3, 0.8)
    t = meter_game("ConcretePour", fields, "ConcretePour_Background",
                   "#5ca0de", 1.4, "PingPong",
                   [("PourButton", 0, "Button_Pour", (380, -215), "Minigames/Keys/Space")],
                   meterMovementType="PingPong", meterCorrectTarget=0.62, meterCorrectnessRange=0.18,
                   metersToComplete=1, startOnPress=False)
    # The concrete slides down the chute with the needle.
    slug = follower("Slug", "ConcretePour_Slug", "ConcretePour", art.CHUTE_TOP_X + 30, 371, order=1)
    slug["components"][1]["to"] = [round((600 - 640) / 100, 3), round((360 - 420) / 100, 3), 0]
    slug["components"][1]["fromAngle"] = slug["components"][1]["toAngle"] = -15
    t["children"].append(slug)
    # The stop shows on the site: a stop in the green pours the concrete into the form, a stop
    # outside it spills it on the ground.
    x0, y0, x1, y1 = art.POUR_FORM
    mouth_x, mouth_y = art.POUR_MOUTH
    centre = (x0 + x1) / 2
    parts = [grown("Fill", "ConcretePour_Fill", (centre, y1), (centre, (y0 + y1) / 2), 0.5),
             grown("Stream", "ConcretePour_Stream", (mouth_x + 8, mouth_y), (mouth_x + 8, mouth_y + 62), 0.3),
             grown("Spill", "ConcretePour_Spill", (500, 540), (500, 540), 0.3, grow=(0, 0))]
    t["children"] += parts
    t["components"].append({"type": "ResultOnStage", "minigame": "ConcretePour#MeterBasedMinigame",
                            "onWin": [{"target": "ConcretePour/Fill", "method": "PlayForward"},
                                      {"target": "ConcretePour/Stream", "method": "PlayForward"}],
                            "onFail": [{"target": "ConcretePour/Spill", "method": "PlayForward"}]})
    return t


def grown(name, sprite, start, end, duration, grow=(1, 0)):
    """A part of the site that grows out of `start` into its picture at `end` (points of the
    1280x720 site) when its tweens play; until then it has the scale `grow` (nothing to see)."""
    tween = {"enabled": False, "duration": duration, "ignoreTimeScale": False}
    return {"name": name, "position": site_point(*start), "scale": [grow[0], grow[1], 1],
            "components": [{"type": "SpriteRenderer", "sprite": IMG + sprite, "sortingOrder": 2},
                           {"type": "TweenScale", "from": [grow[0], grow[1], 1], "to": [1, 1, 1], **tween},
                           {"type": "TweenPosition", "from": site_point(*start), "to": site_point(*end), **tween}]}


def follower(name, sprite, root, px, py, lift_px=0, turn=0, order=1, to_scale=(1, 1, 1)):
    """A part of the site that the meter moves: up by `lift_px` pixels, round by `turn` degrees and
    scaled to `to_scale` over the meter's run."""
    at = site_point(px, py)
    moved = {"type": "MeterFollower", "slider": root + "/Canvas/Stage/Meter#Slider", "from": at,
             "to": [at[0], round(at[1] + lift_px / 100, 3), 0], "fromAngle": 0, "toAngle": turn}
    if tuple(to_scale) != (1, 1, 1):
        moved["toScale"] = list(to_scale)
    return {"name": name, "position": at,
            "components": [{"type": "SpriteRenderer", "sprite": IMG + sprite, "sortingOrder": order}, moved]}


def crane_lift():
    root = "CraneLift"
    hint_path, hint = hold_hint(root, (-290, 90))  # clear of the crane's load and the instruction
    fields = base_fields("Operators", "Truss", "BridgeRoad", False, "CraneLift_Win", "CraneLift_Fail", 7, 3.5, 0.8)
    t = meter_game(root, fields, "CraneLift_Background",
                   "#4684cc", 1.8, "PingPong",
                   [("HoistButton", 0, "Button_Hoist", (380, -215), "Minigames/Keys/HoldSpace")],
                   extra=[hint], holdHintTween=hint_path + "#TweenAlpha", interactionDeadZone=0.2,
                   meterMovementType="PingPong", meterCorrectTarget=0.7, meterCorrectnessRange=0.2,
                   metersToComplete=1, startOnPress=True)
    # The beam rises off the barge while the player hoists, and its rope shortens to the jib (its
    # middle rises half as far), so that neither climbs past the jib into the instruction.
    rope = art.BEAM_LOW - art.JIB
    t["children"].append(follower("Rope", "CraneLift_Rope", root, 700, art.JIB + rope / 2, lift_px=art.BEAM_LIFT / 2,
                                  to_scale=[1, round((rope - art.BEAM_LIFT) / rope, 4), 1]))
    t["children"].append(follower("Beam", "CraneLift_Beam", root, 700, art.BEAM_LOW + 15, lift_px=art.BEAM_LIFT))
    return t


def flange_bolts():
    root = "FlangeBolts"
    hint_path, hint = hold_hint(root, (300, 135))
    fields = base_fields("General", "Pipe", "None", True, "FlangeBolts_Win", "FlangeBolts_Fail", 9, 4.5, 0.8)
    t = meter_game(root, fields, "FlangeBolts_Background",
                      "#2c5484", 1.5, "Once",
                      [("Wrench1", 0, "Button_Wrench", (-190, 110), "1", 110),
                       ("Wrench2", 1, "Button_Wrench", (190, 0), "2", 110),
                       ("Wrench3", 2, "Button_Wrench", (-190, -110), "3", 110)],
                      extra=[hint], holdHintTween=hint_path + "#TweenAlpha",
                      meterMovementType="Once", meterCorrectTarget=0.55, meterCorrectnessRange=0.22,
                      metersToComplete=3, startOnPress=True, interactionDeadZone=0.1)
    # The bolts turn as a wrench's meter runs.
    t["children"] += [follower("Bolt%d" % (k + 1), "FlangeBolts_Bolt", root, 640, cy, turn=-60)
                      for k, cy in enumerate((250, 360, 470))]
    return t


# ---- ordered-tap games --------------------------------------------------------------------------

def tap_button(root, name, sprite, pos, size, kind="OrderedButton", number_label=None, **flags):
    path = root + "/Canvas/Stage/" + name
    children = []
    if number_label:
        children.append({"name": "Number", "rect": rect((0.5, 0.5), size), "components": [text(number_label, 40, "#1a1a1a")]})
    return path, {
        "name": name, "rect": rect((0.5, 0.5), size, pos),
        "components": [image(IMG + sprite, raycast=True),
                       {"type": "Button", "targetGraphic": path + "#Image", "onClick": [{"target": path, "method": "Tapped"}]},
                       {"type": kind, **flags}],
        "children": children,
    }


def sockets(buttons, picture=None):
    """Dim prints of the buttons where they will come up, drawn from the start: the stage shows
    the work before the countdown brings the buttons in. Put them before the buttons. With
    `picture`, every print is that one (when the buttons are dealt out anew at the start)."""
    prints = []
    for _, b in buttons:
        own = IMG + picture if picture else next(c["sprite"] for c in b["components"] if c["type"] == "Image")
        labels = [{"name": c["name"], "rect": c["rect"],
                   "components": [dict(k, color="#ffffffa0") if k["type"] == "Text" else k for k in c["components"]]}
                  for c in b["children"] if c["name"] == "Number"]
        prints.append({"name": b["name"] + "Socket", "rect": b["rect"],
                       "components": [image(own, "#00000070")], "children": labels})
    return prints


def miss_catcher(root):
    """A button no finger can reach, last in a key's list: the key pressed while none of its
    targets is on screen (between two marks, while a stage plays, on a spot with nothing to tap)
    fails the game, so pressing blindly loses."""
    path = root + "/Canvas/Stage/MissedPress"
    return path + "#Button", {"name": "MissedPress", "rect": rect((0.5, 0.5), (0, 0)),
                              "components": [{"type": "Button", "onClick": [{"target": root, "method": "HitFailButton"}]}]}


def keyed_by_spot(root, buttons, numbers):
    """Key N works the button drawn with N on it (`numbers` gives each button's), and fails when
    that button is not shown. Returns the key bindings and the catcher to put on the stage."""
    catcher, catcher_obj = miss_catcher(root)
    by_number = sorted((numbers[i], p) for i, (p, _) in enumerate(buttons))
    return [{"key": str(n), "buttons": [p + "#Button", catcher]} for n, p in by_number], catcher_obj


def taps_game(name, fields, background, camera_colour, order, buttons, keys, end_button=None, extra=(), prints=()):
    kind = {"type": "OrderedTapsMinigame", **fields, "orderType": order,
            "buttons": [p + "#OrderedButtonBase" for p, _ in buttons], "endsWithButton": end_button is not None}
    children = list(prints) + [o for _, o in buttons] + list(extra) + ([end_button] if end_button else [])
    return frame(name, kind, background, children, keys, camera_colour)


def rivet_row():
    root = "RivetRow"
    # Five along the top of the plate, two below; the keys name the places, read left to right.
    places = [(-280, -30), (-140, -30), (0, -30), (140, -30), (280, -30), (-140, -180), (140, -180)]
    buttons = [tap_button(root, "Rivet%d" % (i + 1), "Rivet", p, (110, 110), buttonNumber=i)
               for i, p in enumerate(places[:3] + places[4:])]
    buttons.insert(3, tap_button(root, "CrackedRivet", "Rivet_Cracked", places[3], (110, 110),
                                 kind="OrderedButtonBase", failOnPress=True, buttonNumber=6))
    # The rivets are dealt out over the places at every start, so the cracked one is anywhere.
    dealt = [p.split("#")[0] for p, _ in buttons]
    marks = [{"name": "Place%d" % (k + 1), "rect": rect((0.5, 0.5), (110, 110), p),
              "components": [text(str(k + 1), 40, "#1a1a1a")]} for k, p in enumerate(places)]
    everyone = [p + "#Button" for p, _ in buttons]
    keys = [{"key": str(k + 1), "buttons": everyone, "place": root + "/Canvas/Stage/" + m["name"]}
            for k, m in enumerate(marks)]
    fields = base_fields("Engineers", "Truss", "None", True, "RivetRow_Win", "RivetRow_Fail", 6, 3, 0.7)
    fields["onStartEvents"] = [{"target": root, "method": "Shuffle"}]
    t = taps_game(root, fields, "RivetRow_Background", "#5ca0de", "AllAvialable_NoOrder", buttons, keys,
                  extra=marks, prints=sockets(buttons, "Rivet"))
    t["components"].append({"type": "ShufflePlaces", "objects": dealt})
    return t


def survey_stakes():
    root = "SurveyStakes"
    # Left to right; each spot is numbered by its place, the stakes come up in another order.
    spots = [(-380, -200), (-170, -60), (40, -190), (230, -40), (400, -170)]
    order = [1, 3, 0, 4, 2]
    names = ["Stake%d" % (i + 1) for i in range(len(order))]
    buttons = []
    for i, (n, spot) in enumerate(zip(names, order)):
        flags = {"buttonNumber": i}
        if i + 1 < len(names):
            flags["nextButton"] = root + "/Canvas/Stage/" + names[i + 1] + "#OrderedButton"
        if i > 0:
            flags["previousButton"] = root + "/Canvas/Stage/" + names[i - 1] + "#OrderedButton"
        buttons.append(tap_button(root, n, "Stake", spots[spot], (90, 160), number_label=str(spot + 1), **flags))
    keys, catcher_obj = keyed_by_spot(root, buttons, {i: spot + 1 for i, spot in enumerate(order)})
    fields = base_fields("Engineers", "Road", "BridgeRoad", False, "SurveyStakes_Win", "SurveyStakes_Fail", 6, 3, 0.7)
    return taps_game(root, fields, "SurveyStakes_Background", "#78b4e6",
                     "OneByOne", buttons, keys, extra=[catcher_obj], prints=sockets(buttons))


def deck_inspection():
    root = "DeckInspection"
    spots = [(-360, 120), (-120, -150), (120, 120), (360, -150)]
    names = ["Bolt%d" % (i + 1) for i in range(len(spots))]
    buttons = []
    for i, (n, p) in enumerate(zip(names, spots)):
        flags = {"buttonNumber": i, "hideOnHit": True}
        if i > 0:
            flags["previousButton"] = root + "/Canvas/Stage/" + names[i - 1] + "#OrderedButton"
        buttons.append(tap_button(root, n, "Bolt", p, (110, 110), number_label=str(i + 1), **flags))
    buttons.append(tap_button(root, "WetPatch", "Patch_Wet", (0, 0), (180, 130), failOnSubmit=True, buttonNumber=4))
    done_path = root + "/Canvas/Stage/DoneButton"
    done = {"name": "DoneButton", "rect": rect((0.5, 0.5), (212, 90), (360, -260)),
            "components": [image(IMG + "Button_Done", raycast=True),
                           {"type": "Button", "targetGraphic": done_path + "#Image",
                            "onClick": [{"target": root, "method": "EndButton_OnTap"}]}],
            "children": [key_label("Minigames/Keys/Return", (150, 30), (0, -18), 20)]}
    keys = [{"key": str(i + 1), "buttons": [p + "#Button"]} for i, (p, _) in enumerate(buttons)]
    keys.append({"key": "Return", "buttons": [done_path + "#Button"]})
    fields = base_fields("Carpenters", "BridgeRoad", "Road", False, "DeckInspection_Win", "DeckInspection_Fail", 8, 4, 0.7)
    return taps_game(root, fields, "DeckInspection_Background", "#3c4046",
                     "AllAvailable_Order", buttons, keys, end_button=done, prints=sockets(buttons))


def write(templates, out):
    """Writes each template as <out>/<its name>.json."""
    for template in templates:
        with open(os.path.join(out, template["name"] + ".json"), "w") as f:
            json.dump(template, f, indent=1)
            f.write("\n")


def main():
    write((concrete_pour(), crane_lift(), flange_bolts(), rivet_row(), survey_stakes(), deck_inspection()), OUT)


if __name__ == "__main__":
    main()
