#!/usr/bin/env python3
"""Writes the templates of the eight trade meter games (assets/Minigames/<Variant>.json): the shared
minigame frame of make_minigame_templates.py, the variant's component, and the moving parts of the
site with the animations the variant plays. Every first clip ("Start") is as long as one meter run
at difficulty 1, since the variants time their meters by it.

Usage: python3 tools/minigames/trade_meter_templates.py [output folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_minigame_templates as base  # noqa: E402
from make_trade_meter_art import CRANE_PLACE_PIERS  # noqa: E402  (the piers lie where the picture draws them)

OUT = sys.argv[1] if len(sys.argv) > 1 else base.OUT
IMG = base.IMG

STRINGS_EN = {
    "Minigames/CofferdamGame/Hint": "Lower the wall to the river bed!",
    "Minigames/CranePlaceGame/Hint": "Carry the girder over the piers!",
    "Minigames/ExcavatorMinigame/Hint": "Scoop, swing, drop it over the truck!",
    "Minigames/LaserLevelGame/Hint": "Stop the dot on the green mark!",
    "Minigames/PPEHardhatGame/Hint": "Drop the hat on the bare head!",
    "Minigames/WoodFramingGame/Hint": "Drive each screw flush!",
    "Minigames/HammerTimeScript/Hint": "Strike the nail home, then OK!",
    "Minigames/HandSignalingGame/Hint": "Guide the crane, STOP over the mark!",
    "Minigames/Keys/TapSpace": "TAP SPACE",
}
base.STRINGS_EN.update(STRINGS_EN)


world = base.site_point


def sprite(name, picture, px, py, order=1, children=(), components=(), active=True, local=None):
    obj = {"name": name, "position": local if local is not None else world(px, py),
           "components": [{"type": "SpriteRenderer", "sprite": IMG + picture, "sortingOrder": order}] + list(components),
           "children": list(children)}
    if not active:
        obj["active"] = False
    return obj


def group(name, px, py, children, components=(), active=True):
    obj = {"name": name, "position": world(px, py), "components": list(components), "children": list(children)}
    if not active:
        obj["active"] = False
    return obj


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": [list(k) for k in keys]}


def state(name, length, tracks, loop=False):
    return {"name": name, "clip": {"length": length, "loop": loop, "tracks": tracks}}


def animator(states):
    return {"type": "Animator", "controller": {"layers": [{"name": "Base", "defaultState": states[0]["name"],
                                                           "states": states}]}}


def y_of(py):
    return round((360 - py) / 100, 3)


def x_of(px):
    return round((px - 640) / 100, 3)


def variant(template, kind, **fields):
    """Makes the frame's minigame component the variant `kind` with its own fields."""
    component = template["components"][0]
    component["type"] = kind
    component.update(fields)
    return template


def fields(trade, job, job2, random_job, pictures, base_time, min_time, delay=0.8):
    return base.base_fields(trade, job, job2, random_job, pictures + "_Win", pictures + "_Fail", base_time, min_time, delay)


def hold_game(name, pictures, trade, job, job2, colour, button, movement, target, zone, work, extra_fields,
              base_time=7, min_time=3.5, hint_pos=(-290, 90)):
    hint_path, hint = base.hold_hint(name, hint_pos)
    t = base.meter_game(name, fields(trade, job, job2, False, pictures, base_time, min_time), pictures + "_Background",
                        colour, 1, movement, [button], extra=[hint], holdHintTween=hint_path + "#TweenAlpha",
                        interactionDeadZone=0.2, meterMovementType=movement, meterCorrectTarget=target,
                        meterCorrectnessRange=zone, metersToComplete=1, startOnPress=True)
    t["children"].extend(work)
    return variant(t, name, **extra_fields)


# ---- continuous hold games ------------------------------------------------------------------------

