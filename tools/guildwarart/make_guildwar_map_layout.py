#!/usr/bin/env python3
"""Writes the guild war map's placeholder art: the layout library content/layouts/guildwarmaplayout.json
(the map with its nineteen points, holder marks, bars, pioneer markers and road badges, the
automatic-fight and information panels, the fight, outcome, war event, halo and war-end clips)
over the atlas content/layouts/guildwarmapui.atlas.json. The library is the map's own; the
lobby and the other guild war windows keep theirs.

    tools/guildwarart/make_guildwar_map_layout.py   # from the repository's root
"""
import json
import os

LAYOUT = os.path.join("content", "layouts", "guildwarmaplayout.json")
ATLAS_NAME = "guildwarmapui"
ATLAS = os.path.join("content", "layouts", ATLAS_NAME + ".atlas.json")
FONT = "微软雅黑"
OUTLINE = [{"kind": "outline", "size": 2}]

regions = []
shelf = {"x": 0, "y": 0, "h": 0}


def region(name, width, height, fill, border=None, border_fill=None, shape=None, label=None):
    if shelf["x"] + width > 1024:
        shelf["x"] = 0
        shelf["y"] += shelf["h"] + 2
        shelf["h"] = 0
    entry = {"name": name}
    if label:
        entry["label"] = label
    entry.update({"x": shelf["x"], "y": shelf["y"], "width": width, "height": height, "fill": fill})
    if border:
        entry["border"] = border
        entry["borderFill"] = border_fill
    if shape:
        entry["shape"] = shape
    regions.append(entry)
    shelf["x"] += width + 2
    shelf["h"] = max(shelf["h"], height)


def image(texture, x=0, y=0, **extra):
    element = {"kind": "image", "texture": texture, "x": x, "y": y}
    element.update(extra)
    return element


def text(name, x, y, width, height, size, colour="#FFFFFF", align="left", words="", **extra):
    element = {"kind": "text", "x": x, "y": y, "width": width, "height": height, "size": size,
               "colour": colour, "align": align, "valign": "center", "font": FONT, "filters": OUTLINE,
               "autoScale": True}
    if name:
        element["name"] = name
    if words:
        element["text"] = words
    element.update(extra)
    return element


# The points' centres on the 960 x 640 map: the own ship at point 1 on the left, the enemy's at 19
# on the right; each point's side-table partner stands at its mirror image.
COLUMNS = {"A": 220, "B": 350, "C": 480, "D": 610, "E": 740}
ROWS = [170, 300, 430]
CENTRES = {1: (86, 300), 19: (874, 300)}
for column, points in (("A", (2, 3, 4)), ("B", (5, 6, 7)), ("D", (13, 14, 15)), ("E", (16, 17, 18))):
    for row, point in zip(ROWS, points):
        CENTRES[point] = (COLUMNS[column], row)
for point, y in zip((8, 9, 10, 11, 12), (130, 215, 300, 385, 470)):
    CENTRES[point] = (COLUMNS["C"], y)
# The kinds of the sample map table: 0 ship, 1 colony, 2 space station, 3 mine.
KINDS = {1: 0, 19: 0}
for point in (2, 3, 4, 16, 17, 18):
    KINDS[point] = 1
for point in (5, 7, 13, 15, 9, 11):
    KINDS[point] = 2
for point in (6, 14, 8, 10, 12):
    KINDS[point] = 3
ROAD_ROWS = {1: 170, 2: 300, 3: 430}

LANGUAGES = {
    "": {"troop": "部队", "vs": "对战", "victory": "胜利", "defeat": "失败", "log": "战报"},
    "_en": {"troop": "Troop", "vs": "VS", "victory": "Victory", "defeat": "Defeat", "log": "Log"},
    "_de": {"troop": "Truppe", "vs": "VS", "victory": "Sieg", "defeat": "Niederlage", "log": "Log"},
    "_es": {"troop": "Tropa", "vs": "VS", "victory": "Victoria", "defeat": "Derrota", "log": "Reg."},
}


