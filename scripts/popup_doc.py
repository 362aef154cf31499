"""The pieces of the house pop-up (make-popups.py, make-play-popups.py): the dimmed backdrop, the framed panel with
its title in the header band, labels, pictures, pill buttons and the red close button in the corner. Every
panel is PANEL_W wide and at most 660 high, so one layout serves a portrait phone and a landscape window."""
import layout_doc
from layout_doc import image, node

PANEL_W = 600
DIM = "#000000A0"


def rect(pos=(0, 0), size=(100, 100), stretch=False):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": list(size),
                "anchoredPosition": list(pos)}
    return {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": list(pos),
            "sizeDelta": list(size)}


def label(name, pos, size, font, key=None, value="", color="#FFFFFF", align="MiddleCenter", bold=True):
    t = layout_doc.fit({"type": "Text", "text": value, "fontSize": font, "alignment": align, "color": color,
                        "raycastTarget": False})
    if bold:
        t["fontStyle"] = "Bold"
    comps = [rect(pos, size), t]
    if key:
        comps.append({"type": "LocalizedUI", "localizationKey": key})
    return node(name, comps)


def picture(name, pos, size, sprite):
    return node(name, [rect(pos, size), image(sprite, raycast=False)])


def button(name, pos, size, sprite, key, font=40, extra=()):
    return layout_doc.button(name, rect(pos, size), sprite, label("Label", (0, 4), size, font, key), extra)


def close_button(height):
    return node("CloseButton", [rect((PANEL_W / 2 - 28, height / 2 - 28), (84, 84)), image("Sprites/UI/ButtonRed"),
                                {"type": "Button"}, {"type": "PlayButtonSoundEffect"}],
                [picture("Cross", (0, 2), (44, 44), "Sprites/UI/CloseX")])


def title_y(height):
    return height / 2 - height * 69 / 600  # the middle of the panel sprite's header band


def panel(height, title_key, children, fit=False, title_font=38):
    """`fit`: the panel shrinks to fit a window smaller than itself."""
    comps = [rect((0, 0), (PANEL_W, height)), image("Sprites/UI/PopUpPanel")]
    if fit:
        comps.append({"type": "FitToScreenUI"})
    title = label("Title", (0, title_y(height)), (PANEL_W - 150, 84), title_font, title_key)
    return node("Panel", comps, [title] + children)


def popup(name, component, panel_node):
    component = dict(component)
    component.setdefault("activateEffect", True)
    component["transparentBG"] = "@:Image"
    return {"name": name, "components": [rect((0, 0), (0, 0), stretch=True), image(color=DIM), component],
            "children": [panel_node]}


def message(pos, key, size=(520, 110), font=32):
    return label("Message", pos, size, font, key, color="#EAECEE", bold=False)
