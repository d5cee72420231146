#!/usr/bin/env python3
"""Writes ridetest.json: the framework character on a field with a motorbike, a helicopter, a plane and the
framework car that it takes with F (the vehicle handler's switch), a runway, a ramp and a wall to crash the bike
into.
Run: python3 make_ridetest.py
"""
import os
import json

objs = []
nid = [9000]  # past the framework car, renumbered from the race scene at 4000 and up


def new_id():
    nid[0] += 1
    return nid[0]


def mesh(name, pos, scale, material, shape="Cube", rot=None, extra=None, children=None):
    o = {"id": new_id(), "name": name, "transform": {"position": pos, "scale": scale},
         "components": [{"type": "MeshFilter", "fields": {"sharedMesh": shape}},
                        {"type": "MeshRenderer", "fields": {"sharedMaterials": [material]}}] + (extra or [])}
    if rot:
        o["transform"]["rotation"] = rot
    if children:
        o["children"] = children
    return o


def node(name, pos, components=None, children=None, rot=None, oid=None, active=True):
    o = {"id": oid or new_id(), "name": name, "transform": {"position": pos}}
    if rot:
        o["transform"]["rotation"] = rot
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def ref(i):
    return {"ref": i}


objs.append({"id": 1, "name": "Sun", "transform": {"position": [0, 30, 0], "rotation": [50, -30, 0]},
             "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 1.1, "color": [1, 0.96, 0.88, 1], "shadows": "Soft"}}]})
objs.append(mesh("Ground", [0, -0.5, 0], [1200, 1, 1200], "VehicleGrass", extra=[{"type": "BoxCollider"}]))
objs.append(mesh("Runway", [60, -0.45, 150], [24, 1, 400], "CombatTestGround", extra=[{"type": "BoxCollider"}]))
objs.append(mesh("Ramp", [-30, 0.6, 40], [8, 0.4, 10], "VehicleCrate", rot=[-12, 0, 0], extra=[{"type": "BoxCollider"}]))
objs.append(mesh("CrashWall", [-30, 1.5, 110], [16, 3, 1], "CombatTestWall", extra=[{"type": "BoxCollider"}]))
for i in range(6):
    objs.append(mesh(f"Pylon{i}", [-60 + 20 * i, 1.5, -40], [1, 3, 1], "VehicleMarker", extra=[{"type": "BoxCollider"}]))

objs.append({"id": 20, "name": "_HANDLERS",
             "components": [{"type": "DecalHandler", "fields": {"bulletDecal": "CombatBulletHole", "maxDecals": 50}},
                            {"type": "ParticleHandler", "fields": {"sparkParticle": "CombatSpark", "bloodParticle": "CombatBlood"}},
                            {"type": "KeyActionManager"},
                            {"type": "GameConfiguration"},
                            {"type": "InGameHudManager"},
                            {"type": "RideTestControls", "fields": {"hintText": ref(63)}}]})

# ---- the framework character (as in combatfight, one rifle)
objs.append({"id": 200, "name": "Rifle", "active": False,
             "components": [{"type": "GenericWeapon", "id": 201, "fields": {
                 "weaponName": "RIFLE", "weaponType": "rifle", "Damage": 20, "MaxBullets": 60, "ActualBullets": 60,
                 "BulletsPerShoot": 1, "ShootMinTime": 0.15, "Dispersion": 0.02, "shootSound": "combat_shot1"}}],
             "children": [
                 {"id": 202, "name": "Model", "transform": {"position": [0, 0, 0.2], "scale": [0.08, 0.1, 0.7]},
                  "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Cube"}},
                                 {"type": "MeshRenderer", "fields": {"sharedMaterials": ["CombatTestMetal"]}}]},
                 {"id": 203, "name": "LaunchZone", "transform": {"position": [0, 0, 0.7]}},
                 {"id": 204, "name": "WeaponFlash", "transform": {"position": [0, 0, 0.6], "scale": [0.15, 0.15, 0.15]},
                  "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Cube"}},
                                 {"type": "MeshRenderer", "fields": {"sharedMaterials": ["CombatTestSpark"]}}]}]})
