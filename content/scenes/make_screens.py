#!/usr/bin/env python3
"""Writes the campaign's front-end scenes: "menuinit" (the title screen) and "intro" (the story panels
and the news report that lead into the city), with their materials. Run: python3 make_screens.py
"""
import json
import os

here = os.path.dirname(os.path.abspath(__file__))
content = os.path.dirname(here)

MATERIALS = {
    "ScreensAsphalt": {"shader": "Standard", "color": [0.12, 0.12, 0.14, 1]},
    "ScreensTower": {"shader": "Standard", "color": [0.28, 0.3, 0.34, 1]},
    "ScreensTowerDark": {"shader": "Standard", "color": [0.16, 0.17, 0.2, 1]},
    "ScreensWindow": {"shader": "Standard", "color": [0.95, 0.75, 0.3, 1]},
    "ScreensSmoke": {"shader": "Standard", "color": [0.4, 0.1, 0.08, 1]},
    "ScreensPolice": {"shader": "Standard", "color": [0.1, 0.25, 0.85, 1]},
}

RED = (0.75, 0.06, 0.05, 1)
DARK = (0.03, 0.03, 0.04, 0.92)
WHITE = (1, 1, 1, 1)


def save(relative, doc):
    with open(os.path.join(content, relative), "w") as f:
        f.write(json.dumps(doc, indent=1, ensure_ascii=False) + "\n")


class Ids:
    def __init__(self, first):
        self.next = first - 1

    def __call__(self):
        self.next += 1
        return self.next


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                                 "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def centred(pos, size):
    return rect((0.5, 0.5), (0.5, 0.5), pos, size)


def full_screen():
    return rect((0, 0), (1, 1))


def text(value, size, color=WHITE, alignment="MiddleCenter", cid=None):
    component = {"type": "Text", "fields": {"text": value, "fontSize": size, "color": list(color),
                                            "alignment": alignment}}
    if cid is not None:
        component["id"] = cid
    return component


def image(color, enabled=True):
    component = {"type": "Image", "fields": {"color": list(color)}}
    if not enabled:
        component["enabled"] = False
    return component


def label(name, value, size, cid, pos=(0, 0), box=(420, 60), color=WHITE):
    return {"name": name, "components": [centred(pos, box), text(value, size, color, cid=cid)]}


def button(ids, name, pos, target, method, caption, caption_id, size=(420, 70), color=(0.55, 0.05, 0.04, 0.9),
           oid=None):
    obj = {"name": name,
           "components": [centred(pos, size), image(color),
                          {"type": "Button", "fields": {"onClick": [{"target": {"ref": target}, "method": method}]}}],
           "children": [label("Label", caption, 30, caption_id, box=size)]}
    if oid is not None:
        obj["id"] = oid
    return obj


