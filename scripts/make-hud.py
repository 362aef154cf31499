#!/usr/bin/env python3
"""Writes the heads-up display of a drive: the objects of the Canvas in resources/Scenes/GameScene.json (all but
the ready-set-go ribbon and the endless results, which are left as they stand, as is the rest of the scene) and
resources/Prefabs/DrawingControls.json. Everything hangs from the top edge in one centre column, so the same
layout serves portrait phones (720 x 1280 canvas units down to 644 x 1431 at 9:20):

    pause | coins                 distance                fuel
    booster      best to beat | next coin reward | photo finish
    magnet              LEVEL N  * * *
                       ROAD LEFT: N
                 level targets, two to a row
                         LOW FUEL!                  clear lines

A landscape window (1280 x 720) has the car under that column, so there the column's pieces move
(`LandscapePositionUI`): the distance into the top bar, the countdowns and the level's row closed up under
it, the road budget to a right column under the fuel gauge, and the targets behind the car, under the magnet.

Run it again after changing the layout."""
import json
from pathlib import Path

from layout_doc import image, node, write

RES = Path(__file__).resolve().parent.parent / "resources"
SCENE = RES / "Scenes" / "GameScene.json"
PILL = "Sprites/UI/CounterPill"
EDGE = 24  # from the safe edges
BAR_Y = -66  # the top bar's middle


def rect(pos, size, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": list(pos),
            "sizeDelta": list(size)}


TOP, TOP_LEFT, TOP_RIGHT, BOTTOM, BOTTOM_RIGHT = (0.5, 1), (0, 1), (1, 1), (0.5, 0), (1, 0)


def text(size, color="#FFFFFF", align="MiddleCenter", value=""):
    return {"type": "Text", "text": value, "fontSize": size, "fontStyle": "Bold", "alignment": align, "color": color,
            "raycastTarget": False}


def picture(name, pos, size, sprite, color="#FFFFFF"):
    return node(name, [rect(pos, size), image(sprite, color=color, raycast=False)])


def landscape(pos):
    """Where a piece of the top centre column goes in a landscape window, clear of the car: the distance
    joins the top bar, the level's row closes up under it, and the road budget and targets move to the right."""
    return {"type": "LandscapePositionUI", "landscapePosition": list(pos)}


def pill():
    return image(PILL, raycast=False)


def round_button(name, rt, sprite, icon, extra, icon_size=56):
    return node(name, [rt, image(sprite), {"type": "Button"}, {"type": "PlayButtonSoundEffect"}] + extra,
                [picture("Icon", (0, 4), (icon_size, icon_size), icon)])


# ---- before the ribbon and the endless results


def coins():
    x = EDGE + 96 + 16 + 105  # right of the pause button
    return node("Coins", [rect((x, BAR_Y), (210, 76), TOP_LEFT), pill()], [
        node("CoinIcon", [rect((-78, 2), (60, 60)), image("Sprites/Pickups/Coin"),
                          {"type": "TweenScale", "playOnStart": False, "duration": 0.5, "punchScale": 0.3}]),
        node("CoinText", [stretch((29, 0), (-70, 0)), text(36, align="MiddleLeft", value="0"),
                          {"type": "ScoreAnimatorUI"},
                          {"type": "InventoryUI", "itemType": "Coin",
                           "tweenScale": "@Canvas/Coins/CoinIcon:TweenScale"}])])


def fuel():
    return node("Fuel", [rect((-EDGE - 120, BAR_Y), (240, 76), TOP_RIGHT), pill()], [
        picture("Icon", (-90, 2), (50, 50), "Sprites/FuelIcon"),
        picture("Track", (20, 0), (170, 34), "Sprites/UI/BarBack"),
        node("FuelBar", [rect((20, 0), (162, 26)),
                         {"type": "Image", "sprite": "Sprites/UI/BarFill", "color": "#2ECC71", "imageType": "Filled",
                          "fillMethod": "Horizontal", "fillAmount": 1, "raycastTarget": False}]),
        node("FuelText", [rect((20, 2), (170, 40)), text(28, value="0"),
                          {"type": "FuelUI", "itemType": "Fuel", "foregroundImage": "@Canvas/Fuel/FuelBar:Image"}])])


LEVEL_ROW_Y = -272
LANDSCAPE_LEVEL_ROW_Y = -190
LANDSCAPE_RIGHT_X = 400  # the right column, under the fuel gauge


def star_panel():
    """The level's row: a pill with the level's name (the label drawn over it) and its three stars."""
    slots, stars = [], []
    for i in range(3):
        pos = (50 + 60 * i, 0)
        slots.append(picture(f"Slot{i + 1}", pos, (54, 54), "Sprites/Level/StarSlot"))
        stars.append(picture(f"Star{i + 1}", pos, (54, 54), "Sprites/Level/StarIcon"))
    return node("StarPanel", [rect((0, LEVEL_ROW_Y), (400, 68), TOP), landscape((0, LANDSCAPE_LEVEL_ROW_Y)),
                              {"type": "LevelStarPanelController",
                               "starList": [f"@Canvas/StarPanel/Star{i + 1}" for i in range(3)]}],
                [node("Badge", [stretch(), pill()])] + slots + stars)


