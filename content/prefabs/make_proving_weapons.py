#!/usr/bin/env python3
"""Writes the proving ground's weapon set: the weapon root under the camera with one slot per role
(ProvingWeapons.json), the range's spawn point and camera set-up (ProvingWeaponsRange.json) with its rifle
pick-up, the pooled shell, rocket and arrow (ProvingWeaponsShell/Rocket/Arrow.json),
their materials and the minigun's and launcher's clips. Every model is built from boxes and cylinders.
Run: python3 make_proving_weapons.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
BULLET_MASK = -1050629  # everything but "Ignore Raycast", the player and the player's body
SHELL_POOL, ROCKET_POOL, ARROW_POOL, GRENADE_POOL = 1, 2, 3, 16

_next_id = [10001]
PIVOT_ID = 10990  # the ironsights and the hub find the weapon pivot under this id in the weapon root


def new_id():
    _next_id[0] += 1
    return _next_id[0]


def part(name, mesh, pos, scale, material, rot=None):
    t = {"position": pos, "scale": scale}
    if rot:
        t["rotation"] = rot
    return {"name": name, "transform": t, "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": mesh}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [material]}}]}


def box(name, pos, scale, material="ProvingMetal", rot=None):
    return part(name, "Cube", pos, scale, material, rot)


def tube(name, pos, radius, length, material="ProvingWeaponsDark"):
    """A cylinder lying along the view (a cylinder stands along y, two units tall)."""
    return part(name, "Cylinder", pos, [radius * 2, length / 2, radius * 2], material, [90, 0, 0])


def flash(at, size):
    """The muzzle flash with its light; the firing code shows, turns and fades it."""
    flash_id, light_id = new_id(), new_id()
    obj = part("Muzzle Flash", "Sphere", at, [size, size, size * 1.8], "ProvingWeaponsFlash")
    obj["id"] = flash_id
    obj["children"] = [{"id": light_id, "name": "Muzzle Light", "components": [
        {"type": "Light", "fields": {"type": "Point", "color": [1.0, 0.78, 0.45, 1], "intensity": 0,
                                     "range": 6}}]}]
    return obj, flash_id, light_id


# Each weapon: slot name, the parts of its model, where its muzzle is, and its settings. The model hangs at
# the right of the view; "muzzle" is in the model's space.
def firearm(parts, muzzle, flash_size=0.05):
    return {"parts": parts, "muzzle": muzzle, "flash": flash_size}


GUN_AT = [0.14, -0.14, 0.3]
LONG_AT = [0.15, -0.15, 0.32]


def handgun(slide_len, material):
    return firearm([
        box("Slide", [0, 0.02, 0.02], [0.04, 0.045, slide_len], material),
        box("Grip", [0, -0.05, -0.04], [0.035, 0.1, 0.05], "ProvingBody", [-15, 0, 0]),
        tube("Barrel", [0, 0.02, slide_len / 2 + 0.02], 0.008, 0.04)], [0, 0.02, slide_len / 2 + 0.05], 0.035)


def long_gun(length, stock, barrel_len, extra=()):
    return firearm([
        box("Receiver", [0, 0, 0.05], [0.05, 0.07, length], "ProvingMetal"),
        box("Stock", [0, -0.02, 0.05 - length / 2 - stock / 2], [0.04, 0.08, stock], "ProvingWeaponsWood"),
        box("Grip", [0, -0.07, -0.02], [0.035, 0.08, 0.04], "ProvingWeaponsDark", [-15, 0, 0]),
        tube("Barrel", [0, 0.01, 0.05 + length / 2 + barrel_len / 2], 0.012, barrel_len)] + list(extra),
        [0, 0.01, 0.05 + length / 2 + barrel_len + 0.03])


def blade(length, width, material, handle):
    return {"parts": [box("Handle", [0, -0.04, 0], [0.03, 0.03, handle], "ProvingBody"),
                      box("Guard", [0, -0.04, handle / 2], [0.08, 0.03, 0.015], "ProvingWeaponsDark"),
                      box("Blade", [0, -0.04, handle / 2 + length / 2], [0.008, width, length], material)]}


def weapon(name, fields, model=None, at=GUN_AT, shells=False, extra_children=()):
    fields = dict(fields)
    fields.setdefault("haveWeapon", True)
    slot = {"id": new_id(), "name": name, "children": []}
    if model:
        mesh_id = new_id()
        mesh = {"id": mesh_id, "name": name + " Mesh", "transform": {"position": at},
                "children": [dict(p) for p in model["parts"]] + list(extra_children)}
        fields["weaponMesh"] = {"ref": mesh_id}
        if not fields.get("meleeSwingDelay") and not fields.get("unarmed"):
            # The reload, fire and ready clips move the model itself, so every firearm shares them.
            mesh["components"] = [{"type": "Animation", "fields": {"clips": ["Reload", "Fire", "Ready"],
                                                                   "playAutomatically": False}}]
            fields.setdefault("reloadSnd", "reload_mag1")
            fields.setdefault("offhandMeleeAttack", True)
            fields.setdefault("meleeSnd", "melee_swing1")
        if "muzzle" in model:
            obj, flash_id, light_id = flash(model["muzzle"], model["flash"])
            mesh["children"].append(obj)
            fields["muzzleFlash"] = {"ref": flash_id}
            fields["muzzleLightObj"] = {"ref": light_id}
        slot["children"].append(mesh)
    if shells:
        port_id = new_id()
        slot["children"].append({"id": port_id, "name": "Ejection Port",
                                 "transform": {"position": [at[0] + 0.03, at[1] + 0.03, at[2]]}})
        fields.update({"spawnShell": True, "shellRBPoolIndex": SHELL_POOL,
                       "shellEjectPosition": {"ref": port_id}})
    slot["components"] = [{"type": "WeaponBehavior", "fields": fields}]
    return slot


def magazine(size, reserve, cap):
    return {"bulletsLeft": size, "bulletsPerClip": size, "bulletsToReload": size, "ammo": reserve,
            "maxAmmo": cap}


def gun(rate, damage, spread, sound, kick, **more):
    f = {"fireRate": rate, "damage": damage, "shotSpread": spread, "range": more.pop("range", 120),
         "bulletMask": BULLET_MASK, "fireSnd": sound, "fireVol": 0.8, "kickUp": kick,
         "noammoSnd": "weapon_click", "tracerDist": 1.5}
    f.update(more)
    return f


def melee(rate, damage, reach, sound, **more):
    f = {"meleeSwingDelay": 0.2, "fireRate": rate, "damage": damage, "range": reach,
         "bulletMask": BULLET_MASK, "fireSnd": sound, "fireVol": 0.7, "bulletsLeft": 1, "bulletsPerClip": 1,
         "bulletsToReload": 1, "ammo": 0, "nonReloadWeapon": True, "kickUp": 0, "kickSide": 0}
    f.update(more)
    return f


def sprinting_pistol(slot):
    """The pistol's sprint clip lowers its model, found by name."""
    slot["components"].insert(0, {"type": "Animation", "fields": {"clips": ["PistolSprinting"],
                                                                   "playAutomatically": False}})
    return slot


