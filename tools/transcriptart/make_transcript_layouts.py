#!/usr/bin/env python3
"""Writes the campaign road's placeholder art: the family, chapter and stage map windows of the
layout "transcriptlayout" over the atlas "transcriptui" (content/layouts/). The family
backgrounds of the chapter window are drawn by the art generator (content/art/recipes.txt).

    tools/transcriptart/make_transcript_layouts.py   # from the repository's root
"""
import json
import os

OUT = os.path.join("content", "layouts")
LANGUAGES = ["", "_en", "_de", "_es"]
regions = []
shelf = {"x": 0, "y": 0, "h": 0}


def region(name, width, height, fill, border=None, border_fill=None, shape=None):
    if shelf["x"] + width > 1024:
        shelf["x"] = 0
        shelf["y"] += shelf["h"] + 2
        shelf["h"] = 0
    entry = {"name": name, "x": shelf["x"], "y": shelf["y"], "width": width, "height": height, "fill": fill}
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


def text(name, x, y, width, height, colour="#FFFFFF", size=20, align="center", **extra):
    element = {"kind": "text", "name": name, "x": x, "y": y, "width": width, "height": height, "size": size,
               "colour": colour, "align": align, "valign": "center", "font": "微软雅黑",
               "filters": [{"kind": "outline", "size": 2}]}
    element.update(extra)
    return element


def button(up, down):
    return {"kind": "button", "up": up, "down": down}


def clip(parts, frames, loop=False):
    return {"kind": "movieclip", "loop": loop, "parts": parts, "frames": frames}


def frame(placements, label=None, events=None, duration=None):
    entry = {"placements": placements}
    if label:
        entry["label"] = label
    if events:
        entry["events"] = events
    if duration:
        entry["duration"] = duration
    return entry


symbols = {}


def with_languages(name, symbol):
    for suffix in LANGUAGES:
        symbols[name + suffix] = symbol


# The family window ---------------------------------------------------------------------------
FAMILY_COLOURS = [("#7B241C", "#F1948A"), ("#1A5276", "#85C1E9"), ("#145A32", "#82E0AA"), ("#6E2C00", "#F8C471")]
FAKE_COLOURS = ["#566573", "#5D6D7E", "#626567", "#515A5A"]
region("family_bg", 480, 320, "#0B1220", 4, "#1F3A5F")
for k, (fill, border) in enumerate(FAMILY_COLOURS, start=1):
    region("family%d" % k, 100, 200, fill, 3, border)
for k, fill in enumerate(FAKE_COLOURS, start=1):
    region("family_fake%d" % k, 100, 200, fill, 3, "#D5D8DC")
region("family_lock", 180, 90, "#17202A", 3, "#ABB2B9")
region("family_star_panel", 170, 40, "#1C2833", 2, "#F4D03F")
region("family_star", 28, 28, "#F4D03F", shape="ellipse")

family = [image("family_bg", scaleX=2, scaleY=2)]
for k in range(1, 5):
    x = 30 + (k - 1) * 230
    family.append(image("family%d" % k, x, 70, name="imgFamily%d" % k, scaleX=2, scaleY=2))
    family.append({"kind": "sprite", "name": "fake%d" % k, "x": x, "y": 70,
                   "children": [image("family_fake%d" % k, scaleX=2, scaleY=2)]})
    family.append({"kind": "sprite", "name": "sprLock%d" % k, "x": x + 10, "y": 230, "children": [
        image("family_lock"), text("txtInfo", 6, 6, 168, 78, "#F5B7B1", 18)]})
    family.append({"kind": "sprite", "name": "sprXin%d" % k, "x": x + 15, "y": 420, "children": [
        image("family_star_panel"), image("family_star", 8, 6),
        text("txtCurrXin", 40, 4, 50, 32, "#F4D03F", 20, "right"), text("txtSlash", 90, 4, 20, 32, "#F4D03F", 20,
                                                                          text="/"),
        text("txtTotalXin", 110, 4, 50, 32, "#F4D03F", 20, "left")]})
with_languages("spr_transcript_family", {"kind": "sprite", "children": family})

# The chapter window --------------------------------------------------------------------------
region("chapter_base", 480, 320, "#05080D")
region("chapter_title", 340, 50, "#212F3D", 3, "#F0B27A")
region("family_prev", 170, 50, "#1B4F72", 3, "#5DADE2")
region("family_prev_down", 170, 50, "#154360", 3, "#5DADE2")
region("family_next", 170, 50, "#4A235A", 3, "#BB8FCE")
region("family_next_down", 170, 50, "#3B1C48", 3, "#BB8FCE")
region("chapter_node", 90, 90, "#2E4053", 5, "#D6EAF8", "ellipse")
region("chapter_node_down", 90, 90, "#1B2631", 5, "#D6EAF8", "ellipse")
region("chapter_name_band", 150, 28, "#1C2833", 2, "#85929E")
region("path_step", 40, 12, "#F7DC6F", 2, "#7D6608")
for name, fill in [("state_lock", "#7F8C8D"), ("state1", "#27AE60"), ("state2", "#2E86C1"),
                   ("state3", "#8E44AD"), ("state4", "#F1C40F")]:
    region(name, 40, 40, fill, 3, "#FDFEFE", "ellipse")
    symbols["mc_" + name] = clip([image(name, -20, -20)], [frame([{"part": 0}])])


