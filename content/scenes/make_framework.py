#!/usr/bin/env python3
"""Writes the combat framework's own build list (content/framework_build.json) and its scenes:
frameworkboot (the persistent scene connector and its loading cover), frameworkmenu (the 3D start menu)
and three wave levels, frameworkwave1..3, built on the player, ground and templates of combatfight.json.
Also writes the zombie's clips and animator. Run after make_combatfight.py: python3 make_framework.py
"""
import json
import os

here = os.path.dirname(os.path.abspath(__file__))
content = os.path.dirname(here)
WAVE_SCENES = ["frameworkwave1", "frameworkwave2", "frameworkwave3"]
BUILD = ["frameworkboot", "frameworkmenu"] + WAVE_SCENES


def save(relative, doc):
    with open(os.path.join(content, relative), "w") as f:
        f.write(json.dumps(doc, indent=1) + "\n")


class Ids:
    def __init__(self, first):
        self.next = first

    def __call__(self):
        self.next += 1
        return self.next


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                                 "pivot": list(pivot), "anchoredPosition": list(pos),
                                                 "sizeDelta": list(size)}}


def full_screen():
    return rect((0, 0), (1, 1))


def text(value, size, color=(1, 1, 1, 1), alignment="MiddleCenter"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": list(color), "alignment": alignment}}


def image(color):
    return {"type": "Image", "fields": {"color": list(color)}}


def primitive(mesh, material):
    return [{"type": "MeshFilter", "fields": {"sharedMesh": mesh}},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": [material]}}]


# ---------------------------------------------------------------- materials, clips and the zombie's animator

MATERIALS = {
    "FrameworkZombie": {"shader": "Standard", "color": [0.35, 0.55, 0.3, 1]},
    "FrameworkZombiePale": {"shader": "Standard", "color": [0.55, 0.6, 0.45, 1]},
    "FrameworkZombieShirt": {"shader": "Standard", "color": [0.45, 0.25, 0.2, 1]},
    "FrameworkMeat": {"shader": "Standard", "color": [0.6, 0.05, 0.05, 1]},
    "FrameworkMenuButton": {"shader": "Standard", "color": [0.85, 0.55, 0.15, 1]},
    "FrameworkMenuFloor": {"shader": "Standard", "color": [0.2, 0.22, 0.25, 1]},
    "FrameworkSpawner": {"shader": "Unlit/Color", "color": [0.6, 0.1, 0.1, 1]},
    "FrameworkNightGround": {"shader": "Standard", "color": [0.25, 0.28, 0.3, 1]},
    "FrameworkSand": {"shader": "Standard", "color": [0.7, 0.62, 0.45, 1]},
    "FrameworkBrute": {"shader": "Standard", "color": [0.35, 0.3, 0.5, 1]},
    "FrameworkTower": {"shader": "Standard", "color": [0.45, 0.4, 0.35, 1]},
    "FrameworkWater": {"shader": "Standard", "color": [0.2, 0.35, 0.5, 0.8], "floats": {"_WaveScale": 0.08},
                       "vectors": {"WaveSpeed": [19, 9, -16, -7]}},
    "FrameworkLamp": {"shader": "Unlit/Color", "color": [1, 0.2, 0.1, 1]},
}
for name, material in MATERIALS.items():
    save(f"materials/{name}.json", material)


def keys(*pairs):
    return [list(p) for p in pairs]


# Every clip keys the body's whole pose, so a body thrown about as a ragdoll stands up again on resurrection.
def pose_curves(lean=0.0, sway=0.0, length=1.0, drop=0.0):
    half = length / 2
    return [
        {"path": "Body", "property": "localPosition.x", "keys": keys((0, 0), (length, 0))},
        {"path": "Body", "property": "localPosition.y", "keys": keys((0, -drop), (length, -drop))},
        {"path": "Body", "property": "localPosition.z", "keys": keys((0, 0), (length, 0))},
        {"path": "Body", "property": "localEulerAngles.x", "keys": keys((0, lean), (length, lean))},
        {"path": "Body", "property": "localEulerAngles.y", "keys": keys((0, 0), (length, 0))},
        {"path": "Body", "property": "localEulerAngles.z", "keys": keys((0, -sway), (half, sway), (length, -sway))},
    ]


def reach_curves(rest, far, length):
    half = length / 2
    return [{"path": "Body/Arm", "property": "localPosition.z", "keys": keys((0, rest), (half, far), (length, rest))},
            {"path": "EnemyKillerElement", "property": "localPosition.z",
             "keys": keys((0, rest), (half, far + 0.6), (length, rest))}]


CLIPS = {
    "ZombieIdle": {"length": 1.0, "wrapMode": "Loop", "curves": pose_curves(length=1.0) + reach_curves(0.35, 0.35, 1.0)},
    "ZombieWalk": {"length": 0.8, "wrapMode": "Loop",
                   "curves": pose_curves(lean=6, sway=6, length=0.8) + reach_curves(0.35, 0.45, 0.8)},
    "ZombieRun": {"length": 0.5, "wrapMode": "Loop",
                  "curves": pose_curves(lean=18, sway=8, length=0.5) + reach_curves(0.35, 0.5, 0.5)},
    # The swing carries the attack trigger into the player and out again: one hit per swing.
    "ZombieAttack": {"length": 0.7, "wrapMode": "Loop",
                     "curves": pose_curves(lean=10, length=0.7) + reach_curves(0.35, 1.1, 0.7)},
    "ZombieHit": {"length": 0.4, "wrapMode": "Once",
                  "curves": [{"path": "Body", "property": "localEulerAngles.x", "keys": keys((0, 0), (0.15, -25), (0.4, 0))}]
                  + pose_curves(length=0.4)[:3] + reach_curves(0.35, 0.35, 0.4)},
}
for name, clip in CLIPS.items():
    save(f"clips/{name}.json", clip)

CLIPS_BRUTE = {
    "BruteWalk": {"length": 1.0, "wrapMode": "Loop", "curves": pose_curves(lean=4, sway=4, length=1.0)},
    "BruteIdle": {"length": 1.0, "wrapMode": "Loop", "curves": pose_curves(length=1.0)},
    "BruteDie": {"length": 0.6, "wrapMode": "ClampForever",
                 "curves": [{"path": "Body", "property": "localEulerAngles.x", "keys": keys((0, 0), (0.6, 85))}]},
}
for name, clip in CLIPS_BRUTE.items():
    save(f"clips/{name}.json", clip)
# The general enemy's animator answers the triggers its components set: "Dead" and "PlayerDead".
save("animators/FrameworkBrute.json", {
    "parameters": [{"name": "Dead", "type": "Trigger"}, {"name": "PlayerDead", "type": "Trigger"}],
    "layers": [{"name": "Base Layer", "defaultState": "Walk",
                "states": [{"name": "Walk", "clip": "BruteWalk"}, {"name": "Die", "clip": "BruteDie"},
                           {"name": "Idle", "clip": "BruteIdle"}],
                "anyState": [{"to": "Die", "conditions": [{"parameter": "Dead", "mode": "If"}], "duration": 0.1,
                              "canTransitionToSelf": False},
                             {"to": "Idle", "conditions": [{"parameter": "PlayerDead", "mode": "If"}], "duration": 0.2,
                              "canTransitionToSelf": False}],
                "transitions": []}]})

STATES = [("Walk", "ZombieWalk"), ("Attack_1", "ZombieAttack"), ("Shooted_1", "ZombieHit"), ("Shooted_2", "ZombieHit"),
          ("Run", "ZombieRun"), ("Idle", "ZombieIdle")]
save("animators/FrameworkZombie.json", {
    "parameters": [],
    "layers": [{"name": "Base Layer", "defaultState": "Idle",
                "states": [{"name": n, "clip": c} for n, c in STATES], "anyState": [], "transitions": []}]})

# ---------------------------------------------------------------- the boot scene

boot = [
    {"id": 1, "name": "SceneConnectorCamera",
     "components": [{"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": [0, 0, 0, 1]}}]},
    {"id": 2, "name": "SceneConnector",
     "components": [{"type": "AudioSource", "fields": {"clip": "combat_pickup1", "playOnAwake": False, "spatialBlend": 0}},
                    {"type": "combat::SceneConnector", "fields": {"actualLevel": 1}}],
     "children": [{"id": 3, "name": "LoadingBG",
                   "components": [{"type": "Canvas", "fields": {"sortingOrder": 100}}, full_screen(),
                                  image((0, 0, 0, 1)), {"type": "Fadeable", "fields": {"fading": 1}}]}]},
]
save("scenes/frameworkboot.json", {"objects": boot})

# ---------------------------------------------------------------- the 3D start menu

menu_ids = Ids(100)
STATION = 120.0  # the stations lie 120 apart along x
menu = [
    {"id": 1, "name": "Sun", "transform": {"rotation": [50, 30, 0]},
     "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 1.1}}]},
    {"id": 2, "name": "Floor", "transform": {"position": [180, -0.5, 4], "scale": [520, 1, 30]},
     "components": primitive("Cube", "FrameworkMenuFloor")},
]


def label3d(value, pos, size=40, char=0.05, anchor="MiddleCenter"):
    return {"id": menu_ids(), "name": "Label", "transform": {"position": pos},
            "components": [{"type": "TextMesh", "fields": {"text": value, "fontSize": size, "characterSize": char,
                                                            "anchor": anchor, "alignment": "Center"}},
                           {"type": "MeshRenderer"}]}


def button3d(name, station, slot, caption):
    x = station * STATION + (slot - 1) * 4.0
    return {"id": menu_ids(), "name": name, "transform": {"position": [x, 2.5, 3], "scale": [2.4, 1.2, 0.4]},
            "components": primitive("Cube", "FrameworkMenuButton") + [{"type": "BoxCollider"}, {"type": "MenuButton3D"}],
            "children": [dict(label3d(caption, [0, 0, -0.6], size=30, char=0.03), transform={"position": [0, 0, -0.6],
                                                                                           "scale": [0.42, 0.83, 2.5]})]}


TITLES = ["CHOOSE A LEVEL", "DETAIL LEVEL", "DIFFICULTY", ""]
for station, title in enumerate(TITLES):
    if title:
        menu.append(label3d(title, [station * STATION, 5.2, 3], size=60, char=0.05))
for n in range(1, len(WAVE_SCENES) + 1):
    menu.append(button3d(f"MenuButton_SelectedScene_{n}", 0, n - 1, f"WAVES {n}"))
for n, caption in [(1, "LOW"), (2, "MEDIUM"), (3, "HIGH")]:
    menu.append(button3d(f"MenuButton_DetailLevel_{n}", 1, n - 1, caption))
for slot, word in enumerate(["Easy", "Medium", "Hard"]):
    menu.append(button3d(f"MenuButton_Difficulty{word}", 2, slot, word.upper()))


def button2d(name, pos, caption):
    return {"id": menu_ids(), "name": name, "transform": {"position": [pos[0], pos[1], 1], "scale": [0.2, 0.09, 1]},
            "components": [{"type": "GUITexture", "fields": {"color": [0.45, 0.3, 0.08, 0.5]}},
                           {"type": "GUIText", "fields": {"text": caption, "fontSize": 26, "anchor": "MiddleCenter",
                                                          "alignment": "MiddleCenter"}},
                           {"type": "MenuButton2D"}]}


menu.append({"id": 10, "name": "Menu", "components": [{"type": "MenuHandler"}], "children": [
    {"id": 11, "name": "MenuCamera", "tag": "MainCamera", "transform": {"position": [0, 3, -8], "rotation": [8, 0, 0]},
     "components": [{"type": "Camera", "fields": {"fieldOfView": 55, "clearFlags": "SolidColor",
                                                  "backgroundColor": [0.08, 0.1, 0.14, 1]}},
                    {"type": "AudioListener"}]},
    button2d("MenuButton_Back", (0.14, 0.1), "< BACK"),
    button2d("MenuButton_Continue", (0.86, 0.1), "CONTINUE >"),
    {"id": 12, "name": "TextPackUpdates", "transform": {"position": [3 * STATION - 5, 0.6, 3]},
     "components": [{"type": "TextMesh", "fields": {"characterSize": 0.004}}, {"type": "MeshRenderer"},
                    {"type": "GenericText", "fields": {"takeTextMeshColor": False, "color": [0.95, 0.85, 0.5, 1]}}]},
]})
menu.append({"id": 20, "name": "MenuHelp", "components": [
    {"type": "GUIText", "fields": {"text": "Click a choice, then CONTINUE", "fontSize": 18, "anchor": "UpperCenter",
                                   "alignment": "UpperCenter"}}], "transform": {"position": [0.5, 0.97, 0]}})
save("scenes/frameworkmenu.json", {"settings": {"render": {"ambientLight": [0.6, 0.6, 0.7, 1], "ambientIntensity": 1}},
                                   "objects": menu})

# ---------------------------------------------------------------- the wave levels


def hud(ids):
    """The framework's heads-up display: life, ammunition, crosshair, hit flash, gauge, messages, the wave
    backdrop, the pause menu with the sensitivity sliders, and the minimap."""
    def node(name, components, children=None, active=True):
        o = {"id": ids(), "name": name, "components": components}
        if children:
            o["children"] = children
        if not active:
            o["active"] = False
        return o

    def slider(name, y, caption):
        return node(name, [rect((0.5, 0.5), (0.5, 0.5), (40, y), (300, 24)), image((0.3, 0.3, 0.35, 0.9)),
                           {"type": "Slider", "fields": {"minValue": 0.2, "maxValue": 6}}],
                    [node("Caption", [rect((0, 0.5), (0, 0.5), (-110, 0), (200, 30)), text(caption, 18)])])

    def pause_button(caption, virtual, y):
        own = ids()
        return {"id": own, "name": caption, "components": [
            rect((0.5, 0.5), (0.5, 0.5), (0, y), (280, 44)), image((0.25, 0.4, 0.25, 0.95)),
            {"type": "ZORButtonHandler", "fields": {"Name": virtual}},
            {"type": "Button", "fields": {"onClick": [{"target": {"ref": own, "component": "ZORButtonHandler"},
                                                       "method": "SetUpState"}]}}],
            "children": [node("Label", [full_screen(), text(caption, 22)])]}

    # The levels are small: their edge is 60 m away, and markers up to 75 m away are pinned just outside it.
    minimap = node("MiniMap", [rect((1, 1), (1, 1), (-100, -100), (160, 160)),
                               {"type": "MiniMapHandler", "fields": {"distanceFromPlayer": 60,
                                                                     "maximunDistanceFromPlayer": 75,
                                                                     "hideIfIsBeyondRadious": False}}], [
        node("MinimapBase", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (160, 160)),
                             {"type": "Image", "fields": {"sprite": "MiniMapDisc", "color": [1, 1, 1, 0.75]}},
                             {"type": "MinimapBase"}]),
        node("Indicators", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (160, 160)), {"type": "IndicatorsHandler"}]),
        node("Player", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (8, 8)), image((1, 1, 1, 1))])])

    options = node("OptionsMenu", [{"type": "Canvas", "fields": {"sortingOrder": 40}}, full_screen()], [
        node("Shade", [full_screen(), image((0, 0, 0, 0.6))]),
        node("Title", [rect((0.5, 0.5), (0.5, 0.5), (0, 170), (600, 60)), text("PAUSED", 44)]),
        node("Keys", [rect((0.5, 0.5), (0.5, 0.5), (0, 120), (700, 30)),
                      text("Return: continue   Escape: back to the menu", 18)]),
        slider("XSensitibitySlider", 60, "LOOK X"),
        slider("YSensitibitySlider", 20, "LOOK Y"),
        pause_button("CONTINUE", "ContinueToGame", -50),
        pause_button("BACK TO MENU", "BackToMenu", -105)])

    return {"id": ids(), "name": "HUD", "components": [{"type": "Canvas", "fields": {"sortingOrder": 20}},
                                                        {"type": "MainHUD"}], "children": [
        node("StrokeBG", [full_screen(), image((0.8, 0, 0, 0.5)), {"type": "Fadeable", "fields": {"fading": 0}}]),
        node("BlackBG", [rect((0, 0), (0, 0), (130, 45), (240, 70)), image((0, 0, 0, 1)), {"type": "Fadeable"}]),
        node("LifeText", [rect((0, 0), (0, 0), (75, 45), (120, 60)), text("100", 40, (0.5, 1, 0.5, 1))]),
        node("BulletText", [rect((0, 0), (0, 0), (190, 45), (120, 60)), text("0/0", 30, (1, 0.9, 0.5, 1))]),
        node("MainCrosshair", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (12, 12)), image((1, 1, 1, 1)),
                               {"type": "GenericCrosshair"}]),
        node("BasicMessage", [rect((0.5, 1), (0.5, 1), (0, -90), (900, 50)), text("", 34)]),
        node("SecondaryMessage", [rect((0.5, 1), (0.5, 1), (0, -140), (900, 40)), text("", 26, (1, 0.8, 0.3, 1))]),
        node("BulletTimeIdentifier", [rect((0, 1), (0, 1), (90, -30), (140, 14)), image((0.3, 0.6, 1, 1)),
                                      {"type": "Fadeable"}]),
        node("ScoresContainer", [rect((0, 1), (0, 1), (0, 0), (0, 0))], [
            node("ScoreText", [rect((0, 1), (0, 1), (120, -60), (220, 30)), text("", 20, alignment="MiddleLeft")])]),
        node("Help", [rect((0, 0), (1, 0), (0, 100), (0, 24)),
                      text("Mouse: look and fire   WASD: walk   1-4: weapons   E: lamp   R: reload   Escape: pause", 16,
                           (1, 1, 1, 0.7))]),
        minimap,
        node("WaveBG", [full_screen(), image((0, 0, 0, 1)), {"type": "Fadeable", "fields": {"fading": 1}}]),
        options]}


