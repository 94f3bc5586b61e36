#!/usr/bin/python3
"""Writes assets/Scenes/Game.json: the game scene laid out on a 1280x720 canvas that keeps its
height, so 16:9 and 4:3 screens both fit (edges are anchored, the middle column stays clear).

Run after make_game_art.py (it reads the end-scene piece boxes from it):
  /usr/bin/python3 tools/art/make_game_scene.py [assets-folder]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_game_art import PIECE_BOXES  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
GM = "Game"
MINIGAMES = ["RivetRow", "ConcretePour", "SurveyStakes", "CraneLift", "FlangeBolts", "DeckInspection",
             "CofferdamGame", "CranePlaceGame", "ExcavatorMinigame", "LaserLevelGame", "PPEHardhatGame",
             "WoodFramingGame", "HammerTimeScript", "HandSignalingGame", "LinePaintingGame", "WeldingGame",
             "RebarSolo", "BarrelPlacingGame", "HarnessHeroGame"]
JOBS = ["BridgeRoad", "Pipe", "Road", "Foundation", "Truss"]
WHITE, NAVY, SHADOW = "#ffffff", "#1c283c", "#00000099"
TAP = {"target": "Sounds/Tap", "method": "Play"}
# Each minigame's own action (tools/sound/make_sounds.py makes the clips); games doing the same
# work share one.
ACTION_SOUNDS = {
    "RivetRow": "Rivet", "ConcretePour": "Pour", "SurveyStakes": "Stake", "CraneLift": "Winch", "FlangeBolts": "Wrench",
    "DeckInspection": "Wrench", "CofferdamGame": "Winch", "CranePlaceGame": "Winch", "ExcavatorMinigame": "Dig",
    "LaserLevelGame": "Laser", "PPEHardhatGame": "Drop", "WoodFramingGame": "Screw", "HammerTimeScript": "Hammer",
    "HandSignalingGame": "Whistle", "LinePaintingGame": "Spray", "WeldingGame": "Weld", "RebarSolo": "Twist",
    "BarrelPlacingGame": "Thud", "HarnessHeroGame": "Buckle", "GirderRust": "Scrub", "PlanWipe": "Scrub",
    "SiteMaths": "Pencil", "PlanPuzzle": "Snap", "PlanDrawing": "Pencil", "SiteComputer": "Key",
    "MetalForming": "Clamp", "RebarTying": "Twist"}


def obj(name, components=(), children=(), rect=None, position=None, active=True, scale=None):
    o = {"name": name}
    if position is not None:
        o["position"] = position
    if scale is not None:
        o["scale"] = scale
    if rect is not None:
        o["rect"] = rect
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def rect(size=(0, 0), pos=(0, 0), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot), "size": list(size),
            "anchoredPosition": list(pos)}


FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0], "anchoredPosition": [0, 0]}


def image(sprite="", color=WHITE, kind="Simple", raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "color": color, "type_": kind, "raycastTarget": raycast}
    c.update(extra)
    return c


def label(key, size, color=WHITE, align="MiddleCenter", bold=True, literal=None):
    comps = [{"type": "Text", "text": literal if literal is not None else "", "fontSize": size, "color": color,
              "alignment": align, "bold": bold, "wrap": True}]
    if literal is None:
        comps.append({"type": "LocalizedText", "key": key})
    return comps


def shadowed_label(name, key, size, r, color=WHITE, literal=None):
    """A label with its drop shadow, as the panels' headings use."""
    return obj(name, rect=r, children=[
        obj("Shadow", label(key, size, SHADOW, literal=literal), rect=rect((0, 0), (3, -3), (0, 0), (1, 1))),
        obj("Text", label(key, size, color, literal=literal), rect=FULL)])


def call(target, method):
    return {"target": target, "method": method}


def button(name, sprite, r, on_click, icon=None, key=None, text_size=30):
    """`sprite` is "<Kind>_<Colour>", a picture drawn at the button's size (Images/UI/Button_...)."""
    children = []
    if icon:
        children.append(obj("Icon", [image(icon)], rect=rect((56, 56), (34, 4), (0, 0.5), pivot=(0.5, 0.5))))
    if key:
        children.append(obj("Label", label(key, text_size), rect=rect((-70 if icon else -20, 0), (25 if icon else 0, 4),
                                                                      (0, 0), (1, 1))))
    return obj(name, [image("Images/UI/Button_" + sprite, raycast=True),
                      {"type": "Button", "onClick": on_click + [TAP], "targetGraphic": None}], children, rect=r)


