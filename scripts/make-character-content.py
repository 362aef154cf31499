#!/usr/bin/env python3
"""Writes the driver's content: part drawings and thumbnails, part models, the empty character, the parts
catalogue, and the driver's seat wiring (generator and connection slots) on every car model.
Run from the repository root: python3 scripts/make-character-content.py. It rewrites what it made before
and leaves everything else alone."""
import json
import os

RES = "resources"
SCALE = 1.1  # the driver's size: every length below is in driver units, this many world units each
PPU = 400 / SCALE  # drawings are made at 400 pixels a driver unit


def u(*values):
    """Driver units to world units."""
    scaled = tuple(round(v * SCALE, 4) for v in values)
    return scaled if len(scaled) > 1 else scaled[0]

OUTLINE = "#1C2833"
SKIN = ["#F5CBA7", "#E0AC69", "#C68642", "#8D5524", "#FFDBAC"]

# Where the driver's pieces meet, in the character's space (origin: the hip on the seat).
TORSO_AT = u(0.0, 0.11)
HEAD_AT = u(0.0, 0.31)
HAT_AT = u(0.0, 0.40)
GLASSES_AT = u(0.04, 0.325)
SHOULDER = u(0.0, 0.07)      # on the torso
ELBOW = u(0.10, -0.04)       # from the shoulder
HAND = u(0.10, 0.04)         # from the elbow
KNEE = u(0.16, 0.0)          # from the hip
FOOT = u(0.03, -0.14)        # from the knee
# Car slots, from the seat: the torso's pivot, the hand on the wheel and the foot on the pedal.
SLOTS = {
    "Body": (TORSO_AT[0], TORSO_AT[1] - u(0.10)),
    "RightHand": (TORSO_AT[0] + SHOULDER[0] + ELBOW[0] + HAND[0], TORSO_AT[1] + SHOULDER[1] + ELBOW[1] + HAND[1]),
    "RightLeg": (KNEE[0] + FOOT[0], KNEE[1] + FOOT[1]),
}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def svg(w, h, pivot, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}" '
            f'data-pixels-per-unit="{PPU}" data-pivot="{pivot[0]:.3f} {pivot[1]:.3f}">\n{body}\n</svg>\n')


def thumb(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
            f'{body}\n</svg>\n')


def limb(dx, dy, width, colour, name):
    """A rounded limb from the pivot (the joint) to (dx, dy) units away."""
    pad = width
    w = round((abs(dx) + 2 * pad) * PPU) + 2
    h = round((abs(dy) + 2 * pad) * PPU) + 2
    x0 = (pad + max(0.0, -dx)) * PPU + 1  # drawing space runs downwards: the joint sits where the limb starts
    y0 = (pad + max(0.0, dy)) * PPU + 1
    x1, y1 = x0 + dx * PPU, y0 - dy * PPU
    stroke = width * PPU
    body = (f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" stroke="{OUTLINE}" '
            f'stroke-width="{stroke + 6:.1f}" stroke-linecap="round"/>\n'
            f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" stroke="{colour}" '
            f'stroke-width="{stroke:.1f}" stroke-linecap="round"/>')
    write(f"{RES}/Sprites/Character/{name}.svg", svg(w, h, (x0 / w, 1 - y0 / h), body))


def sprite(name, order):
    return {"type": "SpriteRenderer", "sprite": f"Sprites/Character/{name}", "sortingOrder": order}


def body_of(mass, collider):
    return [{"type": "Rigidbody2D", "mass": mass, "angularDrag": 0.5}, collider]


def hinge(connected=None, anchor=(0, 0), limits=None):
    j = {"type": "HingeJoint2D", "anchor": list(anchor)}
    if connected:
        j["connectedBody"] = connected
    if limits is not None:
        j["useLimits"] = True
        j["limits"] = {"min": limits[0], "max": limits[1]}
    return j


