#!/usr/bin/env python3
"""Writes the fight's placeholder art into content/layouts/: the fight layout (grid, bars,
numbers, skill cut-ins, head-up display), every sample mech's art, their attack effects, the
death effect, the full-SP aura and the buff pop-ups, all over the one atlas "fightui". The fight
backgrounds are drawn by the art generator (content/art/recipes.txt).

    tools/fightart/make_fight_layouts.py   # from the repository's root
"""
import json
import os

OUT = os.path.join("content", "layouts")
RES = os.path.join("content", "res")
atlases = {}
current = {"name": "fightui"}


def use_atlas(name):
    current["name"] = name
    atlases.setdefault(name, {"regions": [], "shelf": {"x": 0, "y": 0, "h": 0}})


def region(name, width, height, fill, border=None, border_fill=None, shape=None, digit=None, label=None):
    atlas = atlases[current["name"]]
    regions = atlas["regions"]
    _shelf = atlas["shelf"]
    if _shelf["x"] + width > 1024:
        _shelf["x"] = 0
        _shelf["y"] += _shelf["h"] + 2
        _shelf["h"] = 0
    entry = {"name": name}
    if label:
        entry["label"] = label
    entry.update({"x": _shelf["x"], "y": _shelf["y"], "width": width, "height": height, "fill": fill})
    if border:
        entry["border"] = border
        entry["borderFill"] = border_fill
    if shape:
        entry["shape"] = shape
    if digit is not None:
        entry["digit"] = digit
    regions.append(entry)
    _shelf["x"] += width + 2
    _shelf["h"] = max(_shelf["h"], height)


def image(texture, x=0, y=0, **extra):
    element = {"kind": "image", "texture": texture, "x": x, "y": y}
    element.update(extra)
    return element


def write(name, symbols, frame_rate=15, folder=None):
    """The fight layout goes to content/layouts/; a mech's art or an effect to content/res/ as the
    tables locate it, each over its own atlas of the same name."""
    atlas = "fightui" if folder is None else name
    document = {"name": name, "frameRate": frame_rate, "atlases": [atlas], "symbols": symbols}
    path = os.path.join(OUT, name + ".json") if folder is None else os.path.join(RES, folder, name + ".bytes")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(document, out, ensure_ascii=False, separators=(", ", ": "))
        out.write("\n")


def clip(parts, frames, loop=False):
    return {"kind": "movieclip", "loop": loop, "parts": parts, "frames": frames}


def frame(*placements, events=None, label=None):
    entry = {"placements": list(placements)}
    if events:
        entry["events"] = events
    if label:
        entry["label"] = label
    return entry


# The fight layout ---------------------------------------------------------------------------
use_atlas("fightui")
region("fight_ground", 940, 380, "#2C3E50", 3, "#566573")
region("fight_mask", 480, 320, "#000000AA")
region("fight_square", 96, 56, "#34495E", 3, "#5DADE2")
region("info_bg", 84, 16, "#0B0F14", 1, "#ABB2B9")
region("hp_bar", 78, 6, "#2ECC71")
region("sp_bar", 78, 4, "#F1C40F")
for kind, colour in ((1, "#E74C3C"), (2, "#3498DB"), (3, "#9B59B6")):
    region("kind%d" % kind, 14, 14, colour, 1, "#FDFEFE", shape="ellipse")
for digit in range(10):
    region("dmg%d" % digit, 22, 32, "#FDFEFE", shape="digit", digit=digit)
    region("crit%d" % digit, 26, 38, "#FF5733", shape="digit", digit=digit)
region("cutin_self", 960, 160, "#1F618DDD", 4, "#AED6F1")
region("cutin_enemy", 960, 160, "#922B21DD", 4, "#F5B7B1")
region("hud_bar", 300, 56, "#0E1620", 3, "#5D6D7E")
region("hud_side", 300, 110, "#0E1620CC", 2, "#5D6D7E")
region("fight_circle", 120, 120, "#1F618D88", shape="ellipse")
region("battlename_bg", 420, 70, "#17202ACC", 3, "#F4D03F")

digit_clip = lambda prefix: clip(
    [image(prefix + str(d)) for d in range(10)],
    [frame(), frame()] + [frame({"part": d}) for d in range(10)])


