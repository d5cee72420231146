#!/usr/bin/env python3
"""Writes combatsupply.json from combatfight.json: the same player, ground, cover and templates, without
the soldiers, plus mines, oil barrels, a decoy, an invisible wall and a row of supply boxes.
Run after make_combatfight.py: python3 make_combatsupply.py
"""
import json
import os

here = os.path.dirname(os.path.abspath(__file__))
fight = json.load(open(os.path.join(here, "combatfight.json")))
SOLDIERS = {500, 520, 540, 560}
objs = [o for o in fight["objects"] if o["id"] not in SOLDIERS]
for o in objs:
    if o["name"] == "_COMBAT_HANDLERS":
        o["components"].append({"type": "DecoyHandler"})

nid = [1000]
def new_id():
    nid[0] += 1
    return nid[0]

def shape(mesh, material, scale):
    return [{"type": "MeshFilter", "fields": {"sharedMesh": mesh}},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": [material]}}], scale

def bullet_trigger(radius):
    # Bullets stop on the solid collider; a larger trigger around it tells the explosive first.
    return {"id": new_id(), "name": "BulletTrigger",
            "components": [{"type": "SphereCollider", "fields": {"radius": radius, "isTrigger": True}}]}

# ---- the fire the barrels copy
FIRE = 900
objs.append({"id": FIRE, "name": "BarrelFire", "active": False, "transform": {"scale": [0.7, 1.2, 0.7]},
             "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Sphere"}},
                            {"type": "MeshRenderer", "fields": {"sharedMaterials": ["CombatTestSpark"]}}]})
EXPLOSIVE = {"explosionParticle": "CombatSpark", "explosionSound": "combat_explosion1"}

for i, (x, z) in enumerate([(-8, 8), (-5, 10), (8, 9)]):
    objs.append({"id": new_id(), "name": f"Mine{i + 1}", "transform": {"position": [x, 0.08, z], "scale": [0.8, 0.08, 0.8]},
                 "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Cylinder"}},
                                {"type": "MeshRenderer", "fields": {"sharedMaterials": ["CombatMine"]}},
                                {"type": "BoxCollider"},
                                {"type": "Rigidbody", "fields": {"isKinematic": True}},
                                {"type": "Mine", "fields": dict(EXPLOSIVE)}],
                 "children": [bullet_trigger(0.8)]})

for i, (x, z) in enumerate([(-3, 12), (-2, 12.8), (3, 13), (10, 14)]):
    objs.append({"id": new_id(), "name": f"OilBarrel{i + 1}", "transform": {"position": [x, 0.6, z], "scale": [0.7, 0.6, 0.7]},
                 "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Cylinder"}},
                                {"type": "MeshRenderer", "fields": {"sharedMaterials": ["CombatBarrel"]}},
                                {"type": "BoxCollider"},
                                {"type": "Rigidbody", "fields": {"mass": 20}},
                                {"type": "OilBarrel", "fields": dict(EXPLOSIVE, fireParticle={"ref": FIRE})}],
                 "children": [bullet_trigger(0.9)]})

objs.append({"id": new_id(), "name": "Decoy", "transform": {"position": [12, 0.4, 4], "scale": [0.5, 0.8, 0.5]},
             "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Capsule"}},
                            {"type": "MeshRenderer", "fields": {"sharedMaterials": ["CombatDecoy"]}},
                            {"type": "GenericDecoy", "fields": {"Influence": 30}}]})

# An invisible wall across the field, marked by a stripe on the ground: the player cannot cross it,
# shots go through.
objs.append({"id": new_id(), "name": "InvisibleWall", "transform": {"position": [0, 2, 18.5], "scale": [30, 4, 0.4]},
             "components": [{"type": "BoxCollider"}, {"type": "InvisibleWall"}]})
objs.append({"id": new_id(), "name": "InvisibleWallMark", "transform": {"position": [0, 0.01, 18.5], "scale": [30, 0.02, 0.2]},
             "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Cube"}},
                            {"type": "MeshRenderer", "fields": {"sharedMaterials": ["CombatTestSpark"]}}]})

BOXES = [("AmmunitionBox", "CombatSupplyAmmo", {}), ("MedicamentBox", "CombatSupplyAid", {"lifeToRestore": 100}),
         ("MisilRecharger", "CombatBarrel", {}), ("WeaponRecharger_BasicGun", "CombatSupplyAmmo", {}),
         ("WeaponRecharger_ShotGun", "CombatSupplyAmmo", {}), ("WeaponRecharger_Rifle", "CombatSupplyAmmo", {}),
         ("WeaponRecharger_MachineGun", "CombatSupplyAmmo", {}), ("WeaponRecharger_Bazooka", "CombatBarrel", {}),
         ("WeaponRecharger_GrenadeLauncher", "CombatBarrel", {})]
for i, (kind, material, fields) in enumerate(BOXES):
    objs.append({"id": new_id(), "name": kind, "transform": {"position": [-8 + 2 * i, 0.3, -4], "scale": [0.6, 0.6, 0.6]},
                 "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Cube"}},
                                {"type": "MeshRenderer", "fields": {"sharedMaterials": [material]}},
                                {"type": "BoxCollider"},
                                {"type": "Rigidbody", "fields": {"mass": 2}},
                                {"type": kind, "fields": dict(fields, objectTakenSound="combat_pickup1")}]})

doc = {"settings": fight["settings"], "objects": objs}
open(os.path.join(here, "combatsupply.json"), "w").write(json.dumps(doc, indent=1) + "\n")