def draw_regions():
    region("gwf_bg", 120, 80, "#0B1023")
    for road, row in ROAD_ROWS.items():
        region("gwf_road%d" % road, 800, 10, "#2E4053")
    region("gwf_ship_own", 110, 150, "#1F618D", 4, "#AED6F1", label="SHIP")
    region("gwf_ship_enemy", 110, 150, "#922B21", 4, "#F5B7B1", label="SHIP")
    region("gwf_colony", 64, 64, "#196F3D", 3, "#ABEBC6", shape="ellipse", label="C")
    region("gwf_station", 64, 64, "#6C3483", 3, "#D2B4DE", label="S")
    region("gwf_mine", 64, 64, "#7E5109", 3, "#F9E79F", shape="ellipse", label="M")
    region("gwf_flag_free", 28, 18, "#7F8C8D", 2, "#D5D8DC")
    region("gwf_flag_own", 28, 18, "#2E86C1", 2, "#D6EAF8")
    region("gwf_flag_enemy", 28, 18, "#CB4335", 2, "#FADBD8")
    region("gwf_bar_frame", 220, 22, "#17202A", 2, "#ABB2B9")
    region("gwf_bar_own", 216, 18, "#3498DB")
    region("gwf_bar_enemy", 216, 18, "#E74C3C")
    region("gwf_bar_troop", 216, 18, "#2ECC71")
    region("gwf_point", 34, 34, "#F4D03F", 3, "#7D6608", shape="ellipse", label="ME")
    region("gwf_troop_red", 120, 24, "#641E16", 2, "#F1948A")
    region("gwf_troop_blue", 120, 24, "#154360", 2, "#85C1E9")
    region("gwf_buff", 86, 30, "#145A32", 2, "#F7DC6F", label="BUFF")
    region("gwf_panel", 560, 250, "#101A2E", 3, "#5DADE2")
    region("gwf_mode", 120, 64, "#1B2631", 3, "#85929E")
    region("gwf_mode_on", 120, 64, "#7D6608", 3, "#F7DC6F")
    region("gwf_info", 375, 560, "#0E1420", 3, "#48C9B0")
    region("gwf_info_tab", 48, 120, "#117864", 3, "#A3E4D7", label="LOG")
    region("gwf_fight", 60, 60, "#E67E22", 3, "#FAD7A0", label="X")
    region("gwf_spark", 24, 24, "#F7DC6F", shape="ellipse")
    region("gwf_win", 140, 48, "#1E8449", 3, "#ABEBC6")
    region("gwf_lose", 140, 48, "#7B241C", 3, "#F5B7B1")
    event_colours = {1: "#5DADE2", 2: "#AF7AC5", 3: "#EC7063", 4: "#F5B041", 5: "#48C9B0", 6: "#F4D03F",
                     7: "#EB984E"}
    for event, colour in event_colours.items():
        region("gwf_event%d" % event, 80, 80, colour, 3, "#FDFEFE", shape="ellipse", label="E%d" % event)
    region("gwf_event5_ship", 160, 90, "#117A65", 3, "#A3E4D7", label="BEAM")
    region("gwf_event7_from", 140, 80, "#B9770E", 3, "#FAD7A0", label="FIRE")
    region("gwf_event7_to", 140, 80, "#943126", 3, "#F5B7B1", label="HIT")
    halo_colours = {1: "#D4E6F1", 2: "#A9DFBF", 3: "#F9E79F", 4: "#F5CBA7", 5: "#D7BDE2"}
    for level, colour in halo_colours.items():
        region("gwf_halo%d" % level, 200, 200, colour, 6, "#FDFEFE", shape="ellipse", label="%d" % level)
    region("gwf_end_win", 460, 170, "#145A32", 6, "#F7DC6F", label="WIN")
    region("gwf_end_lose", 460, 170, "#641E16", 6, "#D5D8DC", label="LOSE")


def bar(fill):
    """Eleven frames, 0 to 10 tenths full, each with the percent text "txt"."""
    parts = [image("gwf_bar_frame"), image(fill, 2, 2),
             text("txt", 0, 0, 220, 22, 14, align="center")]
    frames = []
    for step in range(11):
        placements = [{"part": 0}]
        if step > 0:
            placements.append({"part": 1, "scaleX": step / 10})
        placements.append({"part": 2})
        frames.append({"placements": placements})
    return {"kind": "movieclip", "loop": False, "parts": parts, "frames": frames}


def troop_bar():
    parts = [image("gwf_bar_frame"), image("gwf_bar_troop", 2, 2)]
    frames = []
    for step in range(11):
        placements = [{"part": 0}]
        if step > 0:
            placements.append({"part": 1, "scaleX": step / 10})
        frames.append({"placements": placements})
    return {"kind": "movieclip", "loop": False, "parts": parts, "frames": frames}


POINT_BUTTONS = {"own": ("gwf_ship_own", 110, 150), "enemy": ("gwf_ship_enemy", 110, 150),
                 1: ("gwf_colony", 64, 64), 2: ("gwf_station", 64, 64), 3: ("gwf_mine", 64, 64)}