def digit_row(symbol):
    return {"kind": "sprite", "children": [
        {"symbol": symbol, "name": "num%d" % (i + 1), "x": i * 27} for i in range(7)]}


# The ground breathes slowly: each look holds for most of a second, so the frames between draw
# nothing new.
grid_overlay = clip([image("fight_ground", 10, 200)],
                    [dict(frame({"part": 0, "alpha": 1.0}), duration=24),
                     dict(frame({"part": 0, "alpha": 0.92}), duration=24)], loop=True)
mask = clip([image("fight_mask", 0, 0, scaleX=2, scaleY=2)], [frame({"part": 0})])


def cut_in(texture, flipped):
    parts = [image(texture, 0, 240), {"kind": "sprite", "name": "ms", "x": 80 if not flipped else 640, "y": 250},
             {"kind": "sprite", "name": "pilot", "x": 560 if not flipped else 120, "y": 396},
             {"kind": "sprite", "name": "skill", "children": [
                 {"kind": "text", "name": "txt", "width": 300, "height": 40, "size": 30, "colour": "#FDFEFE",
                  "align": "center", "valign": "center"}], "x": 330, "y": 262},
             {"kind": "sprite", "name": "txtpilot", "children": [
                 {"kind": "text", "name": "txt", "width": 300, "height": 30, "size": 22, "colour": "#F9E79F",
                  "align": "center", "valign": "center"}], "x": 330, "y": 310}]
    slide = -960 if not flipped else 960
    frames = [frame(*[{"part": p, "x": (0 if p == 0 else parts[p]["x"]) + slide * (1 - step / 3)}
                      for p in range(len(parts))]) for step in range(4)]
    frames += [frame(*[{"part": p} for p in range(len(parts))]) for _ in range(8)]
    return clip(parts, frames)


def text(name, x, y, width, colour, size=18, align="left"):
    return {"kind": "text", "name": name, "x": x, "y": y, "width": width, "height": 26, "size": size,
            "colour": colour, "align": align, "valign": "center"}


hud = {"kind": "sprite", "children": [
    image("hud_side", 0, 0), image("hud_side", 660, 0), image("hud_bar", 330, 0),
    text("txtself", 10, 6, 280, "#AED6F1", 20), text("txtselfpower", 10, 34, 280, "#F9E79F"),
    text("txtenemy", 670, 6, 280, "#F5B7B1", 20, "right"), text("txtenemypower", 670, 34, 280, "#F9E79F", 18, "right"),
    text("txtround", 340, 14, 280, "#FDFEFE", 24, "center"),
    {"kind": "sprite", "name": "selfms", "x": 14, "y": 66}, text("txtselfms", 80, 82, 220, "#FDFEFE"),
    {"kind": "sprite", "name": "enemyms", "x": 886, "y": 66}, text("txtenemyms", 660, 82, 220, "#FDFEFE", 18, "right"),
]}
battle_name_parts = [image("battlename_bg", 270, 150), {"kind": "sprite", "name": "battlename", "x": 280, "y": 166,
    "children": [{"kind": "text", "name": "txt", "width": 400, "height": 40, "size": 30, "colour": "#F4D03F",
                  "align": "center", "valign": "center"}]}]
battle_name = clip(battle_name_parts, [frame({"part": 0, "alpha": a}, {"part": 1, "alpha": a})
                                       for a in (0.2, 0.5, 0.8, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.6, 0.2)])

# The skip and speed buttons of the head-up display: the HUD stands their bottom edge 30 px below
# the screen's, so their skins are drawn that far above the buttons' origin.
HUD_LIFT = -40
region("btn_skip", 130, 50, "#C2185B", 3, "#F8BBD0")
region("btn_skip_down", 130, 50, "#880E4F", 3, "#F48FB1")
region("btn_speed", 130, 50, "#1565C0", 3, "#90CAF9")
region("btn_speed_down", 130, 50, "#0D47A1", 3, "#64B5F6")


