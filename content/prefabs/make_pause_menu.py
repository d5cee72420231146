#!/usr/bin/env python3
"""Writes the in-game panels: PauseMenu.json (the campaign's pause panel with its shop),
CarShop.json (the car-shop panel) and LevelPauseMenu.json (the pause panel of a level map, which
has no shop: quality, links, continue, restart and the way back to the menus).

Both are canvases over a 1280 x 720 screen. Buttons call the panel's operations by name; texts
that the panel sets in the player's language start empty, and the few fixed captions are symbols
so that no language is left out. A scene instances each prefab and points the player's
`pausemenu` / `carshopmenu` at it. Run: python3 make_pause_menu.py
"""
import json

PAUSE_FIRST_ID = 20000
CAR_SHOP_FIRST_ID = 20300
LEVEL_PAUSE_FIRST_ID = 20600

WHITE = [1, 1, 1, 1]
SHADE = [0, 0, 0, 0.72]
BUTTON = [0.18, 0.2, 0.24, 0.95]
ACCENT = [0.75, 0.45, 0.1, 0.95]


class Ids:
    def __init__(self, first):
        self.next = first

    def take(self):
        self.next += 1
        return self.next - 1


def rect(pos, size, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                 "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def stretch():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}


def label(ids, name, pos, size, text="", font=24, align="MiddleCenter", anchor=(0.5, 0.5)):
    """A text object; returns (object, id of its Text component)."""
    text_id = ids.take()
    return ({"name": name, "components": [rect(pos, size, anchor),
                                          {"type": "Text", "id": text_id,
                                           "fields": {"text": text, "fontSize": font, "alignment": align,
                                                      "color": WHITE}}]}, text_id)


def button(ids, name, pos, size, target, method, caption="", font=24, color=BUTTON):
    """A button with a centred caption as child 0; returns (object, id of the caption's Text)."""
    caption_obj, caption_id = label(ids, "Label", (0, 0), size, caption, font)
    return ({"name": name, "components": [rect(pos, size), {"type": "Image", "fields": {"color": color}},
                                          {"type": "Button", "fields": {"onClick": [
                                              {"target": {"ref": target}, "method": method}]}}],
             "children": [caption_obj]}, caption_id)


def sound(ids, name, clip):
    source_id = ids.take()
    return ({"name": name, "components": [{"type": "AudioSource", "id": source_id,
                                           "fields": {"clip": clip, "playOnAwake": False, "spatialBlend": 0}}]},
            source_id)


# The shop rows: name shown, operation, stock label field, buy label field.
SHOP = [
    ("SHOTGUN", "buy1shotgun", "shotguntext", "buyobj1000shotgun"),
    ("MP5", "buy2mp5", "mp5text", "buyobj2000mp5"),
    ("AK-47", "buy3ak47", "ak47text", "buyobj3000ak47"),
    ("M4", "buy5m4", "m4text", "buyobj4000m4"),
    ("SNIPER", "buy4sniper", "snipertext", "buyobj5000sniper"),
    ("GRENADE", "buy6grenade", "grenadetext", "buyobj1000grenade"),
    ("FIRST AID", "buy7firstaid", "firstaidtext", "buyobj2000first"),
]


def pause_menu(first_id=PAUSE_FIRST_ID, with_shop=True):
    ids = Ids(first_id)
    root_id = ids.take()
    panel_id = ids.take()
    fields = {}
    main_children = []

    if with_shop:
        money, fields["moneytext"] = label(ids, "Money", (0, -50), (600, 80), font=30, anchor=(0.5, 1))
        money_id = ids.take()
        money["id"] = money_id
        fields["moneytextobj"] = money_id
        main_children.append(money)

    top = 200
    for row, (name, method, stock_field, buy_field) in enumerate(SHOP if with_shop else []):
        y = top - row * 66
        item, _ = label(ids, name, (-470, y), (200, 56), name, 24, "MiddleLeft")
        stock, fields[stock_field] = label(ids, name + " Stock", (-280, y), (200, 56), font=22, align="MiddleLeft")
        buy, fields[buy_field] = button(ids, "Buy " + name, (-90, y), (150, 58), panel_id, method, font=20,
                                        color=ACCENT)
        main_children += [item, stock, buy]

    if with_shop:
        video, fields["watchvideotext"] = button(ids, "Watch Video", (330, 180), (300, 70), panel_id,
                                                 "watchvideo", font=26, color=ACCENT)
        reward, fields["moneyobj1000video"] = label(ids, "Video Reward", (330, 110), (300, 60), font=22)
        main_children += [video, reward]
    for k, method in enumerate(["Low", "Medium", "High"]):
        quality, _ = button(ids, "Quality " + method, (230 + 100 * k, 20), (90, 56), panel_id, method,
                            "★" * (k + 1), 20)
        main_children.append(quality)
    for k, (method, caption) in enumerate([("Privacy", "i"), ("Rate", "☆"), ("More", "+")]):
        link, _ = button(ids, method, (230 + 100 * k, -60), (90, 56), panel_id, method, caption, 26)
        main_children.append(link)
    resume, _ = button(ids, "Continue", (230, -190), (150, 80), panel_id, "Continue", "▶", 36, ACCENT)
    restart, _ = button(ids, "Restart", (390, -190), (110, 80), panel_id, "Reset", "↺", 36)
    exit_button, fields["exittext"] = button(ids, "Exit", (230, -290), (150, 64), panel_id, "Sure", font=24)
    main_children += [resume, restart, exit_button]

    main_id = ids.take()
    main = {"id": main_id, "name": "Main", "components": [stretch()], "children": main_children}
    fields["main"] = main_id

    cash, fields["cash"] = sound(ids, "Cash Sound", "shop_cash")
    error, fields["error"] = sound(ids, "Error Sound", "shop_error")

    yes, _ = button(ids, "Yes", (-90, -20), (140, 80), panel_id, "Yes", "✔", 36, ACCENT)
    no, _ = button(ids, "No", (90, -20), (140, 80), panel_id, "No", "✘", 36)
    question, _ = label(ids, "Question", (0, 80), (400, 80), "?", 48)
    noback_id = ids.take()
    noback = {"id": noback_id, "name": "Confirm Exit", "active": False,
              "components": [rect((0, 0), (460, 280)), {"type": "Image", "fields": {"color": BUTTON}}],
              "children": [question, yes, no]}
    fields["noback"] = noback_id

    refs = {key: {"ref": value} for key, value in fields.items()}
    refs["carshop"] = False
    shade = {"name": "Shade", "components": [stretch(), {"type": "Image", "fields": {"color": SHADE}}]}
    return {"root": {"id": root_id, "name": "Pause Menu" if with_shop else "Level Pause Menu", "active": False,
                     "components": [{"type": "Canvas", "fields": {"sortingOrder": 60}},
                                    {"type": "Menugraphicspause", "id": panel_id, "fields": refs}],
                     "children": [shade, main, noback, cash, error]}}


# The cars: panel field prefix, price-label field, colour of the picture.
CARS = [
    ("hummer", "hummerreprice", [0.35, 0.4, 0.25, 1]),
    ("buggy", "buggyprice", [0.9, 0.55, 0.1, 1]),
    ("sedan", "sedanprice", [0.2, 0.3, 0.6, 1]),
    ("classic", "classicprice", [0.6, 0.1, 0.1, 1]),
    ("sport", "sportprice", [0.9, 0.85, 0.1, 1]),
    ("suv", "suvprice", [0.15, 0.15, 0.17, 1]),
]


def car_shop():
    ids = Ids(CAR_SHOP_FIRST_ID)
    root_id = ids.take()
    panel_id = ids.take()
    fields = {}
    children = [{"name": "Shade", "components": [stretch(), {"type": "Image", "fields": {"color": SHADE}}]}]

    money, fields["moneytext"] = label(ids, "Money", (0, -50), (600, 80), font=30, anchor=(0.5, 1))
    money_id = ids.take()
    money["id"] = money_id
    fields["moneytextobj"] = money_id
    children.append(money)

    for name, price_field, colour in CARS:
        picture = {"name": "Picture", "components": [rect((0, 90), (360, 140)),
                                                     {"type": "Image", "fields": {"color": colour}}]}
        resistance, fields[name + "resistance"] = label(ids, "Resistance", (-100, -30), (200, 70), font=22)
        price, fields[price_field] = label(ids, "Price", (100, -30), (200, 70), font=22)
        need, fields[name + "need"] = label(ids, "Need", (0, -100), (300, 60), font=22)
        need["components"].append({"type": "AudioSource", "fields": {"clip": "shop_error", "playOnAwake": False,
                                                                     "spatialBlend": 0}})
        buy, fields[name + "buybutton"] = button(ids, "Buy", (0, -170), (260, 70), panel_id, "buy" + name,
                                                 font=22, color=ACCENT)
        box_id = ids.take()
        children.append({"id": box_id, "name": name.capitalize(), "active": False,
                         "components": [rect((0, 0), (460, 420)), {"type": "Image", "fields": {"color": BUTTON}}],
                         "children": [picture, resistance, price, need, buy]})
        fields[name] = box_id

    close, _ = button(ids, "Close", (300, 180), (80, 80), panel_id, "ContinueCarshop", "✘", 36)
    children.append(close)
    cash, fields["cash"] = sound(ids, "Cash Sound", "shop_cash")
    error, fields["error"] = sound(ids, "Error Sound", "shop_error")
    children += [cash, error]

    refs = {key: {"ref": value} for key, value in fields.items()}
    refs["carshop"] = True
    return {"root": {"id": root_id, "name": "Car Shop", "active": False,
                     "components": [{"type": "Canvas", "fields": {"sortingOrder": 60}},
                                    {"type": "Menugraphicspause", "id": panel_id, "fields": refs}],
                     "children": children}}


def write(name, prefab):
    with open(name + ".json", "w", encoding="utf-8") as out:
        json.dump(prefab, out, ensure_ascii=False, indent=1)
        out.write("\n")


if __name__ == "__main__":
    write("PauseMenu", pause_menu())
    write("LevelPauseMenu", pause_menu(LEVEL_PAUSE_FIRST_ID, with_shop=False))
    write("CarShop", car_shop())
