"""The account overlay's part of the game scene: a canvas above the game with the main button, the
banner, the sign-in form, the menu, the prompts, the windows and the badge pop-up.

make_game_scene.py calls add_overlay(scene) after it has built the game's objects.
"""
import make_game_scene as g

ROOT = "VenmarkOverlay"
UIM = f"{ROOT}/Services/UIManager"
NAVY, CREAM_TEXT, WHITE = "#1c283c", "#fff4dc", "#ffffff"


def text(key, size, color=NAVY, align="MiddleCenter", bold=True, plain=None, sized=None):
    """A label whose words come from the overlay's own table (or plain text set by code)."""
    comps = [{"type": "Text", "text": plain or "", "fontSize": size, "color": color, "alignment": align, "bold": bold,
              "wrap": True}]
    if plain is None:
        loc = {"type": "QVMLocalizedText", "key": key}
        if sized:
            loc.update({"isSized": True, "englishSize": sized[0], "spanishSize": sized[1]})
        comps.append(loc)
    return comps


def fader(duration=0.25, visible=False):
    """A group that fades as a whole and takes input only while it shows."""
    return [{"type": "CanvasGroup", "alpha": 1 if visible else 0, "interactable": visible, "blocksRaycasts": visible},
            {"type": "TweenAlpha_VM", "enabled": False, "from": 0, "to": 1, "duration": duration, "method": "EaseOut",
             "ignoreTimeScale": True},
            {"type": "AlphaSetsInteractable"}]


def button(name, sprite, r, method, key, target=UIM, size=26, color=WHITE, icon=None):
    kids = []
    if icon:
        kids.append(g.obj("Icon", [g.image(icon)], rect=g.rect((42, 28), (34, 3), (0, 0.5))))
    kids.append(g.obj("Label", text(key, size, color),
                      rect=g.rect((-70 if icon else -20, -8), (22 if icon else 0, 3), (0, 0), (1, 1))))
    return g.obj(name, [g.image("Images/Overlay/Button_" + sprite, raycast=True),
                        {"type": "Button", "onClick": [g.call(target, method)]}], kids, rect=r)


def window(name, frame, size, children, components=(), y=0):
    """A panel shown and hidden by its fade, centred (`y` above the centre)."""
    return g.obj(name, fader() + [{"type": "SimplePanel"}] + list(components),
                 [g.obj("Frame", [g.image("Images/Overlay/" + frame)], rect=g.FULL)] + list(children),
                 rect=g.rect(size, (0, y)))


def heading(key, width, y=-44):
    return g.obj("Title", text(key, 34, NAVY, sized=(34, 30)), rect=g.rect((width - 60, 56), (0, y), (0.5, 1)))


def body(key, width, y=20, height=120, name="Message"):
    return g.obj(name, text(key, 26, NAVY, bold=False), rect=g.rect((width - 80, height), (0, y)))