def hud_button(texture):
    caption = {"kind": "text", "name": "txtname", "x": 0, "y": HUD_LIFT, "width": 130, "height": 50, "size": 22,
               "colour": "#FFFFFF", "align": "center", "valign": "center"}
    return {"kind": "button", "up": [image(texture, 0, HUD_LIFT), caption],
            "down": [image(texture + "_down", 0, HUD_LIFT + 2), dict(caption, y=HUD_LIFT + 2)]}


# The victory and defeat windows over the finished fight, over their own atlas "fightresultui".
use_atlas("fightresultui")
region("dlg_result_bg", 600, 380, "#101820", 8, "#F5B041")
region("result_glow", 640, 120, "#F7DC6F55")
region("lose_glow", 640, 120, "#5D6D7E66")
region("win_banner", 320, 64, "#B7950B", 4, "#FCF3CF")
region("lose_banner", 320, 64, "#6E2C00", 4, "#EDBB99")
region("exp", 32, 32, "#27AE60", 3, "#D5F5E3", label="EXP")
region("btn_left", 146, 50, "#1F618D", 3, "#AED6F1")
region("btn_right", 146, 50, "#B9770E", 3, "#FAD7A0")
region("win_star_on", 44, 44, "#F4D03F", shape="ellipse")
region("win_star_off", 44, 44, "#4D5656", shape="ellipse")
region("award_slot", 120, 120, "#1B2631", 3, "#F0B27A")
SHORTCUTS = [("btnrecruit", "#C0392B"), ("btnformation", "#2E86C1"), ("btnstrengthen", "#D68910"),
             ("btnabsorb", "#7D3C98"), ("btntraining", "#17A589"), ("btnegg", "#F1C40F"),
             ("btnwash", "#CB4335"), ("btnadvance", "#2874A6")]
for name, colour in SHORTCUTS:
    region("shortcut_" + name[3:], 96, 96, colour, 4, "#FDFEFE")
use_atlas("fightui")

RESULT_WORDS = {
    "": {"win": "胜利", "lose": "失败", "boss": "世界BOSS依然屹立",
         "shortcuts": ["招募", "布阵", "强化", "吸收", "训练", "扭蛋", "洗练", "进阶"]},
    "_en": {"win": "Victory", "lose": "Defeat", "boss": "The boss still stands",
            "shortcuts": ["Recruit", "Formation", "Reinforce", "Absorb", "Training", "Eggs", "Wash", "Advance"]},
    "_de": {"win": "Sieg", "lose": "Niederlage", "boss": "Der Boss steht noch",
            "shortcuts": ["Rekrutieren", "Formation", "Verstärken", "Absorbieren", "Training", "Eier", "Waschen",
                          "Aufstieg"]},
    "_es": {"win": "Victoria", "lose": "Derrota", "boss": "El jefe sigue en pie",
            "shortcuts": ["Reclutar", "Formación", "Reforzar", "Absorber", "Entrenar", "Huevos", "Lavar",
                          "Ascender"]},
}


def banner(texture, title):
    return {"kind": "sprite", "name": "banner", "x": 320, "y": 40, "children": [
        image(texture), dict(text("txttitle", 0, 0, 320, "#FDFEFE", 34, "center"), height=64, text=title)]}


def award_slot(number):
    return {"kind": "sprite", "name": "item%d" % number, "children": [
        image("award_slot", -2, -2), {"kind": "sprite", "name": "icon"},
        text("txtname", -20, 122, 156, "#FDFEFE", 16, "center")]}


win_rank = clip([image("win_star_on", 52 * i, 0) for i in range(3)] + [image("win_star_off", 52 * i, 0) for i in range(3)],
                [frame(*[{"part": 3 + i} for i in range(3)], label="rank0", events=[{"name": "rank_end"}])] +
                [entry for stars in (1, 2, 3) for entry in
                 [frame(*[{"part": i, "scaleX": 1.4 if i == stars - 1 else 1, "scaleY": 1.4 if i == stars - 1 else 1}
                          if i < stars else {"part": 3 + i} for i in range(3)], label="rank%d" % stars),
                  frame(*[{"part": i} if i < stars else {"part": 3 + i} for i in range(3)],
                        events=[{"name": "rank_end"}])]])
win_item = clip([award_slot(n) for n in range(1, 5)],
                [frame(*[{"part": i, "x": 240 - 70 * count + 140 * i} for i in range(count + 1)])
                 for count in range(4)])