def cofferdam():
    length = 2.0
    top, bottom = y_of(140), y_of(380)
    wall = sprite("Wall", "Cofferdam_Wall", 640, 140, 1, components=[animator([
        state("Start", length, [track("", "position.y", [(0, top), (length, top)])]),
        state("Lower", length, [track("", "position.y", [(0, top), (length, bottom)])]),
    ])])
    water = sprite("Water", "Cofferdam_Water", 640, 590, 2)
    return hold_game("CofferdamGame", "Cofferdam", "Laborers", "Foundation", "None", "#5496d6",
                     ("LowerButton", 0, "Button_Lower", (380, -215), "Minigames/Keys/HoldSpace"),
                     "Once", 0.8, 0.18, [wall, water], {"animator": "CofferdamGame/Wall#Animator"},
                     hint_pos=(300, 120))  # over the sky right of the wall, clear of the crane


def crane_place():
    length = 2.4
    # The trolley runs 300-1060 px; the green is the girder centred over both piers.
    left, right = 310, 1060  # the 300 px girder starts on screen at 4:3
    over_piers = (CRANE_PLACE_PIERS[0] + CRANE_PLACE_PIERS[1] + 70) / 2
    start, end = x_of(left), x_of(right)
    load = sprite("Load", "CranePlace_Load", left, 292, 1, components=[animator([
        state("Start", length, [track("", "position.x", [(0, start), (length, start)])]),
        state("Move", length, [track("", "position.x", [(0, start), (length, end)])]),
    ])])
    return hold_game("CranePlaceGame", "CranePlace", "Operators", "Truss", "BridgeRoad", "#4684cc",
                     ("CarryButton", 0, "Button_Carry", (380, -215), "Minigames/Keys/HoldSpace"),
                     "Once", round((over_piers - left) / (right - left), 3), 0.16, [load],
                     {"craneAnimator": "CranePlaceGame/Load#Animator"})


def excavator():
    length = 3.0
    # The arm digs into the heap on the left, lifts, swings round the cab (the mirror of the turn as
    # seen from the side, through a zero width) and comes down over the truck on the right, whose
    # bed it is over while the meter is in the green.
    boom = sprite("Boom", "Excavator_Arm", 0, 0, 1, local=[-1.7, -0.9, 0])
    arm = {"name": "Arm", "position": [0, 0, 0], "components": [], "children": [boom]}
    swing = {"name": "Swing", "position": [x_of(490), y_of(380), 0], "scale": [0.75, 0.75, 1], "components": [],
             "children": [arm]}
    rig = group("Excavator", 640, 360, [swing], components=[animator([
        state("Start", length, [track("Swing/Arm", "rotation.z", [(0, 10), (length, 10)]),
                                track("Swing", "scale.x", [(0, 0.75), (length, 0.75)])]),
        state("ScoopAndSwing", length, [
            track("Swing/Arm", "rotation.z", [(0, 10), (0.25 * length, 24), (0.45 * length, -70), (0.65 * length, -70),
                                              (length, 17)]),
            track("Swing", "scale.x", [(0, 0.75), (0.45 * length, 0.75), (0.65 * length, -0.75), (length, -0.75)]),
        ]),
    ])])
    rig["position"] = [0, 0, 0]
    return hold_game("ExcavatorMinigame", "Excavator", "Operators", "Foundation", "Road", "#60a0dc",
                     ("ScoopButton", 0, "Button_Scoop", (380, -215), "Minigames/Keys/HoldSpace"),
                     "Once", 0.78, 0.16, [rig], {"excavatorAnimation": "ExcavatorMinigame/Excavator#Animator"})