def tween_pos(start, end, duration=0.5, method="EaseOut", enabled=False, unscaled=True, **extra):
    t = {"type": "TweenPosition", "enabled": enabled, "from": start, "to": end, "duration": duration, "method": method,
         "ignoreTimeScale": unscaled}
    t.update(extra)
    return t


def tween_scale(start, end, duration=0.3, method="EaseOut", unscaled=False):
    return {"type": "TweenScale", "enabled": False, "from": start, "to": end, "duration": duration, "method": method,
            "ignoreTimeScale": unscaled}


def tween_alpha(start, end, duration=0.3, unscaled=False):
    return {"type": "TweenAlpha", "enabled": False, "from": start, "to": end, "duration": duration,
            "ignoreTimeScale": unscaled}


def panel(name, children, image_path="", picture_rect=FULL, rotate=False, menu=False, randomizer=None, top=900,
          bottom=-900, picture_first=True, duration=0.45):
    path = f"UI/{name}"
    comps = [tween_pos([0, top, 0], [0, 0, 0], duration),
             {"type": "GamePanel", "image": f"{path}/Picture#RawImage", "topPos_Y": top, "bottomPos_Y": bottom,
              "imagePath": image_path, "menuPanel": menu, "randomizer": randomizer}]
    if rotate:
        comps.insert(1, {"type": "TweenRotation", "enabled": False, "from": [0, 0, 0], "to": [0, 0, -25],
                         "duration": duration, "ignoreTimeScale": True})
    # A full-screen picture is cropped, not stretched, on a screen of another shape (4:3).
    picture = obj("Picture", [{"type": "RawImage", "enabled": False, "raycastTarget": False,
                               "cropToFill": picture_rect is FULL}], rect=picture_rect)
    kids = [picture] + list(children) if picture_first else list(children) + [picture]
    return obj(name, comps, kids, rect=FULL, position=[0, top, 0])


# ---- the interface layer --------------------------------------------------------------------------

def start_panel():
    return panel("StartPanel", [
        obj("TitleBoard", [image("Images/UI/Board_Title")], [
            shadowed_label("Title", "Menu/Title", 64, rect((0, 0), (0, 14), (0, 0), (1, 1))),
            obj("Tagline", label("Menu/Tagline", 24, "#ffe89a"), rect=rect((0, 40), (0, 22), (0, 0), (1, 0)))],
            rect=rect((620, 170), (0, -40), (0.5, 1), pivot=(0.5, 1))),
        button("StartButton", "Start_Green", rect((300, 96), (0, 120), (0.5, 0)),
               [call(GM, "StartButton_OnClick")], icon="Images/Icons/Resume", key="Menu/Start", text_size=40),
    ], menu=True)


def intro_panel():
    lines = [f"${{Intro/Line{i}}}" for i in range(1, 8)]
    return panel("IntroPanel", [
        obj("Backdrop", [image("Images/UI/Dim", "#ffffff90")], rect=FULL),
        obj("Mayor", [image("Images/Game/Mayor", preserveAspect=True)], rect=rect((300, 356), (170, 40), (0, 0),
                                                                              pivot=(0, 0))),
        obj("Bubble", [image("Images/UI/Bubble")], [
            obj("MayorText", label("", 34, NAVY, literal=""), rect=rect((-80, -90), (0, 26), (0, 0), (1, 1)))],
            rect=rect((640, 300), (120, 60), (0.5, 0.5), pivot=(0.5, 0.5))),
        obj("Loading", label("Intro/Loading", 26), rect=rect((600, 40), (0, 40), (0.5, 0))),
    ], picture_first=False) | {"components": [
        tween_pos([0, 900, 0], [0, 0, 0], 0.45),
        {"type": "GamePanel", "image": "UI/IntroPanel/Picture#RawImage", "topPos_Y": 900, "bottomPos_Y": -900},
        {"type": "IntroText", "mayorText": "UI/IntroPanel/Bubble/MayorText#Text", "introTexts": lines}]}


def notice_panel(name, picture, key, color):
    return panel(name, [
        obj("Board", [image("Images/UI/Board_Notice")], [shadowed_label("Heading", key, 52, FULL, color)],
            rect=rect((560, 90), (0, -190), (0.5, 0.5)))],
        image_path=picture, picture_rect=rect((560, 360), (0, 40)), rotate=True)


def result_panel():
    return panel("ResultPanel", [], picture_rect=rect((420, 420), (0, 20)), rotate=True)


def cover(name, picture, key):
    return panel(name, [shadowed_label("Heading", key, 48, rect((900, 80), (0, 0), (0.5, 0.5)))], image_path=picture,
                 duration=0.4)


