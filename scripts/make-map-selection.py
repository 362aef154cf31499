#!/usr/bin/env python3
"""Writes the map selection scene, its level button and step templates (resources/Scenes/MapSelection.json,
resources/Prefabs/UI/RoadMapLevel.json, RoadMapStep.json) and the game-mode pop-up
(resources/PopUps/SelectGameModePopUp.json). The road map's 45 slots sit on a zig-zag road
whose scroll range fits level / 45: run it again after changing the layout."""
import math
from pathlib import Path

import layout_doc
from layout_doc import image, node, write

RES = Path(__file__).resolve().parent.parent / "resources"
LEVELS = 45
SPACING = 80       # horizontal distance between two levels on the road
ROAD_MARGIN = 60
MAPS = [("Earth", "MapEarth"), ("Mars", "MapMars"), ("StoneAge", "MapStoneAge"), ("Endless", "MapEndless")]
PAGE_W = 720


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=None, stretch=False):
    r = {"type": "RectTransform"}
    if stretch:
        r.update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=list(size))
        if pos != (0, 0):
            r["anchoredPosition"] = list(pos)
        return r
    r.update(anchorMin=list(anchor), anchorMax=list(anchor), anchoredPosition=list(pos), sizeDelta=list(size))
    if pivot:
        r["pivot"] = list(pivot)
    return r


def text(value="", size=40, color="#FFFFFF", align="MiddleCenter", key=None, style=None):
    comps = [layout_doc.fit({"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
                             "raycastTarget": False})]
    if style:
        comps[0]["fontStyle"] = style
    if key:
        comps.append({"type": "LocalizedUI", "localizationKey": key})
    return comps


def label(name, pos, size, font, key=None, value="", color="#FFFFFF", align="MiddleCenter", style="Bold"):
    return node(name, [rect(pos, size)] + text(value, font, color, align, key, style))


def button(name, pos, size, sprite, key, extra=(), font=44):
    return layout_doc.button(name, rect(pos, size), sprite, label("Label", (0, 4), (size[0], size[1]), font, key), extra)


def map_page(index, map_type, picture):
    base = f"@Canvas/MapsPanel/Maps/View/Content/{map_type}Page/Card"
    locked = node("Locked", [rect((0, -180), (300, 90))], [
        node("Tag", [rect((0, 0), (300, 90)), image("Sprites/UI/PriceTag", raycast=False)]),
        node("Lock", [rect((-105, 4), (56, 70)), image("Sprites/Garage/Lock", raycast=False)]),
        node("Coin", [rect((-45, 2), (48, 48)), image("Sprites/Pickups/Coin", raycast=False)]),
        label("Price", (55, 2), (170, 80), 44, "ui.carinfo.price", color="#1C2833", align="MiddleLeft")])
    unlocked = node("Unlocked", [rect((0, -180), (300, 90)), image("Sprites/UI/ButtonGreen", raycast=False)],
                    [label("Label", (0, 4), (300, 90), 46, "ui.common.play")])
    card = node("Card", [rect((0, 0), (600, 500)), image("Sprites/UI/Card"), {"type": "Button"},
                         {"type": "PlayButtonSoundEffect"},
                         {"type": "MapButtonUI", "mapType": map_type,
                          "title": f"{base}/Title:LocalizedUI", "gravity": f"{base}/Gravity:LocalizedUI",
                          "price": f"{base}/Locked/Price:LocalizedUI",
                          "maxDistance": f"{base}/Best/Value:LocalizedUI",
                          "stateList": [f"{base}/Locked", f"{base}/Unlocked"]}], [
        node("Picture", [rect((0, 95), (540, 270)), image(f"Sprites/Selection/{picture}", raycast=False)]),
        label("Title", (0, -72), (560, 64), 54, f"ui.mapselection.title.{map_type.lower()}", color="#1C2833"),
        label("Gravity", (0, -118), (560, 36), 28, "ui.mapselection.gravity", color="#566573", style=None),
        node("Best", [rect((0, 200), (300, 50)), image(color="#00000080", raycast=False)],
             [label("Value", (0, 0), (300, 50), 30, "ui.mapselection.best")]),
        locked, unlocked])
    return node(f"{map_type}Page", [rect((PAGE_W * index + PAGE_W / 2, 0), (PAGE_W, 520), (0, 0.5))], [card])


def slot_position(level, t=0.0):
    """Where the road passes between level `level` (t=0) and the next (t=1)."""
    def at(l):
        return ROAD_MARGIN + (l - 1) * SPACING, 60 if l % 2 else -60
    (x0, y0), (x1, y1) = at(level), at(level + 1)
    return x0 + (x1 - x0) * t, y0 + (y1 - y0) * t