def spare(name):
    return weapon(name, {"unarmed": True, "haveWeapon": False})


def minigun_model():
    rig_id = new_id()
    barrels = [tube(f"Barrel {k}", [0.025 * c, 0.025 * s, 0], 0.009, 0.5)
               for k, (c, s) in enumerate([(1, 0), (0.5, 0.87), (-0.5, 0.87), (-1, 0), (-0.5, -0.87),
                                           (0.5, -0.87)])]
    rig = {"id": rig_id, "name": "Barrel Rig", "transform": {"position": [0, 0, 0.3]},
           "components": [{"type": "Animation", "fields": {"clips": ["MG_Weapon_Shooting"],
                                                             "playAutomatically": False}}],
           "children": [{"name": "Barrels", "children": barrels}]}
    model = firearm([box("Housing", [0, 0, 0], [0.1, 0.1, 0.2], "ProvingWeaponsDark"),
                     box("Handle", [0, 0.08, -0.02], [0.03, 0.05, 0.12], "ProvingMetal")],
                    [0, 0, 0.58], 0.07)
    return model, rig, rig_id


def launcher_model():
    rocket_id = new_id()
    kick = {"name": "Launcher Kick",
            "components": [{"type": "Animation", "fields": {"clips": ["rpgIddle"], "playAutomatically": False}}],
            "children": [tube("Tube", [0, 0, 0.1], 0.05, 0.7, "ProvingWeaponsOlive"),
                         box("Sight", [-0.05, 0.05, 0.1], [0.02, 0.04, 0.06], "ProvingWeaponsDark"),
                         box("Grip", [0, -0.08, 0.0], [0.035, 0.08, 0.04], "ProvingWeaponsDark", [-15, 0, 0]),
                         {"id": rocket_id, "name": "Rocket",
                          "children": [tube("Warhead", [0, 0, 0.47], 0.04, 0.1, "ProvingWeaponsRed")]}]}
    return {"parts": [kick], "muzzle": [0, 0, 0.5], "flash": 0.09}, rocket_id


