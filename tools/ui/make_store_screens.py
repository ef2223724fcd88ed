#!/usr/bin/env python3
"""Writes the store's screens from one table of widgets: the store as a home tab and as a pop-up (the
header strip's two pages of counters, the role-fragment section, the help button), the diamond top-up and
its success pop-up, the three-level sale, the start welfare page (video and single-button layouts, the
shield icon and count tweens, the light), the collection event's screen with its gauge of 15 marks and
three gifts, its reward pop-up with the five layouts, and the pop-up of the first fragment.

The line format is make_run_screens.py's, with two kinds added:
    scroll   a clipped panel whose content drags vertically (w, h, d; cy the centre of its clip region)
    clip     a clipped panel that does not drag (w, h, d): a window onto wider content
and one option:
    fillh    a sprite filled horizontally from the left (a gauge), at the given amount
Both store variants come from STORE with each variant's own lines marked "popup:" or "tab:"; the gauge's marks and the
gifts stand where the marks' fills (0.13 + 0.06 x (k - 1)) fall along the gauge.
Run it after changing a table:  python3 tools/ui/make_store_screens.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_run_screens as run  # noqa: E402
import screen_table  # noqa: E402

CARD = "0.11,0.13,0.24,1"
BAR = "0.08,0.1,0.19,0.98"
DIM = "0,0,0,0.66"
SOFT = "0.75,0.8,0.92,1"
# A green dark enough for white captions to read on it (over 4.5:1).
GREEN = "0.09,0.45,0.22,1"
BLUE = "0.2,0.38,0.76,1"  # white captions read on it (over 4.5:1)
GREY = "0.36,0.4,0.52,1"
GOLD = "1,0.8,0.3,1"
PURPLE = "0.45,0.26,0.78,1"  # white captions read on it (over 4.5:1)
ROW = "0.17,0.2,0.36,1"

# The header strip: its six counters, three a page, a page 600 wide.
COUNTERS = [("my_ball", "ball_1"), ("my_tokens", "gem"), ("my_dun", "shield_1"),
            ("my_key", "key"), ("my_fuhuo", "fuhuo"), ("my_super_heart", "super_heart")]


def counters():
    lines = []
    for i, (name, sprite) in enumerate(COUNTERS):
        x = (i // 3) * 600 + (i % 3 - 1) * 200
        lines += [f"          {name} sprite {x - 45} 0 s={sprite} w=72 h=72 d=14",
                  f"            {name}_num label 96 0 t=X_0 fs=36 bold d=15 w=104 h=50 shrink"]
    return "\n".join(lines)


STORE = """
Shopping panel d=10
tab:  Backdrop sprite 0 0 s=b:white w=1400 h=2400 d=0 c=0.06,0.07,0.14,1 hit
popup:  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
popup:  Card sprite 0 -20 s=b:round w=980 h=1640 d=1 c={CARD}
  title node 0 966
    title_bg sprite 0 -6 s=b:round w=1080 h=200 d=11 c={BAR} pivot=Top
    title_bg_1 sprite 0 -206 s=b:white w=1080 h=6 d=12 c=1,0.8,0.3,0.6
  header node 0 1536
    title_content node 0 -676
      Label_shopping_my label 0 60 t=@81 fs=40 bold d=13 c={GOLD} w=500 h=56 shrink
      FAQ sprite {FAQ_X} 60 s=b:circle w=70 h=70 d=13 c={GREY} hit btn
        FaqMark label 0 0 t=? fs=44 bold d=14
      Left sprite -350 -30 s=arrow_left w=60 h=60 d=13 hit btn
      right sprite 350 -30 s=arrow_right w=60 h=60 d=13 hit btn
      strip clip 0 -30 w=600 h=100 d=13
        move node 0 0
{counters()}
popup:      close sprite 430 60 s=b:circle w=80 h=80 d=16 c={GREY} hit btn
popup:        CloseIcon sprite 0 0 s=close w=40 h=40 d=17
  product_scroll scroll 0 0 w=960 h=1300 d=12 cy=-120
    RoleSection node 0 440
      RoleCard sprite 0 0 s=b:round w=900 h=420 d=13 c={ROW}
      Label_role_frag label 0 160 t=@287 fs=44 bold d=14 c={GOLD} w=820 h=60 shrink
      RoleGlow sprite -270 -30 s=b:circle w=260 h=260 d=14 c=1,0.55,0.2,0.25
      role_frag_icon sprite -270 -30 s=role_nanguaball w=200 h=200 d=15
      label_role_frag_explain label 120 40 t=@ fs=40 d=14 c={SOFT} w=480 h=110 shrink
      btn_role_frag sprite 120 -110 s=b:round w=420 h=110 d=14 c={PURPLE} hit btn
        FragIcon sprite -150 0 s=frag w=60 h=60 d=15
        Label_role_frag_view label 30 0 t=@275 fs=40 bold d=15 w=300 h=60 shrink
