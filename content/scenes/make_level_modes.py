#!/usr/bin/env python3
"""Writes the level modes' scenes: the hub "Main", the normal and assault menus "Menu" and "Menu2", the six
level lists "Levels" and "Level2" to "Level6", the two weapon menus "Menuselect" and "Weapons2", and the
nine maps ("House" ... "space"), each a small walled level of boxes with
the player, the weapons, the loadout registry, spawners, a wave and a walkable floor. Also writes the
maps' zombie template (prefabs/LevelZombie.json, taken from the proving ground's zombie) and the maps'
materials. The player and its heads-up texts are taken from the city scene, so both stay alike.
Run: python3 make_level_modes.py
"""
import copy
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
BULLET_MASK = -1050629
ZOMBIE_POOL = 17  # after the pools the weapons use (0 sound players, 1 shells, 2 rockets, 3 arrows, 16 grenades)
# The spawners keep pools 19 to 30 for the city's outbreak (capped by the outbreak's counters): the aliens
# come after them.
ALIEN_POOL = 31
PLAYER_LAYER = 11
CHARACTER_LAYER = 13
HINT_REACH = 0.6
FLOOR_HALF = 30.0  # every map is a 60 x 60 walled yard
WALL_HEIGHT = 4.0


# ---------------------------------------------------------------------------------------------- helpers
class Ids:
    def __init__(self, first):
        self.next = first

    def __call__(self):
        self.next += 1
        return self.next


def ref(i, component=None):
    r = {"ref": i}
    if component:
        r["component"] = component
    return r


def comp(type_, fields=None, id_=None, enabled=None):
    c = {"type": type_}
    if id_ is not None:
        c["id"] = id_
    if enabled is not None:
        c["enabled"] = enabled
    if fields:
        c["fields"] = fields
    return c


def obj(name, components=(), children=(), pos=None, rot=None, scale=None, id_=None, tag=None, layer=None,
        active=None):
    o = {"name": name}
    if id_ is not None:
        o["id"] = id_
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    t = {}
    if pos is not None:
        t["position"] = pos
    if rot is not None:
        t["rotation"] = rot
    if scale is not None:
        t["scale"] = scale
    if t:
        o["transform"] = t
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def rect(pos, size, anchor=(0.5, 0.5), anchor_max=None, pivot=None):
    f = {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "anchoredPosition": list(pos),
         "sizeDelta": list(size)}
    if pivot:
        f["pivot"] = list(pivot)
    return comp("RectTransform", f)


def label(name, text, pos, size, font=26, color=(1, 1, 1, 1), anchor=(0.5, 0.5), align="MiddleCenter", id_=None):
    return obj(name, [rect(pos, size, anchor), comp("Text", {"text": text, "fontSize": font, "alignment": align,
                                                              "color": list(color)})], id_=id_)


def panel(name, pos, size, color, children=(), anchor=(0.5, 0.5), id_=None, active=None, anchor_max=None,
          raycast=True):
    fields = {"color": list(color)}
    if not raycast:
        fields["raycastTarget"] = False
    return obj(name, [rect(pos, size, anchor, anchor_max), comp("Image", fields)], children, id_=id_,
               active=active)


def button(name, text, pos, size, target, method, color=(0.85, 0.82, 0.75, 1), font=24, id_=None, children=(),
           int_arg=None):
    call = {"target": target, "method": method}
    if int_arg is not None:
        call["intArgument"] = int_arg
    return obj(name, [rect(pos, size), comp("Image", {"color": list(color)}),
                      comp("Button", {"onClick": [call]})],
               [label("Label", text, (0, 0), size, font, (0.08, 0.08, 0.08, 1))] + list(children), id_=id_)


def full_screen(name, color, children=(), id_=None, active=None):
    return panel(name, (0, 0), (0, 0), color, children, anchor=(0, 0), anchor_max=(1, 1), id_=id_, active=active)


def camera(color):
    return obj("Main Camera", [comp("Camera", {"clearFlags": "SolidColor", "backgroundColor": list(color)}),
                               comp("AudioListener")], tag="MainCamera", pos=[0, 0, 0])