def point_button_symbol(key):
    texture, width, height = POINT_BUTTONS[key]
    return {"kind": "button", "up": [image(texture, -width / 2, -height / 2)]}


def point_button_name(point):
    key = KINDS[point] or ("own" if point == 1 else "enemy")
    return "btn_gwf_" + POINT_BUTTONS[key][0][4:]


def point_item(point):
    x, y = CENTRES[point]
    height = POINT_BUTTONS[KINDS[point] or "own"][2]
    return {"kind": "sprite", "name": "item_%d" % point, "x": x, "y": y, "children": [
        {"symbol": point_button_name(point), "name": "btn"},
        text("", -30, height / 2 - 2, 60, 18, 12, words=str(point), align="center")]}


def map_sprite(words):
    children = [image("gwf_bg", scaleX=8, scaleY=8)]
    for road, row in ROAD_ROWS.items():
        children.append(image("gwf_road%d" % road, 80, row - 5))
    for point in range(1, 20):
        x, y = CENTRES[point]
        children.append(point_item(point))
        if 1 < point < 19:
            children.append({"symbol": "mc_name", "name": "mc_name%d" % point, "x": x + 18, "y": y - 44})
    children += [
        text("txtMyGuildName", 20, 8, 250, 26, 20),
        text("txtMyScore", 280, 8, 120, 26, 20, "#F7DC6F"),
        {"symbol": "mc_blood_own", "name": "mcMyBlood", "x": 20, "y": 38},
        text("", 410, 12, 140, 30, 24, "#F5B041", "center", words["vs"]),
        text("txtEnemyGuildName", 630, 8, 250, 26, 20, align="right"),
        text("txtEnemyScore", 500, 8, 120, 26, 20, "#F7DC6F", "right"),
        {"symbol": "mc_blood_enemy", "name": "mcEnemyBlood", "x": 660, "y": 38},
        text("txtPlayerName", 20, 500, 220, 24, 18),
        text("", 20, 526, 80, 22, 16, "#ABEBC6", words=words["troop"]),
        {"symbol": "mc_troop_blood", "name": "mcTroopBlood", "x": 100, "y": 526},
        text("txtActiveDowncount", 300, 530, 360, 28, 20, "#F5B041", "center"),
        {"kind": "image", "name": "mc_point", "texture": "gwf_point", "x": 0, "y": 0},
    ]
    for road, row in ROAD_ROWS.items():
        children.append({"kind": "sprite", "name": "sprPioneerBuff%d" % road, "x": 140, "y": row + 40,
                         "children": [image("gwf_buff"), text("txtPencent", 0, 30, 86, 20, 14, "#F7DC6F", "center")]})
    return {"kind": "sprite", "children": children}


def clip(textures, frames, loop=False):
    """A clip over one part per texture; each frame gives the placements of the parts it shows."""
    parts = [image(texture, -width / 2, -height / 2) for texture, width, height in textures]
    return {"kind": "movieclip", "loop": loop, "parts": parts,
            "frames": [{"placements": placements} for placements in frames]}


def pulse(texture, width, height, steps=8, part=0):
    return [[{"part": part, "scaleX": 0.6 + 0.5 * step / steps, "scaleY": 0.6 + 0.5 * step / steps,
              "alpha": 1 - 0.6 * step / steps}] for step in range(steps)]


def outcome(texture, words):
    parts = [image(texture, -70, -24), text("txt", -70, -24, 140, 48, 22, align="center", words=words)]
    frames = [{"placements": [{"part": 0, "y": -8 * step, "alpha": 1 - 0.08 * step},
                              {"part": 1, "y": -8 * step, "alpha": 1 - 0.08 * step}]} for step in range(10)]
    return {"kind": "movieclip", "loop": False, "parts": parts, "frames": frames}