def level_label():
    return node("LevelLabel", [rect((-92, LEVEL_ROW_Y), (190, 56), TOP), landscape((-92, LANDSCAPE_LEVEL_ROW_Y)), text(30),
                               {"type": "LevelUI", "level": "@Canvas/LevelLabel:Text"}])


TARGETS = [  # row, component, target type, icon, bar colour
    ("CoinsRow", "GameTargetCollectCoinUI", 1, "Sprites/Pickups/Coin", "#FFD23F"),
    ("FlipsRow", "GameTargetFlipUI", 2, "Sprites/FlipTargetIcon", "#AF7AC5"),
    ("DrawRow", "GameTargetDrawLimitUI", 3, "Sprites/DrawLimitIcon", "#5DADE2"),
    ("TimeRow", "GameTargetTimeLimitUI", 4, "Sprites/TimeLimitIcon", "#EC7063"),
]
ROW_W, ROW_H, ROW_GAP, TARGETS_TOP = 300, 52, (12, 8), -376
TARGET_COLUMNS = 2  # two rows at most, clear of the car below them
LANDSCAPE_ROAD_LEFT_Y, LANDSCAPE_TARGETS_TOP = -260, -345  # the targets behind the car, under the magnet


def target_row(name, component, target_type, icon, color):
    at = f"@Canvas/Targets/{name}"
    return node(name, [rect((0, 0), (ROW_W, ROW_H), TOP),
                       image("Sprites/UI/Row", raycast=False),
                       {"type": component, "targetText": f"{at}/Text:Text", "tick": f"{at}/Tick",
                        "progressBar": f"{at}/Bar:Image", "levelTarget": {"targetType": target_type, "target": 1}}], [
        picture("Icon", (-124, 0), (40, 40), icon),
        node("Text", [rect((0, 8), (200, 30)), text(24)]),
        picture("Track", (0, -13), (200, 14), "Sprites/UI/BarBack"),
        node("Bar", [rect((0, -13), (192, 8)),
                     {"type": "Image", "sprite": "Sprites/UI/BarFill", "color": color, "imageType": "Filled",
                      "fillMethod": "Horizontal", "fillAmount": 0, "raycastTarget": False}]),
        node("Tick", [rect((124, 0), (36, 36)), image("Sprites/UI/Tick", raycast=False)], active=False)])