def road_slots():
    slots = []
    for level in range(1, LEVELS + 1):
        x, y = slot_position(level)
        slots.append(node(f"Level{level}", [rect((x, y), (100, 100), (0, 0.5)),
                                            {"type": "RoadMapSlotUI", "level": level, "slotIndex": 1}]))
        if level == LEVELS:
            break
        for step in (1, 2):
            sx, sy = slot_position(level, 0.15 + 0.35 * step - 0.175)
            slots.append(node(f"Step{level}_{step}", [rect((sx, sy), (28, 28), (0, 0.5)),
                                                      {"type": "RoadMapSlotUI", "level": level, "slotIndex": step + 1}]))
    return slots


def road_map():
    width = ROAD_MARGIN * 2 + (LEVELS - 1) * SPACING
    content = node("Content", [rect((0, 0), (width, 330), (0, 0.5), pivot=(0, 0.5))], road_slots())
    view = node("Viewport", [rect((0, 0), (0, 0), stretch=True), {"type": "RectMask2D"}], [content])
    across = {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "anchoredPosition": [0, -935],
              "sizeDelta": [0, 330]}  # the whole width: a landscape screen shows more of the road
    scroller = node("RoadMap", [across, image(color="#1C283340"),
                                {"type": "ScrollRect", "content": "@Canvas/LevelsPanel/RoadMap/Viewport/Content:RectTransform",
                                 "viewport": "@Canvas/LevelsPanel/RoadMap/Viewport:RectTransform", "horizontal": True,
                                 "vertical": False, "movementType": "Clamped"},
                                {"type": "LevelMenuLoader", "scroll": "@Canvas/LevelsPanel/RoadMap:ScrollRect",
                                 "startButton": "@Canvas/LevelsPanel/PlayButton:Button"}], [view])
    return scroller


def coins():
    return node("Coins", [rect((-174, -70), (300, 80), (1, 1)), image("Sprites/UI/CounterPill", raycast=False)], [  # the top bar's right corner
        node("CoinIcon", [rect((-110, 0), (56, 56)), image("Sprites/Pickups/Coin"),
                          {"type": "TweenScale", "playOnStart": False, "duration": 0.5, "punchScale": 0.3}]),
        node("CoinText", [rect((40, 0), (-80, 0), stretch=True)] + text("0", 44, align="MiddleLeft", style="Bold")
             + [{"type": "ScoreAnimatorUI"},
                {"type": "InventoryUI", "itemType": "Coin", "tweenScale": "@Canvas/Coins/CoinIcon:TweenScale"}])])


def scene():
    pages = [map_page(i, m, pic) for i, (m, pic) in enumerate(MAPS)]
    content = node("Content", [rect((0, 0), (PAGE_W * len(MAPS), 520), (0, 0.5), pivot=(0, 0.5))], pages)
    maps = node("Maps", [rect((0, -450), (720, 520), (0.5, 1)),
                         {"type": "ScrollRect", "content": "@Canvas/MapsPanel/Maps/View/Content:RectTransform",
                          "viewport": "@Canvas/MapsPanel/Maps/View:RectTransform", "horizontal": True, "vertical": False,
                          "movementType": "Elastic"},
                         {"type": "PageScroller", "scrollRect": "@Canvas/MapsPanel/Maps:ScrollRect"},
                         {"type": "MapSelectionController", "scrollSnap": "@Canvas/MapsPanel/Maps:PageScroller"}],
                [node("View", [rect((0, 0), (0, 0), stretch=True), {"type": "RectMask2D"}], [content])])
    back = node("BackButton", [rect((60, -70), (96, 96), (0, 1)), image("Sprites/UI/ButtonOrange"), {"type": "Button"},
                               {"type": "PlayButtonSoundEffect"}, {"type": "BackToCarSelectionUI"}],
                [node("Arrow", [rect((0, 2), (50, 50)), image("Sprites/UI/ArrowLeft", raycast=False)])])
    maps_panel = node("MapsPanel", [rect(stretch=True, size=(0, 0))], [
        node("Title", [rect((0, -150), (640, 80), (0.5, 1))] + text("", 62, key="ui.mapselection.header", style="Bold")),
        maps])
    play = button("PlayButton", (0, 100), (380, 110), "Sprites/UI/ButtonGreen", "ui.common.play", font=52)
    play["components"][0].update(anchorMin=[0.5, 0], anchorMax=[0.5, 0])
    levels_panel = node("LevelsPanel", [rect(stretch=True, size=(0, 0))], [
        node("LevelsTitle", [rect((0, -740), (640, 60), (0.5, 1))] + text("", 50, key="ui.mapselection.levels", style="Bold")),
        road_map(), play])
    canvas = node("Canvas", [{"type": "Canvas", "referenceResolution": [720, 1280], "screenMatchMode": "Expand"},
                             {"type": "SelectionPanels", "mapsPanel": "@Canvas/MapsPanel",
                              "roadMapPanel": "@Canvas/LevelsPanel:RectTransform", "roadMapAlonePosition": [0, 330]}], [
        node("Background", [rect((0, 0), (0, 0), stretch=True), image("Sprites/Selection/Backdrop")]),
        maps_panel, levels_panel, back, coins()])
    pools = node("Pools", [], [
        node("LevelPool", [{"type": "CheckPool", "PoolName": "Pool_RoadMapLevel", "Prefab": "Prefabs/UI/RoadMapLevel",
                            "MinPoolSize": 45, "MaxPoolSize": 50}]),
        node("StepPool", [{"type": "CheckPool", "PoolName": "Pool_RoadMapStep", "Prefab": "Prefabs/UI/RoadMapStep",
                           "MinPoolSize": 88, "MaxPoolSize": 96}])])
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#2E86C1"}]}
    music = node("Music", [{"type": "SceneMusic", "audioKey": "MainMenuBackground"}])  # back from a drive's track
    return {"objects": [camera, pools, canvas, music]}