objs.append({"id": 300, "name": "PhyBullet", "active": False,
             "components": [{"type": "SphereCollider", "fields": {"radius": 0.05}},
                            {"type": "Rigidbody", "fields": {"useGravity": False, "mass": 0.001}},
                            {"type": "GenericPhyBullet"}],
             "children": [{"id": 301, "name": "Weapon_Bullet", "transform": {"scale": [0.04, 0.04, 0.3]},
                           "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Cube"}},
                                          {"type": "MeshRenderer", "fields": {"sharedMaterials": ["CombatTestSpark"]}}]}]})
objs.append({"id": 30, "name": "MainCharacter", "transform": {"position": [0, 1.1, -12]},
  "components": [
    {"type": "CharacterController", "fields": {"height": 1.8, "radius": 0.4}},
    {"type": "ZORFirstPersonController", "fields": {
        "m_Camera": ref(33), "m_WalkSpeed": 5, "m_RunSpeed": 10, "m_RunstepLenghten": 0.7,
        "m_JumpSpeed": 6, "m_StickToGroundForce": 10, "m_GravityMultiplier": 2,
        "m_UseFovKick": False, "m_UseHeadBob": True, "m_StepInterval": 4,
        "m_FovKick": {"FOVIncrease": 3, "TimeToIncrease": 1, "TimeToDecrease": 1, "IncreaseCurve": [[0, 0], [1, 1]]},
        "m_HeadBob": {"HorizontalBobRange": 0.05, "VerticalBobRange": 0.08},
        "m_JumpBob": {"BobDuration": 0.15, "BobAmount": 0.1},
        "m_FootstepSounds": ["step_default1", "step_dirt1"]}},
    {"type": "MainCharacter", "fields": {"AIType": "noAI", "defaultFov": 60, "genericBullet": ref(300),
                                         "weaponTemplateList": [ref(201)], "HitReceivedSoundList": ["combat_hit1"],
                                         "sound_weDead": "gasp1"}}],
  "children": [
    {"id": 31, "name": "PlayerContainer", "transform": {"position": [0, 0.7, 0]}, "children": [
      {"id": 32, "name": "FirstPersonCamera", "tag": "MainCamera",
       "components": [{"type": "Camera", "id": 33, "fields": {"fieldOfView": 60, "farClipPlane": 1500}},
                      {"type": "AudioListener"},
                      {"type": "AudioSource", "fields": {"playOnAwake": False, "spatialBlend": 0}}],
       "children": [
         {"id": 34, "name": "PlayerAim", "transform": {"position": [0.25, -0.25, 0.3]}, "children": [
           {"id": 35, "name": "MainMesh", "children": [
               {"id": 36, "name": "RifleType_Container"}, {"id": 37, "name": "MachineGunType_Container"},
               {"id": 38, "name": "BazookaType_Container"},
               {"id": 39, "name": "WeapongLight", "components": [{"type": "Light", "fields": {"type": "Point", "range": 6, "intensity": 2, "color": [1, 0.8, 0.4, 1]}}]}]}]},
         {"id": 40, "name": "Spotlight", "active": False, "components": [{"type": "Light", "fields": {"type": "Spot", "range": 25, "spotAngle": 40, "intensity": 1.5}}]}]}]},
    {"id": 41, "name": "CharacterRigidBody", "components": [
      {"type": "CapsuleCollider", "fields": {"radius": 0.35, "height": 1.7}},
      {"type": "Rigidbody", "fields": {"isKinematic": True}},
      {"type": "CharacterRigidBodyController"}]}]})

# ---- heads-up panels: the on-foot panel with its enter button, the driving and flying panels, the hint
def rect(anchor, pos, size):
    return {"type": "RectTransform", "fields": {"anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": pos, "sizeDelta": size}}


