#!/usr/bin/env python3
"""Writes frameworkmissions.json: the trigger missions on the framework character's vehicle field. The field,
the character, the vehicles and their handler come from ridetest.json (renumbered into this scene's ids); the
heads-up display gains the mission lines and the score line; four mission markers stand on the field, one of
each kind: drive the car to a pylon, pick up money lying about, shoot two soldiers without hurting the
bystander, and a story step. Walk into a marker and press M to start it.
Run after make_ridetest.py: python3 make_frameworkmissions.py
"""
import json
import os

here = os.path.dirname(os.path.abspath(__file__))
FIRST_ID = 9500
OWN_IDS = 9700  # this scene's own objects; the copied field sits below


def renumbered(doc, first):
    """Every id and reference of `doc` moved into consecutive ids from `first`, in order of appearance."""
    mapping = {}

    def collect(x):
        if isinstance(x, dict):
            if isinstance(x.get("id"), int) and x["id"] not in mapping:
                mapping[x["id"]] = first + len(mapping)
            for v in x.values():
                collect(v)
        elif isinstance(x, list):
            for v in x:
                collect(v)

    def remap(x):
        if isinstance(x, dict):
            for k, v in list(x.items()):
                if k in ("id", "ref") and isinstance(v, int) and v in mapping:
                    x[k] = mapping[v]
                else:
                    remap(v)
        elif isinstance(x, list):
            for v in x:
                remap(v)

    doc = json.loads(json.dumps(doc))
    collect(doc)
    remap(doc)
    return doc, mapping


class Ids:
    def __init__(self, first):
        self.next = first

    def __call__(self):
        self.next += 1
        return self.next


def mesh(shape, material):
    return [{"type": "MeshFilter", "fields": {"sharedMesh": shape}},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": [material]}}]


def rect(anchor, pos, size):
    return {"type": "RectTransform", "fields": {"anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": pos,
                                                "sizeDelta": size}}


def text(value, size, color=(1, 1, 0.85, 1)):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": "MiddleCenter",
                                       "color": list(color)}}


ride = json.load(open(os.path.join(here, "ridetest.json")))
fight = json.load(open(os.path.join(here, "combatfight.json")))
doc, mapping = renumbered(ride, FIRST_ID)
assert FIRST_ID + len(mapping) <= OWN_IDS, "the copied field outgrew its ids"
objs = doc["objects"]
ids = Ids(OWN_IDS)
by_name = {o["name"]: o for o in objs}

# ---- the display: the mission lines, the score line and a key hint
hud = by_name["HUD"]


def widget(name, components, active=True):
    o = {"id": ids(), "name": name, "components": components + [{"type": "NormalMaterial"}]}
    if not active:
        o["active"] = False
    return o


