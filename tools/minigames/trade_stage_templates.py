#!/usr/bin/env python3
"""Writes the templates of the staged trade tap games (assets/Minigames/<Variant>.json): line
painting, welding, rebar tying and barrel placing. Each accepted tap plays one stage of the work;
the stage timings are the variants' own, the clips and shapes are here.

Usage: python3 tools/minigames/trade_stage_templates.py [output folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_minigame_templates as base  # noqa: E402
import trade_meter_templates as tm  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else base.OUT
IMG = base.IMG

STRINGS_EN = {
    "Minigames/LinePaintingGame/Hint": "Tap each mark as the painter gets there!",
    "Minigames/WeldingGame/Hint": "Weld spots 1 to 5!",
    "Minigames/RebarSolo/Hint": "Tap each knot to twist the tie!",
    "Minigames/BarrelPlacingGame/Hint": "Remember the plan, then place the barrels!",
    "Minigames/HarnessHeroGame/Hint": "Tap each harness part worn wrong!",
}
base.STRINGS_EN.update(STRINGS_EN)

world, x_of, y_of, sprite, group, track, state, animator = (tm.world, tm.x_of, tm.y_of, tm.sprite, tm.group, tm.track,
                                                             tm.state, tm.animator)


def stage_pos(px, py):
    """A point of the site picture on the 1280x720 stage (centre origin, y up)."""
    return (px - 640, 360 - py)


def chain(root, names, spots, sprite_name, size, first_number=0, number_labels=False, **flags):
    """Buttons linked one to the next, numbered from `first_number`."""
    buttons = []
    for i, (n, p) in enumerate(zip(names, spots)):
        f = {"buttonNumber": first_number + i, **flags}
        if i + 1 < len(names):
            f["nextButton"] = root + "/Canvas/Stage/" + names[i + 1] + "#OrderedButton"
        if i > 0:
            f["previousButton"] = root + "/Canvas/Stage/" + names[i - 1] + "#OrderedButton"
        buttons.append(base.tap_button(root, n, sprite_name, stage_pos(*p), size,
                                       number_label=str(i + 1) if number_labels else None, **f))
    return buttons


def strip(name, keys, width, colour, order=2, active=True, local=(0, 0, 0)):
    """A drawn band along a keyed spline shape."""
    obj = {"name": name, "position": list(local),
           "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer", "sortingOrder": order,
                                                     "material": {"color": colour}},
                          {"type": "SplineShapeAnimation", "keys": keys, "width": width, "endTime": 6}]}
    if not active:
        obj["active"] = False
    return obj


def finish(template, kind, **fields):
    return tm.variant(template, kind, **fields)


# ---- line painting ----------------------------------------------------------------------------

def line_painting():
    # Each stage is 9 % of the clip: 0.72 s at the start, longer than the gap between two blind
    # presses, so pressing on a beat lands inside a stage.
    name, clip = "LinePaintingGame", 8.0
    marks = 6
    # The six stretches take 6 x 9 % of the clip, and the cart crosses the road (inside what a 4:3
    # screen shows) in just that time, so that each mark comes up where the cart has got to.
    painted = marks * 0.09 * clip
    start, end = 210, 1010
    line_y = 445
    # The cart rides the road, the painted line grows from its start behind the nozzle.
    painter = group("Painter", 640, 360, [
        sprite("Line", "LinePainting_Line", 0, 0, 1, local=[x_of(start), y_of(line_y), 0]),
        sprite("Cart", "LinePainting_Cart", 0, 0, 2, local=[x_of(start + 70), y_of(line_y - 45), 0]),
    ], components=[animator([state("Paint", clip, [
        track("Cart", "position.x", [(0, x_of(start + 70)), (painted, x_of(end + 70)), (clip, x_of(end + 70))]),
        track("Line", "scale.x", [(0, 0), (painted, (end - start) / 1000), (clip, (end - start) / 1000)]),
        track("Line", "position.x", [(0, x_of(start)), (painted, x_of((start + end) / 2)), (clip, x_of((start + end) / 2))]),
    ])])])
    painter["position"] = [0, 0, 0]
    spots = [(start + 70 + i * (end - start) / marks, 600) for i in range(marks)]
    names = ["Mark%d" % (i + 1) for i in range(marks)]
    # The first mark is numbered 1, so its stage plays in full.
    buttons = chain(name, names, spots, "LinePainting_Mark", (90, 90), first_number=1)
    for _, b in buttons:
        b["components"][1]["onClick"].append({"target": name, "method": "ButtonClicked"})
    # Space while the machine paints (no mark shown) is a missed press and fails.
    catcher, catcher_obj = base.miss_catcher(name)
    keys = [{"key": "Space", "buttons": [p + "#Button" for p, _ in buttons] + [catcher]}]
    fields = base.base_fields("Laborers", "Road", "BridgeRoad", False, "LinePainting_Win", "LinePainting_Fail", 8, 4, 0.8)
    t = base.taps_game(name, fields, "LinePainting_Background", "#64a8e2", "OneByOne", buttons, keys,
                       extra=[catcher_obj])
    for _, b in buttons:
        b["children"].append(base.key_label("Minigames/Keys/Space", (150, 30), (0, -22), 20))
    t["children"].append(painter)
    return finish(t, name, linePaintingAnimator=name + "/Painter#Animator")


# ---- welding ----------------------------------------------------------------------------------

def welding():
    name, clip = "WeldingGame", 4.3333
    seam_y, x0, x1 = 380, 240, 1040  # the torch and the last spot inside what 4:3 shows
    stage_ends = [9.3, 20, 75, 94.7, 100]  # where each stretch ends, in percent of the bead
    point_x = [x0 + (x1 - x0) * (k + 1) / 5 for k in range(5)]  # the torch reaches spot k as stretch k ends
    torch_keys = [(0, x_of(x0))] + [(clip * p / 100, x_of(point_x[k])) for k, p in enumerate(stage_ends)]
    flicker = [(k * 0.08, 1.0 if k % 2 == 0 else 0.6) for k in range(int(clip / 0.08) + 1)]
    rig = group("Weld", 640, 360, [
        sprite("Bead", "Welding_Bead", 0, 0, 1, local=[x_of(x0), y_of(seam_y), 0]),
        sprite("Torch", "Welding_Torch", 0, 0, 3, local=[x_of(x0), y_of(seam_y - 110), 0],
               children=[sprite("Spark", "Welding_Spark", 0, 0, 2, local=[0, -1.1, 0])]),
    ], components=[animator([state("Weld", clip, [
        track("Torch", "position.x", torch_keys),
        track("Bead", "scale.x", [(0, 0), (clip, (x1 - x0) / 900)]),
        track("Bead", "position.x", [(0, x_of(x0)), (clip, x_of((x0 + x1) / 2))]),
        track("Torch/Spark", "scale.x", flicker),
        track("Torch/Spark", "scale.y", flicker),
    ])])])
    rig["position"] = [0, 0, 0]
    points = [{"name": "Spot%d" % (k + 1), "position": [x_of(x), y_of(seam_y), 0], "components": []}
              for k, x in enumerate(point_x)]
    rig["children"] += points
    names = ["Spot%d" % (k + 1) for k in range(5)]
    # Placed by the game over their spots; the template's places are the same spots at 16:9.
    buttons = chain(name, names, [(x, seam_y + 70) for x in point_x], "Welding_Spot", (90, 90), number_labels=True)
    keys = [{"key": str(k + 1), "buttons": [p + "#Button"]} for k, (p, _) in enumerate(buttons)]
    fields = base.base_fields("General", "Truss", "Pipe", False, "Welding_Win", "Welding_Fail", 9, 5, 0.8)
    t = base.taps_game(name, fields, "Welding_Background", "#283040", "AllAvailable_Order", buttons, keys)
    t["children"].append(rig)
    return finish(t, name, weldingAnimator=name + "/Weld#Animator",
                  worldPoints=[name + "/Weld/" + n for n in names], canvas=name + "/Canvas#Canvas")


# ---- rebar ------------------------------------------------------------------------------------

def coil(cx, cy, turns, radius, height, knots=10):
    """Knots of a wire wound round a bar, in world units about (cx, cy)."""
    pts = []
    for k in range(knots):
        t = k / (knots - 1)
        pts.append([round(cx + (t - 0.5) * height, 3), round(cy + radius * (1 if k % 2 else -1), 3), 0])
    return pts


def tie_keys(final, anim_time):
    """The wire grows from its first knot into its final shape over the tie's length."""
    first = final[0]
    collapsed = [list(first) for _ in final]
    half = [final[k] if k < len(final) // 2 else final[len(final) // 2] for k in range(len(final))]
    return [{"time": 0, "points": collapsed}, {"time": anim_time / 2, "points": half},
            {"time": anim_time, "points": final}]


def rebar():
    name = "RebarSolo"
    cx, cy = x_of(640), y_of(330)
    ties = {
        "SpliceTie": (4.0, coil(cx, cy, 4, 0.26, 2.6)),
        "SnapTie": (3.166667, [[cx - 0.7, cy + 0.7, 0], [cx + 0.7, cy - 0.7, 0], [cx + 0.4, cy - 0.4, 0],
                               [cx - 0.4, cy + 0.4, 0], [cx - 0.7, cy - 0.7, 0], [cx + 0.7, cy + 0.7, 0]]),
        "Figure8Tie": (4.833333, [[cx - 1.0, cy + 0.7, 0], [cx, cy, 0], [cx + 1.0, cy - 0.7, 0], [cx + 1.0, cy + 0.7, 0],
                                  [cx, cy, 0], [cx - 1.0, cy - 0.7, 0], [cx - 1.0, cy + 0.7, 0]]),
    }
    site = [sprite("StraightBar", "Rebar_Bar", 640, 330, 1, active=False,
                   children=[sprite("Lap", "Rebar_Bar", 0, 0, 1, local=[0, -0.3, 0])]),
            group("CrossBars", 640, 330, [sprite("Across", "Rebar_Bar", 0, 0, 1, local=[0, 0, 0]),
                                          sprite("Upright", "Rebar_Upright", 0, 0, 2, local=[0, 0, 0])], active=False)]
    site[1]["position"] = [x_of(640), y_of(330), 0]
    site += [strip(n, tie_keys(shape, t), 0.12, "#2c2c30", order=3, active=False) for n, (t, shape) in ties.items()]
    lists, buttons = {}, []
    # Each knot lies on its tie's wire, in the order the wire reaches them.
    layouts = {"Splice": [(510, 330), (597, 330), (683, 330), (770, 330)],
               "Snap": [(570, 260), (710, 400), (570, 400), (710, 260)],
               "Figure8": [(540, 260), (640, 330), (740, 400), (740, 260), (540, 400)]}
    for tie, spots in layouts.items():
        names = ["%sKnot%d" % (tie, k + 1) for k in range(len(spots))]
        # Shown by the game once their tie is drawn; each hides itself on its first frame.
        made = chain(name, names, spots, "Rebar_Knot", (80, 80), number_labels=True)
        for _, b in made:
            b["children"].append(base.key_label("Minigames/Keys/Space", (150, 30), (0, -22), 20))
        lists[tie] = [p + "#OrderedButtonBase" for p, _ in made]
        buttons += made
    # Space while a share of the tie is twisted (no knot shown) is a missed press and fails.
    catcher, catcher_obj = base.miss_catcher(name)
    keys = [{"key": "Space", "buttons": [p + "#Button" for p, _ in buttons] + [catcher]}]
    fields = base.base_fields("General", "Foundation", "Truss", False, "Rebar_Win", "Rebar_Fail", 9, 5, 0.8)
    t = base.taps_game(name, fields, "Rebar_Background", "#786450", "OneByOne", buttons, keys, extra=[catcher_obj])
    t["components"][0]["buttons"] = lists["Splice"]
    t["children"] += site
    return finish(t, name, stAnim=name + "/SpliceTie#SplineShapeAnimation",
                  snapAnim=name + "/SnapTie#SplineShapeAnimation", figure8Anim=name + "/Figure8Tie#SplineShapeAnimation",
                  spliceTieAnim=name + "/SpliceTie#SplineShapeAnimation",
                  straightBar=name + "/StraightBar", crossBars=name + "/CrossBars",
                  spliceButtons=lists["Splice"], snapButtons=lists["Snap"], figure8Buttons=lists["Figure8"])


# ---- barrels ----------------------------------------------------------------------------------

def quad(w, h):
    return {"vertices": [[-w / 2, -h / 2, 0], [w / 2, -h / 2, 0], [w / 2, h / 2, 0], [-w / 2, h / 2, 0]],
            "uvs": [[0, 0], [1, 0], [1, 1], [0, 1]], "indices": [0, 1, 2, 0, 2, 3]}


def barrel_placing():
    name = "BarrelPlacingGame"
    # Six spots 150 px apart about the middle, every barrel inside the 160-1120 px a 4:3 screen shows.
    spots = [(640 + 150 * (k - 2.5), 510) for k in range(6)]
    plans = [(0, 2, 4), (1, 2, 5), (0, 3, 4)]
    see_through = {"color": "#ffffff55", "mainTexture": IMG + "Barrels_Barrel"}
    solid = {"color": "#ffffff", "mainTexture": IMG + "Barrels_Barrel"}
    barrels = [{"name": "Barrel%d" % (k + 1), "position": world(x, y - 40),
                "components": [{"type": "MeshFilter", "mesh": quad(1.2, 1.6)},
                               {"type": "MeshRenderer", "sortingOrder": 1, "material": see_through}]}
               for k, (x, y) in enumerate(spots)]
    sets, set_lists, keys = [], [], []
    for k, plan in enumerate(plans):
        set_name = "Plan%dSpots" % (k + 1)
        children, refs = [], []
        for i, (x, y) in enumerate(spots):
            spot_name = "Spot%d" % (i + 1)
            flags = {"buttonNumber": i}
            if i not in plan:
                flags["failOnPress"] = True
            path = name + "/Canvas/Stage/" + set_name + "/" + spot_name
            children.append({"name": spot_name, "rect": base.rect((0.5, 0.5), (130, 130), stage_pos(x, y)),
                             "components": [base.image(IMG + "Barrels_Spot", raycast=True),
                                            {"type": "Button", "targetGraphic": path + "#Image",
                                             "onClick": [{"target": path, "method": "Tapped"}]},
                                            {"type": "OrderedButton", **flags}],
                             "children": [base.key_label(str(i + 1), (50, 30), (0, -18), 20)]})
            refs.append(path + "#OrderedButtonBase")
            keys.append((str(i + 1), path + "#Button"))
        sets.append({"name": set_name, "rect": base.rect((0.5, 0.5), (1280, 720)), "children": children})
        set_lists.append(refs)
    bindings = {}
    for key, button in keys:
        bindings.setdefault(key, []).append(button)
    plan_path = name + "/Canvas/Stage/Plan"
    plan = {"name": "Plan", "rect": base.rect((0.5, 0.5), (520, 200), (0, 60)),
            "components": [base.image(IMG + "Barrels_Plan1"),
                           {"type": "TweenPosition", "enabled": False, "from": [0, 560, 0], "to": [0, 60, 0],
                            "duration": 0.4, "ignoreTimeScale": False}],
            "children": [{"name": "Timer", "rect": base.rect((1, 1), (64, 64), (-20, -20)),
                          "components": [{"type": "TweenScale", "enabled": False, "from": [0, 0, 0], "to": [1, 1, 1],
                                          "duration": 0.5, "ignoreTimeScale": False}],
                          "children": [{"name": "Fill", "rect": base.rect((0, 0), (0, 0), anchor_max=(1, 1)),
                                        "components": [{"type": "Image", "sprite": IMG + "Barrels_Timer",
                                                        "raycastTarget": False, "imageType": "Filled",
                                                        "fillMethod": "Radial360", "fillAmount": 1},
                                                       {"type": "TweenFill", "enabled": False, "from": 1, "to": 0,
                                                        "duration": 3, "ignoreTimeScale": False}]}]}]}
    fields = base.base_fields("Laborers", "Road", "BridgeRoad", False, "Barrels_Win", "Barrels_Fail", 7, 4, 0.8)
    t = base.taps_game(name, fields, "Barrels_Background", "#6eacE6", "AllAvialable_NoOrder", [],
                       [{"key": k, "buttons": v} for k, v in bindings.items()], extra=sets + [plan])
    t["children"] += barrels
    filled = name + "/Canvas/Stage/Plan/Timer/Fill"
    return finish(t, name, planTween=plan_path + "#TweenPosition", showPlanDuration=3,
                  timerTween=filled + "#TweenFill", timerScaleTween=plan_path + "/Timer#TweenScale",
                  timerFillImage=filled + "#Image", barrelRenderers=[name + "/" + b["name"] + "#MeshRenderer" for b in barrels],
                  translucentMat=[see_through], originalMats=[solid],
                  plans=[IMG + "Barrels_Plan%d" % (k + 1) for k in range(3)], planImage=plan_path + "#Image",
                  buttonSets=[name + "/Canvas/Stage/" + s["name"] for s in sets],
                  buttonsSet1=set_lists[0], buttonsSet2=set_lists[1], buttonsSet3=set_lists[2], buttons=set_lists[0])


# ---- harness ----------------------------------------------------------------------------------

def harness():
    name, fix = "HarnessHeroGame", 1.333
    parts = {  # button (and animation state), its number, the part's place on the site, its pictures
        "LegR": (0, (585, 525), ["Harness_LegRTwisted", "Harness_LegRLoose"], "Harness_LegRCorrect"),
        "LegL": (1, (695, 525), ["Harness_LegLTwisted", "Harness_LegLLoose"], "Harness_LegLCorrect"),
        "Chest": (2, (640, 300), ["Harness_ChestLow", "Harness_ChestOpen"], "Harness_ChestCorrect"),
        "Belt": (3, (640, 440), ["Harness_BeltLoose"], "Harness_BeltCorrect"),
    }
    rest = (760, 430)
    states = [state("Idle", fix, [track("Glove", "position.x", [(0, x_of(rest[0])), (fix, x_of(rest[0]))]),
                                  track("Glove", "position.y", [(0, y_of(rest[1])), (fix, y_of(rest[1]))])])]
    objects, fields, refs = [], {}, {}
    for part, (number, (px, py), problems, correct) in parts.items():
        states.append(state(part, fix, [
            track("Glove", "position.x", [(0, x_of(rest[0])), (0.3 * fix, x_of(px)), (0.5 * fix, x_of(px + 20)),
                                          (0.7 * fix, x_of(px)), (fix, x_of(rest[0]))]),
            track("Glove", "position.y", [(0, y_of(rest[1])), (0.3 * fix, y_of(py)), (0.5 * fix, y_of(py - 10)),
                                          (0.7 * fix, y_of(py)), (fix, y_of(rest[1]))]),
        ]))
        made = []
        for picture in problems + [correct]:
            obj = sprite(picture.replace("Harness_", ""), picture, px, py, 2, local=world(px, py))
            obj["active"] = False
            objects.append(obj)
            made.append(name + "/Worker/" + obj["name"])
        refs[part] = made
    worker = sprite("Worker", "Harness_Worker", 640, 390, 1,
                    children=[dict(o, position=[o["position"][0] - x_of(640), o["position"][1] - y_of(390), 0])
                              for o in objects] +
                    [sprite("Glove", "Harness_Glove", 0, 0, 3, local=[x_of(rest[0]) - x_of(640), y_of(rest[1]) - y_of(390), 0])],
                    components=[animator(states)])
    # The glove's keys are relative to the worker, like the glove itself.
    for st in states:
        for tr in st["clip"]["tracks"]:
            offset = x_of(640) if tr["property"] == "position.x" else y_of(390)
            tr["keys"] = [[t, round(v - offset, 3)] for t, v in tr["keys"]]
    fields.update(legRProblems=refs["LegR"][:-1], legLProblems=refs["LegL"][:-1], chestProblems=refs["Chest"][:-1],
                  legRCorrect=refs["LegR"][-1], legLCorrect=refs["LegL"][-1], chestCorrect=refs["Chest"][-1],
                  beltCorrect=refs["Belt"][-1], beltLoose=refs["Belt"][0],
                  allObjects=[r for made in refs.values() for r in made])
    spots = {"LegR": (520, 560), "LegL": (760, 560), "Chest": (470, 300), "Belt": (810, 440)}
    buttons = []
    for part, (number, _, _, _) in parts.items():
        path, b = base.tap_button(name, part, "Harness_Spot", stage_pos(*spots[part]), (110, 110), buttonNumber=number)
        b["children"].append(base.key_label(str(number + 1), (50, 30), (0, -18), 20))
        buttons.append((path, b))
    keys = [{"key": str(k + 1), "buttons": [p + "#Button"]} for k, (p, _) in enumerate(buttons)]
    base_fields = base.base_fields("General", "BridgeRoad", "Truss", False, "Harness_Win", "Harness_Fail", 8, 4, 0.8)
    t = base.taps_game(name, base_fields, "Harness_Background", "#78b8ec", "AllAvialable_NoOrder", buttons, keys)
    t["children"].append(worker)
    return finish(t, name, characterAnimator=name + "/Worker#Animator", baseAnimationDuration=fix, numProblemsInLevel=2,
                  **fields)


TEMPLATES = (line_painting, welding, rebar, barrel_placing, harness)


def main():
    base.write([make() for make in TEMPLATES], OUT)


if __name__ == "__main__":
    main()
