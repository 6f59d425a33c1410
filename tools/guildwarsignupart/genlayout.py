#!/usr/bin/env python3
# Writes content/layouts/guildwarsignuplayout.json, the layout of the guild war's formation and
# pioneer duels, one symbol a line. Run it after changing a symbol here.
import json
import os
T = lambda **k: dict(kind="text", font="微软雅黑", valign="center", autoScale=True, **k)
def img(tex, x=0, y=0, **k): return dict(kind="image", texture=tex, x=x, y=y, **k)

WORDS = {
 "":   dict(title="军团战布阵", pioneers="先锋", inspire="鼓舞", bonus="鼓舞加成", members="已报名成员", vs="VS"),
 "_en": dict(title="Battle Formation", pioneers="Pioneers", inspire="Inspire", bonus="Inspire bonus", members="Registered members", vs="VS"),
 "_de": dict(title="Kampfaufstellung", pioneers="Pioniere", inspire="Anfeuern", bonus="Anfeuerungsbonus", members="Angemeldete Mitglieder", vs="VS"),
 "_es": dict(title="Formación de batalla", pioneers="Pioneros", inspire="Inspirar", bonus="Bono de inspiración", members="Miembros inscritos", vs="VS"),
}
sym = {}
sym["btn_gws_slot"] = dict(kind="button", up=[img("gws_slot")], down=[img("gws_slot_down")])
sym["btn_gws_name"] = dict(kind="button", up=[img("gws_name_btn")], down=[img("gws_name_btn")])
# 11-frame bar: frame k shows k tenths of the fill
sym["mc_gws_blood"] = dict(kind="movieclip", loop=False,
    parts=[img("gws_bar_bg", 0, 0), img("gws_bar_fill", 1, 1)],
    frames=[dict(placements=[dict(part=0)] + ([dict(part=1, scaleX=k/10)] if k else [])) for k in range(11)])
sym["mc_gws_rezult"] = dict(kind="movieclip", loop=False, parts=[img("gws_lost"), img("gws_won")],
    frames=[dict(placements=[dict(part=0)]), dict(placements=[dict(part=1)])])
def effect(tex):
    # rests empty on frame 0, then flashes for eight frames
    frames = [dict(placements=[])] + [dict(placements=[dict(part=0, alpha=round(1 - i/10, 2), scaleX=1 + i/20, scaleY=1 + i/20)]) for i in range(8)] + [dict(placements=[])]
    return dict(kind="movieclip", loop=False, parts=[img(tex)], frames=frames)
sym["mc_gws_hurt"] = effect("gws_hurt")
sym["mc_gws_attack"] = effect("gws_attack")
def figure(side):
    d = 1 if side == 1 else -1
    # The portrait goes in as the holder's bottom child, so the side's plate is a part of its own.
    plate = img("gws_pioneer%d" % side, 0, 0)
    holder = dict(kind="sprite", name="spioneer", x=5, y=5, children=[
        dict(img("gws_lose", 0, 30), name="img_lose"),
        dict(symbol="mc_gws_blood", name="mcBlood", x=-6, y=109)])
    both = lambda dx: [dict(part=0, x=dx), dict(part=1, x=dx + 5)]
    frames = [dict(placements=both(0))]
    for f in range(1, 23):  # attack: a lunge and back
        t = f / 22
        off = int(60 * (1 - abs(2 * t - 1)))
        frames.append(dict(placements=both(d * off)))
    for f in range(6):      # hit: a shake
        frames.append(dict(placements=both((-d) * (8 if f % 2 == 0 else 3))))
    return dict(kind="movieclip", loop=False, parts=[plate, holder], frames=frames)
sym["mc_gws_pioneer1"] = figure(1)
sym["mc_gws_pioneer2"] = figure(2)