"""


STORE = STORE.replace("{DIM}", DIM).replace("{CARD}", CARD).replace("{BAR}", BAR).replace("{GOLD}", GOLD)
STORE = STORE.replace("{GREY}", GREY).replace("{ROW}", ROW).replace("{SOFT}", SOFT).replace("{PURPLE}", PURPLE)
STORE = STORE.replace("{counters()}", counters())


def store(popup):
    lines = []
    for line in STORE.strip("\n").splitlines():
        if line.startswith("popup:"):
            if popup:
                lines.append(line[len("popup:"):])
        elif line.startswith("tab:"):
            if not popup:
                lines.append(line[len("tab:"):])
        else:
            lines.append(line)
    # The pop-up's close button takes the help button's corner; the help moves to the other one.
    text = "\n".join(lines).replace("{FAQ_X}", "-430" if popup else "440")
    if not popup:
        # The tab lies under the home screen's tab bar (panel depth 6), as the other tabs do.
        text = text.replace("Shopping panel d=10", "Shopping panel d=0", 1)
    if popup:
        # The pop-up's strip sits inside its card, below the card's top.
        text = text.replace("title node 0 966", "title node 0 786").replace("header node 0 1536", "header node 0 1356")
        text = text.replace("title_bg sprite 0 -6 s=b:round w=1080", "title_bg sprite 0 -6 s=b:round w=980")
        text = text.replace("title_bg_1 sprite 0 -206 s=b:white w=1080", "title_bg_1 sprite 0 -206 s=b:white w=980")
        text = text.replace("product_scroll scroll 0 0 w=960 h=1300 d=12 cy=-120",
                            "product_scroll scroll 0 0 w=940 h=1300 d=12 cy=-200")
    return text


GAUGE_WIDTH = 840
GAUGE_Y = 40


def mark_x(k):
    return int(round(-GAUGE_WIDTH / 2 + GAUGE_WIDTH * (0.13 + 0.06 * (k - 1))))


def gauge():
    lines = [f"  sprite_snow_gauge_back sprite 0 {GAUGE_Y} s=b:round w={GAUGE_WIDTH + 20} h=44 d=3 c=1,1,1,0.15",
             f"  sprite_snow_gauge_front sprite 0 {GAUGE_Y} s=b:white w={GAUGE_WIDTH} h=28 d=4 c=0.5,0.85,1,1 fillh=0.07"]
    lines += [f"  mark_{k} sprite {mark_x(k)} {GAUGE_Y} s=pg_normal_arrive w=34 h=34 d=5 c=0.35,0.4,0.55,1" for k in range(1, 16)]
    for tier, k, size in (("low", 3, 150), ("medium", 8, 170), ("high", 15, 210)):
        x, y = mark_x(k), GAUGE_Y + 200
        lines += [f"  sprite_{tier}_light sprite {x} {y} s=light_rays w={size + 70} h={size + 70} d=5 off"
                  f" tween=rot:-360,6,Loop+play",
                  f"  sprite_{tier}_gift sprite {x} {y} s=pg_{tier}_gift w={size} h={size} d=6 hit btn",
                  f"  {tier}_need label {x} {GAUGE_Y - 60} t={k} fs=32 bold d=6 c={SOFT}"]
    return "\n".join(lines)


def reward_items(items):
    """A row of reward icons with their counts, centred."""
    lines = []
    for i, (sprite, count) in enumerate(items):
        x = int((i - (len(items) - 1) / 2) * 190)
        lines += [f"    item_{i + 1} sprite {x} 0 s={sprite} w=130 h=130 d=4",
                  f"      count_{i + 1} label 0 -100 t={count} fs=40 bold d=5 c={GOLD}"]
    return "\n".join(lines)


SCREENS = {
    "Prefab/UI/Shopping_UI_Tab": store(False),
    "Prefab/UI/Shopping_UI": store(True),
    # The diamond top-up: the shortfall, the balance and the video worth 10 diamonds (or its preparing sign).
    "Prefab/UI/BuyDiamondTipUI": f"""