# ---- heads -------------------------------------------------------------------------------------------
HEADS = [
    ("Head_Smiley", "Smiley", 0, "#6E2C00", "smile"),
    ("Head_Bearded", "Bearded", 1, "#4A2A0A", "beard"),
    ("Head_Freckles", "Freckles", 4, "#D35400", "freckles"),
    ("Head_Cool", "Cool", 2, "#17202A", "cool"),
    ("Head_Grin", "Grin", 3, "#F4D03F", "grin"),
]


def head_art(skin, hair, face, size=80, r=34):
    c = size / 2
    parts = [f'<circle cx="{c}" cy="{c}" r="{r}" fill="{skin}" stroke="{OUTLINE}" stroke-width="4"/>',
             f'<path d="M{c - r + 2},{c - 4} Q{c},{c - r - 16} {c + r - 2},{c - 6} Q{c},{c - r + 8} {c - r + 2},{c - 4} Z" '
             f'fill="{hair}" stroke="{OUTLINE}" stroke-width="3"/>',
             f'<circle cx="{c + 14}" cy="{c + 2}" r="4" fill="{OUTLINE}"/>',
             f'<circle cx="{c - 2}" cy="{c + 2}" r="4" fill="{OUTLINE}"/>']
    if face in ("smile", "freckles", "cool"):
        parts.append(f'<path d="M{c - 4},{c + 14} Q{c + 8},{c + 22} {c + 20},{c + 12}" stroke="{OUTLINE}" stroke-width="3" fill="none" stroke-linecap="round"/>')
    if face == "grin":
        parts.append(f'<path d="M{c - 6},{c + 12} Q{c + 8},{c + 26} {c + 22},{c + 10} Z" fill="#FDFEFE" stroke="{OUTLINE}" stroke-width="3"/>')
    if face == "beard":
        parts.append(f'<path d="M{c - r + 6},{c + 4} Q{c},{c + r + 12} {c + r - 4},{c + 4} Q{c + 6},{c + 20} {c - r + 6},{c + 4} Z" fill="{hair}" stroke="{OUTLINE}" stroke-width="3"/>')
    if face == "freckles":
        for dx, dy in ((-8, 10), (20, 10), (-4, 14), (24, 14)):
            parts.append(f'<circle cx="{c + dx}" cy="{c + dy}" r="2" fill="#A04000"/>')
    if face == "cool":
        parts.append(f'<path d="M{c - r + 4},{c - 10} L{c + r - 4},{c - 14}" stroke="{hair}" stroke-width="6"/>')
    return "\n".join(parts)


# ---- bodies, legs, hats, glasses ---------------------------------------------------------------------
BODIES = [("Body_RedTee", "Red Tee", "#E74C3C"), ("Body_BlueHoodie", "Blue Hoodie", "#2E86DE"),
          ("Body_GreenJersey", "Green Jersey", "#27AE60"), ("Body_RaceSuit", "Race Suit", "#F8F9F9"),
          ("Body_Sunny", "Sunny", "#F4D03F")]
LEGS = [("Legs_Jeans", "Jeans", "#2E4053"), ("Legs_Black", "Black", "#17202A"), ("Legs_Khaki", "Khaki", "#A9A27A"),
        ("Legs_Red", "Red", "#C0392B"), ("Legs_White", "White", "#ECF0F1")]
HATS = [("Hat_Cap", "Cap"), ("Hat_Cowboy", "Cowboy"), ("Hat_Beanie", "Beanie"), ("Hat_TopHat", "Top Hat"),
        ("Hat_Helmet", "Helmet"), ("Hat_Crown", "Crown")]
GLASSES = [("Glasses_Round", "Round"), ("Glasses_Shades", "Shades"), ("Glasses_Aviator", "Aviator"),
           ("Glasses_3D", "3D"), ("Glasses_Star", "Star"), ("Glasses_Goggles", "Goggles")]