hud["children"] += [
    {"id": ids(), "name": "MissionsContainer", "components": [rect([0, 0], [0, 0], [0, 0])], "children": [
        widget("MissionDescriptionBG", [rect([0.5, 0], [0, 200], [760, 70]),
                                        {"type": "RawImage", "fields": {"color": [0, 0, 0, 0.6]}}]),
        widget("MissionDescriptionText", [rect([0.5, 0], [0, 210], [740, 40]), text("", 24)]),
        widget("MissionStartingButton", [rect([0.5, 0], [0, 178], [300, 24]),
                                         {"type": "Image", "fields": {"color": [0.9, 0.6, 0.1, 0.8]}}]),
        widget("MissionMinimalInformationText", [rect([0.5, 1], [0, -190], [700, 36]), text("", 26)]),
        widget("MisisionSpecificInformationText", [rect([0.5, 1], [0, -140], [900, 60]), text("", 30)])]},
    {"id": ids(), "name": "ScoresContainer", "components": [rect([0, 1], [0, 0], [0, 0])], "children": [
        {"id": ids(), "name": "ScoreText", "components": [rect([0, 1], [120, -40], [220, 36]),
                                                          text("0$", 28, (0.6, 1, 0.6, 1))]}]},
    # The minimap: the offered marker, the drive's beacon and the soldiers to shoot show on it.
    {"id": ids(), "name": "MiniMap", "components": [
        rect([1, 1], [-100, -100], [160, 160]),
        {"type": "MiniMapHandler", "fields": {"distanceFromPlayer": 120, "maximunDistanceFromPlayer": 160,
                                              "hideIfIsBeyondRadious": False}}], "children": [
        {"id": ids(), "name": "MinimapBase", "components": [
            rect([0.5, 0.5], [0, 0], [160, 160]),
            {"type": "Image", "fields": {"sprite": "MiniMapDisc", "color": [1, 1, 1, 0.75]}}, {"type": "MinimapBase"}]},
        {"id": ids(), "name": "Indicators", "components": [rect([0.5, 0.5], [0, 0], [160, 160]),
                                                           {"type": "IndicatorsHandler"}]},
        {"id": ids(), "name": "Player", "components": [rect([0.5, 0.5], [0, 0], [8, 8]),
                                                       {"type": "Image", "fields": {"color": [1, 1, 1, 1]}}]}]},
    {"id": ids(), "name": "MissionKeys", "components": [rect([0.5, 0], [0, 20], [1000, 26]),
                                                        text("Walk into a glowing marker and press M to start its "
                                                             "mission   F: get in or out of a vehicle", 18)]}]

# ---- the missions
handler_id = ids()
objs.append({"id": handler_id, "name": "_MISSIONS", "components": [{"type": "MissionHandler",
                                                                   "fields": {"maxMissionsAtTheSameTime": 1, "genericEnemiesIndicator": "MiniMapDisc"}}]})


def marker(index, kind, at, description, payment, fields=None):
    f = {"index": index, "missionText": description, "missionPayment": payment}
    f.update(fields or {})
    return {"id": ids(), "name": f"Mission {index + 1}", "transform": {"position": at, "scale": [3, 0.05, 3]},
            "components": mesh("Cylinder", "VehicleMarker") + [
                # Tall enough in the marker's flat scale to reach the character's body.
                {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1, 60, 1], "center": [0, 30, 0]}},
                {"type": "MiniMapIndicator", "fields": {"indicatorTexture": "MiniMapDisc", "indicatorSize": 14}},
                {"type": kind, "fields": f}]}


destination = ids()
objs.append({"id": destination, "name": "DriveDestination", "transform": {"position": [60, 0, 120]},
             "components": [{"type": "MiniMapIndicator", "fields": {"indicatorTexture": "MiniMapDisc"}}],
             "children": [{"id": ids(), "name": "Beacon", "transform": {"position": [0, 3, 0], "scale": [1.5, 3, 1.5]},
                           "components": mesh("Cylinder", "VehiclePaintRed")}]})
objs.append(marker(0, "Mission_DriveToPlace", [-18, 0, -10],
                   "DRIVE THE CAR (OR THE BIKE) TO THE RED BEACON ON THE RUNWAY", 1000,
                   {"placeToGo": {"ref": destination}, "weCanUseACar": True, "weCanUseABike": True}))

objs.append(marker(1, "Mission_GetCash", [6, 0, -20], "PICK UP 600$ OF THE MONEY LYING ON THE FIELD", 800,
                   {"cashTarget": 600}))
for n, (x, z) in enumerate([(10, -35), (18, -40), (26, -32), (-6, -42), (2, -55), (20, -58), (34, -46),
                            (-14, -30), (40, -28), (12, -70)]):
    objs.append({"id": ids(), "name": f"Money {n + 1}", "transform": {"position": [x, 0.8, z], "scale": [0.6, 0.6, 0.6]},
                 "components": mesh("Cube", "VehiclePaintYellow") + [
                     {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 1.5}},
                     {"type": "CatchableItem", "fields": {"itemType": "money"}},
                     {"type": "GenericRotator", "fields": {"rotationVector": [0, 90, 0]}}]})