def level_button():
    stars = [node(f"Star{i}", [rect((-34 + 34 * i, -62 + (8 if i == 1 else 0)), (34, 34)),
                               image("Sprites/Level/StarIcon", raycast=False)]) for i in range(3)]
    portrait = node("Portrait", [rect((0, 72), (64, 64)), {"type": "RoadMapProfileUI"}],
                    [node("Bg", [rect((0, 0), (64, 64)), image("Sprites/UI/PriceTag", "#F5B041", raycast=False)],
                          [node("Head", [rect((0, 0), (52, 52)), image("Sprites/Thumbnails/Head_Smiley", raycast=False)])])])
    states = node("States", [rect((0, 0), (0, 0), stretch=True)], [
        node("Passed", [rect((0, 0), (100, 100)), image("Sprites/Selection/LevelNode", raycast=False)],
             [node("Stars", [rect((0, 0), (100, 100))], stars)]),
        node("Current", [rect((0, 0), (110, 110)), image("Sprites/Selection/LevelNodeCurrent", raycast=False)], [portrait]),
        node("NotPassed", [rect((0, 0), (100, 100)), image("Sprites/Selection/LevelNodeLocked", raycast=False)],
             [node("Lock", [rect((32, 32), (34, 42)), image("Sprites/Garage/Lock", raycast=False)])])])
    return {"name": "RoadMapLevel", "components": [
        rect((0, 0), (100, 100)), image(color="#00000000"), {"type": "Button"}, {"type": "PlayButtonSoundEffect"},
        {"type": "LevelButtonUI"}],  # finds its parts by name: a pooled copy comes back with new ids
        "children": [states, node("Number", [rect((0, 4), (100, 60))] + text("1", 40, style="Bold"))]}


def step():
    return {"name": "RoadMapStep", "components": [rect((0, 0), (28, 28)), image("Sprites/Selection/RoadStep", raycast=False)]}


def mode_card(name, pos, picture, key, sprite):
    return node(name, [rect(pos, (520, 330)), image("Sprites/UI/Card"), {"type": "Button"}, {"type": "PlayButtonSoundEffect"}], [
        node("Picture", [rect((0, 40), (470, 200)), image(f"Sprites/Selection/{picture}", raycast=False)]),
        node("Badge", [rect((0, -110), (320, 84)), image(sprite, raycast=False)],
             [label("Label", (0, 4), (320, 84), 44, key)])])


def game_mode_popup():
    panel = node("Panel", [rect((0, 0), (600, 920)), image("Sprites/UI/PopUpPanel")], [
        label("Title", (0, 385), (540, 80), 52, "ui.popup.selectgamemode.title"),
        mode_card("LevelsButton", (0, 160), "MapEarth", "ui.mapselection.levels", "Sprites/UI/ButtonGreen"),
        mode_card("EndlessButton", (0, -215), "MapEndless", "ui.mapselection.title.endless", "Sprites/UI/ButtonOrange"),
        node("CloseButton", [rect((270, 430), (84, 84)), image("Sprites/UI/ButtonRed"), {"type": "Button"},
                             {"type": "PlayButtonSoundEffect"}],
             [node("Cross", [rect((0, 2), (44, 44)), image("Sprites/UI/Cross", raycast=False)])])])
    return {"name": "SelectGameModePopUp", "components": [
        rect((0, 0), (0, 0), stretch=True), image(color="#000000A0"),
        {"type": "SelectGameModePopUp", "activateEffect": True, "transparentBG": "@:Image",
         "levelsButton": "@Panel/LevelsButton:Button", "endlessButton": "@Panel/EndlessButton:Button",
         "closeButton": "@Panel/CloseButton:Button"}], "children": [panel]}


if __name__ == "__main__":
    write(RES / "Scenes" / "MapSelection.json", scene())
    write(RES / "Prefabs" / "UI" / "RoadMapLevel.json", level_button())
    write(RES / "Prefabs" / "UI" / "RoadMapStep.json", step())
    write(RES / "PopUps" / "SelectGameModePopUp.json", game_mode_popup())