def bow_model():
    return {"parts": [box("Riser", [0, 0, 0], [0.025, 0.12, 0.03], "ProvingWeaponsWood"),
                      box("Upper Limb", [0, 0.15, -0.03], [0.015, 0.2, 0.02], "ProvingWeaponsWood", [-20, 0, 0]),
                      box("Lower Limb", [0, -0.15, -0.03], [0.015, 0.2, 0.02], "ProvingWeaponsWood", [20, 0, 0]),
                      box("String", [0, 0, -0.09], [0.003, 0.46, 0.003], "ProvingBody"),
                      box("Nocked Arrow", [0, 0, 0.05], [0.01, 0.01, 0.35], "ProvingWeaponsWood")]}


def grenade_model():
    return {"parts": [part("Body", "Sphere", [0, -0.03, 0], [0.07, 0.08, 0.07], "ProvingWeaponsOlive"),
                      box("Lever", [0.0, 0.03, -0.01], [0.015, 0.03, 0.04], "ProvingMetal")]}


def weapon_root():
    mg, rig, rig_id = minigun_model()
    launcher, rocket_id = launcher_model()
    rifle_mag = box("Magazine", [0, -0.08, 0.1], [0.03, 0.09, 0.04], "ProvingWeaponsDark", [15, 0, 0])
    slots = [
        spare("Empty Hands"),
        weapon("Backup Pistol", dict(gun(0.2, 12, 0.012, "weapon_backup", 9, semiAuto=True),
                                     **magazine(7, 35, 70)), handgun(0.13, "ProvingWeaponsDark"), shells=True),
        weapon("Knife", melee(0.45, 40, 1.6, "weapon_swing"), blade(0.16, 0.03, "ProvingMetal", 0.09),
               at=[0.16, -0.14, 0.28]),
        sprinting_pistol(weapon("Pistol", dict(gun(0.15, 15, 0.008, "weapon_pistol", 10, semiAuto=True, pistol=True,
                                                   PistolSprintAnim=True, zoomFOV=50, weaponZoomXPosition=-0.14,
                                                   weaponZoomYPosition=0.09, weaponZoomZPosition=-0.06),
                                               **magazine(12, 48, 120)), handgun(0.2, "ProvingMetal"),
                                        shells=True)),
        weapon("Shotgun", dict(gun(0.9, 10, 0.06, "weapon_shotgun", 25, semiAuto=True, projectileCount=8,
                                   range=60, shellScale=[1.4, 1.4, 1.6]),
                               bulletsLeft=8, bulletsPerClip=8, bulletsToReload=1, ammo=40, maxAmmo=80),
               long_gun(0.3, 0.2, 0.3, [tube("Pump", [0, -0.03, 0.32], 0.02, 0.12, "ProvingWeaponsWood")]),
               at=LONG_AT, shells=True),
        weapon("Submachine Gun", dict(gun(0.075, 12, 0.025, "weapon_smg", 4, fireModeSelectable=True,
                                          useRecoilIncrease=True), **magazine(30, 180, 300)),
               long_gun(0.22, 0.12, 0.08, [rifle_mag]), shells=True),
        weapon("Rifle", dict(gun(0.1, 20, 0.02, "weapon_rifle", 6, fireModeSelectable=True,
                                 useRecoilIncrease=True), **magazine(30, 150, 300)),
               long_gun(0.3, 0.2, 0.22, [rifle_mag]), at=LONG_AT, shells=True),
        weapon("Burst Rifle", dict(gun(0.08, 18, 0.015, "weapon_rifle", 5, burstFire=True, burstShots=3,
                                       fireModeSelectable=True, burstAndAuto=True), **magazine(30, 150, 300)),
               long_gun(0.28, 0.18, 0.2, [rifle_mag, box("Scope Rail", [0, 0.045, 0.05], [0.02, 0.015, 0.2],
                                                          "ProvingWeaponsDark")]), at=LONG_AT, shells=True),
        weapon("Sniper Rifle", dict(gun(1.2, 100, 0.0, "weapon_sniper", 30, semiAuto=True, range=300,
                                        zoomFOV=20), **magazine(5, 25, 50)),
               long_gun(0.34, 0.22, 0.4, [tube("Scope", [0, 0.06, 0.05], 0.02, 0.2)]), at=LONG_AT, shells=True),
        weapon("Bow", {"projectilePoolIndex": ARROW_POOL, "fireOnRelease": True, "pullProjectileForce": True,
                       "projectileForce": 25, "minimumProjForce": 8, "doReload": False, "ammo": 20,
                       "maxAmmo": 40, "bulletsPerClip": 1, "bulletsToReload": 1, "fireRate": 0.8,
                       "fireSnd": "weapon_bow", "fireVol": 0.8, "kickUp": 0, "kickSide": 0,
                       "bulletMask": BULLET_MASK}, bow_model(), at=[0.12, -0.1, 0.35]),
        weapon("Katana", melee(0.6, 60, 2.2, "weapon_swing"), blade(0.5, 0.035, "ProvingMetal", 0.18),
               at=[0.16, -0.12, 0.25]),
        weapon("Bat", melee(0.6, 35, 2.0, "weapon_swing", baseball=True),
               {"parts": [tube("Bat", [0, -0.04, 0.2], 0.025, 0.6, "ProvingWeaponsWood")]},
               at=[0.16, -0.12, 0.25]),
        weapon("Frag Grenade", {"cycleSelect": False, "fireOnRelease": True, "doReload": False, "ammo": 4,
                                "maxAmmo": 10, "bulletsPerClip": 1, "bulletsToReload": 1,
                                "projectilePoolIndex": GRENADE_POOL, "pullProjectileForce": True,
                                "projectileForce": 12, "fireRate": 1.0, "kickUp": 0, "kickSide": 0},
               grenade_model(), at=[0.14, -0.12, 0.3]),
        spare("Spare 13"),
        spare("Spare 14"),
        weapon("Minigun", dict(gun(0.05, 15, 0.035, "weapon_minigun", 2, minigun={"ref": rig_id}),
                               **magazine(200, 600, 999)), mg, at=[0.16, -0.2, 0.3], shells=True,
               extra_children=[rig]),
        weapon("Rocket Launcher", dict(gun(1.5, 0, 0.0, "weapon_rocket", 20, semiAuto=True,
                                           projectilePoolIndex=ROCKET_POOL, projectileForce=40,
                                           rpg={"ref": rocket_id}), **magazine(1, 8, 12)),
               launcher, at=[0.16, -0.14, 0.2]),
    ]
    grenade_slot = slots[12]["id"]
    root = {"id": 10001, "name": "Weapons", "components": [
        {"type": "AudioSource", "fields": {"playOnAwake": False}},
        {"type": "AudioSource", "fields": {"playOnAwake": False}},
        {"type": "AudioSource", "fields": {"playOnAwake": False}},
        {"type": "PlayerWeapons", "fields": {
            "weaponOrder": [{"ref": s["id"]} for s in slots],
            "grenadeOrder": [{"ref": grenade_slot}],
            "changesnd": "weapon_switch"}},
        {"type": "GunSway"},
        # The scene fills in its effect objects (the proving ground's hit rig does).
        {"type": "WeaponEffects"}],
        # The pivot turns the weapons for free aim; the holder and the tilt carry the bob and the lean.
        "children": [{"id": PIVOT_ID, "name": "Weapon Pivot", "components": [
            {"type": "Animation", "fields": {"clips": ["WeaponPivotVert"], "playAutomatically": False}},
            {"type": "WeaponPivot"}],
            "children": [{"id": new_id(), "name": "Weapon Holder", "children": [
                {"id": new_id(), "name": "Weapon Tilt", "children": slots}]}]}]}
    return {"root": root}