def family_button(texture):
    caption = text("txtname", 0, 0, 170, 50, size=20)
    return button([image(texture), caption], [image(texture + "_down"), dict(caption, y=2)])


symbols["btn_family_prev"] = family_button("family_prev")
symbols["btn_family_next"] = family_button("family_next")
symbols["btn_chapter"] = button([image("chapter_node")], [image("chapter_node_down")])
with_languages("spr_transcript_chapter", {"kind": "sprite", "children": [
    image("chapter_base", scaleX=2, scaleY=2), image("chapter_title", 310, 14),
    text("txtChapterName", 310, 14, 340, 50, "#FAD7A0", 26),
    {"symbol": "btn_family_prev", "name": "btnPrev", "x": 30, "y": 570},
    {"symbol": "btn_family_next", "name": "btnNext", "x": 760, "y": 570}]})

# Chapter boxes of a family's path: a zig-zag from the left to the right.
FAMILIES = [("mc_family_halden", 7), ("mc_family_halden_d", 6), ("mc_family_ostrel", 5), ("mc_family_corvan", 7)]


def path_clip(count):
    """The path's dots lie lowest, then the chapter buttons with their titles, then the boxes
    that hold the badge and the guide arrow above them."""
    places = [(110 + i * (740 // max(1, count - 1)), 220 if i % 2 == 0 else 400) for i in range(count)]
    parts, steps = [], []
    for m in range(1, count):
        (x0, y0), (x1, y1) = places[m - 1], places[m]
        step = []
        for dot in range(1, 4):
            parts.append(image("path_step", x0 + (x1 - x0) * dot // 4 - 20, y0 + (y1 - y0) * dot // 4 - 6))
            step.append(len(parts) - 1)
        steps.append(step)
    first_fixed = len(parts)
    for k, (x, y) in enumerate(places, start=1):
        parts.append({"symbol": "btn_chapter", "name": "btnchapter%d" % k, "x": x - 45, "y": y - 45})
    for k, (x, y) in enumerate(places, start=1):
        parts.append({"kind": "sprite", "name": "nameband%d" % k, "x": x - 75, "y": y + 50,
                      "children": [image("chapter_name_band")]})
        parts.append(text("txtName%d" % k, x - 75, y + 50, 150, 28, size=16))
    for k, (x, y) in enumerate(places, start=1):
        parts.append({"kind": "sprite", "name": "box%d" % k, "x": x, "y": y})
    fixed = [{"part": i} for i in range(first_fixed, len(parts))]
    frames = [frame(fixed, duration=4)]
    shown = []
    for m, step in enumerate(steps, start=1):
        shown += [{"part": i} for i in step]
        frames.append(frame(shown + fixed, duration=5 if m < len(steps) else 1))
    return clip(parts, frames)


for symbol, count in FAMILIES:
    symbols[symbol] = path_clip(count)

# The stage map -------------------------------------------------------------------------------
region("map_frame", 480, 320, "#101820", 4, "#3C6E71")
region("map_title", 360, 46, "#1F2D3A", 3, "#F5CBA7")
region("map_story", 300, 200, "#17202A", 2, "#5D6D7E")
region("map_energy", 200, 40, "#0E2F44", 2, "#48C9B0")
region("map_add", 40, 40, "#1E8449", 3, "#ABEBC6", "ellipse")
region("map_add_down", 40, 40, "#145A32", 3, "#ABEBC6", "ellipse")
region("map_arrow_prev", 40, 60, "#566573")
region("map_arrow_next", 40, 60, "#616A6B")
region("stage_node", 80, 80, "#A04000", 5, "#F5CBA7", "ellipse")
region("stage_node_down", 80, 80, "#6E2C00", 5, "#F5CBA7", "ellipse")
region("stage_name_band", 140, 28, "#1B2631", 2, "#F0B27A")
region("stage_star", 22, 22, "#F1C40F", 2, "#7D6608", "ellipse")
region("stage_road", 30, 10, "#D4AC0D")
# One map per stage count the sample stage table gives a chapter of a kind.
MAP_COLOURS = {1: ("#145A32", "#27AE60"), 4: ("#4A2311", "#CA6F1E"), 6: ("#2C1F3D", "#7D3C98")}
for n, (fill, border) in MAP_COLOURS.items():
    region("charpter_map%d" % n, 280, 210, fill, 3, border)

symbols["btn_stage"] = button([image("stage_node")], [image("stage_node_down")])
symbols["btn_map_add"] = button([image("map_add")], [image("map_add_down")])
symbols["btn_map_prev"] = button([image("map_arrow_prev")], [])
symbols["btn_map_next"] = button([image("map_arrow_next")], [])
symbols["mc_stage_rank"] = clip([image("stage_star", 0, 0), image("stage_star", 26, 0), image("stage_star", 52, 0)],
                                [frame([]), frame([{"part": 0}]), frame([{"part": 0}, {"part": 1}]),
                                 frame([{"part": 0}, {"part": 1}, {"part": 2}])])
symbols["mc_stage_marker"] = clip(
    [{"kind": "sprite", "name": "battlename", "x": -70, "y": 44,
      "children": [image("stage_name_band"), text("txtname", 0, 0, 140, 28, size=16)]},
     {"symbol": "mc_stage_rank", "name": "rank", "x": -37, "y": -70}],
    [frame([{"part": 0, "alpha": 0.3}, {"part": 1, "alpha": 0.3}]),
     frame([{"part": 0, "alpha": 0.7}, {"part": 1, "alpha": 0.7}]),
     frame([{"part": 0}, {"part": 1}], label="end")])


def stage_places(n):
    """The markers zig-zag from the left to the right; on a crowded map the two rows lie further
    apart, so that no name band runs into the stars or the button of its neighbours."""
    if n == 1:
        return [(330, 300)]
    low, high = (330, 230) if n <= 4 else (350, 200)
    return [(130 + i * (400 // (n - 1)), low if i % 2 == 0 else high) for i in range(n)]


def map_clip(n):
    places = stage_places(n)
    parts = [image("charpter_map%d" % n, 50, 110, scaleX=2, scaleY=2)]
    roads = []
    for i in range(1, n):
        (x0, y0), (x1, y1) = places[i - 1], places[i]
        parts.append(image("stage_road", (x0 + x1) // 2 - 15, (y0 + y1) // 2 - 5))
        roads.append(len(parts) - 1)
    markers = []
    for k, (x, y) in enumerate(places, start=1):
        parts.append({"symbol": "mc_stage_marker", "name": "battle%d" % k, "x": x, "y": y})
        markers.append(len(parts) - 1)
    buttons = []
    for k, (x, y) in enumerate(places, start=1):
        parts.append({"symbol": "btn_stage", "name": "btnbattle%d" % k, "x": x - 40, "y": y - 40})
        buttons.append(len(parts) - 1)

    def revealed(k, newest_alpha=1.0):
        shown = [{"part": 0}] + [{"part": roads[i]} for i in range(k - 1)]
        shown += [{"part": markers[i]} for i in range(k - 1)]
        shown.append({"part": markers[k - 1]} if newest_alpha == 1.0 else {"part": markers[k - 1], "alpha": newest_alpha})
        return shown + [{"part": b} for b in buttons]

    frames = [frame(revealed(k), label="battle%d" % k) for k in range(1, n + 1)]
    for k in range(1, n + 1):
        frames.append(frame(revealed(k, 0.2), label="openbattle%d" % k, duration=3))
        frames.append(frame(revealed(k, 0.6), duration=3))
        frames.append(frame(revealed(k), events=[{"name": "stop"}]))
    return clip(parts, frames)


for n in MAP_COLOURS:
    symbols["mc_charpter%d" % n] = map_clip(n)

with_languages("spr_transcript", {"kind": "sprite", "children": [
    image("map_frame", scaleX=2, scaleY=2), image("map_title", 300, 14), text("txtchapter", 300, 14, 360, 46, "#FAE5D3", 24),
    image("map_story", 630, 120), text("txtinfo", 640, 130, 280, 180, "#D5D8DC", 16, "left", valign="top"),
    image("map_energy", 660, 570), text("txtenergy", 660, 570, 200, 40, "#A3E4D7", 20),
    {"symbol": "btn_map_add", "name": "btnadd", "x": 866, "y": 570},
    text("txtunlock", 60, 580, 520, 30, "#F9E79F", 18, "left"),
    {"symbol": "btn_map_prev", "name": "btnprev", "x": 10, "y": 290},
    {"symbol": "btn_map_next", "name": "btnnext", "x": 910, "y": 290}]})


def write_layout():
    path = os.path.join(OUT, "transcriptlayout.json")
    document = {"name": "transcriptlayout", "frameRate": 20, "atlases": ["transcriptui"]}
    # The stage window's symbols share this layout over their own atlas: they are kept as found.
    kept = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as existing:
            found = json.load(existing)
        kept = {name: symbol for name, symbol in found.get("symbols", {}).items() if name not in symbols}
        document["atlases"] += [atlas for atlas in found.get("atlases", []) if atlas not in document["atlases"]]
    written = {**kept, **symbols}
    with open(path, "w", encoding="utf-8") as out:
        out.write(json.dumps(document, ensure_ascii=False)[:-1] + ', "symbols": {\n')
        names = sorted(written)
        for i, name in enumerate(names):
            comma = "," if i + 1 < len(names) else ""
            out.write("    %s: %s%s\n" % (json.dumps(name), json.dumps(written[name], ensure_ascii=False), comma))
        out.write("}}\n")
    with open(os.path.join(OUT, "transcriptui.atlas.json"), "w", encoding="utf-8") as out:
        out.write('{"width": 1024, "height": %d, "regions": [\n' % (shelf["y"] + shelf["h"] + 2))
        out.write(",\n".join("  " + json.dumps(entry) for entry in regions))
        out.write("\n]}\n")


write_layout()