def label(oid, name, anchor, pos, size, text, font=22):
    return {"id": oid, "name": name, "components": [rect(anchor, pos, size),
            {"type": "Text", "fields": {"text": text, "fontSize": font, "alignment": "MiddleCenter", "color": [1, 1, 0.85, 1]}}]}


objs.append({"id": 50, "name": "HUD", "components": [{"type": "Canvas", "fields": {"sortingOrder": 10}},
                                                       {"type": "MainHUD", "fields": {"PlayerButtons": ref(51), "CarButtons": ref(55), "AirButtons": ref(58)}}],
  "children": [
    {"id": 51, "name": "PlayerButtons", "components": [rect([0, 0], [0, 0], [0, 0])], "children": [
        {"id": 52, "name": "EnterVehicleButton", "components": [rect([0.5, 0], [0, 110], [260, 56]),
                                                                 {"type": "Image", "fields": {"color": [0.2, 0.5, 0.9, 0.6]}}]}]},
    {"id": 55, "name": "CarButtons", "active": False, "components": [rect([0, 0], [0, 0], [0, 0])], "children": [
        label(56, "CarLabel", [0.5, 1], [0, -30], [400, 40], "CAR")]},
    {"id": 58, "name": "AirButtons", "active": False, "components": [rect([0, 0], [0, 0], [0, 0])], "children": [
        label(59, "AirLabel", [0.5, 1], [0, -30], [400, 40], "FLYING")]},
    label(63, "Hint", [0.5, 0], [0, 110], [900, 80], "", 24),
    # The framework's heads-up lines: life and rounds, the hit flash, the crosshair and the message line.
    label(64, "LifeText", [0, 0], [75, 45], [120, 60], "100", 40),
    label(65, "BulletText", [0, 0], [190, 45], [120, 60], "0/0", 30),
    {"id": 66, "name": "StrokeBG", "components": [rect([0.5, 0.5], [0, 0], [4000, 4000]),
                                                 {"type": "Image", "fields": {"color": [0.8, 0, 0, 0.5]}},
                                                 {"type": "Fadeable", "fields": {"fading": 0}}]},
    {"id": 67, "name": "MainCrosshair", "components": [rect([0.5, 0.5], [0, 0], [12, 12]),
                                                      {"type": "Image", "fields": {"color": [1, 1, 1, 1]}},
                                                      {"type": "GenericCrosshair"}]},
    label(68, "BasicMessage", [0.5, 1], [0, -90], [900, 50], "", 34)]})

# ---- the vehicle handler and its follow camera
objs.append(node("VehicleHandler", [0, 0, 0], [{"type": "VehicleHandler"}], children=[
    {"id": 70, "name": "VehicleCamera", "tag": "MainCamera", "transform": {"position": [0, 5, -20]},
     "components": [{"type": "Camera", "fields": {"fieldOfView": 60, "clearFlags": "SolidColor", "backgroundColor": [0.55, 0.7, 0.85, 1], "farClipPlane": 1500}},
                    {"type": "AudioListener"},
                    {"type": "AirVehicleCamera", "fields": {"distance": 9, "height": 3}}]}]))


# ---- a manageable vehicle: the root, its drivable "Real" and its simplified "Impostor" with a touch trigger
def manageable(oid, name, kind, pos, heading, real, impostor_size, impostor_mass, impostor_visual):
    # Both bodies share the ride height of the drivable one; the simplified box rests on the ground below it.
    ride = real["transform"]["position"][1]
    centre = [0, impostor_size[1] / 2 - ride + 0.02, 0]
    impostor = {"id": oid + 900, "name": "Impostor", "transform": {"position": [0, ride, 0]},
                "components": [{"type": "BoxCollider", "fields": {"size": impostor_size, "center": centre}},
                               {"type": "Rigidbody", "fields": {"mass": impostor_mass, "isKinematic": True}}],
                "children": [dict(v, transform=dict(v["transform"], position=[v["transform"]["position"][0], centre[1] + v["transform"]["position"][1], v["transform"]["position"][2]])) for v in impostor_visual] + [
                    {"id": oid + 901, "name": "Detector", "transform": {"position": centre}, "components": [
                        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [impostor_size[0] + 3, impostor_size[1] + 1, impostor_size[2] + 3]}},
                        {"type": "VehicleEnemyKiller"}]}]}
    return {"id": oid, "name": name, "transform": {"position": pos, "rotation": [0, heading, 0]},
            "components": [{"type": "ManageableVehicle", "fields": {"vehicleType": kind}}],
            "children": [real, impostor]}