def wood_framing():
    name, length = "WoodFramingGame", 1.6
    # Left of the first driver, narrow enough to stay inside a 4:3 screen, clear of the drivers.
    hint_path, hint = base.hold_hint(name, (-370, 135), width=200)
    work, drivers, screws = [], [], []
    for i, px in enumerate((420, 640, 860)):
        s_top, s_end = y_of(320), y_of(460)
        d_top, d_end, d_lift = y_of(165), y_of(305), y_of(110)
        spin = [(k * length / 8, 1 if k % 2 == 0 else 0.55) for k in range(9)]
        screw = sprite("Screw%d" % (i + 1), "WoodFraming_Screw", px, 320, 2, components=[animator([
            state("Start", length, [track("", "position.y", [(0, s_top), (length, s_top)]),
                                    track("", "scale.x", [(0, 1), (length, 1)])]),
            state("ScrewIn", length, [track("", "position.y", [(0, s_top), (length, s_end)]),
                                      track("", "scale.x", spin)]),
        ])])
        driver = sprite("Driver%d" % (i + 1), "WoodFraming_Driver", px, 165, 3, components=[animator([
            state("Start", length, [track("", "position.y", [(0, d_top), (length, d_top)])]),
            state("ScrewIn", length, [track("", "position.y", [(0, d_top), (length, d_end)]),
                                      track("", "rotation.z", [(k * length / 8, 3 if k % 2 else -3) for k in range(9)])]),
            state("Lift", 0.5, [track("", "position.y", [(0, d_end), (0.5, d_lift)]),
                                track("", "rotation.z", [(0, 0), (0.5, 0)])]),
        ])])
        work += [screw, driver]
        drivers.append(name + "/" + driver["name"] + "#Animator")
        screws.append(name + "/" + screw["name"] + "#Animator")
    # Each button under its screw.
    buttons = [("Driver%dButton" % (i + 1), i, "Button_Screw", (x, -140), str(i + 1), 110)
               for i, x in enumerate((-220, 0, 220))]
    t = base.meter_game(name, fields("Carpenters", "BridgeRoad", "Truss", False, "WoodFraming", 10, 5), "WoodFraming_Background",
                        "#c8dcec", 1, "Once", buttons, extra=[hint], holdHintTween=hint_path + "#TweenAlpha",
                        interactionDeadZone=0.15, meterMovementType="Once", meterCorrectTarget=0.84,
                        meterCorrectnessRange=0.16, metersToComplete=3, startOnPress=True)
    t["children"].extend(work)
    return variant(t, name, driverAnimators=drivers, screwAnimators=screws)


# ---- random-target stop games ---------------------------------------------------------------------

def stop_game(name, pictures, trade, job, job2, colour, button, target_zone, work, extra_fields, base_time=6, min_time=3):
    t = base.meter_game(name, fields(trade, job, job2, False, pictures, base_time, min_time), pictures + "_Background",
                        colour, 1, "PingPong", [button], meterMovementType="PingPong", meterCorrectTarget=0.5,
                        meterCorrectnessRange=target_zone, metersToComplete=1, startOnPress=False)
    t["children"].extend(work)
    return variant(t, name, **extra_fields)


def laser_level():
    length = 2.0
    targets = [0.35, 0.55, 0.75]
    low, high = y_of(505), y_of(215)
    dot_y = lambda v: round(low + (high - low) * v, 3)  # noqa: E731
    states = [state("Start", length, [track("Dot", "position.y", [(0, low), (length, low)])])]
    for k, target in enumerate(targets):
        states.append(state("Sweep%d" % (k + 1), 2 * length, loop=True, tracks=[
            track("Dot", "position.y", [(0, low), (length, high), (2 * length, low)]),
            track("Mark", "position.y", [(0, dot_y(target)), (2 * length, dot_y(target))]),
        ]))
    beam = group("Laser", 640, 360, [sprite("Dot", "LaserLevel_Dot", 790, 505, 3, local=[x_of(790), low, 0]),
                                     sprite("Mark", "LaserLevel_Mark", 790, 360, 2, local=[x_of(790), 0, 0])],
                 components=[animator(states)], active=False)
    beam["position"] = [0, 0, 0]
    return stop_game("LaserLevelGame", "LaserLevel", "Engineers", "Road", "BridgeRoad", "#6eb0e8",
                     ("ShootButton", 0, "Button_Laser", (380, -215), "Minigames/Keys/Space"), 0.14, [beam],
                     {"dotAnimator": "LaserLevelGame/Laser#Animator", "baseLengthOfAnim": length,
                      "animations": [s["name"] for s in states[1:]], "animationTargets": targets})