def zombie(ids):
    """The framework enemy template: agent, capsule, sound, a body whose clips swing the attack trigger,
    four gibs and a minimap marker. Inactive: the respawners copy it."""
    body_id, arm_id = ids(), ids()
    meat = [{"id": ids(), "name": f"MeatPiece {n + 1}", "transform": {"position": [x, y, 0], "scale": [0.25, 0.25, 0.25]},
             "components": primitive("Cube", "FrameworkMeat") + [{"type": "BoxCollider"},
                                                                 {"type": "Rigidbody", "fields": {"mass": 0.5}},
                                                                 {"type": "MeatPiece"}]}
            for n, (x, y) in enumerate([(-0.2, 0.5), (0.2, 0.5), (0, 0.1), (0, -0.4)])]
    return {"id": ids(), "name": "Zombie", "active": False, "components": [
        {"type": "NavMeshAgent", "fields": {"speed": 2, "radius": 0.4, "height": 1.8, "baseOffset": 0.9,
                                             "acceleration": 20, "angularSpeed": 360}},
        {"type": "CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8}},
        {"type": "AudioSource", "fields": {"playOnAwake": False, "spatialBlend": 1, "maxDistance": 40}},
        {"type": "AnimatedEnemy", "fields": {"hudName": "ZOMBIE", "agentSpeedMultiplierRange": [0.8, 1.15],
                                             "deadSoundList": ["gasp1"], "walkingSoundList": ["step_dirt1"],
                                             "damageWhenAttack": 8}},
        {"type": "MiniMapIndicator", "fields": {"indicatorTexture": "MiniMapEnemy", "indicatorSize": 10}}],
        "children": [
            {"id": ids(), "name": "Character", "components": [
                {"type": "Animator", "fields": {"runtimeAnimatorController": "FrameworkZombie"}},
                {"type": "EnemyRandomizer", "fields": {"baseMesh": {"ref": body_id},
                                                       "materialList": ["FrameworkZombie", "FrameworkZombiePale",
                                                                        "FrameworkZombieShirt"],
                                                       "meshList": ["Capsule"]}}],
             "children": [
                 {"id": body_id, "name": "Body", "transform": {"scale": [0.8, 0.9, 0.8]},
                  "components": primitive("Capsule", "FrameworkZombie") + [
                      {"type": "CapsuleCollider", "fields": {"radius": 0.5, "height": 2}},
                      {"type": "Rigidbody", "fields": {"mass": 40}}],
                  "children": [
                      {"id": ids(), "name": "Head", "transform": {"position": [0, 0.75, 0.05], "scale": [0.5, 0.45, 0.5]},
                       "components": primitive("Sphere", "FrameworkZombiePale")},
                      {"id": arm_id, "name": "Arm", "transform": {"position": [0.3, 0.35, 0.35], "scale": [0.18, 0.16, 0.8]},
                       "components": primitive("Cube", "FrameworkZombiePale")}]},
                 {"id": ids(), "name": "EnemyKillerElement", "transform": {"position": [0, 0.3, 0.35]},
                  "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [0.6, 0.6, 0.6]}},
                                 {"type": "EnemyKillerElement"}]}]}] + meat}