def symbols():
    result = {
        "mc_name": {"kind": "movieclip", "loop": False,
                    "parts": [image("gwf_flag_free"), image("gwf_flag_own"), image("gwf_flag_enemy")],
                    "frames": [{"placements": [{"part": 0}]}, {"placements": [{"part": 1}]},
                               {"placements": [{"part": 2}]}]},
        "mc_blood_own": bar("gwf_bar_own"),
        "mc_blood_enemy": bar("gwf_bar_enemy"),
        "mc_troop_blood": troop_bar(),
        "spr_troop_red": {"kind": "sprite", "children": [
            image("gwf_troop_red", -60, -12), text("txtTroopName", -58, -12, 66, 24, 11),
            text("txtName", 10, -12, 48, 24, 11, "#FDEBD0")]},
        "spr_troop_blue": {"kind": "sprite", "children": [
            image("gwf_troop_blue", -60, -12), text("txtTroopName", -58, -12, 66, 24, 11),
            text("txtName", 10, -12, 48, 24, 11, "#D6EAF8")]},
        "mc_mode_bg": {"kind": "movieclip", "loop": False, "parts": [image("gwf_mode"), image("gwf_mode_on")],
                       "frames": [{"placements": [{"part": 0}]}, {"placements": [{"part": 1}]}]},
        "spr_fightmodel": {"kind": "sprite", "children": [image("gwf_panel")] + [
            {"symbol": "btn_gwf_mode", "name": name, "x": 20 + 135 * index, "y": 40} for index, name in
            enumerate(("btn4", "btn1", "btn2", "btn3"))]},
        "spr_guildwar_info": {"kind": "sprite", "children": [
            image("gwf_info", 0, 40),
            {"symbol": "btn_gwf_info_tab", "name": "btnShow", "x": -48, "y": 430}]},
        "btn_gwf_info_tab": {"kind": "button", "up": [image("gwf_info_tab")]},
        "btn_gwf_mode": {"kind": "button", "up": [{"symbol": "mc_mode_bg", "name": "mcbg"},
                                                 text("txtname", 4, 0, 112, 64, 18, align="center")]},
        "mc_zhandou": clip([("gwf_fight", 60, 60), ("gwf_spark", 24, 24)],
                           [[{"part": 0, "rotation": 30 * step}, {"part": 1, "x": 20 - 6 * step, "y": -20 + 5 * step}]
                            for step in range(8)]),
        "mc_eff_event_5_2": clip([("gwf_event5", 80, 80)], pulse("gwf_event5", 80, 80)),
        "mc_eff_event_7_1": clip([("gwf_event7_from", 140, 80)], pulse("gwf_event7_from", 140, 80)),
        "mc_eff_event_7_2": clip([("gwf_event7_to", 140, 80)], pulse("gwf_event7_to", 140, 80)),
        "mc_eff_event_5": clip([("gwf_event5_ship", 160, 90)],
                               [[{"part": 0, "x": 12 * step, "alpha": 1 - 0.07 * step}] for step in range(10)]),
        "mc_war_end_shengli": clip([("gwf_end_win", 460, 170)],
                                   [[{"part": 0, "scaleX": 0.5 + 0.05 * step, "scaleY": 0.5 + 0.05 * step}]
                                    for step in range(11)] + [[{"part": 0}]] * 20),
        "mc_war_end_shibai": clip([("gwf_end_lose", 460, 170)],
                                  [[{"part": 0, "scaleX": 0.5 + 0.05 * step, "scaleY": 0.5 + 0.05 * step}]
                                   for step in range(11)] + [[{"part": 0}]] * 20),
    }
    for key in POINT_BUTTONS:
        result["btn_gwf_" + POINT_BUTTONS[key][0][4:]] = point_button_symbol(key)
    for event in (1, 2, 3, 4, 6, 7):
        result["mc_eff_event_%d" % event] = clip([("gwf_event%d" % event, 80, 80)], pulse("gwf_event%d" % event, 80, 80))
    for level in range(1, 6):
        result["mc_guanghuan00%d" % level] = {
            "kind": "movieclip", "loop": True, "parts": [image("gwf_halo%d" % level, 0, 0)],
            "frames": [{"placements": [{"part": 0, "alpha": 0.35 + 0.05 * step}]} for step in range(8)]}
    for suffix, words in LANGUAGES.items():
        result["spr_guild_war_fight_main" + suffix] = map_sprite(words)
        result["mc_shengli" + suffix] = outcome("gwf_win", words["victory"])
        result["mc_shibai" + suffix] = outcome("gwf_lose", words["defeat"])
    return result


def main():
    draw_regions()
    with open(ATLAS, "w", encoding="utf-8") as out:
        json.dump({"width": 1024, "height": 2048, "regions": regions}, out, ensure_ascii=False, indent=1)
        out.write("\n")
    document = {"name": "guildwarmaplayout", "frameRate": 15, "atlases": [ATLAS_NAME], "symbols": symbols()}
    with open(LAYOUT, "w", encoding="utf-8") as out:
        json.dump(document, out, ensure_ascii=False, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