def pause_panel():
    buttons = [("ResumeButton", "Menu_Green", "Images/Icons/Resume", "Pause/Resume", "PauseButton_OnTap"),
               ("RestartButton", "Menu_Orange", "Images/Icons/Restart", "Pause/Restart", "RestartButton_PauseMenu_OnTap"),
               ("MenuButton", "Menu_Blue", "Images/Icons/Menu", "Pause/Menu", "ResetButton_PauseMenu_OnTap")]
    base = "UI/PausedPanel/Frame/Sound"
    sound = obj("Sound", [{"type": "SoundSettings", "volumeSlider": f"{base}/Volume#Slider",
                           "muteIcon": f"{base}/MuteButton#Image", "soundOnSprite": "Images/Icons/Sound",
                           "soundOffSprite": "Images/Icons/Mute"}], [
        obj("MuteButton", [image("Images/Icons/Sound", raycast=True),
                           {"type": "Button", "onClick": [call(base, "MuteButton_OnTap"), TAP]}],
            rect=rect((64, 64), (-140, 0))),
        obj("Volume", [{"type": "Slider", "value": 0.8, "fillRect": f"{base}/Volume/Fill",
                        "handleRect": f"{base}/Volume/Handle"}, image("Images/UI/Dim", "#ffffff00", raycast=True)], [
            obj("Back", [image("Images/UI/Volume_Back")], rect=FULL),
            obj("Fill", [image("Images/UI/Volume_Fill")], rect=rect((0, -6), (0, 0), (0, 0), (0, 1))),
            # The slider stretches the handle over its height: 10 more makes it 40 by 40.
            obj("Handle", [image("Images/UI/Volume_Knob")], rect=rect((40, 10), (0, 0), (0, 0), (0, 1)))],
            rect=rect((220, 30), (40, 0)))], rect=rect((340, 70), (0, -210)))
    return panel("PausedPanel", [
        obj("Backdrop", [image("Images/UI/Dim", raycast=True)], rect=FULL),
        obj("Frame", [image("Images/UI/Frame_Pause")],
            [shadowed_label("Heading", "Pause/Title", 54, rect((0, 90), (0, -20), (0, 1), (1, 1), pivot=(0.5, 1)), NAVY)] +
            [button(n, s, rect((340, 84), (0, 110 - i * 100)), [call(GM, h)], icon=ic, key=k)
             for i, (n, s, ic, k, h) in enumerate(buttons)] + [sound],
            rect=rect((460, 540), (0, -10))),
    ])