def brute(ids):
    """A general enemy: health and movement of its own, a melee hit on a timer while the player stands in
    its trigger, and a body that falls when it dies."""
    return {"id": ids(), "name": "Brute", "active": False, "transform": {"scale": [1.2, 1.2, 1.2]}, "components": [
        {"type": "NavMeshAgent", "fields": {"speed": 3, "radius": 0.5, "height": 2.2, "baseOffset": 1.1}},
        {"type": "CapsuleCollider", "fields": {"radius": 0.6, "height": 2.2}},
        {"type": "Rigidbody", "fields": {"mass": 80, "isKinematic": True}},
        {"type": "AudioSource", "fields": {"clip": "combat_hit1", "playOnAwake": False, "spatialBlend": 1}},
        {"type": "Animator", "fields": {"runtimeAnimatorController": "FrameworkBrute"}},
        {"type": "GeneralEnemiesHealth", "fields": {"startingHealth": 160, "deathClip": "gasp1", "dissapearOnDead": False}},
        {"type": "GeneralEnemiesMovement"},
        {"type": "GeneralEnemy", "fields": {"damageWhenAttack": 6, "respawnTime": 6}},
        {"type": "MiniMapIndicator", "fields": {"indicatorTexture": "MiniMapEnemy", "indicatorSize": 14}}],
        "children": [{"id": ids(), "name": "Body", "components": primitive("Capsule", "FrameworkBrute"), "children": [
            {"id": ids(), "name": "Head", "transform": {"position": [0, 0.8, 0.1], "scale": [0.55, 0.5, 0.55]},
             "components": primitive("Sphere", "FrameworkBrute")}]}]}