# Two soldiers to shoot, with the framework's rifle and bullets, and a bystander who must live.
enemy = next(o for o in fight["objects"] if o["name"] == "Enemy1")
targets = []
for n, at in enumerate([[-40, 1, 70], [-30, 1, 78]]):
    soldier = json.loads(json.dumps(enemy))
    fields = soldier["components"][1]["fields"]
    fields["genericBullet"] = {"ref": mapping[300]}
    fields["weaponTemplateList"] = [{"ref": mapping[201]}]
    fields.pop("genericGrenade", None)
    fields.pop("genericMisil", None)

    def fresh(x):
        if isinstance(x, dict):
            if isinstance(x.get("id"), int):
                x["id"] = ids()
            for v in x.values():
                fresh(v)
        elif isinstance(x, list):
            for v in x:
                fresh(v)
    fresh(soldier)
    soldier["name"] = f"Target {n + 1}"
    soldier["transform"] = {"position": at, "rotation": [0, 180, 0]}
    objs.append(soldier)
    mc = next(c for c in soldier["components"] if c["type"] == "MainCharacter")
    mc["id"] = ids()
    targets.append(mc["id"])
bystander, bystander_component = ids(), ids()
objs.append({"id": bystander, "name": "Bystander", "transform": {"position": [-35, 0, 60]},
             "components": [{"type": "GenericIndividual", "id": bystander_component}],
             "children": [{"id": ids(), "name": "Figure", "transform": {"position": [0, 0.9, 0], "scale": [0.6, 0.9, 0.6]},
                           "components": mesh("Capsule", "VehiclePaintBlue")}]})
objs.append(marker(2, "Mission_KillSomeone", [-36, 0, 40], "SHOOT THE TWO SOLDIERS, BUT DO NOT HARM THE MAN IN BLUE",
                   1500, {"enemyList": [{"ref": t} for t in targets], "crowdList": [{"ref": bystander_component}]}))

objs.append(marker(3, "Mission_Story", [24, 0, 6], "THE FIELD IS QUIET AGAIN. WELL, FOR NOW", 0))

# Street props by the car: knocked over by a vehicle, each goes back to its place once the camera is 200 away.
objs.append({"id": ids(), "name": "_PROPS", "components": [{"type": "RestorablePhysicObjectsHandler"}]})
for n in range(6):
    # The look, mirrored or not and in one of two paints, is a child: the body's own scale stays positive.
    objs.append({"id": ids(), "name": f"Bin {n + 1}", "transform": {"position": [-8 + 3 * n, 0.6, -15]},
                 "components": [{"type": "BoxCollider", "fields": {"size": [0.8, 1.2, 0.8]}},
                                {"type": "RestorablePhysicObject"}],
                 "children": [{"id": ids(), "name": "Look", "transform": {"scale": [0.8, 0.6, 0.8]},
                               "components": mesh("Cylinder", "VehicleCrate") + [
                                   {"type": "traffic::MaterialRandomizer",
                                    "fields": {"materialList": ["VehicleCrate", "VehicleMarker"]}},
                                   {"type": "traffic::DisableCastShadowsForAllInside"}]}]})

# The edge of the drivable field: a vehicle driven into it is taken out of play, its driver put down beside it.
EDGE = 250
for n, (at, size) in enumerate([([0, 5, EDGE], [2 * EDGE, 10, 2]), ([0, 5, -EDGE], [2 * EDGE, 10, 2]),
                                ([EDGE, 5, 0], [2, 10, 2 * EDGE]), ([-EDGE, 5, 0], [2, 10, 2 * EDGE])]):
    objs.append({"id": ids(), "name": f"FieldEdge {n + 1}", "transform": {"position": at},
                 "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": size}},
                                {"type": "TrafficVehicleKiller"}]})

doc["settings"] = {"render": ride["settings"]["render"]}
out = json.dumps(doc, indent=1)
open(os.path.join(here, "frameworkmissions.json"), "w").write(out + "\n")