def wheel_visual(oid, name, pos, radius, width=0.15):
    # An empty pivot the controller spins, with the tyre turned to lie on its side.
    return {"id": oid, "name": name, "transform": {"position": pos}, "children": [
        mesh("Tyre", [0, 0, 0], [radius * 2, width, radius * 2], "VehicleTyre", shape="Cylinder", rot=[0, 0, 90])]}


# Motorbike
BIKE = 1000
bike_real = {"id": BIKE + 1, "name": "Real", "transform": {"position": [0, 0.75, 0]},
  "components": [{"type": "Rigidbody", "fields": {"mass": 250, "angularDrag": 0.5}},
                 {"type": "BoxCollider", "fields": {"size": [0.4, 0.5, 1.4], "center": [0, 0.1, 0]}},
                 {"type": "AudioSource", "fields": {"clip": "car_engine_on", "loop": True, "playOnAwake": True, "volume": 0.05, "spatialBlend": 1}},
                 {"type": "MotorbikeController", "fields": {
                     "MainBody": ref(BIKE + 10), "bikeSteer": ref(BIKE + 14), "frontWheel": ref(BIKE + 21), "backWheel": ref(BIKE + 31),
                     "bikeFrontal": ref(BIKE + 20), "bikeBack": ref(BIKE + 30), "crashingAllowed": True, "stiffness": 2.5}},
                 {"type": "VehicleMainCharacterPositionHandler"}],
  "children": [
    {"id": BIKE + 10, "name": "MainBody", "children": [
        mesh("Tank", [0, 0.15, 0.05], [0.35, 0.35, 1.1], "VehiclePaintRed"),
        mesh("Seat", [0, 0.35, -0.35], [0.3, 0.1, 0.6], "CombatTestMetal"),
        {"id": BIKE + 14, "name": "BikeSteer", "transform": {"position": [0, 0.45, 0.6]}, "children": [
            mesh("Bar", [0, 0.05, 0], [0.8, 0.05, 0.05], "CombatTestMetal")]},
        {"id": BIKE + 16, "name": "Rider", "transform": {"position": [0, 0.85, -0.2]},
         "components": [{"type": "CapsuleCollider", "fields": {"radius": 0.25, "height": 1.2}},
                        {"type": "Rigidbody", "fields": {"mass": 70, "isKinematic": True}},
                        {"type": "MotorbikerIK", "fields": {"myBike": ref(BIKE + 1), "player": ref(BIKE + 16), "CrashDetectionPoint": ref(BIKE + 40)}}],
         "children": [mesh("RiderBody", [0, 0, 0], [0.45, 0.6, 0.45], "VehiclePaintBlue", shape="Capsule")]}]},
    {"id": BIKE + 20, "name": "BikeFrontal", "transform": {"position": [0, -0.35, 0.75]}, "children": [
        dict(wheel_visual(BIKE + 21, "FrontWheel", [0, 0, 0], 0.3), components=[{"type": "SphereCollider", "fields": {"radius": 0.3}}])]},
    {"id": BIKE + 30, "name": "BikeBack", "transform": {"position": [0, -0.35, -0.75]}, "children": [
        dict(wheel_visual(BIKE + 31, "BackWheel", [0, 0, 0], 0.3), components=[{"type": "SphereCollider", "fields": {"radius": 0.3}}])]},
    {"id": BIKE + 40, "name": "CrashDetectionPoint", "transform": {"position": [0, 0.1, 0.85]}},
    {"id": BIKE + 41, "name": "CameraFocusPoint", "transform": {"position": [0, 0.8, 0]}},
    {"id": BIKE + 42, "name": "ExitLeft", "transform": {"position": [-1.5, 0.3, 0]},
     "components": [{"type": "SphereCollider", "fields": {"radius": 0.5, "isTrigger": True}}, {"type": "VehicleMainCharacterPosition", "fields": {"index": 0}}]},
    {"id": BIKE + 43, "name": "ExitRight", "transform": {"position": [1.5, 0.3, 0]},
     "components": [{"type": "SphereCollider", "fields": {"radius": 0.5, "isTrigger": True}}, {"type": "VehicleMainCharacterPosition", "fields": {"index": 1}}]}]}