def dressing(ids, name):
    """The world dressing of a level: blinking lamps on the spawn pads, a welcome sign that faces the
    player and goes after a while, the play-area bound, a frame counter, a puddle and an editing marker."""
    objs = [
        {"id": ids(), "name": "WelcomeSign", "transform": {"position": [0, 3.2, 8]},
         "components": [{"type": "TextMesh", "fields": {"text": "SURVIVE THE WAVES", "fontSize": 40, "characterSize": 0.06,
                                                         "anchor": "MiddleCenter", "alignment": "Center",
                                                         "color": [1, 0.85, 0.3, 1]}},
                        {"type": "MeshRenderer"}, {"type": "SimpleFaceCamera", "fields": {"fixedRotation": [0, 0, 0]}},
                        {"type": "TimedObjectDestructor", "fields": {"m_TimeOut": 12}}]},
        # Leaving the field sends the player back to the start.
        {"id": ids(), "name": "PlayArea", "transform": {"position": [0, 5, 0], "scale": [78, 14, 78]},
         "components": primitive("Cube", "FrameworkSpawner") + [
             {"type": "BoxCollider", "fields": {"isTrigger": True}}, {"type": "DisableRendererOnRealTime"},
             {"type": "GamePlayAreaDelimiter"}]},
        {"id": ids(), "name": "FrameCounter", "transform": {"position": [0.99, 0.72, 0]},
         "components": [{"type": "GUIText", "fields": {"fontSize": 14, "anchor": "UpperRight", "alignment": "UpperRight"}},
                        {"type": "FPSCounter", "fields": {"timeBetweenUpdates": 0.5}}]},
        {"id": ids(), "name": "Puddle", "transform": {"position": [-12, 0.02, -10], "scale": [0.8, 1, 0.5]},
         "components": primitive("Plane", "FrameworkWater") + [{"type": "BasicWater"}]},
        {"id": ids(), "name": "EditorSpawnNote", "components": [{"type": "DeactivableOnRealTime"}]},
    ]
    return objs