def hardhats():
    clip = 1.5  # played at 0.75: a 2-second meter
    left, right = 210, 1070  # the hook and its 100 px hat stay on screen at 4:3
    spots = [360, 640, 920]
    targets = [round((x - left) / (right - left), 3) for x in spots]
    hook_tracks = lambda: track("Hook", "position.x", [(0, x_of(left)), (clip, x_of(right)), (2 * clip, x_of(left))])  # noqa: E731
    states = [state("Start", clip, [track("Hook", "position.x", [(0, x_of(left)), (clip, x_of(left))])])]
    for k in range(len(spots)):
        tracks = [hook_tracks()]
        for j in range(len(spots)):
            worn = 0 if j == k else 1
            tracks.append(track("Worker%d/Hat" % (j + 1), "active", [(0, worn), (2 * clip, worn)]))
            tracks.append(track("Worker%d/NoHat" % (j + 1), "active", [(0, 1 - worn), (2 * clip, 1 - worn)]))
        states.append(state("Worker%d" % (k + 1), 2 * clip, tracks, loop=True))
    # No one wears a hat until the play picks who goes without, so the start shows no false answer;
    # the worker without one is marked by a red outline where the hat belongs.
    workers = [sprite("Worker%d" % (k + 1), "Hardhats_Worker%d" % (k + 1), x, 410, 1,
                      children=[sprite("Hat", "Hardhats_HatWorn", 0, 0, 2, local=[0, 0.68, 0], active=False),
                                sprite("NoHat", "Hardhats_HatMissing", 0, 0, 2, local=[0, 0.68, 0], active=False)],
                      local=[x_of(x), y_of(410), 0]) for k, x in enumerate(spots)]
    hook = sprite("Hook", "Hardhats_Hook", left, 208, 2, children=[sprite("Hat", "Hardhats_Hat", 0, 0, 3, local=[0, -0.95, 0])],
                  local=[x_of(left), y_of(208), 0])
    site = group("Hats", 640, 360, workers + [hook], components=[animator(states)])
    site["position"] = [0, 0, 0]
    return stop_game("PPEHardhatGame", "Hardhats", "General", "Road", "Foundation", "#78b4e6",
                     ("DropButton", 0, "Button_Hat", (380, -215), "Minigames/Keys/Space"), 0.14, [site],
                     {"hatAnimator": "PPEHardhatGame/Hats#Animator", "baseLengthOfHats": 2.0,
                      "animations": [s["name"] for s in states[1:]], "animationTargets": targets,
                      "animationSpeedParameter": 0.75})


# ---- stepping games -------------------------------------------------------------------------------

def release_button(root, name, sprite_name, pos, key, size=(150, 150)):
    """A button whose tap ends the stepping: the release of the stepping games."""
    path = root + "/Canvas/Stage/" + name
    return path, {"name": name, "rect": base.rect((0.5, 0.5), size, pos),
                  "components": [base.image(IMG + sprite_name, raycast=True),
                                 {"type": "Button", "targetGraphic": path + "#Image",
                                  "onClick": [{"target": root, "method": "ButtonReleased"}]}],
                  "children": [base.key_label(key, (150, 34), (0, -20), 22)]}


def stepping_game(name, pictures, trade, job, job2, colour, step_button, stop_button, target, zone, presses, work,
                  extra_fields, base_time, min_time):
    hint_path, hint = base.key_hint(name, (300, 120), "Minigames/Keys/TapSpace")  # inside 4:3
    stop_path, stop = release_button(name, *stop_button)
    t = base.meter_game(name, fields(trade, job, job2, False, pictures, base_time, min_time), pictures + "_Background",
                        colour, 1, "Once", [step_button], extra=[hint, stop], holdHintTween=hint_path + "#TweenAlpha",
                        interactionDeadZone=0, meterMovementType="Once", meterCorrectTarget=target,
                        meterCorrectnessRange=zone, metersToComplete=1, startOnPress=True)
    stage = t["children"][2]["children"][0]["children"]
    step = next(c for c in stage if c["name"] == step_button[0])
    # A press is one step; letting go of the step button judges nothing.
    next(c for c in step["components"] if c["type"] == "Button").pop("onReleased")
    step_path = name + "/Canvas/Stage/" + step_button[0] + "#Button"
    t["components"][1]["bindings"] = [{"key": "Space", "buttons": [step_path]},
                                      {"key": "Return", "buttons": [stop_path + "#Button"]}]
    t["children"].extend(work)
    return variant(t, name, numPresses=presses, **extra_fields)