bike_visual = [mesh("BikeShape", [0, 0, 0], [0.35, 1.1, 1.9], "VehiclePaintRed")]
objs.append(manageable(BIKE, "Motorbike", "motorbike", [-8, 0, 0], 0, bike_real, [0.5, 1.2, 2.0], 250, bike_visual))

# Helicopter
HELI = 2000
heli_real = {"id": HELI + 1, "name": "Real", "transform": {"position": [0, 1.2, 0]},
  "components": [{"type": "Rigidbody", "id": HELI + 2, "fields": {"mass": 1000, "drag": 1, "angularDrag": 3}},
                 {"type": "BoxCollider", "fields": {"size": [2.2, 2, 5], "center": [0, 0.3, 0]}},
                 {"type": "AudioSource", "fields": {"clip": "car_wind", "loop": True, "playOnAwake": False, "volume": 0.3, "spatialBlend": 1}},
                 {"type": "HelicopterController", "fields": {"mainRigidBody": ref(HELI + 2), "rotorList": [ref(HELI + 21), ref(HELI + 31)], "FOV": 55, "minCameraDistance": 8}}],
  "children": [
    mesh("Cabin", [0, 0.3, 0.3], [2.2, 2, 3.6], "VehiclePaintYellow"),
    mesh("Tail", [0, 0.6, -3.5], [0.4, 0.4, 4], "VehiclePaintYellow"),
    {"id": HELI + 20, "name": "MainRotor", "transform": {"position": [0, 1.45, 0.3]},
     "components": [{"type": "GenericRotator", "id": HELI + 21, "fields": {"rotationVector": [0, 60, 0]}}],
     "children": [mesh("Blade", [0, 0, 0], [9, 0.05, 0.3], "CombatTestMetal"), mesh("Blade2", [0, 0, 0], [0.3, 0.05, 9], "CombatTestMetal")]},
    {"id": HELI + 30, "name": "TailRotor", "transform": {"position": [0.3, 0.7, -5.4]},
     "components": [{"type": "GenericRotator", "id": HELI + 31, "fields": {"rotationVector": [120, 0, 0]}}],
     "children": [mesh("TailBlade", [0, 0, 0], [0.05, 1.6, 0.2], "CombatTestMetal")]},
    {"id": HELI + 40, "name": "Skids", "transform": {"position": [0, -0.85, 0.3]},
     "components": [{"type": "BoxCollider", "fields": {"size": [2, 0.2, 3.4]}}, {"type": "IsGroundedDetector"}],
     "children": [mesh("SkidL", [-0.9, 0, 0], [0.1, 0.1, 3.4], "CombatTestMetal"), mesh("SkidR", [0.9, 0, 0], [0.1, 0.1, 3.4], "CombatTestMetal")]},
    {"id": HELI + 41, "name": "CameraFocusPoint", "transform": {"position": [0, 1, 0]}}]}
heli_visual = [mesh("HeliShape", [0, 0, 0.3], [2.2, 2.1, 3.6], "VehiclePaintYellow"), mesh("HeliTail", [0, 0.3, -3.5], [0.4, 0.4, 4], "VehiclePaintYellow")]
objs.append(manageable(HELI, "Helicopter", "copter", [12, 0, 10], 0, heli_real, [2.4, 2.2, 6], 1000, heli_visual))