def primitive(mesh, material):
    return [{"type": "MeshFilter", "fields": {"sharedMesh": mesh}},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": [material]}}]


def skyline():
    """A block of towers round a crossing, the backdrop of both scenes."""
    objects = [{"name": "Street", "transform": {"position": [0, 0, 0], "scale": [30, 1, 30]},
                "components": primitive("Plane", "ScreensAsphalt")}]
    towers = [(-18, 10, 8, 30), (-8, 18, 6, 44), (6, 22, 9, 36), (18, 12, 7, 52), (-24, 30, 10, 24),
              (26, 28, 8, 40), (0, 40, 12, 60), (-14, 44, 8, 34), (14, 46, 9, 28)]
    for i, (x, z, width, height) in enumerate(towers):
        material = "ScreensTower" if i % 2 == 0 else "ScreensTowerDark"
        objects.append({"name": "Tower %d" % (i + 1),
                        "transform": {"position": [x, height / 2, z], "scale": [width, height, width]},
                        "components": primitive("Cube", material)})
        for row in range(2, int(height) - 2, 6):
            objects.append({"name": "Windows %d.%d" % (i + 1, row),
                            "transform": {"position": [x, row, z - width / 2 - 0.05],
                                          "scale": [width * 0.7, 0.8, 0.05]},
                            "components": primitive("Cube", "ScreensWindow")})
    objects.append({"name": "Smoke", "transform": {"position": [6, 42, 22], "scale": [14, 10, 14]},
                    "components": primitive("Sphere", "ScreensSmoke")})
    objects.append({"name": "Police Car", "transform": {"position": [-2, 0.7, -6], "scale": [2, 1.2, 4.2]},
                    "components": primitive("Cube", "ScreensPolice")})
    return objects


def light():
    return {"name": "Sun", "transform": {"rotation": [35, -30, 0]},
            "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 0.9}}]}


def camera(name, position, rotation, active=True, tag=None):
    obj = {"name": name, "transform": {"position": list(position), "rotation": list(rotation)},
           "components": [{"type": "Camera", "fields": {"fieldOfView": 55, "clearFlags": "SolidColor",
                                                         "backgroundColor": [0.18, 0.06, 0.05, 1],
                                                         "farClipPlane": 500}},
                          {"type": "AudioListener"}]}
    if tag:
        obj["tag"] = tag
    if not active:
        obj["active"] = False
    return obj


def title_scene():
    ids = Ids(1)
    title_id, title_component = ids(), ids()
    playbutton, resetbutton, loading, rules, norules = ids(), ids(), ids(), ids(), ids()
    play1, resettext, rate, more, playtext, loadingtext = ids(), ids(), ids(), ids(), ids(), ids()
    rules_lines = ("Walk the city, fight the infected and the order's forces.\n"
                   "Each mission pays money: spend it on ammunition, first aid and cars.\n"
                   "Move: W A S D   Look: mouse   Fire: left button   Aim: right button\n"
                   "Reload: R   Use and enter cars: F   Pause: P")
    buttons = {"name": "Buttons", "id": norules, "components": [full_screen()], "children": [
        button(ids, "Play", (0, 40), title_component, "playgame", "play", play1, oid=playbutton),
        button(ids, "Reset", (0, -45), title_component, "resetgame", "reset missions", resettext, oid=resetbutton),
        button(ids, "Rules", (0, -130), title_component, "openrules", "?", ids()),
        button(ids, "Rate", (-230, -250), title_component, "Rate", "rate game", rate, size=(400, 56),
               color=(0.15, 0.15, 0.18, 0.9)),
        button(ids, "More", (230, -250), title_component, "More", "more games", more, size=(400, 56),
               color=(0.15, 0.15, 0.18, 0.9)),
        button(ids, "Level Modes", (0, -195), title_component, "levelmodes", "level modes", ids(),
               size=(420, 50), color=(0.15, 0.15, 0.18, 0.9)),
    ]}
    canvas = {"name": "Title Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 10}}],
              "children": [
                  {"name": "Shade", "components": [full_screen(), image((0, 0, 0, 0.35))]},
                  label("Game Title", "DEAD CITY", 96, ids(), pos=(0, 230), box=(900, 130), color=RED),
                  label("Campaign", "new game", 34, playtext, pos=(0, 130), box=(600, 50)),
                  buttons,
                  {"name": "Rules Panel", "id": rules, "active": False,
                   "components": [centred((0, -20), (900, 420)), image(DARK)],
                   "children": [
                       label("Rules Text", rules_lines, 24, ids(), pos=(0, 40), box=(860, 260)),
                       button(ids, "Close", (0, -150), title_component, "closerules", "X", ids(), size=(120, 60)),
                   ]},
                  {"name": "Loading", "id": loading, "active": False,
                   "components": [centred((0, -330), (500, 50))],
                   "children": [label("Loading Text", "loading", 30, loadingtext, box=(500, 50))]},
              ]}
    front = {"name": "menuinit", "id": title_id, "components": [{"type": "breaking", "id": title_component, "fields": {
        "menuinit": True, "playbutton": {"ref": playbutton}, "resetbutton": {"ref": resetbutton},
        "loadingtext": {"ref": loading}, "loadingtexttext": {"ref": loadingtext}, "rules": {"ref": rules},
        "norules": {"ref": norules}, "play1": {"ref": play1}, "resettext": {"ref": resettext},
        "rate": {"ref": rate}, "more": {"ref": more}, "playtext": {"ref": playtext}}}]}
    objects = [light(), camera("Main Camera", (0, 10, -62), (-6, 0, 0), tag="MainCamera")] + skyline()
    return {"objects": objects + [canvas, front]}


def intro_scene():
    ids = Ids(1)
    news, news_component = ids(), ids()
    intro, introtext, logo, logo2, breakingtext = ids(), ids(), ids(), ids(), ids()
    camera1, camera2, camera3, policestar, game = ids(), ids(), ids(), ids(), ids()
    cameras = [
        dict(camera("Shot 1", (-10, 2, -14), (-10, 20, 0)), id=camera1),
        dict(camera("Shot 2", (20, 30, -20), (25, -35, 0), active=False), id=camera2),
        dict(camera("Shot 3", (0, 8, -40), (-12, 0, 0), active=False), id=camera3),
    ]
    cameras[0]["tag"] = "MainCamera"
    siren = {"type": "AudioSource", "fields": {"clip": "intro_siren", "loop": True, "playOnAwake": True,
                                               "volume": 0.5}}
    jingle = {"type": "AudioSource", "enabled": False,
              "fields": {"clip": "intro_jingle", "playOnAwake": True, "volume": 0.8}}
    canvas = {"name": "Intro Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 10}}],
              "children": [
                  {"name": "game", "id": game, "components": [rect((0, 1), (1, 1), (0, -50), (0, 100)),
                                                              image((0.6, 0.03, 0.03, 0.85), enabled=False),
                                                              jingle],
                   "children": [label("Channel", "DCN  LIVE", 40, ids(), pos=(0, 0), box=(600, 80))]},
                  {"name": "policestar", "id": policestar,
                   "components": [rect((1, 1), (1, 1), (-90, -160), (120, 120)),
                                  image((0.15, 0.35, 1, 0.95), enabled=False), siren],
                   "children": [label("Police Text", "POLICE", 24, ids(), box=(120, 40))]},
                  {"name": "News", "id": news,
                   "components": [rect((0, 0), (1, 0), (0, 70), (0, 110)), image(RED, enabled=False),
                                  {"type": "breaking", "id": news_component, "fields": {
                                      "menuinit": False, "intro": {"ref": intro}, "introtext": {"ref": introtext},
                                      "logo": {"ref": logo}, "logo2": {"ref": logo2},
                                      "breakingtext": {"ref": breakingtext}, "camera1": {"ref": camera1},
                                      "camera2": {"ref": camera2}, "camera3": {"ref": camera3},
                                      "policestar": {"ref": policestar}, "game": {"ref": game}}}],
                   "children": [{"name": "Ticker", "components": [full_screen(),
                                                                   text("", 34, cid=breakingtext)]}]},
                  {"name": "intro", "id": intro, "components": [full_screen(), image((0.03, 0.03, 0.04, 1))],
                   "children": [{"name": "Story", "components": [centred((0, -40), (1000, 300)),
                                                                  text("", 52, cid=introtext)]}]},
                  {"name": "logo", "id": logo, "active": False, "components": [centred((0, 220), (900, 140))],
                   "children": [label("Logo Text", "DEAD CITY", 110, ids(), box=(900, 140), color=RED)]},
                  {"name": "logo2", "id": logo2, "active": False, "components": [centred((0, 220), (900, 140))],
                   "children": [label("Logo2 Text", "SONS OF ANARCHY", 80, ids(), box=(900, 140),
                                      color=(0.95, 0.75, 0.3, 1))]},
              ]}
    return {"objects": [light()] + cameras + skyline() + [canvas]}


for name, doc in MATERIALS.items():
    save(os.path.join("materials", name + ".json"), doc)
save(os.path.join("scenes", "menuinit.json"), title_scene())
save(os.path.join("scenes", "intro.json"), intro_scene())