def targets():
    rows = -(-len(TARGETS) // TARGET_COLUMNS)
    width = TARGET_COLUMNS * ROW_W + (TARGET_COLUMNS - 1) * ROW_GAP[0]
    height = rows * ROW_H + (rows - 1) * ROW_GAP[1]
    landscape_x = EDGE + width / 2 - 640  # from the left edge of a 1280-wide window
    return node("Targets", [rect((0, TARGETS_TOP - height / 2), (width, height), TOP),
                            landscape((landscape_x, LANDSCAPE_TARGETS_TOP - height / 2)),
                            {"type": "GridLayoutGroup", "cellSize": [ROW_W, ROW_H], "spacing": list(ROW_GAP),
                             "constraint": "FixedColumnCount", "constraintCount": TARGET_COLUMNS,
                             "childAlignment": "UpperCenter"},
                            {"type": "GameTargetUI",
                             "targetUIList": [f"@Canvas/Targets/{row[0]}:{row[1]}" for row in TARGETS]}],
                [target_row(*row) for row in TARGETS])


# ---- after them


LEFT_X = EDGE + 48  # the left column of round buttons


def pause_button():
    return round_button("PauseButton", rect((LEFT_X, BAR_Y), (96, 96), TOP_LEFT), "Sprites/UI/ButtonRoundBlue",
                        "Sprites/UI/PauseIcon", [{"type": "PauseButtonUI"}])


def distance():
    return node("Distance", [rect((0, -150), (240, 64), TOP), landscape((0, BAR_Y)), pill(), text(44, value="0"), {"type": "DistanceUI"}])


COUNTDOWN_Y = -212
LANDSCAPE_COUNTDOWN_Y = -130


def countdown(name, x, color, component):
    return node(name, [rect((x, COUNTDOWN_Y), (110, 44), TOP), landscape((x, LANDSCAPE_COUNTDOWN_Y)), pill(), text(28, color, value="0"), {"type": component}])


def coin_reward_countdown():
    return node("CoinRewardCountdown", [rect((0, COUNTDOWN_Y), (160, 44), TOP), landscape((0, LANDSCAPE_COUNTDOWN_Y)),
                                        {"type": "CoinRewardCountdownUI",
                                         "countdownLabel": "@Canvas/CoinRewardCountdown/Label:Text",
                                         "coinImage": "@Canvas/CoinRewardCountdown/Coin:Image"}], [
        node("Coin", [rect((-54, 0), (40, 40)), image("Sprites/Pickups/Coin", raycast=False)]),
        node("Label", [rect((20, 0), (110, 44)), pill(), text(28, "#FFD23F", value="0")])])


def booster_button():
    return round_button("BoosterButton", rect((LEFT_X, -178), (96, 96), TOP_LEFT), "Sprites/UI/ButtonRoundOrange",
                        "Sprites/Selection/Magnet", [{"type": "BoosterMainUI"}])


def magnet_indicator():
    return node("MagnetIndicator", [rect((LEFT_X, -270), (76, 76), TOP_LEFT),
                                    {"type": "MagnetUI", "background": "@Canvas/MagnetIndicator/Background:Image"}],
                [node("Background", [rect((0, 0), (76, 76)), image("Sprites/Selection/Magnet", raycast=False)],
                      active=False)])


def low_fuel():
    """Low in the middle, where nothing else is: the longest translation takes two lines."""
    return node("LowFuel", [rect((0, EDGE + 32), (360, 64), BOTTOM),
                            {"type": "LowFuelUI", "lowFuelText": "@Canvas/LowFuel/Label:LocalizedUI"}],
                [node("Label", [rect((0, 0), (360, 64)), pill(), text(26, "#E74C3C"),
                                {"type": "LocalizedUI", "localizationKey": "ui.gamescene.lowfuel"}], active=False)])


def drawing_controls():
    clear = round_button("ClearLinesButton", rect((-EDGE - 56, EDGE + 62), (112, 112), BOTTOM_RIGHT),
                         "Sprites/UI/ButtonRoundRed", "Sprites/UI/EraserIcon", [{"type": "ClearLineUI"}], 64)
    road_left = node("DrawLimit", [rect((0, -342), (460, 56), TOP), landscape((LANDSCAPE_RIGHT_X, LANDSCAPE_ROAD_LEFT_Y)),
                                   {"type": "DrawLimitUI", "panel": "@DrawLimit/Panel",
                                    "label": "@DrawLimit/Panel/Text:LocalizedUI"}],
                     [node("Panel", [stretch(), pill()], [
                         node("Text", [stretch(), text(28),
                                       {"type": "LocalizedUI", "localizationKey": "ui.gamescene.drawlimit"}])],
                           active=False)])
    return node("DrawingControls", [stretch()], [clear, road_left])


def hud_before():
    """Drawn under the endless results; the low-fuel warning is among them so that it never covers their buttons."""
    return [targets(), star_panel(), level_label(), coins(), fuel(), low_fuel()]


def hud_after():
    return [pause_button(), {"prefab": "Prefabs/DrawingControls"}, distance(),
            countdown("MaxDistanceCountdown", -140, "#F7DC6F", "MaxDistanceCountdownUI"),
            countdown("PhotoFinishCountdown", 140, "#ABEBC6", "PhotoFinishCountdownUI"),
            coin_reward_countdown(), booster_button(), magnet_indicator()]


KEPT = ("ResumeRibbon", "GameOverPopUp")  # the Canvas objects this script leaves as they stand


def canvas_children(scene_text):
    """The Canvas's children as (start, end, name) spans of the scene's text."""
    decoder = json.JSONDecoder()
    at = scene_text.index('"children": [', scene_text.index('"name": "Canvas"')) + len('"children": [')
    spans = []
    while True:
        while scene_text[at] in " \n,":
            at += 1
        if scene_text[at] == "]":
            return spans
        value, end = decoder.raw_decode(scene_text, at)
        spans.append((at, end, value.get("name")))
        at = end


def dumped(objects, indent):
    pad = "\n" + " " * indent
    return ("," + pad).join(json.dumps(o, indent=2, ensure_ascii=False).replace("\n", pad) for o in objects)


def write_canvas():
    scene = SCENE.read_text()
    spans = canvas_children(scene)
    kept = [s for s in spans if s[2] in KEPT]
    if [s[2] for s in kept] != list(KEPT):
        raise SystemExit(f"{SCENE}: the Canvas should hold {', '.join(KEPT)} in that order")
    indent = spans[0][0] - scene.rindex("\n", 0, spans[0][0]) - 1
    middle = scene[kept[0][0]:kept[-1][1]]
    pad = ",\n" + " " * indent
    body = dumped(hud_before(), indent) + pad + middle + pad + dumped(hud_after(), indent)
    SCENE.write_text(scene[:spans[0][0]] + body + scene[spans[-1][1]:])


if __name__ == "__main__":
    write_canvas()
    write(RES / "Prefabs" / "DrawingControls.json", drawing_controls())