def pooled(name, mass, gravity, collider, parts, components=(), trigger=False):
    box = {"size": collider}
    if trigger:
        box["isTrigger"] = True
    return {"root": {"name": name, "components": [
        {"type": "Rigidbody", "fields": {"mass": mass, "useGravity": gravity}},
        {"type": "BoxCollider", "fields": box}] + list(components), "children": parts}}


def rifle_pickup():
    """A rifle lying on the ground for the use action to take (slot 6)."""
    model = long_gun(0.3, 0.2, 0.22)
    return {"root": {"name": "Rifle Pickup", "tag": "Usable", "components": [
        {"type": "BoxCollider", "fields": {"size": [0.12, 0.12, 0.9], "center": [0, 0, 0.05]}},
        {"type": "WeaponPickup", "fields": {"weaponNumber": 6, "pickupSound": "combat_pickup1",
                                            "fullSound": "weapon_click"}}],
        "children": [{"name": "Model", "transform": {"position": [0, 0.06, 0], "rotation": [0, 0, 90]},
                      "children": model["parts"]}]}}


def weapon_range():
    """The range's own pieces in the world: a weapon spawn point beside the start and the camera set-up,
    which keeps the proving ground on one camera (the scene links its cameras through overrides)."""
    return {"root": {"name": "Weapon Range", "children": [
        {"name": "Rifle Spawn", "transform": {"position": [2.0, 0.08, -1.0], "rotation": [0, 30, 0]},
         "components": [{"type": "WeaponSpawn", "fields": {"gunTemplate": "ProvingWeaponsRiflePickup",
                                                           "spawnTime": 30}}]},
        {"name": "Camera Setup", "components": [{"type": "ReconfigureTemplate", "fields": {
            "TwoCameraSetup": False, "oneCamNearPlane": 0.05, "oneCamWeaponScale": 1,
            "mainOneCamMask": -1, "mainTwoCamMask": -1, "shadeWeaponByRaycast": False}}]}]}}