def torso_art(colour, w=56, h=88):
    stripe = '#E74C3C' if colour == "#F8F9F9" else "#FDFEFE"
    return (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="16" fill="{colour}" stroke="{OUTLINE}" stroke-width="4"/>\n'
            f'<rect x="{w / 2 - 5}" y="8" width="10" height="{h - 16}" rx="4" fill="{stripe}" opacity="0.6"/>')


def shirt_thumb_art(colour):
    """The body's thumbnail: a shirt, which reads better in a button than the ragdoll's torso."""
    stripe = '#E74C3C' if colour == "#F8F9F9" else "#FDFEFE"
    return (f'<path d="M40,22 L52,16 Q64,28 76,16 L88,22 L110,46 L94,60 L88,54 V110 H40 V54 L34,60 L18,46 Z" '
            f'fill="{colour}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>\n'
            f'<rect x="59" y="34" width="10" height="70" rx="4" fill="{stripe}" opacity="0.6"/>\n'
            f'<path d="M52,16 Q64,34 76,16" fill="none" stroke="{OUTLINE}" stroke-width="4" stroke-linecap="round"/>')


def trousers_thumb_art(colour):
    """The legs' thumbnail: a pair of trousers with shoes."""
    return (f'<rect x="26" y="98" width="32" height="16" rx="7" fill="#17202A" stroke="{OUTLINE}" stroke-width="3"/>\n'
            f'<rect x="70" y="98" width="32" height="16" rx="7" fill="#17202A" stroke="{OUTLINE}" stroke-width="3"/>\n'
            f'<path d="M36,14 H92 L100,102 H70 L64,48 L58,102 H28 Z" fill="{colour}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>\n'
            f'<rect x="36" y="14" width="56" height="12" fill="#FFFFFF" opacity="0.25"/>\n'
            f'<path d="M64,26 V40" stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round"/>')


def hat_art(kind):
    o = OUTLINE
    return {
        "Hat_Cap": f'<path d="M10,44 Q40,4 70,44 Z" fill="#E74C3C" stroke="{o}" stroke-width="4"/><rect x="54" y="38" width="26" height="8" rx="4" fill="#C0392B" stroke="{o}" stroke-width="3"/>',
        "Hat_Cowboy": f'<ellipse cx="40" cy="42" rx="38" ry="7" fill="#A0522D" stroke="{o}" stroke-width="4"/><path d="M18,42 L22,14 Q40,6 58,14 L62,42 Z" fill="#A0522D" stroke="{o}" stroke-width="4"/><rect x="20" y="32" width="40" height="6" fill="#5D2E0D"/>',
        "Hat_Beanie": f'<path d="M10,46 Q12,8 40,8 Q68,8 70,46 Z" fill="#8E44AD" stroke="{o}" stroke-width="4"/><circle cx="40" cy="8" r="7" fill="#F4D03F" stroke="{o}" stroke-width="3"/><rect x="8" y="38" width="64" height="10" rx="4" fill="#6C3483" stroke="{o}" stroke-width="3"/>',
        "Hat_TopHat": f'<rect x="20" y="4" width="40" height="38" fill="#17202A" stroke="{o}" stroke-width="4"/><rect x="6" y="38" width="68" height="8" rx="3" fill="#17202A" stroke="{o}" stroke-width="3"/><rect x="20" y="30" width="40" height="6" fill="#C0392B"/>',
        "Hat_Helmet": f'<path d="M6,48 Q6,6 40,6 Q74,6 74,48 Z" fill="#F39C12" stroke="{o}" stroke-width="4"/><path d="M40,6 L40,48" stroke="#FDFEFE" stroke-width="6"/>',
        "Hat_Crown": f'<path d="M10,46 L10,14 L24,28 L40,6 L56,28 L70,14 L70,46 Z" fill="#F4D03F" stroke="{o}" stroke-width="4" stroke-linejoin="round"/><circle cx="40" cy="34" r="5" fill="#E74C3C"/>',
    }[kind]


