#!/usr/bin/env python3
"""Writes the achievements screen (resources/PopUps/AchievementsPopUp.json) and its row
(resources/PopUps/PopUpParts/AchievementRow.json). The panel stretches with the screen's height, so the
list shows more rows on a tall phone and fewer on a landscape window; run it again after changing them."""
from pathlib import Path

from layout_doc import fit, node, write

RES = Path(__file__).resolve().parent.parent / "resources"
PANEL_W = 660
ROW_W, ROW_H = 620, 116
HEADER_H, FOOTER_H = 146, 124
GOLD, DARK, HEADER = "#F5B041", "#1F2D3A", "#2C3E50"


def rect(pos=(0, 0), size=(100, 100), anchor_min=(0.5, 0.5), anchor_max=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch(inset=(0, 0), pos=(0, 0)):
    return rect(pos, inset, (0, 0), (1, 1))


def image(sprite=None, color="#FFFFFF", raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    c.update(extra)
    return c


def text(size, color="#FFFFFF", align="MiddleCenter", bold=False, key=None):
    parts = [fit({"type": "Text", "text": "", "fontSize": size, "alignment": align, "color": color,
                  "raycastTarget": False})]
    if bold:
        parts[0]["fontStyle"] = "Bold"
    if key is not None:  # "" for a label whose key is set by code
        parts.append({"type": "LocalizedUI", "localizationKey": key} if key else {"type": "LocalizedUI"})
    return parts


def row():
    left_top = ((0, 1), None, (0, 1))
    return node("AchievementRow", [
        rect(size=(ROW_W, ROW_H)),
        image(color=HEADER),
        {"type": "AchievementRowUI", "background": "@:Image", "title": "@Title:LocalizedUI",
         "progressFill": "@Bar/Fill:Image", "progressText": "@Progress:Text", "completedLabel": "@Completed:LocalizedUI",
         "reward": "@Reward", "rewardText": "@Reward/Amount:Text", "tick": "@Tick",
         "claimButton": "@Claim:Button", "claimText": "@Claim/Amount:Text"},
    ], [
        node("Title", [rect((20, -8), (430, 66), (0, 1), pivot=(0, 1))] + text(26, bold=True, align="MiddleLeft", key="")),
        node("Bar", [rect((20, 14), (280, 26), (0, 0), pivot=(0, 0)), image("Sprites/UI/BarBack")], [
            node("Fill", [stretch((-4, -4)), image("Sprites/UI/BarFill", GOLD, imageType="Filled",
                                                  fillMethod="Horizontal", fillAmount=0)]),
        ]),
        node("Progress", [rect((312, 10), (150, 34), (0, 0), pivot=(0, 0))] + text(24, "#D5DBDB", "MiddleLeft")),
        node("Completed", [rect((312, 10), (150, 34), (0, 0), pivot=(0, 0))] +
             text(20, "#ABEBC6", "MiddleLeft", bold=True, key="ui.achievements.completed")),
        node("Reward", [rect((-16, 22), (156, 50), (1, 0.5), pivot=(1, 0.5))], [
            node("Amount", [rect((0, 0), (112, 50), (1, 0.5), pivot=(1, 0.5))] + text(26, GOLD, "MiddleRight", bold=True)),
            node("Coin", [rect((0, 0), (36, 36), (0, 0.5), pivot=(0, 0.5)), image("Sprites/Pickups/Coin")]),
        ]),
        node("Tick", [rect((-20, -28), (44, 44), (1, 0.5), pivot=(1, 0.5)), image("Sprites/UI/Tick")]),
        node("Claim", [rect((-14, 0), (136, 72), (1, 0.5), pivot=(1, 0.5)), image("Sprites/UI/ButtonGreen", raycast=True),
                       {"type": "Button"}, {"type": "PlayButtonSoundEffect"}], [
            node("Coin", [rect((10, 3), (36, 36), (0, 0.5), pivot=(0, 0.5)), image("Sprites/Pickups/Coin")]),
            node("Amount", [rect((-10, 3), (86, 50), (1, 0.5), pivot=(1, 0.5))] + text(26, bold=True, align="MiddleRight")),
        ]),
    ])


def popup():
    content = "@Panel/List/Viewport/Content"
    return node("AchievementsPopUp", [
        stretch(),
        image(color="#000000A0", raycast=True),
        {"type": "AchievementsPopUp", "activateEffect": True, "transparentBG": "@:Image",
         "cancelButton": "@Panel/CloseButton:Button", "content": content, "summaryLabel": "@Panel/Header/Summary:LocalizedUI"},
    ], [
        node("Panel", [rect((0, 0), (PANEL_W, -80), (0.5, 0), (0.5, 1)), image(color=GOLD, raycast=True)], [
            node("Inside", [stretch((-12, -12)), image(color=DARK)]),
            node("Header", [rect((0, -18), (-36, 116), (0, 1), (1, 1), pivot=(0.5, 1)), image(color=HEADER)], [
                node("Title", [rect((0, -4), (0, 64), (0, 1), (1, 1), pivot=(0.5, 1))] +
                     text(48, GOLD, bold=True, key="ui.achievements.title")),
                node("Summary", [rect((0, 8), (0, 42), (0, 0), (1, 0), pivot=(0.5, 0))] +
                     text(28, key="ui.achievements.summary")),
            ]),
            node("List", [
                stretch((-(PANEL_W - ROW_W), -(HEADER_H + FOOTER_H)), (0, (FOOTER_H - HEADER_H) / 2)),
                {"type": "ScrollRect", "content": content + ":RectTransform", "viewport": "@Panel/List/Viewport:RectTransform",
                 "horizontal": False, "vertical": True, "movementType": "Clamped"},
            ], [
                node("Viewport", [stretch(), {"type": "RectMask2D"}, image(color="#00000000", raycast=True)], [
                    node("Content", [
                        rect((0, 0), (ROW_W, 0), (0.5, 1), pivot=(0.5, 1)),
                        {"type": "VerticalLayoutGroup", "spacing": 12, "childControlWidth": False, "childControlHeight": False,
                         "childForceExpandWidth": False, "childForceExpandHeight": False, "childAlignment": "UpperCenter",
                         "padding": {"top": 4, "bottom": 4}},
                        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
                    ]),
                ]),
            ]),
            node("CloseButton", [rect((0, 60), (340, 92), (0.5, 0)), image("Sprites/UI/ButtonRed", raycast=True),
                                 {"type": "Button"}, {"type": "PlayButtonSoundEffect"}], [
                node("Label", [stretch((0, -8), (0, 4))] + text(40, bold=True, key="ui.common.close")),
            ]),
        ]),
    ])


write(RES / "PopUps" / "AchievementsPopUp.json", popup())
write(RES / "PopUps" / "PopUpParts" / "AchievementRow.json", row())
