#!/usr/bin/env python3
"""Writes the player-periphery content: the body clips on the humanoid rig, the furniture and door
clips, the effect textures, the periphery sounds, its materials and the prefabs ProvingPeripheryBody
(the third-person body) and ProvingPeriphery (the yard with doors, cupboards, crates, the effects
console, the blood splat, flares and the minimap). Object ids stay within 14000-14999.
Run from this folder: python3 make_proving_periphery.py
"""
import copy
import json
import math
import os
import random
import struct
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
RATE = 22050

# ---------------------------------------------------------------- clips

LEG_L, LEG_R = "Hips/LeftUpperLeg", "Hips/RightUpperLeg"
KNEE_L, KNEE_R = LEG_L + "/LeftLowerLeg", LEG_R + "/RightLowerLeg"
CHEST = "Hips/Spine/Chest"
ARM_L, ARM_R = CHEST + "/LeftUpperArm", CHEST + "/RightUpperArm"
ELBOW_L, ELBOW_R = ARM_L + "/LeftLowerArm", ARM_R + "/RightLowerArm"
HIP_HEIGHT = 0.95


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[round(t, 3), round(v, 3)] for t, v in keys]}


def write_json(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def clip(name, length, curves, wrap="Loop"):
    write_json(os.path.join(CONTENT, "clips", name + ".json"),
               {"length": length, "wrapMode": wrap, "frameRate": 30, "curves": curves})


def swing(path, prop, centre, amount, length, phase=0.0, steps=4):
    return curve(path, prop, [(length * i / steps,
                               centre + amount * math.sin(2 * math.pi * (i / steps + phase)))
                              for i in range(steps + 1)])


def hold(path, prop, value, length):
    return curve(path, prop, [(0, value), (length, value)])


def aim_arms(length):
    # Both hands forward on the weapon.
    return [hold(ARM_R, "localEulerAngles.x", -75, length), hold(ARM_L, "localEulerAngles.x", -65, length),
            hold(ARM_L, "localEulerAngles.y", 30, length), hold(ELBOW_R, "localEulerAngles.x", -10, length),
            hold(ELBOW_L, "localEulerAngles.x", -25, length)]


def crouch_legs(length, sway=0.0, side=False):
    prop = "localEulerAngles.z" if side else "localEulerAngles.x"
    legs = [curve("Hips", "localPosition.y", [(0, 0.6), (length, 0.6)]),
            hold(LEG_L, "localEulerAngles.x", -75, length) if not sway or side else
            swing(LEG_L, prop, -75, sway, length),
            hold(LEG_R, "localEulerAngles.x", -75, length) if not sway or side else
            swing(LEG_R, prop, -75, sway, length, 0.5),
            hold(KNEE_L, "localEulerAngles.x", 100, length), hold(KNEE_R, "localEulerAngles.x", 100, length)]
    if sway and side:
        legs += [swing(LEG_L, "localEulerAngles.z", 0, sway, length), swing(LEG_R, "localEulerAngles.z", 0, sway,
                                                                            length, 0.5)]
    return legs


def strafe_legs(length, direction):
    return [swing("Hips", "localPosition.y", HIP_HEIGHT + 0.015, 0.015, length / 2),
            swing(LEG_L, "localEulerAngles.z", -12 * direction, 14, length),
            swing(LEG_R, "localEulerAngles.z", -12 * direction, 14, length, 0.5),
            swing(KNEE_L, "localEulerAngles.x", 15, 12, length, 0.25),
            swing(KNEE_R, "localEulerAngles.x", 15, 12, length, 0.75)]


def walk_legs(length):
    return [swing("Hips", "localPosition.y", HIP_HEIGHT + 0.01, 0.015, length / 2),
            swing(LEG_L, "localEulerAngles.x", 0, 25, length), swing(LEG_R, "localEulerAngles.x", 0, 25, length, 0.5),
            swing(KNEE_L, "localEulerAngles.x", 20, 18, length, 0.25),
            swing(KNEE_R, "localEulerAngles.x", 20, 18, length, 0.75)]


def body_clips():
    clip("idle2", 2.0, [swing(CHEST, "localEulerAngles.x", 1, 2, 2.0)] + aim_arms(2.0))
    clip("crouchidle", 2.0, crouch_legs(2.0) + aim_arms(2.0))
    clip("straferight", 0.8, strafe_legs(0.8, 1) + aim_arms(0.8))
    clip("strafeleft", 0.8, strafe_legs(0.8, -1) + aim_arms(0.8))
    clip("crouchstraferight", 1.0, crouch_legs(1.0, 10, side=True) + aim_arms(1.0))
    clip("crouchstrafeleft", 1.0, crouch_legs(1.0, -10, side=True) + aim_arms(1.0))
    clip("crouchwalk", 1.0, crouch_legs(1.0, 15) + aim_arms(1.0))
    clip("jump", 1.0, [hold(LEG_L, "localEulerAngles.x", -45, 1.0), hold(LEG_R, "localEulerAngles.x", -20, 1.0),
                       hold(KNEE_L, "localEulerAngles.x", 70, 1.0), hold(KNEE_R, "localEulerAngles.x", 40, 1.0)] +
         aim_arms(1.0))
    reload_arms = [hold(ARM_R, "localEulerAngles.x", -50, 1.0),
                   swing(ARM_L, "localEulerAngles.x", -40, 15, 1.0),
                   swing(ELBOW_L, "localEulerAngles.x", -80, 20, 1.0), hold(ELBOW_R, "localEulerAngles.x", -40, 1.0)]
    clip("reload", 1.0, reload_arms)
    clip("reloadwalk", 1.0, walk_legs(1.0) + reload_arms)
    clip("changeweapon", 0.6, [curve(ARM_R, "localEulerAngles.x", [(0, -75), (0.3, 0), (0.6, -75)]),
                               curve(ARM_L, "localEulerAngles.x", [(0, -65), (0.3, 0), (0.6, -65)])])
    clip("dead", 1.0, [curve("Hips", "localEulerAngles.x", [(0, 0), (0.6, -80), (1.0, -88)]),
                       curve("Hips", "localPosition.y", [(0, HIP_HEIGHT), (0.6, 0.35), (1.0, 0.15)]),
                       curve(ARM_L, "localEulerAngles.z", [(0, 0), (1.0, -70)]),
                       curve(ARM_R, "localEulerAngles.z", [(0, 0), (1.0, 70)])], wrap="ClampForever")


def furniture_clips():
    slide = [(0, 0.0), (0.4, 0.38)]
    clip("FPH_Commode_Open02", 0.4, [curve("FPH_Commode_002", "localPosition.z", slide)], "ClampForever")
    clip("FPH_Commode_Close02", 0.4, [curve("FPH_Commode_002", "localPosition.z", [(t, 0.38 - v) for t, v in slide])],
         "ClampForever")
    clip("Cabinetrightopen", 0.6, [curve("DoorCabinet01", "localEulerAngles.y", [(0, 0), (0.6, -100)])], "ClampForever")
    clip("Cabinetrightclose", 0.6, [curve("DoorCabinet01", "localEulerAngles.y", [(0, -100), (0.6, 0)])],
         "ClampForever")
    clip("FPH_Door_Open", 0.8, [curve("", "localEulerAngles.y", [(0, 0), (0.8, 95)])], "ClampForever")
    clip("FPH_Door_Close", 0.8, [curve("", "localEulerAngles.y", [(0, 95), (0.8, 0)])], "ClampForever")


# ---------------------------------------------------------------- textures

def write_png(name, width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(os.path.join(CONTENT, "textures", name + ".png"), "wb") as f:
        f.write(png)


def textures():
    rng = random.Random(1405)
    write_png("Checkerboard-big", 64, 64,
              lambda x, y: (255, 255, 255, 255) if (x // 8 + y // 8) % 2 else (0, 0, 0, 255))
    grain = [[rng.randint(0, 255) for _ in range(64)] for _ in range(64)]
    write_png("PeripheryGrain", 64, 64, lambda x, y: (grain[y][x],) * 3 + (255,))
    lines = {rng.randint(0, 127) for _ in range(6)}
    write_png("PeripheryScratch", 128, 128,
              lambda x, y: (200, 200, 200, 255) if x in lines and rng.random() < 0.8 else (128, 128, 128, 255))
    write_png("PeripheryTape", 64, 64, lambda x, y: (rng.randint(180, 255),) * 3 + (255,))
    def dot(x, y):
        d = math.hypot(x - 15.5, y - 15.5)
        a = 255 if d < 12 else (max(0, int(255 * (14 - d) / 2)) if d < 14 else 0)
        return (255, 255, 255, a)
    write_png("PeripheryDot", 32, 32, dot)

    def arrow(x, y):
        inside = y >= 4 and abs(x - 15.5) <= (y - 4) * 0.55 and y <= 28
        return (255, 255, 255, 255 if inside else 0)
    write_png("PeripheryArrow", 32, 32, arrow)
    disp = [[(rng.randint(0, 255), rng.randint(0, 255)) for _ in range(32)] for _ in range(32)]
    write_png("PeripheryDisplace", 32, 32, lambda x, y: (disp[y // 4][x][0], disp[y][x // 4][1], 128, 255))


# ---------------------------------------------------------------- sounds

def write_wav(name, samples):
    peak = max(1e-6, max(abs(s) for s in samples))
    with wave.open(os.path.join(CONTENT, "audio", name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s / peak * 0.7 * 32767)) for s in samples))


def sounds():
    rng = random.Random(77)

    def knock(seconds, freq, decay, noise=0.3):
        n = int(seconds * RATE)
        return [(math.sin(2 * math.pi * freq * i / RATE) + noise * (rng.random() * 2 - 1)) *
                math.exp(-decay * i / RATE) for i in range(n)]

    def creak(seconds, f0, f1):
        n = int(seconds * RATE)
        out, phase = [], 0.0
        for i in range(n):
            f = f0 + (f1 - f0) * i / n
            phase += 2 * math.pi * f / RATE
            out.append((math.sin(phase) * 0.6 + 0.4 * math.sin(3 * phase)) * math.sin(math.pi * i / n))
        return out

    write_wav("periphery_door_open", creak(0.7, 180, 260))
    write_wav("periphery_door_close", knock(0.35, 90, 14))
    write_wav("periphery_door_locked", knock(0.12, 140, 40) + knock(0.12, 150, 40))
    write_wav("periphery_drawer_open", creak(0.4, 300, 420))
    write_wav("periphery_drawer_close", knock(0.25, 160, 25))
    write_wav("periphery_rattle", [sum(k) for k in zip(knock(0.3, 900, 30, 1.0), knock(0.3, 1300, 35, 1.0))])
    write_wav("periphery_splat", [(rng.random() * 2 - 1) * math.exp(-9 * i / RATE) for i in range(int(0.4 * RATE))])
    write_wav("periphery_glitch", [((i // 40) % 2 * 2 - 1) * 0.5 + 0.5 * (rng.random() * 2 - 1)
                                   for i in range(int(1.0 * RATE))])
    write_wav("periphery_click", knock(0.05, 1800, 80, 0.5))


# ---------------------------------------------------------------- materials

MATERIALS = {
    "ProvingPeripheryCloth": {"shader": "Standard", "color": [0.22, 0.3, 0.2, 1]},
    "ProvingPeripherySkin": {"shader": "Standard", "color": [0.85, 0.68, 0.55, 1]},
    "ProvingPeripheryGear": {"shader": "Standard", "color": [0.12, 0.12, 0.13, 1]},
    "ProvingPeripheryWood": {"shader": "Standard", "color": [0.5, 0.33, 0.2, 1]},
    "ProvingPeripheryPaint": {"shader": "Standard", "color": [0.75, 0.76, 0.7, 1]},
    "ProvingPeripheryDoor": {"shader": "Standard", "color": [0.42, 0.25, 0.16, 1]},
    "ProvingPeripheryLocked": {"shader": "Standard", "color": [0.45, 0.12, 0.1, 1]},
    "ProvingPeripheryBlood": {"shader": "Unlit/Color", "color": [0.45, 0.02, 0.02, 1]},
    "ProvingPeripheryScreen": {"shader": "Unlit/Color", "color": [0.2, 0.7, 0.95, 1]},
    "ProvingPeripheryDark": {"shader": "Unlit/Color", "color": [0.03, 0.03, 0.04, 1]},
    "ProvingPeripheryConsole": {"shader": "Standard", "color": [0.25, 0.28, 0.35, 1]},
    "ProvingPeripheryFlare": {"shader": "Particles/Additive", "colors": {"_TintColor": [1, 0.85, 0.5, 0.8]}},
    "ProvingPeripheryShaft": {"shader": "Particles/Additive", "colors": {"_TintColor": [0.45, 0.42, 0.32, 0.2]}},
}


def materials():
    for name, doc in MATERIALS.items():
        write_json(os.path.join(CONTENT, "materials", name + ".json"), doc)


# ---------------------------------------------------------------- object helpers

class Ids:
    def __init__(self, first):
        self.next = first

    def __call__(self):
        self.next += 1
        assert self.next < 15000
        return self.next


def obj(name, pos=(0, 0, 0), scale=None, rot=None, components=None, children=None, **extra):
    o = {"name": name, "transform": {"position": list(pos)}}
    if scale is not None:
        o["transform"]["scale"] = list(scale)
    if rot is not None:
        o["transform"]["rotation"] = list(rot)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    o.update(extra)
    return o


def comp(kind, **fields):
    c = {"type": kind}
    if fields:
        c["fields"] = fields
    return c


def mesh(shape, material):
    return [comp("MeshFilter", sharedMesh=shape), comp("MeshRenderer", sharedMaterials=[material])]


def block(name, pos, scale, material, collider=True, shape="Cube", **extra):
    comps = mesh(shape, material) + ([comp("BoxCollider")] if collider else [])
    return obj(name, pos, scale, components=comps, **extra)


def ref(i, component=None):
    r = {"ref": i}
    if component:
        r["component"] = component
    return r


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return comp("RectTransform", anchorMin=list(anchor_min), anchorMax=list(anchor_max), pivot=list(pivot),
                anchoredPosition=list(pos), sizeDelta=list(size))


# ---------------------------------------------------------------- the body

BODY_CLIPS = ["idle2", "crouchidle", "straferight", "strafeleft", "crouchstraferight", "crouchstrafeleft", "walk",
              "run", "crouchwalk", "jump", "shoot", "reload", "reloadwalk", "changeweapon", "dead"]
FP_PARTS = ("Hips", "Leg", "Foot")


def dressed_rig(name, keep_part):
    rig = json.load(open(os.path.join(HERE, "HumanoidRig.json")))["root"]
    rig = copy.deepcopy(rig)
    rig["name"] = name

    def dress(node):
        if node["name"].endswith("Geo") and keep_part(node["name"]):
            material = "ProvingPeripherySkin" if node["name"].startswith(("Head", "Left" "Hand", "RightHand",
                                                                           "LeftHand")) else \
                "ProvingPeripheryCloth"
            if "Foot" in node["name"]:
                material = "ProvingPeripheryGear"
            node["components"] = mesh("Cube", material)
        for child in node.get("children", []):
            dress(child)

    dress(rig)
    return rig


def find(node, name):
    if node["name"] == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def body_prefab():
    ids = Ids(14600)
    fp_id, fp_mesh, full_id, full_mesh, gun_id, flash_id, pack_id = (ids() for _ in range(7))
    animation = comp("Animation", clip="idle2", clips=BODY_CLIPS, playAutomatically=True)

    fp = dressed_rig("FP Body", lambda n: any(p in n for p in FP_PARTS))
    fp["id"] = fp_id
    fp["components"] = [comp("SkinnedMeshRenderer"), animation]
    fp["components"][0]["id"] = fp_mesh

    full = dressed_rig("Full Model", lambda n: True)
    full["id"] = full_id
    full["components"] = [comp("SkinnedMeshRenderer"), copy.deepcopy(animation)]
    full["components"][0]["id"] = full_mesh
    hand = find(full, "RightHand")
    gun = block("Third Person Gun", (0, -0.1, 0.08), (0.05, 0.09, 0.28), "ProvingPeripheryGear", collider=False)
    gun["id"] = gun_id
    flash = obj("Muzzle Flash Third", (0, -0.1, 0.26), (0.12, 0.12, 0.12), active=False,
                components=mesh("Quad", "ProvingPeripheryFlare") + [comp("FlareLookAt")])
    flash["id"] = flash_id
    hand.setdefault("children", []).extend([gun, flash])

    pack = block("Backpack", (0, 1.35, -0.2), (0.34, 0.42, 0.16), "ProvingPeripheryGear", collider=False)
    pack["id"] = pack_id
    pivot = obj("Full Model Pivot", children=[full])

    body = obj("Player Body", components=[comp(
        "VisibleBody", objectWithAnims=ref(fp_id), AnimationComponentShadow=ref(full_id, "Animation"),
        fpSkinnedMesh=ref(fp_mesh), shadowSkinnedMesh=ref(full_mesh), weaponMesh=ref(gun_id, "MeshRenderer"),
        accMesh=ref(pack_id), muzzleflashthird=ref(flash_id), tpMeshPos=[0, 0, 0], fpShadowMeshPos=[0, 0, 0],
        modelStandScale=1.1, modelCrouchScale=1.1, modelScaleAmt=1.1, tpMeshScale=1.0, modelUpFP=1.0, modelUp=1.0,
        modelUpCrouchFP=0.75, modelUpCrouch=0.75, modelUpRun=1.0, modelPitch=-2, modelPitchRun=-10)],
        children=[obj("Spare Pose A", active=False), obj("Spare Pose B", active=False), fp, pivot, pack])
    # The rig sits with its feet at the origin; the player's position is one unit above the feet.
    write_json(os.path.join(HERE, "ProvingPeripheryBody.json"), {"root": body})


# ---------------------------------------------------------------- the yard

def sound_source(clip=None, loop=False, volume=1.0):
    fields = {"playOnAwake": False, "volume": volume, "spatialBlend": 1.0}
    if clip:
        fields["clip"] = clip
    if loop:
        fields.update(loop=True, playOnAwake=True)
    return comp("AudioSource", **fields)


def minimap_item(template_id, color, size=16, objective=False, target=None, **extra):
    fields = dict(GraphicTemplate=ref(template_id), Icon="PeripheryDot", IconColor=color, Size=size, OffScreenSize=10,
                  objective=objective, RenderDelay=0.3)
    if target is not None:
        fields["Target"] = target
    fields.update(extra)
    return comp("MiniMapItem", **fields)


YARD_AT = (7, 0, -14)
# The minimap's corner of the screen (the interface root and the camera's viewport share it), below the
# ammunition lines at the top right.
MAP_MIN, MAP_MAX = (0.78, 0.44), (0.98, 0.86)
COMPASS_SCALE = 0.22


def yard():
    ids = Ids(14000)
    children = []
    template_id = ids()
    icon_template = obj("Map Icon", active=False, components=[
        rect((0.5, 0.5), (0.5, 0.5), size=(16, 16)), comp("CanvasGroup"), comp("Image", enabled=False),
        comp("Canvas")], id=template_id)
    icon_template["components"][2] = {"type": "Image", "enabled": False}
    icon_template["components"].append(comp("IconItem", TargetGrapihc=ref(template_id, "Image")))
    children.append(obj("Templates", active=False, children=[icon_template]))

    room = []
    # Doors: one that swings, one locked by a key, one by a code.
    for k, (name, key, code, material) in enumerate([("Door", False, False, "ProvingPeripheryDoor"),
                                                      ("Locked Door", True, False, "ProvingPeripheryLocked"),
                                                      ("Code Door", False, True, "ProvingPeripheryLocked")]):
        x = k * 3.0
        room.append(block("Door Frame Left", (x - 0.6, 1.1, 0), (0.2, 2.2, 0.3), "ProvingPeripheryPaint"))
        room.append(block("Door Frame Right", (x + 0.6, 1.1, 0), (0.2, 2.2, 0.3), "ProvingPeripheryPaint"))
        room.append(block("Door Lintel", (x, 2.3, 0), (1.4, 0.2, 0.3), "ProvingPeripheryPaint"))
        door = obj(name, (x - 0.5, 0, 0), tag="Usable", components=[
            comp("BoxCollider", center=[0.5, 1.05, 0], size=[1.0, 2.1, 0.08]),
            comp("Animation", clips=["FPH_Door_Open", "FPH_Door_Close"], playAutomatically=False),
            sound_source(),
            comp("opendoor", key=key, code=code, openSound="periphery_door_open", closeSound="periphery_door_close",
                 closedSound="periphery_door_locked"),
            minimap_item(template_id, [0.8, 0.55, 0.3, 0.9], size=10)],
            children=[block("Panel", (0.5, 1.05, 0), (1.0, 2.1, 0.06), material, collider=False)])
        room.append(door)
    # A chest of drawers and a cabinet; the parents carry the clips, the clickable parts the component.
    room.append(obj("Commode", (-3, 0, 3), components=[
        comp("Animation", clips=["FPH_Commode_Open02", "FPH_Commode_Close02"], playAutomatically=False)],
        children=[block("Commode Body", (0, 0.45, 0), (1.0, 0.9, 0.6), "ProvingPeripheryWood"),
                  obj("FPH_Commode_002", (0, 0, 0), tag="Usable", components=[
                      comp("BoxCollider", center=[0, 0.6, 0.3], size=[0.9, 0.25, 0.08]),
                      comp("opencommode", pickupSound="periphery_drawer_open", closeSound="periphery_drawer_close",
                           fullSound="periphery_rattle")],
                      children=[block("Drawer Front", (0, 0.6, 0.31), (0.9, 0.25, 0.04), "ProvingPeripheryPaint",
                                      collider=False)])]))
    room.append(obj("Cabinet", (-3, 0, 6), components=[
        comp("Animation", clips=["Cabinetrightopen", "Cabinetrightclose"], playAutomatically=False)],
        children=[block("Cabinet Body", (0, 0.9, 0), (0.9, 1.8, 0.5), "ProvingPeripheryWood"),
                  block("Cabinet Shelf Goods", (0, 1.0, 0.05), (0.6, 0.2, 0.3), "ProvingPeripheryLocked",
                        collider=False),
                  obj("DoorCabinet01", (0.45, 0, 0.27), tag="Usable", components=[
                      comp("BoxCollider", center=[-0.45, 0.9, 0], size=[0.9, 1.7, 0.05]),
                      comp("opencommode", pickupSound="periphery_door_open", closeSound="periphery_door_close",
                           fullSound="periphery_rattle")],
                      children=[block("Cabinet Door", (-0.45, 0.9, 0), (0.9, 1.7, 0.04), "ProvingPeripheryPaint",
                                      collider=False)])]))
    # A television switched by its remote control: the first child is the picture, the second the dark screen.
    room.append(block("TV Stand", (0, 0.4, 6), (1.2, 0.8, 0.5), "ProvingPeripheryWood"))
    room.append(block("TV", (0, 1.15, 6.1), (1.1, 0.7, 0.12), "ProvingPeripheryGear"))
    room.append(obj("LogHouse_RemoteControl", (0.9, 0.83, 5.8), tag="Usable", components=[
        comp("BoxCollider", size=[0.06, 0.03, 0.16]), sound_source(), comp("opencommode", pickupSound="periphery_click")],
        children=[obj("TV Picture", (-0.9, 0.32, 0.19), (0.96, 0.54, 0.04), active=False,
                      components=mesh("Cube", "ProvingPeripheryScreen")),
                  obj("TV Dark", (-0.9, 0.32, 0.19), (0.96, 0.54, 0.04), components=mesh("Cube", "ProvingPeripheryDark")),
                  obj("Remote Body", scale=(0.06, 0.03, 0.16), components=mesh("Cube", "ProvingPeripheryGear"))]))
    # Loose crates to carry and throw: light, middling and heavy.
    for k, (name, mass, size) in enumerate([("Light Crate", 0.2, 0.35), ("Crate", 4.0, 0.5),
                                            ("Heavy Crate", 20.0, 0.7)]):
        room.append(obj(name, (3 + k * 1.2, size / 2 + 0.01, 4), (size, size, size),
                        components=mesh("Cube", "ProvingCrate") + [
                            comp("BoxCollider"), comp("Rigidbody", mass=mass),
                            minimap_item(template_id, [0.95, 0.75, 0.3, 0.9], size=8)]))
    children.append(obj("Rooms", children=room))

    # The effects console, the night-vision switch and the blood-splat pad.
    console_label = ids()
    splat_id = ids()
    score_id = ids()
    torch_id = ids()
    gadgets = [
        obj("Effects Console", (6, 0.6, 3), (0.8, 1.2, 0.5), tag="Usable",
            components=mesh("Cube", "ProvingPeripheryConsole") + [
                comp("BoxCollider"), sound_source("periphery_glitch", loop=True, volume=0.0),
                comp("ProvingEffects", label=ref(console_label))],
            children=[obj("Effects Label", (-0.5, 0.75, 0), (0.3, 0.3, 0.3), id=console_label,
                          components=[comp("TextMesh", text="NO EFFECT", characterSize=0.35, fontSize=20,
                                           color=[0.9, 0.95, 1, 1])])]),
        obj("Night Vision Switch", (7.5, 0.6, 3), (0.5, 1.2, 0.5), tag="Usable",
            components=mesh("Cube", "ProvingPeripheryConsole") + [
                comp("BoxCollider"), {"type": "nightvision", "enabled": False, "fields": {"flashlight": ref(torch_id)}},
                comp("ProvingEffects", nightVisionSwitch=True)],
            children=[obj("Night Light", (0, 3, 0), id=torch_id, active=False,
                          components=[comp("Light", type="Point", range=14, intensity=2.2, color=[0.55, 1, 0.55, 1])])]),
        obj("Splat Pad", (9, 0.6, 3), (0.5, 1.2, 0.5), tag="Usable",
            components=mesh("Cube", "ProvingPeripheryBlood") + [comp("BoxCollider"),
                                                                 comp("ProvingSwitch", lamp=ref(splat_id))]),
        obj("Score Pad", (10.5, 0.6, 3), (0.5, 1.2, 0.5), tag="Usable",
            components=mesh("Cube", "ProvingPeripheryScreen") + [comp("BoxCollider"),
                                                                  comp("ProvingSwitch", lamp=ref(score_id))]),
    ]
    decals = [obj("Blood Decal %d" % i, (0, 0.2, 0), (0.9, 0.01, 0.9), active=False,
                  components=mesh("Cube", "ProvingPeripheryBlood")) for i in range(5)]
    drops = [obj("Drop", (0, 1, 0), (0.08, 0.08, 0.08), layer=2, components=mesh("Sphere", "ProvingPeripheryBlood") + [
        comp("SphereCollider"), comp("Rigidbody", mass=0.05)]) for _ in range(6)]
    gadgets.append(obj("Blood Splat", (9, 0.6, 6), id=splat_id, components=[
        sound_source("periphery_splat"), comp("bloodspl")],
        children=[obj("Decals", children=decals), obj("Drops", children=drops)]))
    gadgets.append(obj("Score Pop-up", (10.5, 1.8, 3), id=score_id, active=False, components=[
        comp("TextMesh", characterSize=0.4, fontSize=24, color=[1, 0.85, 0.2, 1]), comp("Score", score=10)]))
    # A lamp with a flare that grows with distance, a facing glint and a light shaft that fades in.
    gadgets.append(block("Flare Post", (12, 1.5, 6), (0.12, 3, 0.12), "ProvingMetal"))
    gadgets.append(obj("Lamp Flare", (12, 3.1, 6), (0.3, 0.3, 0.3),
                       components=mesh("Quad", "ProvingPeripheryFlare") + [
                           comp("SimpleFlare", flareType="Negative", axis="XY", multiplier=0.4, distance=200)]))
    gadgets.append(obj("Glint", (12, 3.1, 6.01), (0.15, 0.15, 0.15),
                       components=mesh("Quad", "ProvingPeripheryFlare") + [comp("FlareLookAt")]))
    gadgets.append(obj("Light Shaft", (12, 1.5, 7), (1.2, 3, 1.2),
                       components=mesh("Cube", "ProvingPeripheryShaft") + [comp("ShaftVolume")]))
    children.append(obj("Gadgets", children=gadgets))

    # Score lines under the minimap.
    children.append(obj("Score Line", components=[
        comp("GUIText", color=[1, 0.85, 0.2, 1]),
        comp("GoldText", textColor=[1, 0.85, 0.2, 1], horizontalOffset=0.8, verticalOffset=0.38)]))
    children.append(obj("Currency Line", components=[
        comp("GUIText", color=[1, 1, 1, 1]),
        comp("Goldtext2", textColor=[1, 1, 1, 1], horizontalOffset=0.8, verticalOffset=0.34)]))

    # The yard (also placed in the city) on its own; the proving ground's file adds the minimap, the
    # score lines and the marks of its targets (their Target is set from the scene). The interface stays
    # at the root so that no parent moves or turns it.
    lines = [c for c in children if c["name"] in ("Score Line", "Currency Line")]
    write_json(os.path.join(HERE, "ProvingPeripheryYard.json"),
               {"root": obj("Yard", children=[c for c in children if c not in lines])})
    rig, canvas = minimap_rig(ids)
    map_template = ids()
    map_icon = copy.deepcopy(icon_template)
    map_icon["id"] = map_template
    map_icon["components"][-1] = comp("IconItem", TargetGrapihc=ref(map_template, "Image"))
    rig["components"][0]["fields"]["ItemTemplate"] = ref(map_template)
    write_json(os.path.join(HERE, "ProvingPeripheryMiniMap.json"), {"root": obj("MiniMap", children=[
        rig, canvas, obj("Templates", active=False, children=[map_icon])])})
    mark_template = copy.deepcopy(icon_template)
    marks = [obj("Target Mark %d" % k, components=[minimap_item(template_id, [0.95, 0.2, 0.2, 0.95], size=14,
                                                                objective=True)]) for k in range(3)]
    top = [{"prefab": "ProvingPeripheryYard", "name": "Yard", "transform": {"position": list(YARD_AT)}},
           {"prefab": "ProvingPeripheryMiniMap", "name": "MiniMap"}, obj("Map Marks", children=marks),
           obj("Templates", active=False, children=[mark_template])]
    top += [line for line in lines if line["name"] != "Score Line"]
    # The score line sits on the root, so the scene can name the whole instance as the player's score line.
    score_line = next(line for line in lines if line["name"] == "Score Line")
    write_json(os.path.join(HERE, "ProvingPeriphery.json"),
               {"root": obj("Periphery", components=score_line["components"], children=top)})


def minimap_rig(ids, name="MiniMap Rig"):
    cam_id, root_id, icon_id, hide_id, mask_id, rig_id = (ids() for _ in range(6))

    def button(label, pos, method, **argument):
        call = {"target": ref(rig_id, "MiniMap"), "method": method}
        call.update(argument)
        return obj(label + " Button", components=[rect((0, 0), (0, 0), pos=pos, size=(16, 16)),
                                                  comp("Image", color=[1, 1, 1, 0.5]), comp("Button", onClick=[call])],
                   children=[obj("Label", components=[rect((0, 0), (1, 1)),
                                                      comp("Text", text=label, fontSize=12, alignment="MiddleCenter",
                                                           color=[0, 0, 0, 0.9])])])
    n_id, e_id, s_id, w_id = (ids() for _ in range(4))
    letters = [obj(letter, id=i, scale=(1 / COMPASS_SCALE, 1, 1), components=[rect((0.5, 0.5), (0.5, 0.5), size=(24, 20)),
                                             comp("Text", text=letter, fontSize=14, alignment="MiddleCenter",
                                                  color=[1, 1, 1, 0.9])])
               for letter, i in (("N", n_id), ("E", e_id), ("S", s_id), ("W", w_id))]
    ui_root = obj("MiniMap Root", id=root_id, components=[rect(MAP_MIN, MAP_MAX)], children=[
        obj("Mask", id=mask_id, components=[rect((0, 0), (1, 1)), comp("Image", color=[1, 1, 1, 0.06]),
                                            comp("MaskHelper"), comp("MiniMapDragArea")]),
        obj("Player Arrow", id=icon_id, components=[rect((0.5, 0.5), (0.5, 0.5), size=(14, 14)),
                                                    comp("Image", sprite="PeripheryArrow", color=[0.3, 0.6, 1, 1])]),
        # The strip is drawn at a quarter of its size so every letter stays over the map (the letters
        # travel 540 units along it).
        obj("Compass", scale=(COMPASS_SCALE, 1, 1), components=[rect((0.5, 1), (0.5, 1), pos=(0, -10), size=(1, 20))],
            children=letters),
        button("[]", (30, 10), "ToggleSize"),
        obj("Hide Button", id=hide_id, components=[rect((0, 0), (0, 0), pos=(10, 10), size=(16, 16)),
                                                   comp("Image", color=[1, 1, 1, 0.5]),
                                                   comp("Button", onClick=[{"target": ref(rig_id, "MiniMap"),
                                                                             "method": "hidemap"}])],
            children=[obj("Arrow", components=[rect((0.5, 0.5), (0.5, 0.5), size=(8, 8)),
                                               comp("Image", color=[0, 0, 0, 0.8])])]),
    ])
    canvas = obj("MiniMap Canvas", components=[comp("Canvas", sortingOrder=8)], children=[ui_root])
    camera = obj("MiniMap Camera", id=cam_id, components=[comp(
        "Camera", orthographic=True, orthographicSize=30, depth=1, clearFlags="SolidColor",
        backgroundColor=[0.1, 0.12, 0.1, 1], rect=[MAP_MIN[0], MAP_MIN[1], MAP_MAX[0] - MAP_MIN[0],
                                                   MAP_MAX[1] - MAP_MIN[1]], nearClipPlane=0.3, farClipPlane=400)])
    return obj(name, (0, 80, 0), rot=[90, 0, 0], id=rig_id, components=[
        comp("MiniMap", m_Type="RealTime", MMCamera=ref(cam_id, "Camera"), MMUIRoot=ref(root_id, "RectTransform"),
             PlayerIcon=ref(icon_id, "Image"), hideimage=ref(hide_id), DefaultHeight=30, CanDragMiniMap=True),
        comp("MMCompass", North=ref(n_id, "RectTransform"), East=ref(e_id, "RectTransform"),
             South=ref(s_id, "RectTransform"), West=ref(w_id, "RectTransform"))],
        children=[camera]), canvas


def main():
    body_clips()
    furniture_clips()
    textures()
    sounds()
    materials()
    body_prefab()
    yard()


if __name__ == "__main__":
    main()