BuyDiamondTip panel d=60
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 0 s=b:round w=880 h=980 d=1 c={CARD}
  progress label 0 380 t=@423 fs=52 bold d=3 c={GOLD} w=800 h=80 shrink
  GemGlow sprite 0 200 s=b:circle w=240 h=240 d=2 c=0.43,0.92,0.9,0.2
  GemIcon sprite 0 200 s=gem w=170 h=170 d=3
  progress2 label 0 50 t=@424 fs=42 d=3 w=800 h=70 shrink
  surplus label 0 -30 t=@422 fs=38 d=3 c={SOFT} w=800 h=60 shrink
  btnbgVideo sprite 0 -220 s=b:round w=560 h=140 d=3 c={BLUE} hit btn
    VideoGlyph sprite -190 0 s=video w=72 h=72 d=4
    VideoGem sprite 0 0 s=gem w=64 h=64 d=4
    dialabVideo label 110 0 t=X10 fs=50 bold d=4 w=160 h=70 shrink
  PreparBtn sprite 0 -220 s=b:round w=560 h=140 d=3 c={GREY} off
    PreparLbl label 0 0 t=@114 fs=40 bold d=4 w=520 h=70 shrink
  close sprite 0 -390 s=b:circle w=100 h=100 d=3 c={GREY} hit btn
    CloseIcon sprite 0 0 s=close w=50 h=50 d=4
""",
    # The confirmation of a diamond purchase, with the balance left and the play-now button.
    "Prefab/UI/BuyDiamondSuccessUI": f"""
BuyDiamondSuccess panel d=62
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 0 s=b:round w=860 h=820 d=1 c={CARD}
  progress label 0 300 t=@421 fs=54 bold d=3 c={GOLD} w=780 h=80 shrink
  GemGlow sprite 0 120 s=light_rays w=320 h=320 d=2 c=1,1,1,0.5 tween=rot:-360,8,Loop+play
  GemIcon sprite 0 120 s=gem w=170 h=170 d=3 tween=scale:0.4,1,0.35+play
  surplus label 0 -60 t=@422 fs=40 d=3 c={SOFT} w=780 h=60 shrink
  btn_confirm sprite 0 -230 s=b:round w=540 h=140 d=3 c={GREEN} hit btn
    dia1lab label 0 0 t=@149 fs=50 bold d=4 w=480 h=80 shrink
""",
    # The three-level sale: three level pictures, the price, the time left of its window.
    "Prefab/UI/VeylandSaleUI": f"""
VeylandSale panel d=58
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 0 s=b:round w=940 h=1380 d=1 c={CARD}
  texture_single_song_b texture 0 320 w=900 h=560 d=2 c=1,1,1,0.18
  title_gift label 0 600 t=@382 fs=60 bold d=4 c={GOLD} w=860 h=90 shrink effect
  label_sale label 0 500 t=@383 fs=40 d=4 c={SOFT} w=860 h=70 shrink
  song_a texture -290 240 w=260 h=260 d=4
  song_a_remix texture 0 240 w=260 h=260 d=4
  song_b texture 290 240 w=260 h=260 d=4
  label_single_price label 0 60 t=3_x_180 fs=40 d=4 c=0.6,0.62,0.7,1 w=600 h=60
    StrikeLine sprite 0 0 s=b:white w=220 h=6 d=5 c=0.9,0.3,0.35,1
  ClockIcon sprite -200 -50 s=clock w=60 h=60 d=4 c={GOLD}
  label_sale_time label 40 -50 t=00:00:00 fs=46 bold d=4 c={GOLD} w=360 h=70
  btn_purchase sprite 0 -280 s=b:round w=600 h=160 d=3 c={PURPLE} hit btn
    btn_label label 0 30 t=@105 fs=46 bold d=4 w=540 h=70 shrink
    PriceGem sprite -60 -35 s=gem w=56 h=56 d=4
    label_diamond_level_num label 40 -35 t=x540 fs=42 bold d=4 w=180 h=60
  close sprite 0 -520 s=b:circle w=110 h=110 d=3 c={GREY} hit btn
    CloseIcon sprite 0 0 s=close w=54 h=54 d=4
