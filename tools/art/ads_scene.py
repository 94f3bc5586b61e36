"""The sponsor ads, the web view and the location step in the game scene: on the overlay, the web
view's header, two tray ads, the full-screen ad, the zoomed ad and the ad manager; on the game's
start menu, the site-safety sign.

make_game_scene.py calls add_ads(scene) after the overlay has been added.
"""
import make_game_scene as g
import overlay_scene as o

ROOT = o.ROOT
ADS = f"{ROOT}/Services/AdManager"
WHITE, NAVY = "#ffffff", "#1c283c"


def raw(name, r, **extra):
    return g.obj(name, [{"type": "RawImage", "raycastTarget": extra.pop("raycast", False), **extra}], rect=r)


def web_header():
    """Title, back, close and open-in-browser over the web view, faded in while a page is open."""
    base = f"{ROOT}/WebHeader"
    uim = o.UIM

    def tool(name, sprite, x, method, anchor):
        return g.obj(name, [g.image(sprite, raycast=True), {"type": "Button", "onClick": [g.call(uim, method)]}],
                     rect=g.rect((64, 64), (x, 0), anchor))
    # Solid to its edges: the page starts right below it, and a rounded board would let the game
    # show between the two.
    return g.obj("WebHeader", o.fader(0.2) + [g.image("", NAVY)], [
        tool("BackButton", "Images/Ads/BackInactive", 48, "BackButton_OnClick", (0, 0.5)),
        # Between the back button (to x 80) and BROWSER (from 275 before the right edge); a long
        # title wraps to a second line there.
        g.obj("Title", o.text("", 26, WHITE, plain=""), rect=g.rect((-(96 + 290), 76), ((96 - 290) / 2, 0), (0, 0.5), (1, 0.5))),
        g.obj("BrowserButton", [g.image("Images/Overlay/Button_Half_Blue", raycast=True),
                                {"type": "Button", "onClick": [g.call(uim, "OpenURLInBrowser")]}],
              [g.obj("Label", o.text("Browser", 20, WHITE, plain="BROWSER"), rect=g.FULL)],
              rect=g.rect((150, 56), (-200, 0), (1, 0.5))),
        g.obj("CloseButton", [g.image("Images/Overlay/Button_Half_Red", raycast=True),
                              {"type": "Button", "onClick": [g.call(uim, "CloseWebButton_OnClick")]}],
              [g.obj("Label", o.text("Close", 20, WHITE, plain="CLOSE"), rect=g.FULL)],
              rect=g.rect((90, 56), (-60, 0), (1, 0.5)))],
        rect=g.rect((0, 80), (0, -40), (0, 1), (1, 1)))


# The built-in ads open the sponsor pages of the game's own profile site (the local backend serves
# them for the seeded ads), given as paths because the site's address is a deployment setting.
SPONSOR_PAGES = {"MainMenuAd1": "/sponsors/steelworks", "MainMenuAd2": "/sponsors/safetygear",
                 "FullScreenAd1": "/sponsors/apprenticeships"}


# The trays are drawn at 360 x 220 and shown smaller, low on the left edge: at 4:3 the start menu's
# title board and its subtitle reach over the left edge down to 200 from the top.
TRAY_SCALE = 0.8
TRAY_Y = {"TrayAd1": 40, "TrayAd2": -150}
TRAY_HIDDEN_X = -(360 - 60) * TRAY_SCALE  # only the tab shows


def tray(name, ad_id):
    """A tray on the left edge that slides out over the game; its tab opens and closes it."""
    base = f"{ROOT}/{name}"
    y = TRAY_Y[name]
    return g.obj(name, [
        {"type": "TweenPosition_VM", "enabled": False, "from": [TRAY_HIDDEN_X, y, 0], "to": [0, y, 0], "duration": 0.35,
         "method": "EaseOut", "ignoreTimeScale": True},
        {"type": "SimplePanel"},
        {"type": "VenmarkLayerAd", "AdID": ad_id, "defaultMainImage": "Images/Ads/DefaultTrayAd",
         "defaultSecondaryImage": "Images/Ads/DefaultTrayAdZoom", "defaultText": "Bridge Trades crews wanted",
         "defaultSponsorURL": SPONSOR_PAGES[ad_id], "image": f"{base}/Picture#RawImage",
         "arrowImage": f"{base}/Tab/Arrow#Image", "notificationIcon": f"{base}/Tab/Notice#TweenAlpha_VM"}], [
        g.obj("Frame", [g.image("Images/Ads/Tray")], rect=g.FULL),
        g.obj("Picture", [{"type": "RawImage", "raycastTarget": True},
                          {"type": "Button", "onClick": [g.call(base, "OnTap")]}],
              rect=g.rect((290, 180), (-10, 0))),
        g.obj("Tab", [g.image("", "#00000000", raycast=True), {"type": "Button", "onClick": [g.call(base, "TrayButton_OnTap")]}], [
            g.obj("Arrow", [g.image("Images/Ads/TrayArrow")], rect=g.rect((40, 40), (0, 0)), scale=[-1, 1, 1]),
            g.obj("Notice", [{"type": "CanvasGroup", "alpha": 1},
                             {"type": "TweenAlpha_VM", "enabled": False, "from": 0, "to": 1, "duration": 0.3,
                              "ignoreTimeScale": True},
                             g.image("Images/Ads/NotificationIcon")], rect=g.rect((36, 36), (14, 40)))],
              rect=g.rect((60, 80), (-30, 0), (1, 0.5))),
    ], rect=g.rect((360, 220), (TRAY_HIDDEN_X, y), (0, 0.5), pivot=(0, 0.5)), scale=[TRAY_SCALE, TRAY_SCALE, 1])