def lamp(ids, at, inverse):
    return {"id": ids(), "name": "WarningLamp", "transform": {"position": [at[0], 2.2, at[2]], "scale": [0.3, 0.3, 0.3]},
            "components": primitive("Sphere", "FrameworkLamp") + [
                {"type": "Light", "fields": {"type": "Point", "range": 7, "intensity": 2, "color": [1, 0.25, 0.1, 1]}},
                {"type": "LightBlinking", "fields": {"inverse": inverse}}]}


LEVELS = [
    # name, ground material, fog, night, ambient, respawners (position, count, waves from, waves to)
    ("frameworkwave1", "CombatTestGround", False, False, [0.8, 0.8, 0.85, 1],
     [([0, 0, 30], 3, 0, 2), ([-25, 0, 20], 2, 1, 2), ([25, 0, 20], 2, 2, 2)]),
    ("frameworkwave2", "FrameworkSand", True, False, [0.75, 0.7, 0.6, 1],
     [([-30, 0, 25], 3, 0, 2), ([30, 0, 25], 3, 1, 2), ([0, 0, -30], 2, 2, 2)]),
    ("frameworkwave3", "FrameworkNightGround", True, True, [0.25, 0.27, 0.35, 1],
     [([0, 0, 32], 4, 0, 2), ([-30, 0, -20], 2, 1, 2), ([30, 0, -20], 3, 2, 2)]),
]