""",
    # The start welfare page: the shield (or the mystic gift) under its light, the video button with its
    # shield group, the continue label and the close sprite that the page shows when it is time.
    "Prefab/UI/StartWelfare": f"""
StartWelfare panel d=56
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 40 s=b:round w=900 h=1160 d=1 c={CARD}
  title label 0 540 t=@260 fs=60 bold d=3 c={GOLD} w=820 h=90 shrink effect
  title_sub label 0 450 t=@261 fs=40 d=3 c={SOFT} w=820 h=70 shrink
  sprite_light sprite 0 170 s=light_rays w=560 h=560 d=2 c=1,1,1,0.6 tween=rot:-360,8,Loop
  shield_icon_tweener node 0 170 pt=1
    sprite_dun sprite 0 0 s=shield_1 w=260 h=260 d=4 grp=1 tween=scale:0.6,1,0.4
  shield_label_tweener node 150 60 pt=2
    label_add_num label 0 0 t=X1 fs=64 bold d=5 c={GOLD} effect grp=2 tween=scale:1,1.5,0.3
  btn_show_ad sprite 0 -220 s=b:round w=600 h=160 d=3 c={GREEN} hit btn
    sprite_dun_parent node -190 0
      AdGlyph sprite 0 0 s=video w=76 h=76 d=4
      AdShield sprite 50 -30 s=shield_1 w=48 h=48 d=5
    btn_text label 70 0 t=@263 fs=48 bold d=4 w=400 h=80 shrink
  label_continue label 0 -390 t=@262 fs=40 d=3 c={SOFT} w=500 h=70 shrink hit btn
  close sprite 380 560 s=b:circle w=96 h=96 d=5 c={GREY} hit btn off
    CloseIcon sprite 0 0 s=close w=48 h=48 d=6
""",
    # The collection event: the world-53 backdrop, the gauge of 15 marks with the three gifts above it,
    # the clock, the free button (play level 35), help and close.
    "Prefab/UI/PresentGiftUI": f"""
PresentGift panel d=54
  texture_bg texture 0 0 w=1080 h=1920 d=0
  sprite_bg sprite 0 0 s=b:white w=1080 h=1920 d=1 c=0.02,0.04,0.12,0.55 hit cid=shade
  Snow particles 0 1000 rate=8 life=10 speed=25 size=9 grav=30 r=520 c=1,1,1,0.8 over=shade
  label_title label 0 720 t=@271 fs=70 bold d=3 c={GOLD} w=960 h=100 shrink effect
  label_subtitle label 0 620 t=@272 fs=40 d=3 c={SOFT} w=960 h=70 shrink
  ClockIcon sprite -260 500 s=clock w=56 h=56 d=3 c={GOLD}
  label_time label 40 500 t=_ fs=44 bold d=3 c={GOLD} w=520 h=60 shrink
{gauge()}
  SnowIcon sprite 0 -260 s=snowflake w=200 h=200 d=3 c=0.85,0.92,1,0.9 tween=rot:-360,12,Loop+play
  btn_free sprite 0 -560 s=b:round w=600 h=150 d=3 c={GREEN} hit btn
    FreeGlyph sprite -220 0 s=play w=64 h=64 d=4
    label_free label 30 0 t=@283 fs=48 bold d=4 w=440 h=80 shrink
  FAQ sprite -430 820 s=b:circle w=90 h=90 d=4 c={GREY} hit btn
    FaqMark label 0 0 t=? fs=54 bold d=5
  close sprite 430 820 s=b:circle w=90 h=90 d=4 c={GREY} hit btn
    CloseIcon sprite 0 0 s=close w=44 h=44 d=5