def full_screen_ad():
    base = f"{ROOT}/FullScreenAd"
    return o.window("FullScreenAd", "Frame_Window", (900, 560), [
        g.obj("Frame", [g.image("Images/Ads/FullScreenFrame")], rect=g.FULL),
        raw("Picture", g.rect((820, 400), (0, 40))),
        g.obj("VisitButton", [g.image("Images/Ads/VisitButton", raycast=True),
                              {"type": "Button", "onClick": [g.call(base, "Visit_OnClick")]}],
              rect=g.rect((260, 70), (-150, 60), (0.5, 0))),
        # Escape works it too (DynamicPopupAd).
        g.obj("CloseButton", [g.image("Images/Overlay/Button_Half_Red", raycast=True),
                              {"type": "Button", "onClick": [g.call(base, "HideAd")]}],
              [g.obj("Label", o.text("CloseEsc", 24, WHITE), rect=g.FULL)],
              rect=g.rect((260, 70), (150, 60), (0.5, 0))),
        g.obj("WindowCloser", [g.image("Images/Overlay/Button_Half_Red", raycast=True),
                               {"type": "Button", "onClick": [g.call(base, "HideAd")]}],
              [g.obj("Label", o.text("Close", 20, WHITE, plain="X"), rect=g.FULL)],
              rect=g.rect((56, 56), (-36, -36), (1, 1)), active=False),
    ], [{"type": "OpenURL"},
        {"type": "DynamicPopupAd", "AdID": "FullScreenAd1", "defaultMainImage": "Images/Ads/DefaultFullScreenAd",
         "defaultSecondaryImage": "Images/Ads/DefaultFullScreenAdZoom", "defaultText": "Learn a trade",
         "defaultSponsorURL": SPONSOR_PAGES["FullScreenAd1"], "image": f"{base}/Picture#RawImage",
         "openUrl": f"{base}#OpenURL", "windowCloser": f"{base}/WindowCloser"},
        {"type": "Button", "onClick": [g.call(base, "HideAd")]}])


def ad_popup():
    base = f"{ROOT}/AdPopup"
    return o.window("AdPopup", "Frame_Window", (840, 620), [
        raw("ZoomImage", g.rect((760, 400), (0, 70))),
        g.obj("Description", o.text("", 24, NAVY, bold=False, plain=""), rect=g.rect((760, 50), (0, -170))),
        g.obj("VisitButton", [g.image("Images/Ads/VisitButton", raycast=True),
                              {"type": "Button", "onClick": [g.call(base, "VisitLink_OnClick")]}],
              rect=g.rect((260, 64), (-150, 50), (0.5, 0))),
        g.obj("CloseButton", [g.image("Images/Overlay/Button_Half_Red", raycast=True),
                              {"type": "Button", "onClick": [g.call(base, "Hide"), g.call(o.UIM, "Darkener_OnTap")]}],
              [g.obj("Label", o.text("Close", 22, WHITE, plain="CLOSE"), rect=g.FULL)],
              rect=g.rect((200, 64), (150, 50), (0.5, 0)))],
        [{"type": "OpenURL"},
         {"type": "VMAdPopup", "popupPanel": f"{base}#SimplePanel", "zoomImage": f"{base}/ZoomImage#RawImage",
          "descLabel": f"{base}/Description#Text", "openURL": f"{base}#OpenURL"}])


def ad_manager():
    return g.obj("AdManager", [
        {"type": "LocationService"}, {"type": "GetZipCode"},
        {"type": "DynamicAdManager", "useLocationServices": True,
         "mainMenuAds": [f"{ROOT}/TrayAd1#VenmarkLayerAd", f"{ROOT}/TrayAd2#VenmarkLayerAd"],
         "fullscreenWindows": [f"{ROOT}/FullScreenAd#DynamicPopupAd"], "adWindow": f"{ROOT}/AdPopup#VMAdPopup"},
        {"type": "FullScreenAdTrigger", "adId": "FullScreenAd1"}])