def darkener(name, method):
    return g.obj(name, [{"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
                        {"type": "TweenAlpha_VM", "enabled": False, "from": 0, "to": 1, "duration": 0.25,
                         "ignoreTimeScale": True},
                        {"type": "OverlayFadeController", "fadeTween": f"{ROOT}/{name}#TweenAlpha_VM",
                         "canvasGroup": f"{ROOT}/{name}#CanvasGroup", "darkImage": f"{ROOT}/{name}#Image"},
                        g.image("Images/UI/Dim"),
                        {"type": "Button", "onClick": [g.call(UIM, method)], "normalColor": "#ffffff",
                         "pressedColor": "#ffffff"}],
                 rect=g.FULL)


def spinner(size, pos=(0, 0), anchor=(0.5, 0.5)):
    return g.obj("Spinner", [g.image("Images/Overlay/Spinner"),
                             {"type": "TweenRotation", "enabled": True, "from": [0, 0, 0], "to": [0, 0, -360],
                              "duration": 1.2, "style": "Loop", "method": "Linear", "ignoreTimeScale": True}],
                 rect=g.rect((size, size), pos, anchor))


def loading(name, r, label_key=None, backdrop=None):
    """A spinner; `backdrop` is the picture that dims what it covers."""
    kids = []
    if backdrop:
        kids.append(g.obj("Backdrop", [g.image(backdrop, raycast=True)], rect=g.FULL))
    kids.append(spinner(96, (0, 20) if label_key else (0, 0)))
    if label_key:
        kids.append(g.obj("Label", text(label_key, 28, WHITE), rect=g.rect((400, 50), (0, -60))))
    return g.obj(name, [{"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
                        {"type": "TweenAlpha_VM", "enabled": False, "from": 0, "to": 1, "duration": 0.2,
                         "ignoreTimeScale": True},
                        {"type": "LoadingPanel"}], kids, rect=r)


def field(name, y, content, label_key, hint_key):
    base = f"{ROOT}/SignInPanel/{name}"
    return [g.obj(name + "Label", text(label_key, 24, NAVY, "MiddleLeft"), rect=g.rect((460, 32), (0, y + 52))),
            g.obj(name, [g.image("Images/Overlay/Field", raycast=True),
                         {"type": "InputField", "contentType": content, "characterLimit": 64,
                          "textComponent": f"{base}/Text#Text", "placeholder": f"{base}/Placeholder#Text"}], [
                g.obj("Placeholder", text(hint_key, 24, "#8a94a6", "MiddleLeft", bold=False),
                      rect=g.rect((-36, 0), (0, 0), (0, 0), (1, 1))),
                g.obj("Text", text("", 26, NAVY, "MiddleLeft", bold=False, plain=""),
                      rect=g.rect((-36, 0), (0, 0), (0, 0), (1, 1)))],
                rect=g.rect((460, 64), (0, y)))]


# The sign-in form (and, 16 higher, the taller menu and badge pop-up) sit this far above the centre, so that at 4:3 (960 wide) the
# banner in the bottom-left corner (up to 112 from the bottom) stays below them.
BANNER_CLEARANCE = 40
# The sign-in frame's shape, for the dims over it (a square one would show its corners).
SIGN_IN_SHADE = "Images/Overlay/Shade_SignIn"


def sign_in_panel():
    base = f"{ROOT}/SignInPanel"
    error = g.obj("ErrorPanel", [{"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
                                 {"type": "TweenAlpha_VM", "enabled": False, "from": 0, "to": 1, "duration": 0.2,
                                  "ignoreTimeScale": True},
                                 {"type": "ErrorPanel", "errorLabel": f"{base}/ErrorPanel/Box/Message#Text"}], [
        g.obj("Backdrop", [g.image(SIGN_IN_SHADE, raycast=True)], rect=g.FULL),
        g.obj("Box", [g.image("Images/Overlay/ErrorBox")], [
            g.obj("Title", text("ErrorTitle", 28, "#b03428", sized=(28, 26)), rect=g.rect((400, 40), (30, -42), (0.5, 1))),
            g.obj("Message", text("", 24, NAVY, plain=""), rect=g.rect((470, 80), (0, 6))),
            button("OkButton", "Half_Red", g.rect((220, 64), (0, 52), (0.5, 0)), "Hide", "ErrorOk",
                   target=f"{base}/ErrorPanel")], rect=g.rect((540, 230), (0, 0)))], rect=g.FULL)
    return window("SignInPanel", "Frame_SignIn", (600, 560), [
        heading("SignInTitle", 600)] +
        field("EmailField", 110, "Email", "EmailLabel", "EmailHint") +
        field("PasswordField", -10, "Password", "PasswordLabel", "PasswordHint") + [
        button("SignInButton", "Wide_Green", g.rect((420, 64), (0, -108)), "LoginButton_OnTap", "SignInButton", size=30),
        button("CreateAccountButton", "Half_Blue", g.rect((220, 64), (-116, -190)), "SignInPanel_CreateAccountButton_OnTap",
               "CreateAccount", size=21),
        button("ForgotPasswordButton", "Half_Orange", g.rect((220, 64), (116, -190)), "ForgotPasswordButton_OnTap",
               "ForgotPassword", size=18),
        loading("LoadingPanel", g.FULL, "SigningIn", SIGN_IN_SHADE),
        error], y=BANNER_CLEARANCE)


def language_button(name, sprite, x, language, method, key, flag):
    """A language button whose check mark shows while the overlay is in that language."""
    b = button(name, sprite, g.rect((206, 56), (x, -160)), method, key, target=UIM, size=22,
               icon="Images/Overlay/" + flag)
    b["children"].append(g.obj("Selected", [g.image("Images/Overlay/Mark_Success")],
                               rect=g.rect((30, 30), (-4, 18), (1, 0.5))))
    b["components"].append({"type": "LanguageMark", "language": language,
                            "mark": f"{ROOT}/MainMenuPanel/{name}/Selected"})
    return b


def main_menu():
    rows = [("ProfileButton", "Wide_Teal", "ProfileButton_OnTap", "MenuProfile"),
            ("BadgesButton", "Wide_Teal", "BadgeButton_OnTap", "MenuBadges"),
            ("ChangePasswordButton", "Wide_Blue", "ChangePasswordButton_OnTap", "MenuChangePassword"),
            ("CertificateButton", "Wide_Blue", "ShowEmailCertificateChickenbox", "MenuCertificate")]
    kids = [heading("MenuTitle", 520)]
    kids += [button(n, sp, g.rect((420, 64), (0, 170 - i * 76)), m, k) for i, (n, sp, m, k) in enumerate(rows)]
    kids += [g.obj("LanguageLabel", text("MenuLanguage", 22, NAVY), rect=g.rect((420, 28), (0, -118))),
             language_button("EnglishButton", "Half_Green", -107, "ENGLISH", "SetGameLanguage_English", "MenuEnglish",
                             "Flag_English"),
             language_button("SpanishButton", "Half_Orange", 107, "SPANISH", "SetGameLanguage_Spanish", "MenuSpanish",
                             "Flag_Spanish"),
             button("SignOutButton", "Wide_Red", g.rect((420, 64), (0, -236)), "SignOutButton_OnTap", "MenuSignOut")]
    return window("MainMenuPanel", "Frame_Menu", (520, 600), kids, y=BANNER_CLEARANCE + 16)


def prompt(name, title, message, buttons):
    kids = [heading(title, 620), body(message, 620, 30)]
    if len(buttons) == 1:
        n, sp, m, k = buttons[0]
        kids.append(button(n, sp, g.rect((420, 64), (0, 70), (0.5, 0)), m, k))
    else:
        for i, (n, sp, m, k) in enumerate(buttons):
            kids.append(button(n, sp, g.rect((260, 64), (-140 + i * 280, 70), (0.5, 0)), m, k, size=24))
    return window(name, "Frame_Prompt", (620, 360), kids)


def badge_popup():
    base = f"{ROOT}/BadgePopup"
    return window("BadgePopup", "Frame_Badge", (560, 600), [
        heading("BadgeEarned", 560),
        g.obj("Picture", [g.image("Images/Overlay/Badge_Default", preserveAspect=True)], rect=g.rect((230, 230), (0, 80))),
        g.obj("BadgeTitle", text("", 32, "#8a4a12", plain=""), rect=g.rect((480, 44), (0, -66))),
        g.obj("BadgeDesc", text("", 22, NAVY, bold=False, plain=""), rect=g.rect((480, 84), (0, -138))),
        button("ContinueButton", "Wide_Green", g.rect((420, 64), (0, 60), (0.5, 0)), "ContinueButton_OnTap", "Continue",
               target=base)],
        [{"type": "VMBadgePopup", "VMManager": f"{UIM}#VenmarkUIManager", "popupPanel": f"{base}#SimplePanel",
          "badgeImage": f"{base}/Picture#Image", "badgeTitleLabel": f"{base}/BadgeTitle#Text",
          "badgeDescLabel": f"{base}/BadgeDesc#Text", "fallbackPicture": "Images/Overlay/Badge_Default"}],
        y=BANNER_CLEARANCE + 16)


def certificate_windows():
    ask = window("CertificateChickenbox", "Frame_Window", (640, 360), [
        heading("CertificateTitle", 640), body("Email1", 640, 40),
        button("AllGamesButton", "Half_Green", g.rect((190, 64), (-200, 66), (0.5, 0)),
               "SendEmailCertificateButton_OnClick", "CertificateAllGames", size=22),
        button("ThisGameButton", "Half_Teal", g.rect((190, 64), (0, 66), (0.5, 0)),
               "SendEmailCertificateButtonAll_OnClick", "CertificateThisGame", size=22),
        button("CancelButton", "Half_Red", g.rect((190, 64), (200, 66), (0.5, 0)), "HideEmailCertificateChickenbox",
               "Cancel", size=22)])
    told = window("CertificateNotification", "Frame_Window", (640, 360), [
        heading("CertificateTitle", 640),
        g.obj("SuccessMark", [g.image("Images/Overlay/Mark_Success")], rect=g.rect((80, 80), (0, 66)), active=False),
        g.obj("FailMark", [g.image("Images/Overlay/Mark_Fail")], rect=g.rect((80, 80), (0, 66)), active=False),
        body("CertificateFailed", 640, -34, 90),
        button("CloseButton", "Half_Blue", g.rect((220, 64), (0, 56), (0.5, 0)), "WindowDarkener_OnTap", "Close")])
    return [ask, told]


def main_button():
    base = f"{ROOT}/MainButton"
    return g.obj("MainButton", [g.image("Images/Overlay/MainButton", raycast=True),
                                {"type": "Button", "interactable": False, "onClick": [g.call(UIM, "MainButton_OnTap")]},
                                {"type": "TweenScale_VM", "enabled": False, "from": [0, 0, 1], "to": [1, 1, 1],
                                 "duration": 0.35, "method": "BounceOut", "ignoreTimeScale": True},
                                {"type": "VenmarkButton", "_button": f"{base}#Button", "_buttonImage": f"{base}#Image",
                                 "_initialsText": f"{base}/Initials/Text#Text",
                                 "_initialsTween": f"{base}/Initials#TweenAlpha_VM", "_appearTween": f"{base}#TweenScale_VM"}],
                 [g.obj("Initials", [{"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
                                     {"type": "TweenAlpha_VM", "enabled": False, "from": 0, "to": 1, "duration": 0.3,
                                      "ignoreTimeScale": True}], [
                     g.obj("Disc", [g.image("Images/Overlay/InitialsDisc")], rect=g.FULL),
                     g.obj("Text", text("", 40, "#ffe89a", plain=""), rect=g.rect((0, 0), (0, 2), (0, 0), (1, 1)))],
                     rect=g.FULL)],
                 rect=g.rect((104, 104), (72, -72), (0, 1)), scale=[0, 0, 1])


def banner():
    base = f"{ROOT}/Banner"
    return g.obj("Banner", fader(0.3) + [{"type": "SimplePanel"},
                                         {"type": "VMMessageBanner", "thisPanel": f"{base}#SimplePanel",
                                          "mainTextLabel": f"{base}/Main#Text", "subTextLabel": f"{base}/Sub#Text",
                                          "main": f"{base}/Main#QVMLocalizedText", "sub": f"{base}/Sub#QVMLocalizedText",
                                          "showTime": 3}], [
        g.obj("Board", [g.image("Images/Overlay/Banner")], rect=g.FULL),
        g.obj("Main", text("Hello", 28, "#ffe89a"), rect=g.rect((-36, 40), (0, -30), (0, 1), (1, 1))),
        g.obj("Sub", text("SignIn?", 20, CREAM_TEXT, bold=False), rect=g.rect((-36, 40), (0, 28), (0, 0), (1, 0)))],
        rect=g.rect((310, 96), (16, 16), (0, 0), pivot=(0, 0)))


def manager():
    panels = {"signInPanel": "SignInPanel", "mainMenuPanel": "MainMenuPanel",
              "emailCertificateChickenbox": "CertificateChickenbox",
              "emailCertificateNotification": "CertificateNotification",
              "locationPermissionWindow": "LocationPermissionWindow",
              "locationServicesOffWindow": "LocationServicesOffWindow", "signInPromptPopup": "SignInPrompt",
              "gameLockedWarningPopup": "LockedWarning"}
    # The overlay root outlives scene loads and a later copy destroys itself before its first frame,
    # so this reports the app's opening once per run of the program.
    opened = {"type": "OnStreamingLevelLoaded", "levels": ["Scenes/Game"],
              "events": [g.call(UIM, "SendAppOpenedEvent")]}
    return g.obj("Services", [opened], [g.obj("UIManager", [
        {"type": "QVMLocalizationManager", "canvas": ROOT},
        {"type": "VenmarkUIManager", "inMainScene": True, "delayBeforeShowingMainButton": 0.6,
         "delayBeforeShowingBanner": 0.4, "delayBeforeHidingBanner": 3.5,
         "overlayFade": f"{ROOT}/OverlayDarkener#OverlayFadeController",
         "windowFade": f"{ROOT}/WindowDarkener#OverlayFadeController",
         "mainOverlayLoadingPanel": f"{ROOT}/OverlayLoading#LoadingPanel",
         "venmarkButton": f"{ROOT}/MainButton#VenmarkButton", "messageBanner": f"{ROOT}/Banner#VMMessageBanner",
         "signInLoadingPanel": f"{ROOT}/SignInPanel/LoadingPanel#LoadingPanel",
         "signInErrorPanel": f"{ROOT}/SignInPanel/ErrorPanel#ErrorPanel",
         "emailCertificateChickenboxMessage": f"{ROOT}/CertificateChickenbox/Message#Text",
         "emailCertificateNotificationMessage": f"{ROOT}/CertificateNotification/Message#Text",
         "badgePopup": f"{ROOT}/BadgePopup#VMBadgePopup",
         "emailField": f"{ROOT}/SignInPanel/EmailField#InputField",
         "passwordField": f"{ROOT}/SignInPanel/PasswordField#InputField",
         "emailSuccessObject": f"{ROOT}/CertificateNotification/SuccessMark",
         "emailFailObject": f"{ROOT}/CertificateNotification/FailMark",
         "bronzeBadgeTitle": "Bronze Builder", "bronzeBadgeDesc": "You finished your first run of bridge jobs.",
         "bronzeBadgeTitle_sp": "Constructor de bronce",
         "bronzeBadgeDesc_sp": "Terminaste tu primera tanda de trabajos en el puente.",
         "bronzeBadgeSprite": "Images/Overlay/Badge_Bronze",
         **{k: f"{ROOT}/{v}#SimplePanel" for k, v in panels.items()}}])], rect=g.FULL)


def overlay():
    return g.obj(ROOT, [{"type": "Canvas", "sortingOrder": 100},
                        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}], [
        manager(),
        darkener("OverlayDarkener", "Darkener_OnTap"),
        sign_in_panel(), main_menu(),
        prompt("SignInPrompt", "PromptTitle", "PromptText",
               [("SignInButton", "Half_Green", "SignInPrompt_SignInButton_OnTap", "PromptSignIn"),
                ("CreateAccountButton", "Half_Blue", "SignInPrompt_CreateAccountButton_OnTap", "PromptCreate")]),
        prompt("LockedWarning", "LockedTitle", "LockedText",
               [("SignInButton", "Wide_Green", "SignInPrompt_SignInButton_OnTap", "LockedSignIn")]),
        prompt("LocationPermissionWindow", "LocationTitle", "LocationText",
               [("AllowButton", "Half_Green", "LocationPermissionAllow_OnTap", "LocationAllow"),
                ("DenyButton", "Half_Red", "LocationPermissionDeny_OnTap", "LocationDeny")]),
        prompt("LocationServicesOffWindow", "LocationOffTitle", "LocationOffText",
               [("OkButton", "Wide_Blue", "HideLocationServicesOffWindow", "Close")]),
        badge_popup(), banner(), main_button(),
        loading("OverlayLoading", g.rect((104, 104), (72, -72), (0, 1))),
        darkener("WindowDarkener", "WindowDarkener_OnTap")] + certificate_windows(), rect=g.FULL)


# The game's button handlers after which the main button hides (a run starts) or comes back (the
# way to the start menu).
HIDES_BUTTON = {"StartButton_OnClick"}
SHOWS_BUTTON = {"ResetButton_OnClick", "ResetButton_PauseMenu_OnTap"}


def nodes(node):
    yield node
    for child in node.get("children", []):
        yield from nodes(child)


# One language for the game and the overlay: the overlay's language buttons pick the game's too,
# and the game's language (the player's last pick, else the device's) is shown by the overlay.
LANGUAGES = {"English": ("UseEnglish", "ShowEnglish"), "Spanish": ("UseSpanish", "ShowSpanish")}


def link_languages(scene, menu):
    for language, (game_method, _) in LANGUAGES.items():
        button = next(n for n in menu["children"] if n["name"] == language + "Button")
        next(c for c in button["components"] if c["type"] == "Button")["onClick"].append(g.call(g.GM, game_method))
    game_language = next(c for root in scene["objects"] for node in nodes(root)
                         for c in node.get("components", []) if c["type"] == "GameLanguage")
    for language, (_, overlay_method) in LANGUAGES.items():
        game_language["on" + language] = [g.call(UIM, overlay_method)]


def add_overlay(scene):
    """Adds the overlay and its only links to the game: scene wiring on the game's buttons, the
    languages, and the end scene's fade-in reporting that a run ended. The same fade is reversed by
    every restart, return to the menu and new bridge, so only its forward finish counts."""
    for root in list(scene["objects"]):
        for node in nodes(root):
            for c in list(node.get("components", [])):
                if c["type"] == "Button":
                    methods = {call["method"] for call in c.get("onClick", [])}
                    if methods & HIDES_BUTTON:
                        c["onClick"].append(g.call(UIM, "HideMainButton"))
                    if methods & SHOWS_BUTTON:
                        c["onClick"].append(g.call(UIM, "ShowMainButton"))
            if node["name"] == "EndUI":
                fade = next(c for c in node["components"] if c["type"] == "TweenAlpha")
                fade.setdefault("onFinished", []).append(g.call("EndScene/EndUI", "TweenFinished"))
                node["components"].append({"type": "OnTweenFinishedForward",
                                           "events": [g.call(UIM, "MinigameRunCompleted")]})
    root = overlay()
    link_languages(scene, next(n for n in root["children"] if n["name"] == "MainMenuPanel"))
    scene["objects"].append(root)