def score_element(job, index):
    base = f"UI/ScorePanel/Frame/Jobs/{job}"
    y = 120 - index * 68
    stars = []
    for i in range(3):
        stars.append(obj(f"Star{i + 1}", [], [
            obj("Burst", [image("Images/Icons/Starburst"), tween_scale([0, 0, 0], [1.4, 1.4, 1], 0.5)],
                rect=rect((84, 84)), scale=[0, 0, 1]),
            obj("Empty", [image("Images/Icons/StarEmpty")], rect=rect((46, 46))),
            obj("Lit", [image("Images/Icons/Star"), tween_scale([0, 0, 0], [1, 1, 1], 0.35, "BounceOut")],
                rect=rect((52, 52)), scale=[0, 0, 1])], rect=rect((52, 52), (398 + i * 56, 0), (0, 0.5))))
    return obj(job, [{"type": "ScoreDisplayElement",
                      "mainSlider": f"{base}/Bar#Slider", "mainSliderTween": f"{base}/Bar#TweenSlider",
                      "starTweens": [f"{base}/Star{i}/Lit#TweenScale" for i in (1, 2, 3)],
                      "starburstTweens": [f"{base}/Star{i}/Burst#TweenScale" for i in (1, 2, 3)],
                      "iconScaleTween": f"{base}/Icon#TweenScale", "scoreIconTween": f"{base}/Number#TweenScale",
                      "scoreNumberLabel": f"{base}/Number/Text#Text",
                      "scoreNumberShadowLabel": f"{base}/Number/Shadow#Text",
                      "scoreNumberIcon": f"{base}/Number/Icon#Image",
                      "goodScoreSprite": "Images/Icons/Plus", "badScoreSprite": "Images/Icons/Minus",
                      "upColorTween": f"{base}/Bar/FlashUp#TweenAlpha",
                      "downColorTween": f"{base}/Bar/FlashDown#TweenAlpha",
                      "starColorTween": f"{base}/Bar/FlashStar#TweenAlpha",
                      "failExplosion": f"{base}/Bar/Explosion#UISpriteAnimation"}], [
        obj("Icon", [image(f"Images/Jobs/{job}"), tween_scale([1, 1, 1], [1.2, 1.2, 1], 0.3)], rect=rect((60, 60), (40, 0), (0, 0.5))),
        # 18 points: "Bridge road" stays on one line beside its bar.
        obj("Name", label(f"Jobs/{job}", 18, NAVY, "MiddleLeft"), rect=rect((130, 30), (140, 0), (0, 0.5))),
        obj("Bar", [{"type": "Slider", "interactable": False, "value": 0, "fillRect": f"{base}/Bar/Fill"},
                    {"type": "TweenSlider", "enabled": False, "from": 0, "to": 0, "duration": 0.6, "ignoreTimeScale": False,
                     "method": "EaseOut"}], [
            obj("Back", [image("Images/UI/Bar_Back")], rect=FULL),
            obj("Fill", [image("Images/UI/Bar_FillGreen")], rect=rect((0, -8), (0, 0), (0, 0), (0, 1))),
            obj("FlashUp", [image("Images/UI/Bar_Flash", "#7dff9a00"), tween_alpha(0, 0.6, 0.25)], rect=FULL),
            obj("FlashDown", [image("Images/UI/Bar_Flash", "#ff5a4a00"), tween_alpha(0, 0.6, 0.25)], rect=FULL),
            obj("FlashStar", [image("Images/UI/Bar_Flash", "#ffe45a00"), tween_alpha(0, 0.7, 0.25)], rect=FULL),
            obj("Explosion", [image("Images/FX/Explosion_5", "#ffffff"),
                              {"type": "UISpriteAnimation", "frames": [f"Images/FX/Explosion_{i}" for i in (5, 0, 1, 2, 3, 4, 5)],
                               "framesPerSecond": 14, "loop": False, "playOnStart": False}],
                rect=rect((110, 110), (0, 0), (0.5, 0.5)), scale=[1, 1, 1])],
            rect=rect((150, 34), (215, 0), (0, 0.5), pivot=(0, 0.5))),
        obj("Number", [tween_scale([0, 0, 0], [1, 1, 1], 0.4, "BounceOut")], [
            obj("Icon", [image("Images/Icons/Plus")], rect=rect((34, 34), (-30, 0))),
            obj("Shadow", label("", 30, SHADOW, literal=""), rect=rect((80, 40), (22, -2))),
            obj("Text", label("", 30, "#2eaa5a", literal=""), rect=rect((80, 40), (20, 0)))],
            rect=rect((60, 40), (580, 0), (0, 0.5)), scale=[0, 0, 1]),
        obj("Row", [image("Images/UI/Bar_Flash", "#0000000f")], rect=rect((-10, 60), (0, 0), (0, 0.5), (1, 0.5)))]
        + stars,
        rect=rect((0, 60), (0, y), (0, 0.5), (1, 0.5)))


def score_panel():
    base = "UI/ScorePanel/Frame"
    strikes = []
    for i in range(3):
        strikes.append(obj(f"Slot{i + 1}", [image("Images/Icons/StrikeSlot")], rect=rect((64, 64), (-150 + i * 74, 46), (1, 0))))
    marks = [obj(f"Mark{i + 1}", [image("Images/Icons/Strike"),
                                   tween_scale([0, 0, 0], [1, 1, 1], 0.35, "BounceOut"),
                                   {"type": "TweenTransform", "enabled": False, "to": f"{base}/Strikes/Slot{i + 1}",
                                    "duration": 0.45, "method": "EaseInOut", "ignoreTimeScale": False}],
                 rect=rect((64, 64), (-150 + i * 74, 46), (1, 0)), scale=[0, 0, 1]) for i in range(3)]
    return obj("ScorePanel", [
        tween_pos([0, 900, 0], [0, 0, 0], 0.45),
        {"type": "GamePanel", "topPos_Y": 900, "bottomPos_Y": -900},
        {"type": "ScorePanelController",
         **{f"{j[0].lower() + j[1:]}ElementController": f"{base}/Jobs/{j}#ScoreDisplayElement" for j in JOBS},
         "categoryMaxScore": 30, "oneStarScore": 10, "twoStarScore": 20, "threeStarScore": 30,
         "scoreStepValue": 10, "lossScoreValue": -5,
         "totalScoreText": f"{base}/Total/Text#Text", "totalScoreShadowText": f"{base}/Total/Shadow#Text",
         "strikeScaleTweens": [f"{base}/Strikes/Mark{i}#TweenScale" for i in (1, 2, 3)],
         "strikeTransformTweens": [f"{base}/Strikes/Mark{i}#TweenTransform" for i in (1, 2, 3)],
         "maxStrikes": 3, "extraBridgesTween": f"{base}/Badge#TweenAlpha", "extraBridgesText": f"{base}/Badge/Text#Text"}],
        [obj("Frame", [image("Images/UI/Frame_Score")], [
            shadowed_label("Heading", "Score/Title", 40, rect((0, 60), (0, -14), (0, 1), (1, 1), pivot=(0.5, 1)), NAVY),
            obj("Jobs", [], [score_element(j, i) for i, j in enumerate(JOBS)], rect=rect((-40, 360), (0, 10), (0, 0.5), (1, 0.5))),
            obj("TotalLabel", label("Score/Total", 24, NAVY, "MiddleLeft"), rect=rect((160, 40), (40, 46), (0, 0), pivot=(0, 0.5))),
            obj("Total", [], [obj("Shadow", label("", 44, SHADOW, "MiddleLeft", literal="0"), rect=rect((200, 56), (3, -3))),
                              obj("Text", label("", 44, "#f08c1e", "MiddleLeft", literal="0"), rect=rect((200, 56)))],
                rect=rect((200, 56), (300, 46), (0, 0))),
            obj("Badge", [{"type": "CanvasGroup", "alpha": 0}, tween_alpha(0, 1, 0.4)], [
                obj("Picture", [image("Images/Icons/BridgeBadge")], rect=FULL),
                obj("Text", label("", 30, literal=""), rect=rect((80, 40), (30, -26)))],
                rect=rect((110, 88), (-80, -60), (1, 1))),
            obj("Strikes", [], strikes + marks, rect=FULL)],
            rect=rect((760, 560), (0, 0)))], rect=FULL, position=[0, 900, 0])