def write_json(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def collect_ids(node, found, wanted):
    """The ids of every dictionary under `node` that has one and that `wanted` keeps."""
    if isinstance(node, dict):
        if "id" in node and wanted(node):
            found.add(node["id"])
        for v in node.values():
            collect_ids(v, found, wanted)
    elif isinstance(node, list):
        for v in node:
            collect_ids(v, found, wanted)
    return found


def component_ids(node, found):
    return collect_ids(node, found, lambda n: "type" in n and "name" not in n)


def settle_refs(node, components):
    """A link to a component's own id names no component: the type is only needed to pick one off an object."""
    if isinstance(node, dict):
        if "ref" in node and node.get("ref") in components:
            node.pop("component", None)
        for v in node.values():
            settle_refs(v, components)
    elif isinstance(node, list):
        for v in node:
            settle_refs(v, components)


def write_scene(name, objects, settings=None):
    settle_refs(objects, component_ids(objects, set()))
    write_json(os.path.join(HERE, name + ".json"), {"settings": settings or {}, "objects": objects})


def write_material(name, color, shader="Standard"):
    write_json(os.path.join(CONTENT, "materials", name + ".json"), {"shader": shader, "color": list(color)})


# ------------------------------------------------------------------------------------------------ menus
MENU_BG = (0.10, 0.09, 0.08, 1)
PANEL = (0.18, 0.16, 0.14, 0.92)


def hub_scene():
    ids = Ids(100)
    menu, rate_id = ids(), ids()
    canvas = obj("Main Canvas", [comp("Canvas", {"sortingOrder": 1}), comp("Menu", {"rateobj": ref(rate_id)}, id_=menu)], [
        full_screen("Background", MENU_BG),
        label("Title", "DEAD CITY - LEVEL MODES", (0, 230), (900, 80), 52, (0.9, 0.3, 0.2, 1)),
        button("Normal", "LEVELS", (0, 90), (360, 70), ref(menu, "Menu"), "aMenuNormal"),
        button("Assault", "ASSAULT", (0, 0), (360, 70), ref(menu, "Menu"), "aMenuAssault"),
        button("Weapons", "WEAPONS", (0, -90), (360, 70), ref(menu, "Menu"), "Menu1"),
        button("Video", "WATCH VIDEO: +1000 GOLD", (0, -200), (420, 60), ref(menu, "Menu"), "ShowRewardedAdGold",
               (0.95, 0.8, 0.3, 1), 20),
        rate_prompt(menu, rate_id),
    ])
    write_scene("Main", [camera(MENU_BG), canvas])


def rate_prompt(menu, rate_id):
    return panel("Rate", (0, 0), (560, 240), PANEL, [
        label("Ask", "Enjoying the game? Rate it!", (0, 60), (520, 60), 28),
        button("Rate Now", "RATE", (-120, -50), (200, 60), ref(menu, "Menu"), "aRatetouch"),
        button("Later", "LATER", (120, -50), (200, 60), ref(menu, "Menu"), "anorate"),
    ], id_=rate_id, active=False)


def normal_menu_scene():
    ids = Ids(200)
    menu, maps_id, rate_id, lock = ids(), ids(), ids(), ids()
    m = ref(menu, "Menu")
    maps = [("House", "HOUSE"), ("Office", "OFFICE"), ("Supermarket", "SUPERMARKET"),
            ("PizzaHouse", "CAFETERIA"), ("aMuseum", "GALLERY"), ("aUrbancity", "URBAN")]
    buttons = []
    for i, (method, text) in enumerate(maps):
        x = -300 + 300 * (i % 3)
        y = 120 - 110 * (i // 3)
        buttons.append(button(method, text, (x, y), (260, 80), m, method))
    canvas = obj("Menu Canvas", [comp("Canvas", {"sortingOrder": 1}),
                                 comp("Menu", {"rateobj": ref(rate_id)}, id_=menu),
                                 comp("Maps", {"UnlockNonstopmode": ref(lock)}, id_=maps_id)], [
        full_screen("Background", MENU_BG),
        label("Title", "CHOOSE A MAP", (0, 250), (800, 70), 46, (0.9, 0.3, 0.2, 1)),
        *buttons,
        button("NonStop", "NON-STOP", (-150, -120), (260, 70), m, "NonStop", (0.7, 0.8, 0.9, 1), children=[
            panel("Locked", (0, 0), (260, 70), (0.05, 0.05, 0.05, 0.85),
                  [label("Text", "LOCKED: BEAT LEVEL 60", (0, 0), (260, 70), 18)], id_=lock)]),
        button("Survival", "SURVIVAL", (150, -120), (260, 70), m, "aSurvivalMode", (0.9, 0.6, 0.5, 1)),
        button("Assault", "ASSAULT MODE", (-300, -240), (240, 60), m, "aMenuAssault"),
        button("Weapons", "WEAPONS", (0, -240), (240, 60), m, "Menu1"),
        button("Back", "BACK", (300, -240), (240, 60), m, "BackMain"),
        rate_prompt(menu, rate_id),
    ])
    write_scene("Menu", [camera(MENU_BG), canvas])


def assault_menu_scene():
    ids = Ids(300)
    menu, maps_id, rate_id = ids(), ids(), ids()
    m = ref(menu, "Menu")
    marks = {}
    toggles = []
    for i, (method, text, on_field, off_field) in enumerate([
            ("EasyMode", "ZOMBIES", "Easycheck", "Easycheck2"),
            ("aRobotMode", "ROBOTS", "Easyrobotcheck", "Easyrobotcheck2"),
            ("aGrannyMode", "GRANNIES", "Easygrannycheck", "Easygrannycheck2"),
            ("aAlienMode", "ALIENS", "Easyaliencheck", "Easyaliencheck2")]):
        on, off = ids(), ids()
        marks[on_field], marks[off_field] = ref(on), ref(off)
        x = -360 + 240 * i
        toggles.append(button(method, text, (x, -40), (200, 70), m, method, (0.75, 0.85, 0.7, 1), children=[
            label("On", "[X] ON", (0, -55), (200, 30), 20, (0.4, 1, 0.4, 1), id_=on),
            label("Off", "[ ] OFF", (0, -55), (200, 30), 20, (1, 0.5, 0.4, 1), id_=off)]))
    canvas = obj("Menu Canvas", [comp("Canvas", {"sortingOrder": 1}),
                                 comp("Menu", {"rateobj": ref(rate_id)}, id_=menu),
                                 comp("Maps", marks, id_=maps_id)], [
        full_screen("Background", (0.08, 0.09, 0.11, 1)),
        label("Title", "ASSAULT: PICK YOUR ENEMIES, THEN A MAP", (0, 250), (1000, 70), 38, (0.9, 0.3, 0.2, 1)),
        button("aBunker", "BUNKER", (-300, 130), (260, 80), m, "aBunker"),
        button("aCementery", "CEMETERY", (0, 130), (260, 80), m, "aCementery"),
        button("aSpace", "SPACE", (300, 130), (260, 80), m, "aSpace"),
        *toggles,
        button("Normal", "LEVELS MODE", (-300, -240), (240, 60), m, "aMenuNormal"),
        button("Weapons", "WEAPONS", (0, -240), (240, 60), m, "Menu1"),
        button("Back", "BACK", (300, -240), (240, 60), m, "BackMain"),
        rate_prompt(menu, rate_id),
    ])
    write_scene("Menu2", [camera((0.08, 0.09, 0.11, 1)), canvas])


LEVEL_LISTS = ["Levels", "Level2", "Level3", "Level4", "Level5", "Level6"]
MAP_TITLES = ["HOUSE", "OFFICE", "SUPERMARKET", "CAFETERIA", "GALLERY", "URBAN"]
SLIDE, MARGIN = 360, 20  # one slide and its margins span 400 units


def level_list_scene(k):
    ids = Ids(400)
    menu, slider, levels, content, bar, handle, rate_id = ids(), ids(), ids(), ids(), ids(), ids(), ids()
    m = ref(menu, "Menu")
    slides, locks, thumbs = [], {}, []
    for i in range(10):
        level = 10 * k + i + 1
        sid, lock = ids(), ids()
        locks["Button0%d" % i] = ref(lock)
        thumbs.append(ref(sid))
        free = " (FREE)" if i == 9 else ""
        slides.append(obj("Button 0%d" % i, [
            rect((400 * i, 0), (SLIDE, 300)),
            comp("Image", {"color": [0.75, 0.7 - 0.03 * i, 0.55, 1]}),
            comp("Button", {"onClick": [{"target": m, "method": "Level%02d" % level}]})], [
            label("Label", "LEVEL %d%s" % (level, free), (0, 0), (SLIDE, 80), 34, (0.1, 0.1, 0.1, 1)),
            panel("Lock", (0, 0), (SLIDE, 300), (0.05, 0.05, 0.05, 0.85),
                  [label("Text", "LOCKED", (0, 0), (SLIDE, 80), 34)], id_=lock)], id_=sid))
    canvas = obj("List Canvas", [
        comp("Canvas", {"sortingOrder": 1}),
        comp("Menu", {"rateobj": ref(rate_id)}, id_=menu),
        comp("Levels", locks, id_=levels),
        comp("SliderMenu", {"HorizontalScrollBar": ref(bar, "Scrollbar"), "ScrollContent": ref(content, "RectTransform"),
                            "LevelThumbnails": thumbs, "Element_Width": SLIDE, "Element_Height": 300,
                            "Element_Margin": MARGIN, "Element_Scale": 1.15, "Transition_In": 0.15,
                            "Transition_Out": 0.15, "Enable_Show_ScrollBar": True}, id_=slider)], [
        full_screen("Background", MENU_BG),
        label("Title", MAP_TITLES[k] + ": CHOOSE A LEVEL", (0, 270), (900, 70), 44, (0.9, 0.3, 0.2, 1)),
        # Slide i sits 400 units right of the content's centre; the list moves the content left by 400 a slide.
        obj("Content", [rect((0, 0), (4800, 300))], slides, id_=content),
        button("Previous", "<", (-560, 20), (90, 120), ref(slider, "SliderMenu"), "PreviousButton", font=48),
        button("Next", ">", (560, 20), (90, 120), ref(slider, "SliderMenu"), "NextButton", font=48),
        obj("Scrollbar", [rect((0, -220), (800, 24)), comp("Image", {"color": [0.3, 0.3, 0.3, 1]}),
                          comp("Scrollbar", {"handleRect": ref(handle, "RectTransform"), "size": 0.1})],
            [obj("Handle", [rect((0, 0), (80, 24), anchor=(0, 0.5)), comp("Image", {"color": [0.9, 0.8, 0.6, 1]})],
                 id_=handle)], id_=bar),
        button("Back", "BACK", (0, -290), (240, 56), m, "BackMap"),
        rate_prompt(menu, rate_id),
    ])
    write_scene(LEVEL_LISTS[k], [camera(MENU_BG), canvas])


# The weapon menus' 3D texts stand 10 units before the camera (60 degrees of view on a 720 pixel screen),
# where a unit spans this many pixels; they line up with the rows of buttons through it.
PIXELS_PER_UNIT = 360 / (10 * 0.57735)


def weapon_menu_scene(name, component, rows, selects, buys, title, next_hint):
    """rows: (label, ammo text field or None, ammo op, damage text field, damage op, lock field, buy op, price)"""
    ids = Ids(500)
    menu = ids()
    target = ref(menu, component)
    fields = {"cash": "pickup_take"}
    world, ui = [], []
    gold = ids()
    fields["GoldText"] = ref(gold, "TextMesh")
    world.append(obj("Gold", [comp("TextMesh", {"text": "Gold: 0", "fontSize": 40, "characterSize": 0.1,
                                                "anchor": "MiddleCenter", "alignment": "Center",
                                                "color": [1, 0.85, 0.3, 1]})], pos=[0, 3.6, 10], id_=gold))
    for r, (text, ammo_field, ammo_op, damage_field, damage_op, lock_field, buy_op, price) in enumerate(rows):
        y = 180 - 70 * r
        wy = y / PIXELS_PER_UNIT
        select = selects[r]
        children = []
        if lock_field:
            lock = ids()
            fields[lock_field] = ref(lock)
            children.append(panel("Lock", (0, 0), (220, 56), (0.05, 0.05, 0.05, 0.85),
                                  [label("Text", "LOCKED", (0, 0), (220, 56), 20)], id_=lock))
        ui.append(button("Choose " + text, text, (-470, y), (220, 56), target, select, (0.8, 0.85, 0.95, 1), 22,
                         children=children))
        if ammo_field:
            t = ids()
            fields[ammo_field] = ref(t, "TextMesh")
            world.append(obj(ammo_field, [comp("TextMesh", {"text": "Ammo +0", "fontSize": 24, "characterSize": 0.1,
                                                            "anchor": "MiddleCenter", "color": [0.8, 1, 0.8, 1]})],
                             pos=[-300 / PIXELS_PER_UNIT, wy, 10], id_=t))
            ui.append(button(ammo_op, "+AMMO", (-160, y), (140, 50), target, ammo_op, font=18))
        if damage_field:
            t = ids()
            fields[damage_field] = ref(t, "TextMesh")
            world.append(obj(damage_field, [comp("TextMesh", {"text": "Damage +0", "fontSize": 24,
                                                              "characterSize": 0.1, "anchor": "MiddleCenter",
                                                              "color": [1, 0.8, 0.8, 1]})],
                             pos=[190 / PIXELS_PER_UNIT, wy, 10], id_=t))
            ui.append(button(damage_op, "+DAMAGE", (330, y), (140, 50), target, damage_op, font=18))
        if buy_op:
            ui.append(button(buy_op, "BUY %d" % price, (520, y), (150, 50), target, buy_op, (0.95, 0.8, 0.3, 1), 18))
    on, off = ids(), ids()
    fields["SoldierOn"], fields["SoldierOff"] = ref(on), ref(off)
    world.append(obj("Soldier On", [comp("TextMesh", {"text": "SOLDIER HIRED", "fontSize": 26, "characterSize": 0.1,
                                                      "anchor": "MiddleCenter", "color": [0.5, 1, 0.5, 1]})],
                     pos=[0, -3.7, 10], id_=on, active=False))
    world.append(obj("Soldier Off", [comp("TextMesh", {"text": "SOLDIER FOR HIRE", "fontSize": 26,
                                                       "characterSize": 0.1, "anchor": "MiddleCenter",
                                                       "color": [0.7, 0.7, 0.7, 1]})], pos=[0, -3.7, 10], id_=off))
    ui.append(button("BuySoldier", "HIRE SOLDIER 10000", (470, -300), (260, 50), target, "BuySoldier",
                     (0.95, 0.8, 0.3, 1), 18))
    ui.insert(0, label("Title", title, (0, 300), (1100, 50), 34, (0.9, 0.3, 0.2, 1)))
    ui.append(label("Hint", next_hint, (-250, -300), (700, 40), 20, (0.8, 0.8, 0.8, 1)))
    menu_obj = obj("Weapon Menu", [comp("AudioSource", {"playOnAwake": False}), comp(component, fields, id_=menu),
                                   comp("Canvas", {"sortingOrder": 1})], ui)
    write_scene(name, [camera((0.07, 0.08, 0.1, 1)), obj("Light", [comp("Light", {"type": "Directional"})],
                                                         rot=[30, 0, 0]), *world, menu_obj])


def weapon_menus():
    weapon_menu_scene("Menuselect", "MenuWeapons", [
        ("PISTOL", "M1911AmmoText", "M1911Ammo", "M1911DamageText", "M1911Damage", None, None, 0),
        ("SHOTGUN", "ShotgunAmmoText", "ShotgunAmmo", "ShotgunDamageText", "ShotgunDamage", "Shotgunlock",
         "BuyShotgun", 2000),
        ("SMG", "MP5AmmoText", "MP5Ammo", "MP5DamageText", "MP5Damage", "MP5lock", "BuyMP5", 4000),
        ("RIFLE", "AK47AmmoText", "AK47Ammo", "AK47DamageText", "AK47Damage", "AK47lock", "BuyAK47", 6000),
        ("M4", "M4AmmoText", "M4Ammo", "M4DamageText", "M4Damage", "M4lock", "BuyM4", 8000),
        ("SNIPER", "SniperAmmoText", "SniperAmmo", "SniperDamageText", "SniperDamage", "Sniperlock", "BuySniper",
         15000),
    ], ["M1911", "Shotgun", "MP5", "AK47", "M4", "Sniper"], None, "FIRST WEAPON: BUY, UPGRADE, CHOOSE",
        "Choosing a weapon goes on to the second weapon.")
    weapon_menu_scene("Weapons2", "MenuWeapons2", [
        ("KNIFE", None, None, "KnifeDamageText", "KnifeDamage", None, None, 0),
        ("BOW", "BowAmmoText", "BowAmmo", "BowDamageText", "BowDamage", "Bowlock", "BuyBow", 2000),
        ("KATANA", None, None, "KatanaDamageText", "KatanaDamage", "Katanalock", "BuyKatana", 4000),
        ("GRENADES", "GrenadeAmmoText", "GrenadeAmmo", "GrenadeDamageText", "GrenadeDamage", "Grenadelock",
         "BuyGrenade", 8000),
        ("SHIELD", None, None, "ShieldDamageText", "ShieldDamage", "Shieldlock", "BuyShield", 12000),
    ], ["Knife", "Bow", "Katana", "Grenade", "Shield"], None, "SECOND WEAPON: BUY, UPGRADE, CHOOSE",
        "Choosing a weapon starts the last map chosen.")


# ------------------------------------------------------------------------------------------------- maps
# name, list of the palette (floor, wall, prop, accent), sky, sun, fog, layout, enemy flags, extras
MAPS = [
    {"name": "House", "floor": (0.55, 0.42, 0.3), "wall": (0.85, 0.8, 0.7), "prop": (0.45, 0.3, 0.2),
     "accent": (0.7, 0.2, 0.2), "sky": (0.55, 0.65, 0.8), "sun": (1, 0.95, 0.85), "layout": "rooms",
     "extra": "kid"},
    {"name": "Office", "floor": (0.35, 0.38, 0.42), "wall": (0.75, 0.78, 0.8), "prop": (0.6, 0.55, 0.45),
     "accent": (0.2, 0.3, 0.5), "sky": (0.6, 0.7, 0.8), "sun": (0.95, 0.97, 1), "layout": "desks",
     "extra": "brian"},
    {"name": "Supermarket", "floor": (0.32, 0.34, 0.33), "wall": (0.9, 0.9, 0.85), "prop": (0.3, 0.5, 0.7),
     "accent": (0.9, 0.6, 0.1), "sky": (0.7, 0.75, 0.8), "sun": (1, 1, 1), "layout": "shelves"},
    {"name": "Cafeteria", "floor": (0.6, 0.25, 0.2), "wall": (0.95, 0.85, 0.6), "prop": (0.85, 0.85, 0.8),
     "accent": (0.2, 0.5, 0.3), "sky": (0.8, 0.6, 0.5), "sun": (1, 0.9, 0.75), "layout": "tables"},
    {"name": "Gallery", "floor": (0.2, 0.2, 0.22), "wall": (0.95, 0.95, 0.95), "prop": (0.9, 0.88, 0.8),
     "accent": (0.6, 0.1, 0.4), "sky": (0.3, 0.3, 0.35), "sun": (0.95, 0.9, 1), "layout": "plinths",
     "extra": "slender"},
    {"name": "urban", "floor": (0.22, 0.22, 0.24), "wall": (0.5, 0.45, 0.42), "prop": (0.6, 0.3, 0.25),
     "accent": (0.85, 0.75, 0.2), "sky": (0.5, 0.55, 0.62), "sun": (1, 0.85, 0.7), "layout": "blocks"},
    {"name": "bunker", "floor": (0.32, 0.33, 0.3), "wall": (0.45, 0.46, 0.42), "prop": (0.3, 0.35, 0.25),
     "accent": (0.8, 0.7, 0.1), "sky": (0.12, 0.12, 0.12), "sun": (0.9, 0.85, 0.6), "layout": "corridors",
     "assault": True},
    {"name": "cementery", "floor": (0.2, 0.3, 0.15), "wall": (0.35, 0.35, 0.35), "prop": (0.55, 0.55, 0.55),
     "accent": (0.3, 0.2, 0.15), "sky": (0.15, 0.15, 0.25), "sun": (0.6, 0.65, 0.9), "layout": "graves",
     "assault": True},
    {"name": "space", "floor": (0.55, 0.58, 0.62), "wall": (0.25, 0.28, 0.35), "prop": (0.7, 0.72, 0.78),
     "accent": (0.1, 0.8, 0.9), "sky": (0.01, 0.01, 0.04), "sun": (0.8, 0.9, 1), "layout": "modules",
     "assault": True},
]


def material_names(m):
    base = "Level" + m["name"][0].upper() + m["name"][1:]
    return {part: base + part.capitalize() for part in ("floor", "wall", "prop", "accent")}


def box(name, pos, scale, material, walkable=False, rot=None, tag=None):
    comps = [comp("MeshFilter", {"sharedMesh": "Cube"}), comp("MeshRenderer", {"sharedMaterials": [material]}),
             comp("BoxCollider")]
    if walkable:
        comps.append(comp("NavMeshWalkable"))
    return obj(name, comps, pos=pos, scale=scale, rot=rot, tag=tag)


def layout_props(m, mats, rng):
    """Boxes inside the yard, by the map's theme; the middle lane from the player to the spawners stays free."""
    props = []
    kind = m["layout"]
    P, A, W = mats["prop"], mats["accent"], mats["wall"]

    def add(name, x, z, sx, sy, sz, mat=P, rot=0):
        props.append(box(name, [x, sy / 2, z], [sx, sy, sz], mat, rot=[0, rot, 0] if rot else None))

    if kind == "rooms":
        for x in (-12, 12):
            add("Partition", x, -8, 0.3, 3, 24, W)
            add("Partition", x, 18, 0.3, 3, 12, W)
        add("Sofa", -20, -15, 4, 1, 1.5)
        add("Table", 20, 0, 2.5, 0.9, 1.5, A)
        add("Bed", -21, 15, 3, 0.7, 2.2, A)
        add("Wardrobe", 22, 20, 1, 2.4, 3)
        add("Fridge", 22, -20, 1, 2, 1)
    elif kind == "desks":
        for row in range(4):
            for col in (-18, -10, 10, 18):
                add("Desk", col, -18 + row * 10, 3, 0.8, 1.6, P)
                add("Screen", col, -18.5 + row * 10, 1, 0.9, 0.1, A)
    elif kind == "shelves":
        for x in (-20, -14, -8, 8, 14, 20):
            add("Shelf", x, 0, 1.4, 2.2, 36, P if x % 12 else A)
        add("Checkout", 16, -25, 6, 1, 1.5, A)
    elif kind == "tables":
        for i in range(14):
            x = rng.choice([-1, 1]) * rng.uniform(6, 24)
            z = rng.uniform(-22, 24)
            add("Table", x, z, 1.6, 0.8, 1.6, P)
        add("Counter", 0, 26, 20, 1.1, 1.2, A)
    elif kind == "plinths":
        for x in (-16, 16):
            for z in (-16, 0, 16):
                add("Plinth", x, z, 1.5, 1.2, 1.5, P)
                add("Sculpture", x, z, 0.6, 2.6, 0.6, A)
        add("Screen Wall", -24, 0, 0.3, 3, 20, W)
        add("Screen Wall", 24, 0, 0.3, 3, 20, W)
    elif kind == "blocks":
        for x in (-20, 20):
            for z in (-18, 0, 18):
                add("Building", x, z, 9, 8 + rng.uniform(0, 6), 9, P)
        for i in range(4):
            add("Wrecked Car", rng.uniform(-5, 5), -20 + 12 * i, 1.8, 1.4, 4, A, rot=rng.uniform(-30, 30))
    elif kind == "corridors":
        for z in (-15, 0, 15):
            add("Bulkhead", -16, z, 20, 3.5, 1, W)
            add("Bulkhead", 16, z, 20, 3.5, 1, W)
        for i in range(6):
            add("Crate", rng.uniform(-24, 24), rng.uniform(-24, 24), 1.5, 1.5, 1.5, A)
    elif kind == "graves":
        for x in range(-24, 25, 6):
            if abs(x) < 4:
                continue
            for z in range(-20, 25, 6):
                add("Grave", x, z, 1.2, 1 + rng.uniform(0, 0.8), 0.3, P)
        add("Crypt", 20, -26, 8, 5, 4, A)
    elif kind == "modules":
        for x in (-18, 18):
            for z in (-16, 16):
                add("Module", x, z, 8, 4, 8, P)
                add("Antenna", x, z, 0.3, 7, 0.3, A)
        add("Dish", 0, 5, 6, 1, 6, A)
    return props


def player_from_city(ids, lose_id, registry_id, pause_id):
    """The city's player, without the car zone; it links to this map's lose panel and registry."""
    with open(os.path.join(HERE, "sandbox.json"), encoding="utf-8") as f:
        city = json.load(f)
    player = copy.deepcopy(next(o for o in city["objects"] if o.get("name") == "FPS Player"))
    hud = copy.deepcopy(next(o for o in city["objects"] if o.get("name") == "HUD"))
    lifebar = copy.deepcopy(next(o for o in city["objects"] if o.get("name") == "LifeBar"))
    player["children"] = [c for c in player["children"] if c.get("name") != "Car Zone"]
    # The city's wide "Player1" sphere finds pedestrians; on a map it only has to reach the kid's hint.
    for c in player["children"]:
        if c.get("tag") == "Player1":
            c["layer"] = PLAYER_LAYER
            c["components"] = [comp("SphereCollider", {"isTrigger": True, "radius": HINT_REACH})]
    player["transform"] = {"position": [0, 1.2, -24], "rotation": [0, 0, 0]}
    for c in player["components"]:
        if c["type"] == "FPSPlayer":
            c["fields"]["lose"] = ref(lose_id)
            c["fields"]["NPCRegistryComponent"] = ref(registry_id)
            c["fields"]["pausemenu"] = ref(pause_id)
            # No police on the maps: no wanted stars, no police pressure on the spawners.
            c["fields"]["police"] = False
    # The loadout decides which of the weapons it can give are owned.
    look = next(c for c in player["children"] if c.get("name") == "Look Pivot")
    weapons = look["children"][0]["children"][0]
    slots = "Weapon Pivot/Weapon Holder/Weapon Tilt/"
    for w in ("Knife", "Pistol", "Shotgun", "Submachine Gun", "Rifle", "Burst Rifle", "Sniper Rifle", "Bow",
              "Katana", "Bat", "Frag Grenade"):
        weapons["overrides"].append({"path": slots + w, "type": "WeaponBehavior", "fields": {"haveWeapon": False}})
    return player, hud, lifebar


def pool(ids):
    sound = ids()
    return obj("Object pool", [comp("KelObjectPool", {"objRegistry": [
        {"template": ref(sound), "poolSize": 16}, {"template": "ProvingWeaponsShell", "poolSize": 12,
                                                    "ignorePlayerCollision": True},
        {"template": "ProvingWeaponsRocket", "poolSize": 4, "ignorePlayerCollision": True},
        {"template": "ProvingWeaponsArrow", "poolSize": 8, "ignorePlayerCollision": True},
        {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
        {"template": "ProvingGrenade", "poolSize": 16, "ignorePlayerCollision": True},
        # Room for every spawner's cap alive at once, and the bodies still lying about.
        {"template": "LevelZombie", "poolSize": 16}, {"template": "LevelRobot", "poolSize": 10},
        *[{}] * (ALIEN_POOL - ZOMBIE_POOL - 2), {"template": "LevelAlien", "poolSize": 10}]})],
        [obj("Sound player", [comp("AudioSource"), comp("TempAudioTimer")], id_=sound, active=False)],
        # On the floor: the copies are made there, switched on for a moment, and their agents look for the
        # navigation mesh under them.
        pos=[0, 0, 0])


def spawner(ids, name, pos, wave_id, player_id, fps_id, enemy="LevelZombie"):
    """A spawn point at `pos`; both of its spawn sets are its own place, so a spawn window leaves it there."""
    sid = ids()
    return sid, obj(name, [comp("NPCSpawner", {"poolnumber": ENEMY_POOLS[enemy], "maxActiveNpcs": 4, "huntPlayer": True,
                                               "WaveManager": ref(wave_id), "playerObj": ref(player_id),
                                               "fps": ref(fps_id), "spawnDelay": 2,
                                               "cityX": pos[0], "cityX2": pos[0], "cityY": pos[1]})],
                    pos=pos, id_=sid)


def result_panel(name, title, color, buttons, id_, menu_id, extra_components=()):
    return obj(name, [comp("Canvas", {"sortingOrder": 50}), comp("Menu", id_=menu_id, enabled=False),
                      *extra_components], [
        full_screen("Shade", color),
        label("Title", title, (0, 80), (800, 90), 48),
        *buttons], id_=id_, active=False)


def kid_content(ids, mats, bar_id, lose_id):
    """Four hiding places of the kid, the hint by the house and the way out; the bar is in the heads-up."""
    places = []
    for i, (x, z) in enumerate([(-22, 22), (22, 22), (-22, -10), (22, -8)]):
        kid = ids()
        places.append((kid, {"prefab": "LevelKid", "id": kid, "name": "Kid %d" % (i + 1), "active": False,
                             "transform": {"position": [x, 0, z], "scale": [KID_SCALE] * 3}}))
    info, signal = ids(), ids()
    holder = obj("Kid Places", [comp("kidposition", {"kid": ref(places[0][0]), "kid2": ref(places[1][0]),
                                                     "kid3": ref(places[2][0]), "kid4": ref(places[3][0])})],
                 [p[1] for p in places])
    hint = obj("Kid Hint", [comp("BoxCollider", {"isTrigger": True, "size": [50, 3, 50]}),
                            comp("kidinfo", {"info": ref(info), "signal": ref(signal)})], pos=[0, 1, 8])
    # The way out by the player's start, deep enough that a kid following a player who stands in it is in.
    escape = obj("Kid Escape", [comp("BoxCollider", {"isTrigger": True, "size": [6, 3, 6]}), comp("kidscape")],
                 pos=[0, 1, -27])
    texts = obj("Kid Texts", [comp("Canvas", {"sortingOrder": 20})], [
        label("Info", "A KID IS HIDING HERE. DON'T SHOOT THE KID!", (0, 200), (900, 50), 28, (1, 0.9, 0.4, 1),
              id_=info),
        label("Signal", "KID NEARBY", (0, 250), (400, 40), 22, (0.6, 1, 0.6, 1), id_=signal)])
    texts["children"][0]["active"] = False
    texts["children"][1]["active"] = False
    return [holder, hint, escape, texts]


def progress_bar(bar_id, slender_ref, lose_id, caption):
    fields = {"lose": ref(lose_id)}
    if slender_ref:
        fields["slender"] = slender_ref
    return obj("Progress Bar", [comp("Canvas", {"sortingOrder": 12})], [
        label("Caption", caption, (0, -40), (500, 30), 20, anchor=(0.5, 1)),
        panel("Frame", (0, -70), (404, 24), (0, 0, 0, 0.6), anchor=(0.5, 1), raycast=False),
        obj("Fill", [rect((-200, -70), (400, 20), anchor=(0.5, 1), pivot=(0, 0.5)),
                     comp("Image", {"type": 3, "fillMethod": 0, "fillAmount": 0, "color": [0.9, 0.2, 0.2, 0.9],
                                    "raycastTarget": False}),
                     comp("ProgressBarScript", fields)], id_=bar_id)])


def map_scene(m):
    ids = Ids(21000)
    mats = material_names(m)
    for part, name in mats.items():
        write_material(name, list(m[part]) + [1])
    rng = random.Random(m["name"])
    assault = m.get("assault", False)
    lose_id, win_id, registry_obj, registry, wave_obj, wave_id = ids(), ids(), ids(), ids(), ids(), ids()
    win_menu, lose_menu, reload, counter, director = ids(), ids(), ids(), ids(), ids()
    w1, w2, g1, g2 = ids(), ids(), ids(), ids()
    pause_id, pause_menu, pause_reload = ids(), ids(), ids()
    player, hud, lifebar = player_from_city(ids, lose_id, registry, pause_id)
    player_id = player["id"]
    fps_id = next(c["id"] for c in player["components"] if c["type"] == "FPSPlayer")

    objects = [
        obj("Sun", [comp("Light", {"type": "Directional", "intensity": 1.0 if m["name"] != "space" else 0.7,
                                   "color": list(m["sun"]) + [1]})], pos=[0, 10, 0], rot=[50, -30, 0]),
        box("Floor", [0, -0.5, 0], [2 * FLOOR_HALF, 1, 2 * FLOOR_HALF], mats["floor"], walkable=True),
    ]
    for name, pos, scale in [("Wall North", [0, WALL_HEIGHT / 2, FLOOR_HALF], [2 * FLOOR_HALF, WALL_HEIGHT, 1]),
                             ("Wall South", [0, WALL_HEIGHT / 2, -FLOOR_HALF], [2 * FLOOR_HALF, WALL_HEIGHT, 1]),
                             ("Wall East", [FLOOR_HALF, WALL_HEIGHT / 2, 0], [1, WALL_HEIGHT, 2 * FLOOR_HALF]),
                             ("Wall West", [-FLOOR_HALF, WALL_HEIGHT / 2, 0], [1, WALL_HEIGHT, 2 * FLOOR_HALF])]:
        objects.append(box(name, pos, scale, mats["wall"]))
    objects.append(obj("Props", children=layout_props(m, mats, rng)))
    objects += [player, lifebar, hud, obj("NPC Manager", [comp("NPCRegistry", id_=registry)]),
                obj("DinoCounter", [comp("DinosaurCount")], id_=registry_obj), pool(ids)]

    # Spawners at the far end; the assault maps group them by enemy kind, switched by the selections.
    spots = [[-14, 0, 22], [14, 0, 22], [0, 0, 26], [-22, 0, 4], [22, 0, 4], [0, 0, 12]]
    spawner_ids = []
    if assault:
        for group, flags, at, enemy in (("Zombies", {}, spots[0:2], "LevelZombie"),
                                        ("Robots", {"robot": True}, spots[2:4], "LevelRobot"),
                                        ("Aliens", {"alien": True}, spots[4:6], "LevelAlien")):
            members = []
            for i, p in enumerate(at):
                sid, s = spawner(ids, "%s Spawner %d" % (group, i + 1), p, wave_id, player_id, fps_id, enemy)
                spawner_ids.append(sid)
                members.append(s)
            objects.append(obj(group, [comp("wave", flags)], members))
    else:
        members = []
        for i, p in enumerate(spots[0:3]):
            sid, s = spawner(ids, "Spawner %d" % (i + 1), p, wave_id, player_id, fps_id)
            spawner_ids.append(sid)
            members.append(s)
        objects.append(obj("Spawners", children=members))

    wave_fields = {"NpcSpawners": [ref(s) for s in spawner_ids],
                   "waves": [{"NpcCounts": [5] * len(spawner_ids), "NpcDelay": [2.0] * len(spawner_ids)}],
                   "warmupTime": 15, "waveStartFx": "periphery_glitch", "waveEndFx": "pickup_full",
                   "WarmupText2": [ref(w1, "WarmupText"), ref(w2, "WarmupText")],
                   "WarmupGUIText1": ref(g1, "GUIText"), "WarmupGUIText2": ref(g2, "GUIText"),
                   "tempColor": [1, 0.85, 0.3, 1], "tempColor2": [1, 0.4, 0.3, 1], "win": ref(win_id),
                   "WaveText": ref(counter, "WaveText"),
                   "robot": m["name"] == "bunker", "alien": m["name"] == "space"}
    enemy = "Robots" if m["name"] == "bunker" else ("Aliens" if m["name"] == "space" else "Zombies")
    objects.append(obj("WaveManager", [comp("WaveManager", wave_fields, id_=wave_id),
                                       comp("WaveDirector", {"manager": ref(wave_id), "counter": ref(counter, "WaveText"),
                                                             "scaleWithLevel": not assault}, id_=director)],
                       id_=wave_obj))
    objects += [
        obj("Warmup Text 1", [comp("GUIText"), comp("WarmupText", {"textColor": [1, 1, 1, 1]}, id_=w1)],
            pos=[0, 0, 1]),
        obj("Warmup Text 2", [comp("GUIText"), comp("WarmupText", {"textColor": [1, 1, 1, 1], "verticalOffset": 0.9},
                                                    id_=w2)], pos=[0, 0, 1]),
        obj("Get Ready", [comp("GUIText", {"text": "GET READY!", "fontSize": 40, "anchor": "MiddleCenter"},
                               id_=g1)], pos=[0.5, 0.6, 2]),
        obj("Here They Come", [comp("GUIText", {"text": enemy.upper() + " ARE COMING", "fontSize": 30,
                                                "anchor": "MiddleCenter"}, id_=g2)], pos=[0.5, 0.52, 2]),
        obj("Kill Counter", [comp("GUIText", {"anchor": "LowerLeft"}),
                             comp("WaveText", {"textColor": [1, 1, 1, 1], "robot": m["name"] == "bunker",
                                               "alien": m["name"] == "space"}, id_=counter)], pos=[0, 0, 1]),
    ]
    back = "aMenuAssault" if assault else "BackLevels"
    back_text = "ASSAULT MENU" if assault else "LEVELS"
    objects.append(result_panel("win", "LEVEL COMPLETE", (0, 0.2, 0, 0.6), [
        button("Back", back_text, (-160, -40), (280, 70), ref(win_menu, "Menu"), back),
        button("Menu", "MAPS", (160, -40), (280, 70), ref(win_menu, "Menu"), "aMenuNormal")], win_id, win_menu))
    objects.append(result_panel("lose", "YOU ARE DEAD", (0.25, 0, 0, 0.6), [
        button("Retry", "RETRY", (-160, -40), (280, 70), ref(reload, "ReloadScene"), "Reload"),
        button("Back", back_text, (160, -40), (280, 70), ref(lose_menu, "Menu"), back)], lose_id, lose_menu,
        [comp("ReloadScene", id_=reload, enabled=False)]))

    # The pause key's panel: leave the level or play it again.
    objects.append(result_panel("pause", "PAUSED", (0, 0, 0, 0.6), [
        button("Back", "LEAVE LEVEL", (-160, -40), (280, 70), ref(pause_menu, "Menu"), back),
        button("Retry", "RESTART", (160, -40), (280, 70), ref(pause_reload, "ReloadScene"), "Reload")],
        pause_id, pause_menu, [comp("ReloadScene", id_=pause_reload, enabled=False)]))

    extra = m.get("extra")
    if extra == "kid":
        bar = ids()
        objects += kid_content(ids, mats, bar, lose_id)
        objects.append(progress_bar(bar, None, lose_id, "KID HIT"))
    elif extra == "slender":
        bar, slender = ids(), ids()
        objects.append(obj("Slender", [comp("CapsuleCollider", {"center": [0, 1.2, 0], "height": 2.4, "radius": 0.3})],
                           [box("Body", [0, 1.2, 0], [0.5, 2.4, 0.3], mats["accent"], tag="Slender")],
                           pos=[0, 0, 18], id_=slender))
        objects.append(progress_bar(bar, ref(slender), lose_id, "SLENDER"))
    elif extra == "brian":
        places = []
        for x, z in [(-20, 20), (20, 20), (0, 10)]:
            pid = ids()
            objects.append({"prefab": "LevelZombie", "id": pid, "name": "Brian", "tag": "Brian", "active": False,
                            "transform": {"position": [x, 0, z]}})
            places.append(ref(pid))
        objects.append(obj("Brian Places", [comp("BrianPosition", {"Brian": places})]))

    fog = list(m["sky"]) + [1]
    settings = {"render": {"ambientLight": [1, 1, 1, 1], "ambientIntensity": 0.9, "fogColor": fog},
                "navigation": {"agentRadius": 0.4, "agentHeight": 1.8, "agentClimb": 0.4, "cellSize": 0.3,
                               "cellHeight": 0.15, "tileSize": 64, "maxAgents": 32}}
    cam = player["children"][1]["children"][0]
    cam["components"][0]["fields"]["backgroundColor"] = fog
    cam["components"][0]["fields"]["farClipPlane"] = 300
    drop_refs_to_the_city(player, defined_ids(objects))
    write_scene(m["name"], objects, settings)


def defined_ids(node):
    """Every object and component id the map defines."""
    return collect_ids(node, set(), lambda n: isinstance(n["id"], int))


def drop_refs_to_the_city(player, ids):
    """The city's player links to city objects (its car shop, police stars...) that no map has."""
    def dangling(v):
        return isinstance(v, dict) and isinstance(v.get("ref"), int) and "path" not in v and v["ref"] not in ids

    def scrub(node):
        if isinstance(node, dict):
            for c in node.get("components", []):
                fields = c.get("fields", {})
                for k in [k for k, v in fields.items() if dangling(v)]:
                    del fields[k]
                for k, v in fields.items():
                    if isinstance(v, list):
                        fields[k] = [e for e in v if not dangling(e)]
            for child in node.get("children", []):
                scrub(child)
    scrub(player)


# The maps' enemies: the proving ground's zombie, and the same body as a robot and as an alien, each with
# the kind flag that its hit points and rewards go by, and a skin of its own.
ENEMIES = [("LevelZombie", "Zombie", {}, None),
           ("LevelRobot", "Robot", {"robot": True, "zombie": False, "zombienormal": False},
            ("LevelRobotSkin", (0.55, 0.6, 0.65, 1))),
           ("LevelAlien", "Alien", {"alien": True, "zombie": False, "zombienormal": False},
            ("LevelAlienSkin", (0.3, 0.75, 0.35, 1)))]
ENEMY_POOLS = {"LevelZombie": ZOMBIE_POOL, "LevelRobot": ZOMBIE_POOL + 1, "LevelAlien": ALIEN_POOL}


def reskin(node, material):
    if isinstance(node, dict):
        if "sharedMaterials" in node:
            node["sharedMaterials"] = [material]
        for v in node.values():
            reskin(v, material)
    elif isinstance(node, list):
        for v in node:
            reskin(v, material)


def enemy_prefabs():
    with open(os.path.join(CONTENT, "prefabs", "ProvingNpc.json"), encoding="utf-8") as f:
        npc = json.load(f)
    source = next(c for c in npc["root"]["children"] if c.get("name") == "Zombie")
    for prefab, name, flags, skin in ENEMIES:
        enemy = copy.deepcopy(source)
        enemy["name"] = name
        enemy["transform"] = {"position": [0, 0, 0]}
        enemy.pop("active", None)
        next(c for c in enemy["components"] if c["type"] == "AI")["fields"].update(flags)
        if skin:
            write_material(skin[0], skin[1])
            reskin(enemy.get("children", []), skin[0])
        write_json(os.path.join(CONTENT, "prefabs", prefab + ".json"), {"root": enemy})


# The kid: the proving ground's ally, a child's size, who fights nobody and follows the player once told
# to (the use key). Its bones hang from the kid itself, so the kid's own animation has the "die" clip; the
# hit box outside its capsule carries the tag that the weapons fill the kid bar by. Children 3 and 4 (the
# life bar and the marker over its head) are hidden once it is out.
KID_SCALE = 0.7
KID_HIT_POINTS = 5000  # the bar, not its life, decides when a kid that keeps being shot dies


def kid_prefab():
    with open(os.path.join(CONTENT, "prefabs", "ProvingNpc.json"), encoding="utf-8") as f:
        npc = json.load(f)
    ally = copy.deepcopy(next(c for c in npc["root"]["children"] if c.get("name") == "Ally"))
    children = {c["name"]: c for c in ally["children"]}
    body = children["Body"]
    kid_id, hitbox_id = ally["id"], ally["id"] + 901
    ally["name"] = "Kid"
    ally["tag"] = "kid1"
    ally["transform"] = {"position": [0, 0, 0], "scale": [KID_SCALE] * 3}
    ally.pop("active", None)
    animation = next(c for c in body["components"] if c["type"] == "Animation")
    components = []
    for c in ally["components"]:
        if c["type"] == "NPCAttack":
            continue
        if c["type"] == "CharacterDamage":
            c["fields"].update({"hitPoints": KID_HIT_POINTS, "initialHitPoints": KID_HIT_POINTS})
        if c["type"] == "AI":
            c["fields"].update({"factionNum": 1, "followOnUse": True, "shootRange": 0, "attackRange": 0,
                                "walkSpeed": 1.6, "eyeHeight": 1.1, "objectWithAnims": ref(kid_id)})
        components.append(c)
    components.append(animation)
    ally["components"] = components
    hitbox = obj("Hit Box", [comp("BoxCollider", {"center": [0, 0.95, 0], "size": [0.9, 1.95, 0.9]}),
                             comp("LocationDamage", {"AIComponent": ref(kid_id, "AI")})],
                 tag="kid", layer=CHARACTER_LAYER, id_=hitbox_id)
    marker = obj("Kid Marker", [comp("MeshFilter", {"sharedMesh": "Cube"}),
                                comp("MeshRenderer", {"sharedMaterials": ["LevelHouseAccent"]})],
                 pos=[0, 2.6, 0], scale=[0.2, 0.2, 0.2])
    ally["children"] = body["children"] + [children["Marker"], hitbox, children["Life Bar"], marker]
    write_json(os.path.join(CONTENT, "prefabs", "LevelKid.json"), {"root": ally})


def main():
    enemy_prefabs()
    kid_prefab()
    hub_scene()
    normal_menu_scene()
    assault_menu_scene()
    for k in range(6):
        level_list_scene(k)
    weapon_menus()
    for m in MAPS:
        map_scene(m)


if __name__ == "__main__":
    main()
