#!/usr/bin/env python3
"""Writes combatfight.json: a player soldier, a partner and three enemy soldiers with weapons, cover
walls, and the projectile and weapon templates they copy. Run: python3 make_combatfight.py
"""
import os
import json
objs = []
nid = [100]
def new_id():
    nid[0] += 1
    return nid[0]

def cube(name, pos, scale, material, extra=None, rot=None):
    o = {"id": new_id(), "name": name, "transform": {"position": pos, "scale": scale},
         "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Cube"}},
                        {"type": "MeshRenderer", "fields": {"sharedMaterials": [material]}},
                        {"type": "BoxCollider"}] + (extra or [])}
    if rot: o["transform"]["rotation"] = rot
    return o

objs.append({"id": 1, "name": "Sun", "transform": {"position": [0, 30, 0], "rotation": [55, 30, 0]},
             "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 1, "color": [1, 0.97, 0.9, 1], "shadows": "Soft"}}]})
objs.append(cube("Ground", [0, -0.5, 0], [80, 1, 80], "CombatTestGround",
                 [{"type": "DecalAndParticleType", "fields": {"decalType": "weapon", "particleType": "ground"}},
                  {"type": "NavMeshWalkable"}]))
for i, (x, z, w) in enumerate([(-6, 14, 4), (6, 16, 4), (0, 22, 6), (-10, 20, 3)]):
    objs.append(cube(f"Cover{i + 1}", [x, 1, z], [w, 2, 0.6], "CombatTestWall"))
objs.append({"id": 20, "name": "_COMBAT_HANDLERS",
             "components": [{"type": "DecalHandler", "fields": {"bulletDecal": "CombatBulletHole", "maxDecals": 150}},
                            {"type": "ParticleHandler", "fields": {"sparkParticle": "CombatSpark", "bloodParticle": "CombatBlood"}},
                            {"type": "KeyActionManager"}]})

# ---- templates (inactive scene objects the characters copy)
def weapon(oid, name, kind, damage, bullets, per_shot, min_time, dispersion, recoil=False):
    return {"id": oid, "name": name, "active": False,
            "components": [{"type": "GenericWeapon", "id": oid + 1, "fields": {
                "weaponName": name.upper(), "weaponType": kind, "Damage": damage, "MaxBullets": bullets,
                "ActualBullets": bullets, "BulletsPerShoot": per_shot, "ShootMinTime": min_time,
                "Dispersion": dispersion, "RecoilEnabled": recoil, "shootSound": "combat_shot1"}}],
            "children": [
                {"id": oid + 2, "name": "Model", "transform": {"position": [0, 0, 0.2], "scale": [0.08, 0.1, 0.7]},
                 "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Cube"}},
                                {"type": "MeshRenderer", "fields": {"sharedMaterials": ["CombatTestMetal"]}}]},
                {"id": oid + 3, "name": "LaunchZone", "transform": {"position": [0, 0, 0.7]}},
                {"id": oid + 4, "name": "WeaponFlash", "transform": {"position": [0, 0, 0.6], "scale": [0.15, 0.15, 0.15]},
                 "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Cube"}},
                                {"type": "MeshRenderer", "fields": {"sharedMaterials": ["CombatTestSpark"]}}]}]}

objs.append(weapon(200, "Rifle", "rifle", 20, 60, 1, 0.15, 0.02))
objs.append(weapon(210, "MachineGun", "machinegun", 12, 150, 1, 0.08, 0.05))
objs.append(weapon(220, "Bazooka", "bazooka", 100, 6, 1, 0, 0))
objs.append(weapon(230, "GrenadeLauncher", "grenadeLauncher", 50, 12, 1, 0.6, 0.02, recoil=True))

objs.append({"id": 300, "name": "PhyBullet", "active": False,
             "components": [{"type": "SphereCollider", "fields": {"radius": 0.05}},
                            {"type": "Rigidbody", "fields": {"useGravity": False, "mass": 0.001}},
                            {"type": "TrailRenderer", "fields": {"time": 0.1, "startWidth": 0.03, "endWidth": 0.0, "sharedMaterials": ["CombatTestSpark"]}},
                            {"type": "GenericPhyBullet"}],
             "children": [{"id": 301, "name": "Weapon_Bullet", "transform": {"scale": [0.04, 0.04, 0.3]},
                           "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Cube"}},
                                          {"type": "MeshRenderer", "fields": {"sharedMaterials": ["CombatTestSpark"]}}]}]})
for oid, name, comp, mesh in [(310, "PhyGrenade", "GenericPhyGrenade", "Sphere"), (320, "PhyMisil", "GenericPhyMisil", "Capsule")]:
    objs.append({"id": oid, "name": name, "active": False, "transform": {"scale": [0.2, 0.2, 0.2]},
                 "components": [{"type": "MeshFilter", "fields": {"sharedMesh": mesh}},
                                {"type": "MeshRenderer", "fields": {"sharedMaterials": ["CombatTestMetal"]}},
                                {"type": "SphereCollider", "fields": {"radius": 0.5}},
                                {"type": "Rigidbody", "fields": {"mass": 1, "useGravity": comp == "GenericPhyGrenade"}},
                                {"type": comp, "fields": {"explosionParticle": "CombatSpark", "explosionSound": "combat_explosion1"}}]})