def game_ui():
    return obj("GameUI", [{"type": "TweenPosition_VM", "enabled": False, "from": [0, 140, 0], "to": [0, 0, 0],
                           "duration": 0.4, "method": "EaseOut", "ignoreTimeScale": True}], [
        obj("TimerBar", [{"type": "Slider", "interactable": False, "value": 1, "fillRect": "UI/GameUI/TimerBar/Fill"},
                         {"type": "TweenSlider", "enabled": False, "from": 0, "to": 1, "duration": 5,
                          "ignoreTimeScale": False, "onFinished": [call(GM, "TimerRanOut")]},
                         {"type": "CountdownTicks", "countdown": "UI/GameUI/TimerBar#TweenSlider"}], [
            obj("Back", [image("Images/UI/Timer_Back")], rect=FULL),
            obj("Fill", [image("Images/UI/Timer_FillOrange")], rect=rect((0, -10), (0, 0), (0, 0), (1, 1))),
            obj("Clock", [image("Images/Icons/Clock")], rect=rect((64, 64), (-6, 0), (0, 0.5)))],
            rect=rect((560, 40), (0, -36), (0.5, 1)))],
        rect=rect((0, 120), (0, 140), (0, 1), (1, 1), pivot=(0.5, 1)))


def pause_button():
    return obj("PauseButton", [image("Images/Icons/Pause", raycast=True),
                               {"type": "Button", "interactable": False, "onClick": [call(GM, "PauseButton_OnTap"), TAP]},
                               tween_pos([140, 0, 0], [0, 0, 0], 0.35)],
               rect=rect((84, 84), (-60, -60), (1, 1)), position=[140, 0, 0])


def interface():
    keys = {"type": "KeyboardButtons", "bindings": [
        # only the end scene's live layer takes Return: the start button stays usable (and would
        # take keys) while a run plays, since its panel only slides away
        {"key": "Return", "buttons": ["EndScene/EndUI/FullBridgeButtons/Buttons/NewBridgeButton#Button",
                                      "EndScene/EndUI/GameOverButtons/Buttons/RestartButton#Button"]}]}
    pause_key = {"type": "PauseKey", "key": "Escape", "button": "UI/PauseButton#Button"}
    return obj("UI", [{"type": "Canvas", "sortingOrder": 50}, {"type": "CanvasScaler", "referenceResolution": [1280, 720],
                                                              "matchWidthOrHeight": 1}, keys, pause_key], [
        game_ui(), pause_button(), result_panel(), score_panel(),
        notice_panel("SpeedUpPanel", "Images/Game/SpeedUp", "Notice/SpeedUp", "#ffe89a"),
        notice_panel("GameOverPanel", "Images/Game/GameOver", "Notice/GameOver", "#ffd0c8"),
        notice_panel("BridgeCreatedPanel", "Images/Game/BridgeCreated", "Notice/BridgeCreated", "#d8ffd8"),
        intro_panel(), start_panel(), pause_panel(),
        cover("ReturnToMenuPanel", "Images/Game/Cover_Menu", "Cover/Menu"),
        cover("NewBridgePanel", "Images/Game/Cover_NewBridge", "Cover/NewBridge")], rect=FULL)