def write_json(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    write_json(os.path.join(HERE, "ProvingWeapons.json"), weapon_root())
    write_json(os.path.join(HERE, "ProvingWeaponsRiflePickup.json"), rifle_pickup())
    write_json(os.path.join(HERE, "ProvingWeaponsRange.json"), weapon_range())
    write_json(os.path.join(HERE, "ProvingWeaponsShell.json"), pooled(
        "Shell", 0.1, True, [0.012, 0.012, 0.035], [box("Case", [0, 0, 0], [0.012, 0.012, 0.035],
                                                        "ProvingWeaponsBrass")],
        [{"type": "ShellEjection", "fields": {"shellSounds": ["weapon_shell1", "weapon_shell2"]}}]))
    write_json(os.path.join(HERE, "ProvingWeaponsRocket.json"), pooled(
        "Rocket", 1.0, False, [0.08, 0.08, 0.5],
        [tube("Body", [0, 0, 0], 0.04, 0.45, "ProvingWeaponsOlive"),
         tube("Warhead", [0, 0, 0.25], 0.04, 0.08, "ProvingWeaponsRed")],
        [{"type": "ArrowObject", "fields": {"damage": 200}},
         {"type": "AudioSource", "fields": {"playOnAwake": False, "clip": "combat_explosion1", "spatialBlend": 1}},
         {"type": "ExplosiveObject", "fields": {"rocket": True, "objectPoolIndex": ROCKET_POOL, "radius": 6,
                                                "blastMask": BULLET_MASK, "obstructionMask": 1 << 9}}],
        trigger=True))  # a rocket goes off on its trigger contact
    write_json(os.path.join(HERE, "ProvingWeaponsArrow.json"), pooled(
        "Arrow", 1.0, True, [0.02, 0.02, 0.6],
        [box("Shaft", [0, 0, 0], [0.01, 0.01, 0.6], "ProvingWeaponsWood"),
         box("Head", [0, 0, 0.31], [0.02, 0.02, 0.04], "ProvingMetal")],
        [{"type": "ArrowObject", "fields": {"damage": 50, "damageAdd": 20}}]))
    materials = {
        "ProvingWeaponsFlash": {"shader": "Particles/Additive", "color": [1.0, 0.8, 0.45, 1]},
        "ProvingWeaponsDark": {"shader": "Standard", "color": [0.12, 0.12, 0.13, 1]},
        "ProvingWeaponsWood": {"shader": "Standard", "color": [0.45, 0.28, 0.14, 1]},
        "ProvingWeaponsOlive": {"shader": "Standard", "color": [0.3, 0.35, 0.2, 1]},
        "ProvingWeaponsRed": {"shader": "Standard", "color": [0.7, 0.12, 0.1, 1]},
        "ProvingWeaponsBrass": {"shader": "Standard", "color": [0.78, 0.62, 0.25, 1]},
    }
    for name, doc in materials.items():
        with open(os.path.join(CONTENT, "materials", name + ".json"), "w") as f:
            f.write(json.dumps(doc) + "\n")
    clips = {
        # The barrels turn a third of a turn per shot clip, slowly at first: six barrels look the same
        # every 60 degrees, so a restart is seamless.
        "MG_Weapon_Shooting": {"length": 0.3, "wrapMode": "Once", "curves": [
            {"path": "Barrels", "component": "Transform", "property": "localEulerAngles.z",
             "keys": [[0, 0], [0.15, 40], [0.3, 120]]}]},
        # The launcher jolts back with the shot and settles.
        "rpgIddle": {"length": 0.4, "wrapMode": "Once", "curves": [
            {"path": "", "component": "Transform", "property": "localPosition.z",
             "keys": [[0, 0], [0.06, -0.07], [0.4, 0]]}]},
    }
    for name, doc in clips.items():
        write_json(os.path.join(CONTENT, "clips", name + ".json"), doc)


if __name__ == "__main__":
    main()
