#!/usr/bin/env python3
"""Writes the templates of the erase, wipe, quiz, puzzle and reveal minigames (assets/Minigames/)
and the erase game's tile template (assets/Prefabs/), in the frame the other minigames share.

Usage: python3 tools/minigames/trade_puzzle_templates.py [output folder]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "art"))
import make_minigame_templates as base  # noqa: E402
# The form panels and the plan's points lie where the pictures draw them.
from make_trade_puzzle_art import FORM_BOXES, PLAN_POINTS  # noqa: E402

from make_minigame_templates import (IMG, rect, image, text, localized, key_label, base_fields, frame, tap_button,  # noqa: E402
                                     keyed_by_spot, sockets)

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(base.ROOT, "assets", "Minigames")
PREFABS = os.path.join(os.path.dirname(OUT), "Prefabs")

STRINGS_EN = {
    "Minigames/GirderRust/Hint": "Scrub off the rust!",
    "Minigames/PlanWipe/Hint": "Wipe off all the mud!",
    "Minigames/SiteMaths/Hint": "Pick the right answer!",
    "Minigames/PlanPuzzle/Hint": "Fit each piece at the marker!",
    "Minigames/PlanDrawing/Hint": "Join each point as it comes up!",
    "Minigames/SiteComputer/Hint": "Lit keys, then ENTER - never STOP!",
    "Minigames/MetalForming/Hint": "Clamp every panel!",
    "Minigames/RebarTying/Hint": "Tie each crossing as it lights up!",
    "Minigames/Keys/DragOrArrows": "DRAG or ARROW KEYS",
    "Minigames/Keys/WipeKeys": "DRAG or ARROWS - A/D tilt - WHEEL brush",
    "Minigames/Keys/Backspace": "BACKSPACE",
    "Minigames/SiteComputer/Stop": "STOP",
    "Minigames/SiteComputer/Enter": "ENTER",
    "Minigames/SiteComputer/Title": "SITE CONTROL v2.1",
    "Minigames/SiteComputer/Menu": "> PUMP  > LIGHTS  > GATE  _",
    "Minigames/PlanPuzzle/Pier": "PIER 3",
    "Minigames/PlanPuzzle/View": "ELEVATION",
}
# The quiz: (question, [answers, the first right], estimation). Texts are string-table keys.
QUIZ = [
    ("Minigames/SiteMaths/Q1", ["21", "19", "23", "18"], False),
    ("Minigames/SiteMaths/Q2", ["24", "26", "20"], False),
    ("Minigames/SiteMaths/Q3", ["6", "8", "7"], False),
    ("Minigames/SiteMaths/Q4", ["5.5 m", "3.25 m", "5.25 m"], False),
    ("Minigames/SiteMaths/E1", ["10", "3", "30"], True),
    ("Minigames/SiteMaths/E2", ["5", "8", "40"], True),
]
STRINGS_EN.update({
    "Minigames/SiteMaths/Q1": "12 + 9 = ?",
    "Minigames/SiteMaths/Q2": "4 x 6 = ?",
    "Minigames/SiteMaths/Q3": "48 / 8 = ?",
    "Minigames/SiteMaths/Q4": "3 m + 250 cm = ?",
    "Minigames/SiteMaths/E1": "About how many 3 m beams span a 30 m gap?",
    "Minigames/SiteMaths/E2": "A truck carries 8 m3 of concrete. About how many loads fill a 40 m3 footing?",
})
for q, answers, _ in QUIZ:
    for i, a in enumerate(answers):
        STRINGS_EN["%s/A%d" % (q, i)] = a
base.STRINGS_EN.update(STRINGS_EN)


def pop_in(start):
    """A tween that plays when its object is first shown: from `start` scale to the full size."""
    return {"type": "TweenScale", "from": list(start), "to": [1, 1, 1], "duration": 0.18, "ignoreTimeScale": False}


def stage(root, name):
    return root + "/Canvas/Stage/" + name


def world(name, position, components, children=(), scale=None):
    o = {"name": name, "position": list(position), "components": components}
    if children:
        o["children"] = list(children)
    if scale is not None:
        o["scale"] = [scale, scale, scale]
    return o


def key_hint(key, pos, box=(520, 44), size=24):
    """A key hint standing alone on the stage, for games played by dragging."""
    return {"name": "KeyHint", "rect": rect((0.5, 0.5), box, pos),
            "components": [image("", "#1a202ac0"), text(base.STRINGS_EN[key], size), localized(key)]}


def with_world(template, objects):
    """Puts world objects between the site picture and the canvas."""
    template["children"][2:2] = objects
    return template


def quad(width, height):
    w, h = width / 2, height / 2
    return {"vertices": [[-w, -h, 0], [w, -h, 0], [w, h, 0], [-w, h, 0]],
            "uvs": [[0, 0], [1, 0], [1, 1], [0, 1]], "indices": [0, 2, 1, 0, 3, 2]}


# ---- erase and wipe -----------------------------------------------------------------------------

def eraser(root, name, sprite, size, collider, trigger, extra=()):
    cam = root + "/Camera#Camera"
    return world(name, (0, -2.6, -1), [
        {"type": "SpriteRenderer", "sprite": IMG + sprite, "sortingOrder": 4},
        {"type": "BoxCollider", "size": list(collider), "isTrigger": trigger},
        *extra,
        {"type": "TouchCollider", "cam": cam, **({"sus": root + "#EraseMiniGame"} if trigger else {}),
         "noTouchAreas": [stage(root, "KeyHint"), root + "/Canvas/Instruction"]},
        {"type": "ArrowKeyPointer", "speed": 1.0},
    ], scale=size)


def girder_rust():
    root = "GirderRust"
    kind = {"type": "EraseMiniGame",
            **base_fields("General", "Truss", "BridgeRoad", False, "GirderRust_Win", "GirderRust_Fail", 9, 5, 0.7),
            "sheetName": IMG + "GirderRust_Tiles", "rowLength": 20, "colLength": 20, "rowCutOff": 0.1,
            "spriteTemplate": "Prefabs/GirderRustTile", "location": root + "/Tiles", "scale": 1}
    t = frame(root, kind, "GirderRust_Background", [key_hint("Minigames/Keys/DragOrArrows", (0, -318))], [], "#5ca0de")
    return with_world(t, [world("Tiles", (-3.8, -1.3, -0.05), []),
                          eraser(root, "Eraser", "Brush", 1, (0.9, 0.9, 1), True)])


def girder_rust_tile():
    return {"name": "GirderRustTile",
            "components": [{"type": "SpriteRenderer", "sortingOrder": 1}, {"type": "BoxCollider", "size": [0.4, 0.4, 0.2]}]}


CLODS = [(-3.1, 1.3), (-1.6, 0.6), (-2.6, -1.2), (-0.4, 1.5), (0.3, -0.5), (1.4, 0.9), (2.1, -1.5), (3.2, 0.2),
         (-1.0, -1.9), (2.9, 1.7)]


def plan_wipe():
    root = "PlanWipe"
    cam = root + "/Camera#Camera"
    kind = {"type": "WipingMiniGame",
            **base_fields("Engineers", "Road", "Foundation", False, "PlanWipe_Win", "PlanWipe_Fail", 9, 5, 0.7),
            "coverTexture": IMG + "PlanWipe_Film"}
    film = world("MudFilm", (0, -0.1, -0.1), [
        {"type": "MeshFilter", "mesh": quad(8, 4.6)},
        {"type": "MeshRenderer", "sortingOrder": 1,
         "material": {"shader": "Hidden/EraseWithinRadius", "mainTexture": IMG + "PlanWipe_Film",
                      "floats": {"_Radius": 0.8}, "vectors": {"_ObjPos": [0, 0, 0, 0]}}},
        {"type": "BoxCollider", "size": [8, 4.6, 0.05]},
        {"type": "ErasePartOfTexture", "cam": cam}])
    clods = world("Mud", (0, 0, -0.2), [{"type": "WinWhenCleared", "minigame": root + "#WipingMiniGame"}],
                  [world("Clod%d" % (i + 1), (x, y, 0), [
                      {"type": "SpriteRenderer", "sprite": IMG + "Mud_Clod", "sortingOrder": 2},
                      {"type": "BoxCollider", "size": [0.6, 0.6, 0.2]}, {"type": "SmoothingTile"}])
                   for i, (x, y) in enumerate(CLODS)])
    sponge = eraser(root, "Sponge", "Sponge", 1, (0.9, 0.6, 1), False, [{"type": "Rigidbody"}])
    t = frame(root, kind, "PlanWipe_Background", [key_hint("Minigames/Keys/WipeKeys", (0, -318), (900, 44), 22)], [],
              "#785a3c")
    return with_world(t, [film, clods, sponge])


# ---- the quiz -----------------------------------------------------------------------------------

def site_maths():
    root = "SiteMaths"
    buttons = []
    for i, x in enumerate((-300, 0, 300)):
        name = "Answer%d" % (i + 1)
        path = stage(root, name)
        buttons.append((path, {
            "name": name, "rect": rect((0.5, 0.5), (240, 110), (x, -262)),
            "components": [image(IMG + "Button_Answer", raycast=True),
                           {"type": "Button", "targetGraphic": path + "#Image", "onClick": [{"target": path, "method": "Tapped"}]},
                           {"type": "MathButton", "textLabel": path + "/Label#Text"}],
            "children": [{"name": "Label", "rect": rect((0.5, 0.5), (220, 90), (0, 4)),
                          "components": [text("", 38, "#2a2418")]},
                         key_label(str(i + 1), (60, 32), (0, -18), 22)]}))
    board = [
        {"name": "Equation", "rect": rect((0.5, 0.5), (520, 140), (0, 90)),
         "components": [text("", 64, "#1c2a48")]},
        {"name": "Estimation", "rect": rect((0.5, 0.5), (500, 260), (0, 40)),
         "components": [text("", 34, "#1c2a48")]},
        {"name": "Picture", "active": False, "rect": rect((0.5, 0.5), (420, 260), (0, 60)),
         "components": [image("")]},
    ]
    questions = [{"question": "${%s}" % q, "sprite": "", "isEstimation": est,
                  "answers": [{"text": "${%s/A%d}" % (q, i), "correct": i == 0} for i in range(len(answers))]}
                 for q, answers, est in QUIZ]
    kind = {"type": "MathsMinigame",
            **base_fields("Engineers", "Foundation", "Pipe", False, "SiteMaths_Win", "SiteMaths_Fail", 7, 4, 0.7),
            "orderType": "AllAvialable_NoOrder", "endsWithButton": False,
            "buttons": [p + "#OrderedButtonBase" for p, _ in buttons], "mathButtons": [p + "#MathButton" for p, _ in buttons],
            "equationText": stage(root, "Equation") + "#Text", "estimationText": stage(root, "Estimation") + "#Text",
            "estimationImage": stage(root, "Picture") + "#Image", "questions": questions}
    keys = [{"key": str(i + 1), "buttons": [p + "#Button"]} for i, (p, _) in enumerate(buttons)]
    return frame(root, kind, "SiteMaths_Background", board + [o for _, o in buttons], keys, "#5ca0de")


# ---- the plan puzzle and the plan drawing ---------------------------------------------------------

# Within 960 pixels of width, so that the board and the tray fit a 4:3 screen too.
BOARD = [(-345, 85), (-125, 85), (-345, -125), (-125, -125)]
TRAY = [(150, 85), (350, 85), (150, -125), (350, -125)]


# The plan's captions, one word on each bottom piece, inside the piece above its key.
PIECE_CAPTIONS = {2: "Minigames/PlanPuzzle/Pier", 3: "Minigames/PlanPuzzle/View"}


def piece_caption(k):
    """On the tray's pieces only: a label under an object that starts hidden keeps its template
    text until it is first shown."""
    if k not in PIECE_CAPTIONS:
        return []
    key = PIECE_CAPTIONS[k]
    return [{"name": "Caption", "rect": rect((0.5, 0), (170, 30), (0, 58)),
             "components": [text(STRINGS_EN[key], 20, "#c8e0ff"), localized(key)]}]


def plan_puzzle():
    root = "PlanPuzzle"
    placed = [{"name": "Placed%d" % k, "active": False, "rect": rect((0.5, 0.5), (210, 210), p),
               # The piece snaps into its place.
               "components": [image(IMG + "PlanPuzzle_Piece%d" % k), pop_in((1.3, 1.3, 1))]} for k, p in enumerate(BOARD)]
    hints = [{"name": "Hint%d" % k, "active": False, "rect": rect((0.5, 0.5), (210, 210), p),
              "components": [image(IMG + "PlanPuzzle_Hint")]} for k, p in enumerate(BOARD)]
    pieces = []
    for k, p in enumerate(TRAY):
        path, piece = tap_button(root, "Piece%d" % k, "PlanPuzzle_Piece%d" % k, p, (190, 190), kind="PuzzlePiece",
                                 hideOnHit=True)
        # One marker per piece: where that piece sits when it takes this one's place.
        piece["children"] = [{"name": "Spot%d" % j, "rect": rect((0.5, 0.5), (10, 10))} for j in range(4)]
        # The key inside the piece: the tray's rows lie too close for a label under it.
        piece["children"] += piece_caption(k) + [key_label(str(k + 1), (50, 32), (0, 22), 22)]
        pieces.append((path, piece))
    kind = {"type": "PlansPuzzleGame",
            **base_fields("Engineers", "BridgeRoad", "Truss", False, "PlanPuzzle_Win", "PlanPuzzle_Fail", 8, 4, 0.7),
            "orderType": "AllAvailable_Order", "endsWithButton": False,
            "buttons": [p + "#OrderedButtonBase" for p, _ in pieces],
            "inOrderPieces": [stage(root, o["name"]) for o in placed], "numPiece": [stage(root, o["name"]) for o in hints]}
    keys = [{"key": str(k + 1), "buttons": [p + "#Button"]} for k, (p, _) in enumerate(pieces)]
    # The tray's empty slots, drawn from the start; the pieces are dealt into them with the countdown.
    slots = [{"name": "Slot%d" % k, "rect": rect((0.5, 0.5), (190, 190), p), "components": [image("", "#00000038")]}
             for k, p in enumerate(TRAY)]
    return frame(root, kind, "PlanPuzzle_Background", slots + hints + placed + [o for _, o in pieces], keys, "#3c4046")


DOTS = PLAN_POINTS


def spot_numbers(spots):
    """Each spot's number in reading order (top row first, then left to right), so that a key names
    a place on the stage and not a turn in the sequence."""
    reading = sorted(range(len(spots)), key=lambda i: (-spots[i][1], spots[i][0]))
    return {spot: k + 1 for k, spot in enumerate(reading)}


def chain(root, names, flags_for):
    buttons = []
    for i, name in enumerate(names):
        flags = flags_for(i)
        if i + 1 < len(names):
            flags["nextButton"] = stage(root, names[i + 1]) + "#OrderedButton"
        if i > 0:
            flags["previousButton"] = stage(root, names[i - 1]) + "#OrderedButton"
        buttons.append(flags)
    return buttons


def plan_drawing():
    root = "PlanDrawing"
    names = ["Point%d" % (i + 1) for i in range(len(DOTS))]
    flags = chain(root, names, lambda i: {"buttonNumber": i})
    numbers = spot_numbers(DOTS)
    buttons = [tap_button(root, n, "Drawing_Dot", p, (90, 90), number_label=str(numbers[i]), **f)
               for i, (n, p, f) in enumerate(zip(names, DOTS, flags))]
    # Joining a point draws the line from the one before: the line grows out of that point.
    lines = []
    for i in range(1, len(DOTS)):
        (x0, y0), (x1, y1) = DOTS[i - 1], DOTS[i]
        name = "Line%d" % i
        lines.append({"name": name, "rect": rect((0.5, 0.5), (math.hypot(x1 - x0, y1 - y0), 8), (x0, y0), pivot=(0, 0.5)),
                      "rotation": [0, 0, math.degrees(math.atan2(y1 - y0, x1 - x0))], "scale": [0, 1, 1],
                      "components": [image("", "#e6f0ff"),
                                     {"type": "TweenScale", "enabled": False, "from": [0, 1, 1], "to": [1, 1, 1],
                                      "duration": 0.25, "ignoreTimeScale": False}]})
        button = buttons[i][1]
        button["components"][1]["onClick"].append({"target": stage(root, name), "method": "PlayForward"})
    kind = {"type": "PlansDrawingGame",
            **base_fields("Engineers", "Road", "BridgeRoad", False, "PlanDrawing_Win", "PlanDrawing_Fail", 7, 3.5, 0.7),
            "orderType": "OneByOne", "endsWithButton": False, "buttons": [p + "#OrderedButtonBase" for p, _ in buttons]}
    keys, catcher = keyed_by_spot(root, buttons, numbers)
    return frame(root, kind, "PlanDrawing_Background", sockets(buttons) + lines + [o for _, o in buttons] + [catcher],
                 keys, "#24548f")


# ---- the computer -------------------------------------------------------------------------------

def site_computer():
    root = "SiteComputer"
    keys_path = stage(root, "Keys")
    keys = []
    for i in range(6):
        name = "Key%d" % (i + 1)
        path = keys_path + "/" + name
        keys.append((path, {
            "name": name, "rect": rect((0.5, 0.5), (88, 88)),
            "components": [image(IMG + "Key_On", raycast=True),
                           {"type": "Button", "targetGraphic": path + "#Image", "onClick": [{"target": path, "method": "Tapped"}]},
                           {"type": "OrderedButton", "buttonNumber": i},
                           {"type": "TweenScale", "enabled": False, "from": [0, 0, 1], "to": [1, 1, 1], "duration": 0.15,
                            "ignoreTimeScale": False}],
            "children": [{"name": "Face", "rect": rect((0.5, 0.5), (88, 70), (-4, 8)),
                          "components": [text(str(i + 1), 40, "#143820")]}]}))
    stop_path = keys_path + "/Stop"
    keys.append((stop_path, {
        "name": "Stop", "rect": rect((0.5, 0.5), (88, 88)),
        "components": [image(IMG + "Key_Stop", raycast=True),
                       {"type": "Button", "targetGraphic": stop_path + "#Image",
                        "onClick": [{"target": stop_path, "method": "Tapped"}]},
                       {"type": "OrderedButton", "buttonNumber": 6, "failOnSubmit": True},
                       {"type": "TweenScale", "enabled": False, "from": [0, 0, 1], "to": [1, 1, 1], "duration": 0.15,
                        "ignoreTimeScale": False}],
        "children": [{"name": "Face", "rect": rect((0.5, 0.5), (88, 70), (-4, 8)),
                      "components": [text(STRINGS_EN["Minigames/SiteComputer/Stop"], 19, "#3a1410"),
                                     localized("Minigames/SiteComputer/Stop")]},
                     key_label("Minigames/Keys/Backspace", (130, 28), (0, -16), 18)]}))
    # Within the keyboard's 928 pixels, so that every key and its label fit a 4:3 screen too.
    container = {"name": "Keys", "rect": rect((0.5, 0.5), (680, 110), (-110, -190)),
                 "components": [{"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": "MiddleCenter"},
                                {"type": "ShuffleChildren"}, {"type": "ButtonRandomizer"}],
                 "children": [o for _, o in keys]}
    enter_path = stage(root, "Enter")
    enter = {"name": "Enter", "rect": rect((0.5, 0.5), (170, 88), (350, -190)),
             "components": [image(IMG + "Key_Enter", raycast=True),
                            {"type": "Button", "targetGraphic": enter_path + "#Image",
                             "onClick": [{"target": root, "method": "EndButton_OnTap"}]}],
             "children": [{"name": "Face", "rect": rect((0.5, 0.5), (160, 70), (-4, 8)),
                           "components": [text(STRINGS_EN["Minigames/SiteComputer/Enter"], 30, "#10243c"),
                                          localized("Minigames/SiteComputer/Enter")]},
                          key_label("Minigames/Keys/Return", (150, 28), (0, -16), 18)]}
    kind = {"type": "ImAComputerGame",
            **base_fields("General", "Pipe", "Road", False, "SiteComputer_Win", "SiteComputer_Fail", 8, 4.5, 0.7),
            "orderType": "AllAvialable_NoOrder", "endsWithButton": True,
            "buttons": [p + "#OrderedButtonBase" for p, _ in keys],
            "buttonShuffler": keys_path + "#ShuffleChildren", "buttonRandomizer": keys_path + "#ButtonRandomizer"}
    bindings = [{"key": str(i + 1), "buttons": [p + "#Button"]} for i, (p, _) in enumerate(keys[:6])]
    bindings += [{"key": "Backspace", "buttons": [stop_path + "#Button"]}, {"key": "Return", "buttons": [enter_path + "#Button"]}]
    # The screen's two lines, over the picture's screen (290-990 px across, 80-420 px down).
    screen = [{"name": name, "rect": rect((0.5, 0.5), (640, 40), (0, y)),
               "components": [text(STRINGS_EN[key], size, "#6ef096", "MiddleLeft"), localized(key)]}
              for name, key, size, y in (("ScreenTitle", "Minigames/SiteComputer/Title", 28, 44),
                                         ("ScreenMenu", "Minigames/SiteComputer/Menu", 24, -4))]
    return frame(root, kind, "SiteComputer_Background", screen + [container, enter], bindings, "#2a2c30")


# ---- the reveal games ---------------------------------------------------------------------------

def splash(name, frames, pos, size=160):
    return {"name": name, "rect": rect((0.5, 0.5), (size, size), pos),
            "components": [image(IMG + frames + "_Off"),
                           # Empty first and last, so that the splash shows only while it plays.
                           {"type": "UISpriteAnimation", "frames": [IMG + frames + "_Off"] +
                            [IMG + "%s_%d" % (frames, k) for k in range(4)] + [IMG + frames + "_Off"],
                            "framesPerSecond": 14, "loop": False, "playOnStart": False}]}


def metal_forming():
    root = "MetalForming"
    # Each panel rises from the footing as it is clamped.
    forms = [{"name": "Form%d" % (k + 1), "active": False,
              "rect": rect((0.5, 0.5), (x1 - x0, y1 - y0), ((x0 + x1) / 2 - 640, 360 - y1), pivot=(0.5, 0)),
              "components": [image(IMG + "Form_Panel%d" % k), pop_in((1, 0, 1))]}
             for k, (x0, y0, x1, y1) in enumerate(FORM_BOXES)]
    spots = [((x0 + x1) / 2 - 640, 20 - 60 * (k % 2)) for k, (x0, _, x1, _) in enumerate(FORM_BOXES)]
    buttons = [tap_button(root, "Clamp%d" % (k + 1), "Button_Clamp", p, (110, 110), buttonNumber=k)
               for k, p in enumerate(spots)]
    for k, (_, b) in enumerate(buttons):
        b["children"].append(key_label(str(k + 1), (50, 32), (0, -18), 22))
    splashes = [splash("Spark%d" % (k + 1), "Spark", p) for k, p in enumerate(spots)]
    kind = {"type": "MetalFormingGame",
            **base_fields("Laborers", "Foundation", "BridgeRoad", False, "MetalForming_Win", "MetalForming_Fail", 6, 3, 0.7),
            "orderType": "AllAvialable_NoOrder", "endsWithButton": False,
            "buttons": [p + "#OrderedButtonBase" for p, _ in buttons],
            "forms": [stage(root, f["name"]) for f in forms],
            "buttonSplashes": [stage(root, s["name"]) + "#UISpriteAnimation" for s in splashes]}
    keys = [{"key": str(k + 1), "buttons": [p + "#Button"]} for k, (p, _) in enumerate(buttons)]
    return frame(root, kind, "MetalForming_Background", sockets(buttons) + forms + [o for _, o in buttons] + splashes,
                 keys, "#5ca0de")


TIES = [(-340, 90), (-100, 90), (140, 90), (140, -150), (-100, -150), (-340, -150)]


def rebar_tying():
    root = "RebarTying"
    names = ["Crossing%d" % (i + 1) for i in range(len(TIES))]
    flags = chain(root, names, lambda i: {"buttonNumber": i})
    numbers = spot_numbers(TIES)
    buttons = [tap_button(root, n, "Button_Tie", p, (100, 100), number_label=str(numbers[i]), **f)
               for i, (n, p, f) in enumerate(zip(names, TIES, flags))]
    ties = [{"name": "Tie%d" % (i + 1), "active": False, "rect": rect((0.5, 0.5), (60, 60), p),
             "components": [image(IMG + "Rebar_Tie"), pop_in((1.8, 1.8, 1))]} for i, p in enumerate(TIES)]
    splashes = [splash("Twist%d" % (i + 1), "Twist", p, 130) for i, p in enumerate(TIES)]
    kind = {"type": "RebarTyingGame",
            **base_fields("Laborers", "Foundation", "Road", False, "RebarTying_Win", "RebarTying_Fail", 7, 3.5, 0.7),
            "orderType": "OneByOne", "endsWithButton": False, "buttons": [p + "#OrderedButtonBase" for p, _ in buttons],
            "rebarTies": [stage(root, t["name"]) for t in ties],
            "buttonSplashes": [stage(root, s["name"]) + "#UISpriteAnimation" for s in splashes]}
    keys, catcher = keyed_by_spot(root, buttons, numbers)
    return frame(root, kind, "RebarTying_Background",
                 sockets(buttons) + ties + [o for _, o in buttons] + splashes + [catcher], keys, "#8c6e4a")


def write(folder, template):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, template["name"] + ".json"), "w") as f:
        json.dump(template, f, indent=1)
        f.write("\n")


def main():
    for template in (girder_rust(), plan_wipe(), site_maths(), plan_puzzle(), plan_drawing(), site_computer(),
                     metal_forming(), rebar_tying()):
        write(OUT, template)
    write(PREFABS, girder_rust_tile())


if __name__ == "__main__":
    main()