def result_clip(words, won):
    panels = {"kind": "sprite", "name": "panels", "x": 180, "y": 140, "children": [
        {"kind": "sprite", "name": "transcript", "children": (
            [{"symbol": "mc_win_rank", "name": "rank", "x": 380, "y": 30}, {"symbol": "mc_win_item", "name": "item",
                                                                            "x": 0, "y": 130}]
            if won else
            [{"symbol": "btn_lose_" + name[3:] + suffix_of(words), "name": name, "x": 60 + 130 * (i % 4),
              "y": 20 + 140 * (i // 4)} for i, (name, _) in enumerate(SHORTCUTS)])},
        {"kind": "sprite", "name": "arena"},
        {"kind": "sprite", "name": "boss", "children": [] if won else [
            dict(text("txtboss", 40, 120, 520, "#EDBB99", 26, "center"), text=words["boss"])]},
    ]}
    parts = [image("result_glow" if won else "lose_glow", 160, 70),
             {"kind": "sprite", "name": "bg", "x": 180, "y": 120},
             panels,
             banner("win_banner" if won else "lose_banner", words["win" if won else "lose"])]
    frames = [frame({"part": 0, "alpha": 0.2 * step}, {"part": 1, "alpha": 0.25 * step},
                    {"part": 3, "scaleX": 0.5 + 0.1 * step, "scaleY": 0.5 + 0.1 * step}) for step in range(5)]
    frames.append(frame({"part": 0}, {"part": 1}, {"part": 2}, {"part": 3},
                        events=[{"name": "MC_EVENT", "data": "showresult"}] if won else None))
    frames += [frame({"part": 0}, {"part": 1}, {"part": 2}, {"part": 3}) for _ in range(4)]
    return clip(parts, frames)


def suffix_of(words):
    return next(key for key, value in RESULT_WORDS.items() if value is words)


def shortcut_button(name, caption):
    label = dict(text("txtname", -12, 98, 120, "#FDFEFE", 16, "center"), text=caption)
    return {"kind": "button", "up": [image("shortcut_" + name[3:]), label],
            "down": [image("shortcut_" + name[3:], 0, 2), dict(label, y=100)]}


# The tower's victory window lays its award cells out with the same frames.
result_symbols = {"mc_win_rank": win_rank, "mc_win_item": win_item, "mc_items": win_item}
for suffix, words in RESULT_WORDS.items():
    result_symbols["mc_win" + suffix] = result_clip(words, True)
    result_symbols["mc_lose" + suffix] = result_clip(words, False)
    for (name, _), caption in zip(SHORTCUTS, words["shortcuts"]):
        result_symbols["btn_lose_" + name[3:] + suffix] = shortcut_button(name, caption)

write("fightlayout", {
    "mc_bg_anim": grid_overlay,
    "mc_mask": mask,
    "spr_square": {"kind": "sprite", "children": [image("fight_square", -48, -20)]},
    "mc_type": clip([image("kind1"), image("kind2"), image("kind3")],
                    [frame({"part": 0}), frame({"part": 1}), frame({"part": 2})]),
    "spr_info": {"kind": "sprite", "children": [
        image("info_bg", -42, -122), image("hp_bar", -39, -119, name="hp"), image("sp_bar", -39, -112, name="sp"),
        {"symbol": "mc_type", "name": "type", "x": -58, "y": -123}]},
    "mc_digit": digit_clip("dmg"),
    "mc_critdigit": digit_clip("crit"),
    "spr_num": digit_row("mc_digit"),
    "spr_critnum": digit_row("mc_critdigit"),
    "mc_hurtnumber": clip([{"kind": "sprite", "name": "num", "x": -40}],
                          [frame({"part": 0, "y": -4 * step, "alpha": 1 - step * 0.08}) for step in range(10)]),
    "mc_skilltrigger": cut_in("cutin_self", False),
    "mc_skilltrigger_enemy": cut_in("cutin_enemy", True),
    "spr_fight": hud, "spr_fight_en": hud, "spr_fight_de": hud, "spr_fight_es": hud,
    "mc_battle_name": battle_name,
    "img_fight_circle": {"kind": "image", "texture": "fight_circle"},
    "btn_pink": hud_button("btn_skip"),
    "btn_blue": hud_button("btn_speed"),
    **result_symbols,
})

# The sample mechs: each its own body colour, so every unit is known on both grids -----------
MECHS = {101: ("#C0392B", "#F5B7B1", 1), 102: ("#2874A6", "#AED6F1", 2), 103: ("#7D3C98", "#D7BDE2", 3),
         104: ("#7F8C8D", "#D5DBDB", 0), 105: ("#B9770E", "#FAD7A0", 1), 106: ("#1E8449", "#ABEBC6", 3),
         107: ("#17A589", "#A3E4D7", 2), 108: ("#A6ACAF", "#F2F3F4", 0)}
for mech, (body, trim, _) in MECHS.items():
    use_atlas("vexar%d" % mech)
    region("mech%d" % mech, 70, 90, body, 5, trim)
    region("mech%d_gun" % mech, 40, 14, trim)
    region("mech%d_eye" % mech, 18, 18, "#F7DC6F", shape="ellipse")
    region("mech%d_hit" % mech, 70, 90, "#FDFEFE", 5, body)
    region("fire_spark", 40, 40, "#F39C12", shape="ellipse")


def mech_layout(mech):
    body = lambda texture, dx=0: [image(texture, -35 + dx, -92), image("mech%d_gun" % mech, 20 + dx, -60),
                                  image("mech%d_eye" % mech, 0 + dx, -84)]
    parts_attack = body("mech%d" % mech) + [{"kind": "sprite", "name": "fire", "x": 60, "y": -54}]
    attack_frames = [frame(*[{"part": p, "x": parts_attack[p]["x"] + shift} for p in range(3)], {"part": 3},
                           events=[{"name": "fire"}] if index == 3 else None)
                     for index, shift in enumerate((0, -6, -10, 8, 12, 8, 4, 0))]
    skill_frames = [frame(*[{"part": p, "x": parts_attack[p]["x"] + shift, "y": parts_attack[p]["y"] - lift}
                            for p in range(3)], {"part": 3},
                          events=[{"name": "fire"}] if index == 4 else None)
                    for index, (shift, lift) in enumerate(((0, 0), (-4, 6), (-8, 12), (-8, 16), (14, 10),
                                                           (10, 6), (6, 2), (0, 0)))]
    miss_parts = body("mech%d" % mech)
    hit_parts = body("mech%d_hit" % mech)
    return {
        "spr_idle": {"kind": "sprite", "children": body("mech%d" % mech)},
        "spr_fly": {"kind": "sprite", "children": body("mech%d" % mech) + [
            image("fire_spark", -44, -20, scaleX=0.6, scaleY=0.6)]},
        "mc_normal_attack": clip(parts_attack, attack_frames),
        "mc_skill_attack": clip(parts_attack, skill_frames),
        "mc_miss": clip(miss_parts, [frame(*[{"part": p, "x": miss_parts[p]["x"] - shift} for p in range(3)])
                                     for shift in (0, 10, 20, 20, 10, 0)]),
        "mc_hit": clip(hit_parts, [frame(*[{"part": p, "x": hit_parts[p]["x"] - shift} for p in range(3)])
                                   for shift in (0, 6, 3, 0)]),
    }


for mech in MECHS:
    write("vexar%d" % mech, mech_layout(mech), folder="vexar")


def fire_effect(texture):
    return {"mc_fire_effect": clip([image(texture, -30, -30)],
                                   [frame({"part": 0, "scaleX": s, "scaleY": s}) for s in (0.4, 0.7, 1, 1.2, 1, 0.6)])}


def hurt_effect(texture):
    frames = [frame({"part": 0, "scaleX": s, "scaleY": s},
                    events=[{"name": "gotoandplay", "data": 1}] if index == 1 else None)
              for index, s in enumerate((0.3, 0.6, 0.9, 1.1, 1, 0.8, 0.5))]
    return {"mc_hurt_effect": clip([image(texture, -40, -80)], frames)}


def effect(number, symbols, *shapes, frame_rate=15):
    use_atlas("effect%04d" % number if isinstance(number, int) else number)
    for shape in shapes:
        region(*shape[0], **shape[1])
    write(current["name"], symbols, frame_rate, folder="effects")


SPARK = (("fire_spark", 40, 40, "#F39C12"), {"shape": "ellipse"})
BLAST = (("fire_blast", 60, 60, "#E74C3C"), {"shape": "ellipse"})
FLASH = (("hurt_flash", 80, 80, "#F7DC6F"), {"shape": "ellipse"})
BURST = (("hurt_burst", 90, 90, "#AF7AC5"), {"shape": "ellipse"})
for normal, hurt, skill, skill_hurt in ((2, 1001, 3, 1004), (12, 1012, 13, 1013), (22, 1022, 23, 1023)):
    effect(normal, fire_effect("fire_spark"), SPARK)
    effect(skill, fire_effect("fire_blast"), BLAST)
    effect(hurt, hurt_effect("hurt_flash"), FLASH)
    effect(skill_hurt, hurt_effect("hurt_burst"), BURST)

effect(1, {"mc_effect0001": clip(
    [image("death_boom", -60, -110), image("death_smoke", -70, -120)],
    [frame({"part": 0, "scaleX": s, "scaleY": s}, events=[{"name": "hidems"}] if index == 3 else None)
     for index, s in enumerate((0.3, 0.6, 0.9, 1.1))] + [frame({"part": 1, "alpha": a}) for a in (1, 0.7, 0.4, 0.1)])},
       (("death_boom", 120, 120, "#E67E22"), {"shape": "ellipse"}),
       (("death_smoke", 140, 140, "#566573"), {"shape": "ellipse"}))
effect(9999, {"mc_effect9999": clip(
    [image("aura_glow", -50, -20)], [frame({"part": 0, "alpha": a}) for a in (0.5, 0.8, 1, 0.8)], loop=True)},
       (("aura_glow", 100, 40, "#F4D03F88"), {"shape": "ellipse"}), frame_rate=30)


def buff_popup(texture, rise):
    parts = [image(texture, -28, -130), {"name": "buff", "symbol": "mc_buffpic", "x": -12,
                                          "y": -128}]
    return clip(parts, [frame({"part": 0, "y": -130 - rise * step}, {"part": 1, "y": -128 - rise * step})
                        for step in range(10)])


BUFF_COLOURS = ["#58D68D", "#F4D03F", "#EC7063", "#E59866", "#5DADE2", "#48C9B0", "#AF7AC5", "#CD6155",
                "#F8C471", "#85C1E9", "#DC7633", "#76D7C4", "#C39BD3"]
BUFF_SHAPES = [(("vertigo_star", 22, 22, "#F9E79F"), {"shape": "ellipse"}),
               (("buff_up", 56, 28, "#1E8449", 2, "#ABEBC6"), {}), (("buff_down", 56, 28, "#922B21", 2, "#F5B7B1"), {})]
BUFF_SHAPES += [(("buff%d" % (index + 2), 24, 24, colour, 2, "#FDFEFE"), {}) for index, colour in enumerate(BUFF_COLOURS)]
effect("buff", {
    "mc_buffpic": clip([image("buff%d" % (i + 2)) for i in range(13)], [frame({"part": i}) for i in range(13)]),
    "mc_buff_inc": buff_popup("buff_up", 3),
    "mc_buff_dec": buff_popup("buff_down", -2),
    "mc_vertigo": clip([image("vertigo_star", 0, 0), image("vertigo_star", 30, 6), image("vertigo_star", 60, 0)],
                       [frame({"part": 0}, {"part": 1, "y": 0}, {"part": 2}), frame({"part": 1}, {"part": 2, "y": 6}),
                        frame({"part": 0, "y": 6}, {"part": 2})], loop=True),
}, *BUFF_SHAPES)

for name, atlas in atlases.items():
    folder = OUT if name in ("fightui", "fightresultui") else os.path.join(RES, "vexar" if name.startswith("vexar") else "effects")
    shelf = atlas["shelf"]
    with open(os.path.join(folder, name + ".atlas.json"), "w", encoding="utf-8") as out:
        json.dump({"width": 1024, "height": shelf["y"] + shelf["h"] + 2, "regions": atlas["regions"]}, out)
        out.write("\n")