def glasses_art(kind):
    o = OUTLINE
    return {
        "Glasses_Round": f'<circle cx="16" cy="14" r="10" fill="#D6EAF8" fill-opacity="0.5" stroke="{o}" stroke-width="4"/><circle cx="42" cy="14" r="10" fill="#D6EAF8" fill-opacity="0.5" stroke="{o}" stroke-width="4"/><path d="M26,14 L32,14" stroke="{o}" stroke-width="4"/>',
        "Glasses_Shades": f'<rect x="4" y="6" width="22" height="16" rx="4" fill="#17202A" stroke="{o}" stroke-width="3"/><rect x="32" y="6" width="22" height="16" rx="4" fill="#17202A" stroke="{o}" stroke-width="3"/><path d="M26,12 L32,12" stroke="{o}" stroke-width="4"/>',
        "Glasses_Aviator": f'<path d="M4,8 L26,8 Q24,26 14,24 Q4,22 4,8 Z" fill="#B7950B" stroke="{o}" stroke-width="3"/><path d="M32,8 L54,8 Q54,22 44,24 Q34,26 32,8 Z" fill="#B7950B" stroke="{o}" stroke-width="3"/><path d="M26,9 L32,9" stroke="{o}" stroke-width="3"/>',
        "Glasses_3D": f'<rect x="4" y="6" width="22" height="16" fill="#E74C3C" stroke="{o}" stroke-width="3"/><rect x="32" y="6" width="22" height="16" fill="#3498DB" stroke="{o}" stroke-width="3"/><path d="M26,12 L32,12" stroke="{o}" stroke-width="4"/>',
        "Glasses_Star": f'<path d="M15,2 L19,11 L28,12 L21,18 L23,27 L15,22 L7,27 L9,18 L2,12 L11,11 Z" fill="#F1C40F" stroke="{o}" stroke-width="2"/><path d="M43,2 L47,11 L56,12 L49,18 L51,27 L43,22 L35,27 L37,18 L30,12 L39,11 Z" fill="#F1C40F" stroke="{o}" stroke-width="2"/>',
        "Glasses_Goggles": f'<rect x="2" y="8" width="54" height="6" fill="#784212"/><circle cx="16" cy="14" r="11" fill="#48C9B0" stroke="{o}" stroke-width="4"/><circle cx="42" cy="14" r="11" fill="#48C9B0" stroke="{o}" stroke-width="4"/>',
    }[kind]


def part_model(name, part_id, root_components, children=()):
    return {"name": name, "layer": "Character",
            "components": [{"type": "CharacterPartController", "charPart": {"partId": part_id}}] + root_components,
            "children": list(children)}


def save_model(name, model):
    write(f"{RES}/Prefabs/Character/{name}.json", json.dumps(model, indent=2) + "\n")