TEMPLATES = {"genericBullet": {"ref": 300}, "genericGrenade": {"ref": 310}, "genericMisil": {"ref": 320}}

def weapons(*ids):
    return [{"ref": i + 1} for i in ids]

def containers(base):
    return [{"id": base + k, "name": n} for k, n in enumerate(["RifleType_Container", "MachineGunType_Container", "BazookaType_Container"])]

# ---- the player
objs.append({"id": 30, "name": "MainCharacter", "transform": {"position": [0, 1.1, 0]},
  "components": [
    {"type": "CharacterController", "fields": {"height": 1.8, "radius": 0.4}},
    {"type": "ZORFirstPersonController", "fields": {
        "m_Camera": {"ref": 33}, "m_WalkSpeed": 4, "m_RunSpeed": 8, "m_RunstepLenghten": 0.7,
        "m_JumpSpeed": 6, "m_StickToGroundForce": 10, "m_GravityMultiplier": 2,
        "m_UseFovKick": False, "m_UseHeadBob": True, "m_StepInterval": 4,
        "m_FovKick": {"FOVIncrease": 3, "TimeToIncrease": 1, "TimeToDecrease": 1, "IncreaseCurve": [[0, 0], [1, 1]]},
        "m_HeadBob": {"HorizontalBobRange": 0.05, "VerticalBobRange": 0.08},
        "m_JumpBob": {"BobDuration": 0.15, "BobAmount": 0.1},
        "m_FootstepSounds": ["step_default1", "step_dirt1"]}},
    {"type": "MainCharacter", "fields": dict(TEMPLATES, AIType="noAI", defaultFov=60,
        weaponTemplateList=weapons(200, 210, 220, 230), HitReceivedSoundList=["combat_hit1"], sound_weDead="gasp1")}],
  "children": [
    {"id": 31, "name": "PlayerContainer", "transform": {"position": [0, 0.7, 0]}, "children": [
      {"id": 32, "name": "FirstPersonCamera", "tag": "MainCamera",
       "components": [{"type": "Camera", "id": 33, "fields": {"fieldOfView": 60, "farClipPlane": 500}},
                      {"type": "AudioListener"},
                      {"type": "AudioSource", "fields": {"playOnAwake": False, "spatialBlend": 0}}],
       "children": [
         {"id": 34, "name": "PlayerAim", "transform": {"position": [0.25, -0.25, 0.3]}, "children": [
           {"id": 35, "name": "MainMesh", "children": containers(36) + [
             {"id": 39, "name": "WeapongLight", "components": [{"type": "Light", "fields": {"type": "Point", "range": 6, "intensity": 2, "color": [1, 0.8, 0.4, 1]}}]}]}]},
         {"id": 40, "name": "Spotlight", "components": [{"type": "Light", "fields": {"type": "Spot", "range": 25, "spotAngle": 40, "intensity": 1.5}}]}]}]},
    {"id": 41, "name": "CharacterRigidBody", "components": [
      {"type": "CapsuleCollider", "fields": {"radius": 0.35, "height": 1.7}},
      {"type": "Rigidbody", "fields": {"isKinematic": True}}]}]})

# ---- AI soldiers
def soldier(base, name, ai, pos, weapon_ids, material):
    return {"id": base, "name": name, "transform": {"position": pos, "rotation": [0, 180 if pos[2] > 0 else 0, 0]},
      "components": [
        {"type": "NavMeshObstacle"},
        {"type": "MainCharacter", "fields": dict(TEMPLATES, AIType=ai, weaponTemplateList=weapons(*weapon_ids),
                                                  HitReceivedSoundList=["combat_hit1"], AIDispersionHandicap=2)}],
      "children": [
        {"id": base + 1, "name": "FirstPersonCamera", "components": [{"type": "AudioSource", "fields": {"playOnAwake": False}}]},
        {"id": base + 2, "name": "ThirdPersonCharacter", "children": [
          {"id": base + 3, "name": "Model", "transform": {"scale": [0.7, 0.9, 0.7]},
           "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Capsule"}},
                          {"type": "MeshRenderer", "fields": {"sharedMaterials": [material]}}]},
          {"id": base + 4, "name": "Hands", "transform": {"position": [0.3, 0.3, 0.3]}, "children": containers(base + 5)}]},
        {"id": base + 9, "name": "CharacterRigidBody", "components": [
          {"type": "CapsuleCollider", "fields": {"radius": 0.35, "height": 1.8}},
          {"type": "Rigidbody", "fields": {"isKinematic": True}}]}]}

objs.append(soldier(500, "Partner", "partner", [2, 1, -2], [200], "CombatTestMetal"))
objs.append(soldier(520, "Enemy1", "enemy", [-4, 1, 10], [200], "CombatTestWall"))
objs.append(soldier(540, "Enemy2", "enemy", [5, 1, 11], [210], "CombatTestWall"))
objs.append(soldier(560, "Enemy3", "enemy", [0, 1, 12], [230, 200], "CombatTestWall"))

doc = {"settings": {"render": {"ambientLight": [0.8, 0.8, 0.85, 1], "ambientIntensity": 1}, "navigation": {"cellSize": 0.25, "tileSize": 48}}, "objects": objs}
out = json.dumps(doc, indent=1)
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "combatfight.json"), "w").write(out + "\n")