def safety_sign():
    """The sign on the start menu: a tap zooms its ad."""
    path = "UI/StartPanel/SiteSafetySign"
    return g.obj("SiteSafetySign", [g.image("Images/Ads/SiteSafetySign", raycast=True),
                                    {"type": "SiteSafetyDynamicAd", "AdID": "MainMenuAd2",
                                     "defaultMainImage": "Images/Ads/DefaultSafetyAd",
                                     "defaultSecondaryImage": "Images/Ads/DefaultSafetyAdZoom",
                                     "defaultText": "Hard hat, vest and boots on site",
                                     "defaultSponsorURL": SPONSOR_PAGES["MainMenuAd2"]},
                                    {"type": "Button", "onClick": [g.call(path, "OnInteract")]}], [
        # On the board, the top 116 of the sign's 178.
        g.obj("Title", g.label("Sign/SiteSafety", 20), rect=g.rect((140, 76), (0, 40))),
        g.obj("Hint", g.label("Sign/TapToRead", 12, "#fcf4e0", bold=False), rect=g.rect((140, 20), (0, -8)))],
                 rect=g.rect((150, 178), (-110, 120), (1, 0)))


def find(nodes, name):
    return next(n for n in nodes if n["name"] == name)


def with_tap_sound(root):
    """Every button under `root` plays the game's UI tap, as the game's own buttons do."""
    for node in o.nodes(root):
        for c in node.get("components", []):
            if c["type"] == "Button" and g.TAP not in c["onClick"]:
                c["onClick"].append(g.TAP)
    return root


def add_ads(scene):
    overlay = find(scene["objects"], ROOT)
    services = find(overlay["children"], "Services")
    manager = find(services["children"], "UIManager")
    header = f"{ROOT}/WebHeader"
    manager["components"] += [
        {"type": "WebViewController", "panelTween": f"{header}#TweenAlpha_VM", "pageTitle": f"{header}/Title#Text",
         "header": header, "safeArea": ROOT, "webViewCanvas": f"{ROOT}#Canvas",
         "backButtonIcon": f"{header}/BackButton#Image", "backButtonActive": "Images/Ads/BackActive",
         "backButtonInactive": "Images/Ads/BackInactive", "gameIsHorizontal": True},
        {"type": "VenmarkServices"}]
    manager["components"][[c["type"] for c in manager["components"]].index("VenmarkUIManager")]["zipDebugText"] = \
        f"{ROOT}/ZipDebug#Text"

    services["children"].append(ad_manager())
    # "Not now" in the location window is the player's refusal, which the location step keeps.
    deny = find(find(overlay["children"], "LocationPermissionWindow")["children"], "DenyButton")
    next(c for c in deny["components"] if c["type"] == "Button")["onClick"].append(g.call(ADS, "OnDeny"))
    # Under the overlay's windows and darkeners, over the game.
    overlay["children"][1:1] = [tray("TrayAd1", "MainMenuAd1"), tray("TrayAd2", "MainMenuAd2")]
    overlay["children"] += [full_screen_ad(), ad_popup(), web_header(),
                            g.obj("ZipDebug", o.text("", 14, "#ffffff80", align="LowerRight", bold=False, plain=""),
                                  rect=g.rect((200, 24), (-108, 16), (1, 0)))]
    with_tap_sound(overlay)

    # Scene wiring on the game: the start button finds the slots and hides the trays; the way back
    # to the start menu brings the trays back, and from the end scene the full-screen ad too.
    for root in scene["objects"]:
        for node in o.nodes(root):
            if node["name"] == "StartPanel":
                node.setdefault("children", []).append(with_tap_sound(safety_sign()))
            # The end scene's job icons and stars stand on the left edge where the trays slide out.
            if node["name"] == "EndUI":
                ended = next(c for c in node["components"] if c["type"] == "OnTweenFinishedForward")
                ended["events"].append(g.call(ADS, "HideMainMenuAds"))
            for c in node.get("components", []):
                if c["type"] == "Button" and any(call["method"] == "StartButton_OnClick" for call in c.get("onClick", [])):
                    c["onClick"] += [g.call(ADS, "SearchForAds"), g.call(ADS, "UpdateAdData"), g.call(ADS, "HideMainMenuAds")]
                methods = {call["method"] for call in c.get("onClick", [])} if c["type"] == "Button" else set()
                if methods & {"ResetButton_OnClick", "ResetButton_PauseMenu_OnTap"}:
                    c["onClick"].append(g.call(ADS, "ShowMainMenuAds"))
                if "ResetButton_OnClick" in methods:
                    c["onClick"].append(g.call(ADS, "Show"))