def main():
    catalogue = []

    def add(part_id, order, kind, prefab, name, price, default, at, joints):
        catalogue.append({"partId": part_id, "order": order, "partType": kind, "prefabName": prefab, "partName": name,
                          "thumbnail": prefab, "price": price, "isDefault": default,
                          "localPosition": {"x": at[0], "y": at[1], "z": 0},
                          "jointList": [{"connectionType": t, "anchorPoint": {"x": a[0], "y": a[1]},
                                         "connectedAnchor": {"x": c[0], "y": c[1]}} for t, a, c in joints]})

    for i, (prefab, name, skin, hair, face) in enumerate(HEADS):
        write(f"{RES}/Sprites/Character/{prefab}.svg", svg(80, 80, (0.5, 0.5), head_art(SKIN[skin], hair, face)))
        write(f"{RES}/Sprites/Thumbnails/{prefab}.svg", thumb(f'<g transform="translate(14,14) scale(1.25)">{head_art(SKIN[skin], hair, face)}</g>'))
        save_model(prefab, part_model(prefab, 1 + i, body_of(0.06, {"type": "CircleCollider2D", "radius": u(0.085)}) + [
            sprite(prefab, 11), hinge(limits=(-15, 15)),
            {"type": "CharacterConnectionController", "connectionType": "Neck"},
            {"type": "CharacterPartJointReferenceController", "connectionType": "HeadBack"},
            {"type": "CharacterPartJointReferenceController", "connectionType": "GlassesRight"}]))
        add(1 + i, 1 + i, 0, prefab, name, [0, 150, 300, 500, 800][i], i == 0, HEAD_AT,
            [("Neck", u(0, -0.08), u(0, 0.12))])

    for i, (prefab, name, colour) in enumerate(BODIES):
        write(f"{RES}/Sprites/Character/{prefab}.svg", svg(56, 88, (0.5, 0.5), torso_art(colour)))
        limb(ELBOW[0], ELBOW[1], u(0.045), colour, prefab + "_ArmUp")
        limb(HAND[0], HAND[1], u(0.04), SKIN[0], prefab + "_ArmDown")
        write(f"{RES}/Sprites/Thumbnails/{prefab}.svg", thumb(shirt_thumb_art(colour)))
        arm_up = {"name": "arm_right_up", "layer": "Character", "position": [SHOULDER[0], SHOULDER[1], 0],
                  "components": body_of(0.02, {"type": "CircleCollider2D", "radius": u(0.025), "offset": list(u(0.05, -0.02))}) + [
                      sprite(prefab + "_ArmUp", 12), hinge("@:Rigidbody2D", limits=(-70, 40))]}
        arm_down = {"name": "arm_right_down", "layer": "Character",
                    "position": [SHOULDER[0] + ELBOW[0], SHOULDER[1] + ELBOW[1], 0],
                    "components": body_of(0.02, {"type": "CircleCollider2D", "radius": u(0.022), "offset": list(u(0.05, 0.02))}) + [
                        sprite(prefab + "_ArmDown", 12), hinge("@arm_right_up:Rigidbody2D", limits=(-20, 90)),
                        hinge(anchor=HAND),
                        {"type": "CharacterConnectionController", "connectionType": "RightHand",
                         "hgJoint": "@arm_right_down:HingeJoint2D[1]"}]}
        save_model(prefab, part_model(prefab, 11 + i, body_of(0.12, {"type": "BoxCollider2D", "size": list(u(0.13, 0.2))}) + [
            sprite(prefab, 11), hinge(anchor=u(0, -0.10), limits=(-10, 10)),
            {"type": "CharacterConnectionController", "connectionType": "Body"},
            {"type": "CharacterPartJointReferenceController", "connectionType": "Neck"},
            {"type": "CharacterPartJointReferenceController", "connectionType": "Hips"}], [arm_up, arm_down]))
        add(11 + i, 10 + i, 1, prefab, name, [0, 200, 400, 700, 1000][i], i == 0, TORSO_AT, [])

    for i, (prefab, name, colour) in enumerate(LEGS):
        limb(KNEE[0], KNEE[1], u(0.06), colour, prefab + "_Thigh")
        limb(FOOT[0], FOOT[1], u(0.05), colour, prefab + "_Shin")
        write(f"{RES}/Sprites/Thumbnails/{prefab}.svg", thumb(trousers_thumb_art(colour)))
        shin = {"name": "leg_right_down", "layer": "Character", "position": [KNEE[0], KNEE[1], 0],
                "components": body_of(0.03, {"type": "CircleCollider2D", "radius": u(0.03), "offset": list(u(0.015, -0.07))}) + [
                    sprite(prefab + "_Shin", 9), hinge("@:Rigidbody2D", limits=(-30, 30)), hinge(anchor=FOOT),
                    {"type": "CharacterConnectionController", "connectionType": "RightLeg",
                     "hgJoint": "@leg_right_down:HingeJoint2D[1]"}]}
        save_model(prefab, part_model(prefab, 21 + i, body_of(0.03, {"type": "CircleCollider2D", "radius": u(0.035), "offset": list(u(0.08, 0))}) + [
            sprite(prefab + "_Thigh", 9), hinge(limits=(-15, 15)),
            {"type": "CharacterConnectionController", "connectionType": "Hips"}], [shin]))
        add(21 + i, 20 + i, 2, prefab, name, [0, 150, 300, 500, 800][i], i == 0, (0, 0),
            [("Hips", (0, 0), u(0, -0.11))])

    for i, (prefab, name) in enumerate(HATS):
        write(f"{RES}/Sprites/Character/{prefab}.svg", svg(80, 52, (0.5, 0.12), hat_art(prefab)))
        write(f"{RES}/Sprites/Thumbnails/{prefab}.svg", thumb(f'<g transform="translate(14,30) scale(1.25)">{hat_art(prefab)}</g>'))
        save_model(prefab, part_model(prefab, 31 + i, body_of(0.01, {"type": "BoxCollider2D", "size": list(u(0.14, 0.06)), "offset": list(u(0, 0.04))}) + [
            sprite(prefab, 13), hinge(anchor=u(0, -0.02), limits=(0, 0)),
            {"type": "CharacterConnectionController", "connectionType": "HeadBack"}]))
        add(31 + i, 30 + i, 3, prefab, name, [100, 250, 400, 600, 900, 1500][i], False, HAT_AT, [("HeadBack", u(0, -0.02), u(0, 0.07))])

    for i, (prefab, name) in enumerate(GLASSES):
        write(f"{RES}/Sprites/Character/{prefab}.svg", svg(58, 30, (0.5, 0.5), glasses_art(prefab)))
        write(f"{RES}/Sprites/Thumbnails/{prefab}.svg", thumb(f'<g transform="translate(6,40) scale(2)">{glasses_art(prefab)}</g>'))
        save_model(prefab, part_model(prefab, 41 + i, body_of(0.01, {"type": "CircleCollider2D", "radius": u(0.02)}) + [
            sprite(prefab, 12), hinge(limits=(0, 0)),
            {"type": "CharacterConnectionController", "connectionType": "GlassesRight"}]))
        add(41 + i, 40 + i, 4, prefab, name, [120, 250, 400, 600, 900, 1200][i], False, GLASSES_AT, [("GlassesRight", (0, 0), u(0.04, 0.015))])

    write(f"{RES}/Json/CharacterParts.json", json.dumps({"partList": catalogue}, indent=1) + "\n")
    save_model("Ragdoll_Character", {"name": "Ragdoll_Character", "tag": "Character", "layer": "Character",
                                     "components": [{"type": "RagdollController"}]})
    seat_every_car()


