"""The pieces the layout scripts build interface documents from (make-map-selection.py, make-popups.py,
make-game-popups.py, make-hud.py, make-achievements-screen.py): an object, an image, a button around a label,
a text's best fit, and writing a document."""
import json


def node(name, comps, children=None, active=True):
    n = {"name": name, "components": comps}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def image(sprite=None, color="#FFFFFF", raycast=True):
    c = {"type": "Image", "color": color}
    if sprite:
        c["sprite"] = sprite
    if not raycast:
        c["raycastTarget"] = False
    return c


def button(name, rect, sprite, label, extra=()):
    """A pressable image that clicks, with `label` (an object) on it; `rect` is its RectTransform."""
    return node(name, [rect, image(sprite), {"type": "Button"}, {"type": "PlayButtonSoundEffect"}] + list(extra), [label])


def fit(text_component):
    """Best fit on a text above the smallest type size: a long translation shrinks, never below 22."""
    if text_component["fontSize"] > 22:
        text_component.update(resizeTextForBestFit=True, resizeTextMinSize=22)
    return text_component


def write(path, doc):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(doc, indent=1, ensure_ascii=False) + "\n")