""",
    # The collection event's reward: one layout per gift (the screen shows the taken one).
    "Prefab/UI/ReceiveCollectionRewardUI": f"""
ReceiveCollectionReward panel d=64
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 0 s=b:round w=900 h=820 d=1 c={CARD}
  Light sprite 0 60 s=light_rays w=620 h=620 d=2 c=1,1,1,0.35 tween=rot:-360,8,Loop+play
  label_title label 0 300 t=@273 fs=56 bold d=3 c={GOLD} w=820 h=80 shrink effect
  lowreward node 0 60 off
{reward_items([("shield_1", "x3"), ("fuhuo", "x4")])}
  mediumreward node 0 60 off
{reward_items([("key", "x3"), ("shield_1", "x6"), ("fuhuo", "x8"), ("ball_1", "x50")])}
  mediumreward_cn node 0 60 off
{reward_items([("key", "x3"), ("shield_1", "x6"), ("fuhuo", "x8")])}
  highreward node 0 60 off
{reward_items([("role_snowball", "x1")])}
  highrewardwithball node 0 60 off
{reward_items([("role_snowball", "x1"), ("ball_1", "x50")])}
  btn_get sprite 0 -250 s=b:round w=520 h=140 d=3 c={GREEN} hit btn
    btn_text label 0 0 t=@76 fs=50 bold d=4 w=460 h=80 shrink
""",
    # The first collected fragment of the event.
    "Prefab/UI/FirstCollectFragUI": f"""
FirstCollectFrag panel d=66
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 0 s=b:round w=860 h=820 d=1 c={CARD}
  label_title label 0 290 t=@274 fs=52 bold d=3 c={GOLD} w=780 h=120 shrink
  FragGlow sprite 0 70 s=b:circle w=280 h=280 d=2 c=0.6,0.8,1,0.2
  FragIcon sprite 0 70 s=snowflake w=190 h=190 d=3 c=0.85,0.92,1,1
  label_num label 150 -20 t=x_1 fs=52 bold d=4 c={GOLD} effect
  KnowButton sprite 0 -230 s=b:round w=520 h=140 d=3 c={GREEN} hit btn
    ButtonNameLabel label 0 0 t=@275 fs=48 bold d=4 w=460 h=80 shrink
  close sprite 360 340 s=b:circle w=96 h=96 d=4 c={GREY} hit btn
    CloseIcon sprite 0 0 s=close w=48 h=48 d=5
""",
}


def store_widget(name, kind, x, y, options, flags):
    fill = options.pop("fillh", None)
    node = run.run_widget(name, kind, x, y, options, flags)
    if fill is not None:
        for comp in node.get("components", []):
            if comp["type"] == "UISprite":
                comp["properties"].update({"type": "Filled", "fillDirection": "Horizontal", "fillAmount": float(fill)})
    return node


def clipped(node, options, drags):
    w, h = int(options["w"]), int(options["h"])
    comps = [{"type": "UIPanel", "properties": {"depth": int(options.get("d", 0)), "clipping": "SoftClip",
                                                "clipRegion": [0, int(options.get("cy", 0)), w, h],
                                                "clipSoftness": [4, 12]}}]
    if drags:
        comps.append({"type": "UIScrollView", "properties": {"movement": "Vertical", "dragEffect": "MomentumAndSpring",
                                                             "contentPivot": "Top"}})
    node["components"] = comps


def parse(table):
    """make_home_screens' parser, with the scroll and clip kinds turned into their panels."""
    special = {}
    lines = []
    for line in table.strip("\n").splitlines():
        words = line.split()
        if len(words) > 1 and words[1] in ("scroll", "clip"):
            special[words[0]] = (words[1], dict(w.split("=", 1) for w in words[2:] if "=" in w))
            line = line.replace(" " + words[1] + " ", " node ", 1)
        lines.append(line)
    root = screen_table.parse("\n".join(lines), store_widget)

    def walk(node):
        if node["name"] in special:
            kind, options = special[node["name"]]
            clipped(node, options, kind == "scroll")
        for child in node.get("children", []):
            walk(child)

    walk(root)
    return root


def main():
    screen_table.write(SCREENS, parse)

if __name__ == "__main__":
    main()