def compact(value, indent=0):
    """JSON as the car models are written: objects one key a line, lists of numbers on one line."""
    pad = "  " * indent
    flat = lambda v: not isinstance(v, (dict, list)) or (isinstance(v, list) and all(flat(x) for x in v))
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [f'{pad}  {json.dumps(k)}: {compact(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + f"\n{pad}}}"
    if isinstance(value, list) and not all(flat(x) for x in value):
        items = [f"{pad}  {compact(v, indent + 1)}" for v in value]
        return "[\n" + ",\n".join(items) + f"\n{pad}]"
    return json.dumps(value)


def seat_every_car():
    folder = f"{RES}/Prefabs/Cars"
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".json"):
            continue
        path = os.path.join(folder, file)
        car = json.load(open(path))
        seat = next(c for c in car["children"] if c["name"] == "DriverSeat")["position"]
        car["components"] = [c for c in car["components"] if c["type"] != "RagdollGenerator"]
        car["components"].append({"type": "RagdollGenerator", "targetVehicle": "@", "targetPos": "@DriverSeat"})
        car["children"] = [c for c in car["children"] if not c["name"].startswith("Slot_")]
        for kind, (dx, dy) in SLOTS.items():
            car["children"].append({"name": "Slot_" + kind, "position": [round(seat[0] + dx, 3), round(seat[1] + dy, 3), 0],
                                    "components": [{"type": "CharacterConnectionSlotController", "connectionType": kind}]})
        write(path, compact(car) + "\n")


if __name__ == "__main__":
    main()