for suf, w in WORDS.items():
    ch = [img("gws_formation_bg", 60, 60, scaleX=2.0, scaleY=2.0),
          T(x=60, y=72, width=840, height=36, size=26, colour="#F4D03F", align="center", text=w["title"]),
          T(x=110, y=112, width=300, height=28, size=18, colour="#A9DFBF", align="left", text=w["pioneers"])]
    for i in range(3):
        x = 110 + i * 250
        ch.append(dict(symbol="btn_gws_slot", name="btnPioneer_%d" % i, x=x, y=142))
        # Portraits are drawn at 104 pixels: the holder shows them at 60 per cent.
        ch.append(dict(kind="sprite", name="icon%d" % i, x=x + 69, y=151, scaleX=0.6, scaleY=0.6))
        ch.append(T(name="txtGuildName%d" % i, x=x + 8, y=222, width=184, height=32, size=18, colour="#FFFFFF", align="center", text=""))
    ch += [T(x=110, y=278, width=260, height=30, size=18, colour="#A9DFBF", align="left", text=w["bonus"]),
           T(name="txtBuffPencent", x=372, y=278, width=100, height=30, size=20, colour="#F5B041", align="left", text="0%"),
           dict(symbol="btn_gws_inspire" + suf, name="btnInspire", x=640, y=268),
           T(x=110, y=310, width=400, height=26, size=16, colour="#A9DFBF", align="left", text=w["members"])]
    sym["spr_formation" + suf] = dict(kind="sprite", children=ch)
    sym["btn_gws_inspire" + suf] = dict(kind="button",
        up=[img("gws_inspire"), T(name="txtname", x=4, y=4, width=142, height=40, size=20, colour="#FFFFFF", align="center", text=w["inspire"])],
        down=[img("gws_inspire_down"), T(name="txtname", x=4, y=4, width=142, height=40, size=20, colour="#FFFFFF", align="center", text=w["inspire"])])
    fc = [img("gws_duel_bg", 0, 0, scaleX=2.0, scaleY=2.0),
          T(name="txtGuildName1", x=40, y=24, width=300, height=36, size=24, colour="#5DADE2", align="left", text=""),
          T(name="txtGuildName2", x=600, y=24, width=280, height=36, size=24, colour="#EC7063", align="right", text=""),
          T(name="txtCount1", x=340, y=24, width=100, height=36, size=24, colour="#FFFFFF", align="center", text=""),
          T(name="txtCount2", x=520, y=24, width=100, height=36, size=24, colour="#FFFFFF", align="center", text=""),
          dict(img("gws_vs", 440, 12)),
          T(name="txtDowncount", x=180, y=76, width=600, height=32, size=20, colour="#F4D03F", align="center", text="")]
    for s in (1, 2):
        for n in (1, 2, 3):
            y = 130 + (n - 1) * 165
            x = 150 if s == 1 else 700
            fc.append(dict(kind="sprite", name="sprPlayer%d_%d" % (s, n), x=x, y=y, children=[
                dict(symbol="mc_gws_pioneer%d" % s, name="mcPioneer", x=0, y=0),
                dict(symbol="mc_gws_hurt", name="mcHurtEff", x=20, y=20),
                dict(symbol="mc_gws_attack", name="mcAttackEff", x=(120 if s == 1 else -80), y=20)]))
            fc.append(T(name="txtPlayer%d_%d" % (s, n), x=x - 40, y=y + 126, width=190, height=26, size=16, colour="#FFFFFF", align="center", text=""))
            rx = 290 if s == 1 else 530
            fc.append(dict(kind="sprite", name="sprRezult%d_%d" % (s, n), x=rx, y=y + 20, children=[
                dict(symbol="mc_gws_rezult", name="mcRezult", x=0, y=0),
                T(name="txtBuff", x=-20, y=48, width=160, height=40, size=14, colour="#F5B041", align="center", text="")]))
    sym["spr_guild_war_fight_forward" + suf] = dict(kind="sprite", children=fc)

item = []
for i in range(18):
    c, r = i % 6, i // 6
    x, y = c * 122, r * 38
    item.append(dict(symbol="btn_gws_name", name="btn_%d" % i, x=x, y=y))
    item.append(T(name="txtName_%d" % i, x=x + 4, y=y + 2, width=108, height=28, size=14, colour="#FFFFFF", align="center", text=""))
sym["spr_formation_item"] = dict(kind="sprite", children=item)

lines = ['{', ' "name": "guildwarsignuplayout",', ' "frameRate": 30,', ' "atlases": ["guildwarsignupui"],', ' "symbols": {']
keys = list(sym)
for i, k in enumerate(keys):
    lines.append('  %s: %s%s' % (json.dumps(k), json.dumps(sym[k], ensure_ascii=False), ',' if i < len(keys) - 1 else ''))
lines += [' }', '}', '']
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'layouts', 'guildwarsignuplayout.json'), 'w', encoding='utf-8').write('\n'.join(lines))