def hammer():
    name, length, presses = "HammerTimeScript", 2.5, 5
    step = length / presses
    rest, raised, strike = 45, 60, 0
    rig = group("Hammer", 402, 250, [sprite("Head", "Hammer_Hammer", 0, 0, 2, local=[1.3, 0, 0])], components=[animator([
        state("Start", length, [track("", "rotation.z", [(0, raised), (length, raised)])]),
        state("Go", step, [track("", "rotation.z", [(0, raised), (0.45 * step, strike), (step, rest)])]),
    ])])
    # The nail sinks with the meter: one step a strike.
    nail = base.follower("Nail", "Hammer_Nail", name, 642, 350, lift_px=-96)
    return stepping_game(name, "Hammer", "Carpenters", "BridgeRoad", "Road", "#d2c4aa",
                         ("HammerButton", 0, "Button_Hammer", (380, -215), "Minigames/Keys/TapSpace"),
                         ("DoneButton", "Button_Done", (360, -55), "Minigames/Keys/Return", (212, 90)),
                         0.87, 0.3, presses, [nail, rig], {"hammerAnimator": name + "/Hammer#Animator"}, 8, 4)


def hand_signaling():
    name, length, presses = "HandSignalingGame", 3.0, 6
    # The 200 px load, from its start to the far end of its run, stays inside the 160-1120 px a 4:3
    # screen shows.
    start_px, end_px = 1000, 260
    start, end = x_of(start_px), x_of(end_px)
    load = sprite("Load", "HandSignaling_Load", start_px, 332, 1, components=[animator([
        state("Start", length, [track("", "position.x", [(0, start), (length, start)])]),
        state("Move", length, [track("", "position.x", [(0, start), (length, end)])]),
    ])])
    wave = [(0, 20), (0.12, 60), (0.25, 20), (0.37, 60), (0.5, 20)]
    signaller = sprite("Signaller", "HandSignaling_Signaller", 600, 410, 2, children=[
        {"name": "Arm", "position": [0.34, 0.06, 0], "components": [],
         "children": [sprite("Glove", "HandSignaling_Arm", 0, 0, 3, local=[0.5, 0, 0])]}],
        components=[animator([
            state("Start", 0.5, [track("Arm", "rotation.z", [(0, -60), (0.5, -60)])]),
            state("Move", 0.5, [track("Arm", "rotation.z", wave)]),
            state("Stop", 0.25, [track("Arm", "rotation.z", [(0, 20), (0.25, 90)])]),
        ])])
    target = round((start_px - 390) / (start_px - end_px), 3)  # over the mark the picture draws at 390 px
    return stepping_game(name, "HandSignaling", "Operators", "Pipe", "Truss", "#508cce",
                         ("SignalButton", 0, "Button_Signal", (380, -215), "Minigames/Keys/TapSpace"),
                         ("StopButton", "Button_Stop", (200, -100), "Minigames/Keys/Return", (140, 140)),
                         target, 0.3, presses, [load, signaller],
                         {"characterAnimator": name + "/Signaller#Animator", "craneAnimator": name + "/Load#Animator"},
                         9, 4.5)


TEMPLATES = (cofferdam, crane_place, excavator, laser_level, hardhats, wood_framing, hammer, hand_signaling)


def main():
    base.write([make() for make in TEMPLATES], OUT)


if __name__ == "__main__":
    main()