# ---- the end scene --------------------------------------------------------------------------------

def piece(name, level, order):
    x0, y0, x1, y1 = PIECE_BOXES[name]
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return obj(f"{name}_{level}", [{"type": "SpriteRenderer", "sprite": f"Images/EndScene/{name}_{level}",
                                   "sortingOrder": order}],
               position=[(cx - 640) / 100, (360 - cy) / 100, 0], active=False)


def bridge():
    kids = [obj("Backdrop", [{"type": "SpriteRenderer", "sprite": "Images/EndScene/Backdrop", "sortingOrder": 0,
                                       "size": [12.8, 7.2]}],
                position=[0, 0, 0])]
    for level in range(4):
        kids += [piece("Road", level, 2), piece("Pipe", level, 3)]
    for level in (1, 2, 3):
        kids += [piece("Foundation", level, 1), piece("BridgeRoad", level, 4)]
    kids += [piece("Truss", level, 5) for level in (1, 2)]
    kids += [piece("GoodTruss", look, 5) for look in (0, 1)]
    return obj("Bridge", [], kids)


def end_icon(job, index):
    base = f"EndScene/EndUI/Icons/{job}"
    people = {"BridgeRoad": (0, 1), "Pipe": (2, 3), "Road": (4, 5), "Foundation": (6, 7), "Truss": (8, 9)}[job]
    empty = [obj(f"Empty{i + 1}", [image("Images/Icons/StarEmpty", "#ffffffb0")], rect=rect((30, 30), (-38 + i * 38, -62)))
             for i in range(3)]
    stars = empty + [obj(f"Star{i + 1}", [image("Images/Icons/Star"), tween_scale([0, 0, 0], [1, 1, 1], 0.3, "BounceOut")],
                         rect=rect((36, 36), (-38 + i * 38, -62)), scale=[0, 0, 1]) for i in range(3)]
    return obj(job, [{"type": "EndScoreDisplayElement",
                      "starTweens": [f"{base}/Star{i}#TweenScale" for i in (1, 2, 3)],
                      "iconScaleTween": f"{base}#TweenScale", "pop": "EndScene/EndUI/PopUp#EndingPopUp",
                      "faceImages": [f"Images/People/Worker_{p}" for p in people],
                      "showText": [f"${{PopUp/{job}/Text1}}", f"${{PopUp/{job}/Text2}}"],
                      "iconImage": f"Images/Jobs/{job}"},
                     image(f"Images/Jobs/{job}", raycast=True),
                     {"type": "Button", "onClick": [call(base, "ClickForMoreInfo"), TAP]},
                     tween_scale([0, 0, 0], [1, 1, 1], 0.35, "BounceOut")], stars,
               rect=rect((100, 100), (-300 + index * 150, 210), (0.5, 0)), scale=[0, 0, 1])