# Plane: a tonne, so its engine, lift and torque factors are a thousand times the plain kit's
PLANE = 3000
plane_wheels = [{"id": PLANE + 60 + i, "name": n, "transform": {"position": p},
                 "components": [{"type": "WheelCollider", "fields": {"radius": 0.35, "suspensionDistance": 0.3}}]}
                for i, (n, p) in enumerate([("NoseWheel", [0, -0.5, 2.2]), ("WheelL", [-1.4, -0.5, -0.6]), ("WheelR", [1.4, -0.5, -0.6])])]
plane_real = {"id": PLANE + 1, "name": "Real", "transform": {"position": [0, 1.2, 0]},
  "components": [{"type": "Rigidbody", "fields": {"mass": 1000, "angularDrag": 0.05}},
                 {"type": "BoxCollider", "fields": {"size": [1.4, 1.2, 6], "center": [0, 0.2, 0]}},
                 {"type": "PlaneController", "fields": {
                     "m_MaxEnginePower": 40000, "m_Lift": 2, "m_RollEffect": 1000, "m_PitchEffect": 1000,
                     "m_YawEffect": 200, "m_BankedTurnEffect": 500, "FOV": 60, "minCameraDistance": 10}}],
  "children": [
    mesh("Fuselage", [0, 0.2, 0], [1.4, 1.2, 6], "VehiclePaintBlue"),
    mesh("Wing", [0, 0.3, 0.3], [10, 0.15, 1.6], "VehiclePaintBlue"),
    mesh("Tailplane", [0, 0.5, -2.7], [3.6, 0.1, 0.8], "VehiclePaintBlue"),
    mesh("Fin", [0, 1.1, -2.7], [0.1, 1.2, 0.8], "VehiclePaintBlue"),
    {"id": PLANE + 50, "name": "Wheels", "children": plane_wheels},
    {"id": PLANE + 41, "name": "CameraFocusPoint", "transform": {"position": [0, 1, 0]}}]}
plane_visual = [mesh("PlaneShape", [0, 0.3, 0], [1.4, 1.2, 6], "VehiclePaintBlue"), mesh("PlaneWing", [0, 0.4, 0.3], [10, 0.15, 1.6], "VehiclePaintBlue")]
objs.append(manageable(PLANE, "Plane", "plane", [60, 0, -30], 0, plane_real, [2, 2, 6.5], 1000, plane_visual))

# Car: the framework car of the race scene as a drivable body
CAR = 4000


def renumbered(o, offset):
    o = json.loads(json.dumps(o))

    def walk(x):
        if isinstance(x, dict):
            for k, v in list(x.items()):
                if k in ("id", "ref") and isinstance(v, int):
                    x[k] = v + offset
                else:
                    walk(v)
        elif isinstance(x, list):
            for v in x:
                walk(v)
    walk(o)
    return o


with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "vehicletest.json")) as f:
    race = json.load(f)
player_car = next(o for o in race["objects"] if o["name"] == "PlayerCar")
car_real = renumbered(player_car, CAR)
car_real["name"] = "Real"
car_real.pop("tag", None)
car_real["transform"] = {"position": [0, 0.9, 0]}
car_real["components"] = [c for c in car_real["components"] if c["type"] not in ("CarStats", "DestructibleObject")]
car_visual = [mesh("CarShape", [0, 0, 0], [2, 1.4, 4], "VehiclePaintPlayer")]
objs.append(manageable(CAR, "Car", "car", [-25, 0, -15], 90, car_real, [2, 1.4, 4.2], 1000, car_visual))

doc = {"settings": {"render": {"ambientLight": [0.75, 0.78, 0.85, 1], "ambientIntensity": 1}}, "objects": objs}
out = json.dumps(doc, indent=1)
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "ridetest.json"), "w").write(out + "\n")