fight = json.load(open(os.path.join(here, "combatfight.json")))
SOLDIERS = {500, 520, 540, 560}
for name, ground, fog, night, ambient, spawns in LEVELS:
    ids = Ids(2000)
    objs = []
    for o in json.loads(json.dumps(fight["objects"])):
        if o["id"] in SOLDIERS:
            continue
        if o["name"] == "Ground":
            o["components"][1]["fields"]["sharedMaterials"] = [ground]
        if o["name"] == "Sun" and night:
            o["components"][0]["fields"]["intensity"] = 0.15
        if o["name"] == "MainCharacter":
            o["components"][2]["fields"]["autoReloadSceneOnDead"] = True
            if night:
                eye = o["children"][0]["children"][0]["components"][0]["fields"]
                eye.update({"clearFlags": "SolidColor", "backgroundColor": [0.03, 0.04, 0.08, 1]})
        if o["name"] == "_COMBAT_HANDLERS":
            o["components"] += [{"type": "DecoyHandler"}, {"type": "BasicCounters"}, {"type": "MiniMapInformer"},
                                {"type": "GenericSceneConfiguration", "fields": {"FogEnabled": fog, "NightScene": night,
                                                                               "CameraFarDistance": 400}},
                                {"type": "PostProcessHandler"}]
        objs.append(o)
    template = zombie(ids)
    objs.append(template)
    for i, (pos, count, first, last) in enumerate(spawns):
        objs.append({"id": ids(), "name": f"EnemyRespawner{i + 1}", "transform": {"position": pos, "scale": [1.5, 0.05, 1.5]},
                     "components": primitive("Cylinder", "FrameworkSpawner") + [
                         {"type": "EnemyRespawner", "fields": {"enemyTemplate": {"ref": template["id"], "component": "AnimatedEnemy"},
                                                               "maxEnemies": count, "respawnTimeRange": [2, 4],
                                                               "waveIndexRange": [first, last]}}]})
    # The wave mode's first switch goes to the second scene of its list: each level lists itself second, so
    # the level chosen in the menu plays first and the others follow in turn.
    at = WAVE_SCENES.index(name)
    order = [WAVE_SCENES[(at - 1 + k) % len(WAVE_SCENES)] for k in range(len(WAVE_SCENES))]
    objs.append({"id": ids(), "name": "WaveHandler", "components": [
        {"type": "WaveHandler", "fields": {"waveNumber": 3, "timeBetweenWaves": 10,
                                           "minEnemiesToKillPerWaveList": [3, 6, 9], "waveSceneList": order}}]})
    for i, (pos, _, _, _) in enumerate(spawns):
        objs.append(lamp(ids, pos, i % 2 == 1))
    objs += dressing(ids, name)
    if name == "frameworkwave2":
        strong = brute(ids)
        objs.append(strong)
        objs.append({"id": ids(), "name": "BruteRespawner", "transform": {"position": [0, 0, 35], "scale": [2, 0.05, 2]},
                     "components": primitive("Cylinder", "FrameworkSpawner") + [
                         {"type": "combat::DisableCastShadowsForAllInside"},
                         {"type": "EnemyRespawner", "fields": {"enemyTemplate": {"ref": strong["id"], "component": "GeneralEnemy"},
                                                               "maxEnemies": 1, "waveIndexRange": [1, 2]}}]})
    if name == "frameworkwave1":
        # A watch tower streamed in when the player comes within 45 m of its corner.
        objs.append({"id": ids(), "name": "SubScenes", "components": [{"type": "SubSceneHandler"}]})
        tower = ids()
        objs.append({"prefab": "FrameworkWatchTower", "id": tower, "active": False})
        objs.append({"id": ids(), "name": "WatchTowerMarker", "transform": {"position": [36, 0, -36]},
                     "components": [{"type": "SubScene", "fields": {"loadingDistance": 45,
                                                                   "subSceneTemplate": {"ref": tower}}}]})
    objs.append(hud(ids))
    render = {"ambientLight": ambient, "ambientIntensity": 1}
    if fog:
        render.update({"fog": False, "fogMode": "Exponential", "fogDensity": 0.02 if not night else 0.035,
                       "fogColor": [0.6, 0.58, 0.5, 1] if not night else [0.05, 0.06, 0.1, 1]})
    save(f"scenes/{name}.json", {"settings": {"render": render, "navigation": fight["settings"]["navigation"]},
                                 "objects": objs})

save("prefabs/FrameworkWatchTower.json", {"root": {
    "name": "FrameworkWatchTower", "children": [
        {"name": f"Leg{i}", "transform": {"position": [x, 3, z], "scale": [0.4, 6, 0.4]},
         "components": primitive("Cube", "FrameworkTower") + [{"type": "BoxCollider"}]}
        for i, (x, z) in enumerate([(-1.5, -1.5), (1.5, -1.5), (-1.5, 1.5), (1.5, 1.5)])] + [
        {"name": "Platform", "transform": {"position": [0, 6.2, 0], "scale": [4, 0.4, 4]},
         "components": primitive("Cube", "FrameworkTower") + [{"type": "BoxCollider"}]}]}})

save("framework_build.json", {"scenes": BUILD})