def end_layer(name, heading, heading_color, total_name, total_color, entries):
    """One ending's layer: its heading and total on a board at the top, its buttons along the bottom."""
    board = obj("TotalBoard", [image("Images/UI/Board_Total")], [
        obj("Label", label("End/Total", 26, "#ffe89a"), rect=rect((300, 36), (0, -30), (0.5, 1))),
        obj(total_name, label("", 52, total_color, literal="0"), rect=rect((300, 60), (0, 30), (0.5, 0)))],
        rect=rect((320, 130), (0, -96), (0.5, 1), pivot=(0.5, 1)))
    buttons = obj("Buttons", [], [
        button(n, s, rect((260, 80), (-(len(entries) - 1) * 140 + i * 280, 0)), [call(GM, h)], icon=ic, key=k,
               text_size=26)
        for i, (n, s, ic, k, h) in enumerate(entries)], rect=rect((900, 90), (0, 62), (0.5, 0)))
    return obj(name, [{"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
                      tween_alpha(0, 1, 0.4)], [
        shadowed_label("Heading", heading, 54, rect((900, 70), (0, -50), (0.5, 1)), heading_color), board, buttons],
        rect=FULL)


def popup():
    base = "EndScene/EndUI/PopUp"
    return obj("PopUp", [{"type": "EndingPopUp", "headlines": ["${PopUp/Headline0}", "${PopUp/Headline1}",
                                                                "${PopUp/Headline2}", "${PopUp/Headline3}"],
                          "starImages": [f"{base}/Stars/Star{i}#Image" for i in (1, 2, 3)],
                          "headLocations": [f"{base}/Head{i}#Image" for i in (1, 2)],
                          "textFields": [f"{base}/Text{i}#Text" for i in (1, 2)],
                          "headLineText": f"{base}/Headline/Text#Text",
                          "panelTweenShow": f"{base}#TweenPosition",
                          "scoreObjects": [f"EndScene/EndUI/Icons/{j}" for j in JOBS],
                          "iconImage": f"{base}/Icon#Image",
                          "buttons": ["EndScene/EndUI/GameOverButtons", "EndScene/EndUI/FullBridgeButtons"],
                          "closeBackground": "EndScene/EndUI/CloseBackground", "topY": 900, "botY": -900},
                         tween_pos([0, 900, 0], [0, 0, 0], 0.45, unscaled=False)], [
        obj("Frame", [image("Images/UI/Frame_PopUp")], rect=FULL),
        obj("Icon", [image("Images/Jobs/Truss")], rect=rect((110, 110), (80, -80), (0, 1))),
        shadowed_label("Headline", "", 44, rect((420, 70), (40, -70), (0.5, 1)), NAVY, literal=""),
        obj("Stars", [], [obj(f"Star{i}", [image("Images/Icons/Star")], rect=rect((48, 48), (-56 + (i - 1) * 56, 0)))
                          for i in (1, 2, 3)], rect=rect((180, 50), (40, -130), (0.5, 1))),
        obj("Head1", [image("Images/People/Worker_0")], rect=rect((150, 150), (120, 60), (0, 0.5))),
        obj("Head2", [image("Images/People/Worker_1")], rect=rect((150, 150), (120, -110), (0, 0.5))),
        obj("Text1", label("", 24, NAVY, "MiddleLeft", False, ""), rect=rect((460, 140), (140, 50), (0.5, 0.5))),
        obj("Text2", label("", 24, NAVY, "MiddleLeft", False, ""), rect=rect((460, 140), (140, -120), (0.5, 0.5))),
        button("CloseButton", "Close_Red", rect((200, 70), (0, 60), (0.5, 0)), [call(base, "Hide")], key="PopUp/Close")],
        rect=rect((820, 560), (0, 0)), position=[0, 900, 0])


def end_scene():
    base = "EndScene"
    ui = obj("EndUI", [{"type": "Canvas", "sortingOrder": 20},
                       {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1},
                       {"type": "CanvasGroup", "alpha": 0}, tween_alpha(0, 1, 0.6)], [
        obj("Icons", [], [end_icon(j, i) for i, j in enumerate(JOBS)], rect=FULL),
        # A strong red over its shadow, to read on the sky.
        end_layer("GameOverButtons", "Notice/GameOver", "#e0342a", "GameOverTotal", WHITE, [
            ("RestartButton", "End_Orange", "Images/Icons/Restart", "End/Restart", "RestartButton_OnClick"),
            ("MenuButton", "End_Blue", "Images/Icons/Menu", "End/Menu", "ResetButton_OnClick")]),
        # A deep green over its shadow, to read on the white clouds.
        end_layer("FullBridgeButtons", "Notice/BridgeCreated", "#1a7a34", "CompleteTotal", "#9dffb0", [
            ("NewBridgeButton", "End_Green", "Images/Icons/NewBridge", "End/NewBridge", "StartNewBridge_OnTap"),
            ("RestartButton", "End_Orange", "Images/Icons/Restart", "End/Restart", "RestartButton_OnClick"),
            ("MenuButton", "End_Blue", "Images/Icons/Menu", "End/Menu", "ResetButton_OnClick")]),
        obj("CloseBackground", [image("Images/UI/Dim", raycast=True),
                                {"type": "Button", "onClick": [call(f"{base}/EndUI/PopUp", "Hide")]}],
            rect=FULL, active=False),
        popup()], rect=FULL)
    controller = {"type": "EndSceneController",
                  "bridgeRoadParts": [None] + [f"{base}/Bridge/BridgeRoad_{l}" for l in (1, 2, 3)],
                  "pipeParts": [f"{base}/Bridge/Pipe_{l}" for l in range(4)],
                  "roadParts": [f"{base}/Bridge/Road_{l}" for l in range(4)],
                  "foundationParts": [None] + [f"{base}/Bridge/Foundation_{l}" for l in (1, 2, 3)],
                  "trussParts": [None, f"{base}/Bridge/Truss_1", f"{base}/Bridge/Truss_2", None],
                  **{f"{j[0].lower() + j[1:]}ScoreElement": f"{base}/EndUI/Icons/{j}#EndScoreDisplayElement" for j in JOBS},
                  "totalScoreText": f"{base}/EndUI/GameOverButtons/TotalBoard/GameOverTotal#Text",
                  "totalScoreText_complete": f"{base}/EndUI/FullBridgeButtons/TotalBoard/CompleteTotal#Text",
                  "gameButtons_FullBridgeTween": f"{base}/EndUI/FullBridgeButtons#TweenAlpha",
                  "gameButtons_GameOverTween": f"{base}/EndUI/GameOverButtons#TweenAlpha",
                  "endSceneUITween": f"{base}/EndUI#TweenAlpha",
                  "supportMaterials": [{"color": "#e0604c"}, {"color": "#5c8cd8"}],
                  "goodTrussParts": [f"{base}/Bridge/GoodTruss_0", f"{base}/Bridge/GoodTruss_1"]}
    return obj("EndScene", [controller], [bridge(), ui], active=False)


# The erase, wipe, quiz, puzzle and reveal games (tools/minigames/trade_puzzle_templates.py).
PUZZLE_MINIGAMES = ["GirderRust", "PlanWipe", "SiteMaths", "PlanPuzzle", "PlanDrawing", "SiteComputer", "MetalForming",
                    "RebarTying"]


def manager():
    panels = {"minigameResultPanel": "ResultPanel", "introPanel": "IntroPanel", "startPanel": "StartPanel",
              "speedUpPanel": "SpeedUpPanel", "returnToMenuPanel": "ReturnToMenuPanel", "gameOverPanel": "GameOverPanel",
              "bridgeCreatedPanel": "BridgeCreatedPanel", "newBridgePanel": "NewBridgePanel", "pausedPanel": "PausedPanel"}
    return obj(GM, [{"type": "GameLanguage"},
                    {"type": "GameManager", "nonGameCamera": "NonGameCamera#Camera",
                     "endSceneCamera": "EndSceneCamera#Camera", "allMinigameNames": MINIGAMES + PUZZLE_MINIGAMES, "shuffleGames": True,
                     "currentDifficultyLevel": 1, "difficultyIncreaseStepValue": 0.15, "minimumDifficultyLevel": 0.45,
                     "gamesPerSpeedUp": 3,
                     **{k: f"UI/{v}#GamePanel" for k, v in panels.items()},
                     "gameUITween": "UI/GameUI#TweenPosition_VM", "scorePanelController": "UI/ScorePanel#ScorePanelController",
                     "endSceneObject": "EndScene", "endSceneController": "EndScene#EndSceneController",
                     "gameTimerSlider": "UI/GameUI/TimerBar#Slider",
                     "gameTimerSliderTween": "UI/GameUI/TimerBar#TweenSlider",
                     "pauseButtonTween": "UI/PauseButton#TweenPosition", "introText": "UI/IntroPanel#IntroText"}])


def sounds():
    """The interface's tap, the music loop and the table of the minigames' action sounds."""
    return obj("Sounds", [{"type": "ActionSounds", "sounds": [{"minigame": m, "clip": "Sounds/" + c}
                                                              for m, c in ACTION_SOUNDS.items()]}], [
        obj("Tap", [{"type": "SoundEffect", "clip": "Sounds/Tap"}]),
        obj("Music", [{"type": "SoundEffect", "clip": "Sounds/Music", "volume": 0.35, "music": True}])])


def scene():
    return {"objects": [
        manager(), sounds(),
        obj("NonGameCamera", [{"type": "Camera", "orthographic": True, "orthographicSize": 3.6, "depth": 0,
                               "backgroundColor": "#4aa3df"}], position=[0, 0, -10]),
        # the river site seen between minigames (and behind the end scene's own backdrop)
        obj("SiteBackdrop", [{"type": "SpriteRenderer", "sprite": "Images/EndScene/Backdrop", "sortingOrder": -10,
                              "size": [12.8, 7.2]}], position=[0, 0, 1]),
        obj("EndSceneCamera", [{"type": "Camera", "enabled": False, "orthographic": True, "orthographicSize": 3.6,
                                "depth": 1, "backgroundColor": "#4aa3df"}], position=[0, 0, -10]),
        end_scene(), interface()]}


def fix_image_kind(node):
    """`type` names the component, so an image's own `type` field is written as `type_` above."""
    if isinstance(node, dict):
        if node.get("type") == "Image" and "type_" in node:
            node["type"] = "Image"
            node.pop("type_")  # the scene format cannot set an image's own type yet: every image is Simple
        for v in node.values():
            fix_image_kind(v)
    elif isinstance(node, list):
        for v in node:
            fix_image_kind(v)


if __name__ == "__main__":
    from overlay_scene import add_overlay
    from ads_scene import add_ads
    data = scene()
    add_overlay(data)
    add_ads(data)
    fix_image_kind(data)
    path = os.path.join(ROOT, "Scenes", "Game.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
