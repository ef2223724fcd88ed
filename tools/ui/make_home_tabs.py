#!/usr/bin/env python3
"""Writes the trees of the home screen's list, set and download windows and their pop-ups from one table.

The table format is the one of make_home_screens.py (a widget a line, children indented under their parent,
"Name kind x y [key=value ...]"), with a few more options for scrolling windows:
    clip=w,h        the panel clips softly to a w x h window around its origin
    scroll=Axis     the panel's object is a scroll view moving along Axis (Vertical or Horizontal)
    drag            a drag on the widget moves the scroll view above it
    center          the object keeps one of its children centred in the scroll view above it
    grid=w,h        the object places its children in cells w x h along a line (Horizontal)
    fa=d            a filled sprite fills along d (Horizontal by default)
A button over a coloured sprite brightens a little under the mouse and darkens while held. A widget's alpha
multiplies its children's, so a bar's fill is the sibling of its translucent track, not its child.
Run it after changing SCREENS:  python3 tools/ui/make_home_tabs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_home_screens as base  # noqa: E402
import screen_table  # noqa: E402

PANEL = "0.11,0.13,0.24,1"
SHADE = "0,0,0,0.72"
BLUE = "0.2,0.38,0.76,1"  # white captions read on it (over 4.5:1)
VIOLET = "0.45,0.26,0.78,1"  # white captions read on it (over 4.5:1)
ORANGE = "0.95,0.55,0.2,1"
DIM = "0.2,0.22,0.32,1"
SLOT = "1,1,1,0.6"

SCREENS = {
    # The world download dialog: the load, progress and retry windows.
    "Prefab/UI/DownLoadUI": """
DownLoadUI panel d=60
  Shade sprite 0 0 s=b:white w=1200 h=2100 d=0 c=SHADE hit
  load node 0 0
    loadBg sprite 0 0 s=b:round w=820 h=560 d=1 c=PANEL
    loadIcon sprite 0 110 s=b:circle w=170 h=170 d=2 c=BLUE
      loadArrow sprite 0 0 s=arrow_back w=90 h=90 d=3
    loadbutton sprite 0 -150 s=b:round w=520 h=140 d=2 c=GREEN hit btn
      loadbuttonLabel label 0 0 t=@125 fs=52 bold d=3 w=480 h=80 shrink
  Pausesload node 0 0
    PausesloadBg sprite 0 0 s=b:round w=880 h=680 d=1 c=PANEL
    PausesloadLoadTipLabel label 0 190 t=@124 fs=38 d=3 c=SOFT w=780 h=150 shrink
    PausesloadSliderBack sprite 0 30 s=b:round w=720 h=54 d=2 c=1,1,1,0.12
    PausesloadSliderTop sprite 0 30 s=b:white w=700 h=36 d=3 c=GOLD fill=0
    PausesloadSliderLabel label 0 -50 t=0.00% fs=44 bold d=4 c=WHITE
    Pausesloadbutton sprite 0 -210 s=b:round w=480 h=130 d=2 c=DIM hit btn
      PausesloadbuttonLabel label 0 0 t=@110 fs=48 bold d=3 w=440 h=80 shrink
    pauseCancelButton sprite -210 -210 s=b:round w=360 h=130 d=2 c=RED hit btn off
      pauseCancelLabel label 0 0 t=@110 fs=46 bold d=3 w=320 h=80 shrink
    pauseWaitButton sprite 210 -210 s=b:round w=360 h=130 d=2 c=GREEN hit btn off
      pauseWaitLabel label 0 0 t=@92 fs=46 bold d=3 w=320 h=80 shrink
  Retry node 0 0
    RetryBg sprite 0 0 s=b:round w=880 h=760 d=1 c=PANEL
    Network_icon sprite 0 240 s=b:circle w=150 h=150 d=2 c=BLUE
      NetworkGlyph label 0 0 t=? fs=90 bold d=3 c=WHITE
    Warrning_icon sprite 0 240 s=b:circle w=150 h=150 d=2 c=ORANGE off
      WarningGlyph label 0 0 t=! fs=100 bold d=3 c=WHITE
    RetryTipLabel label 0 90 t=@129 fs=40 d=3 c=WHITE w=780 h=120 shrink
    RetryloadTipLabel label 0 -20 t=@124 fs=34 d=3 c=SOFT w=780 h=80 shrink
    RetryCancelButton sprite -210 -230 s=b:round w=360 h=130 d=2 c=DIM hit btn
      RetryCancelLabel label 0 0 t=@110 fs=46 bold d=3 w=320 h=80 shrink
    RetryButton sprite 210 -230 s=b:round w=360 h=130 d=2 c=GREEN hit btn
      RetryLabel label 0 0 t=@128 fs=46 bold d=3 w=320 h=80 shrink
""",
    # The newest-world pop-up.
    "Prefab/UI/LocalZindleUI": """
LocalZindleUI panel d=55
  Shade sprite 0 0 s=b:white w=1200 h=2100 d=0 c=SHADE hit
  Card sprite 0 40 s=b:round w=860 h=1100 d=1 c=PANEL
  label_new_level label 0 500 t=@284 fs=56 bold d=3 c=GOLD w=600 h=90 shrink
  texture_level texture 0 90 w=640 h=640 d=2
  NewBadge sprite 250 360 s=new_world w=150 h=150 d=4
  btn_go sprite 0 -380 s=b:round w=520 h=150 d=2 c=GREEN hit btn
    label_go label 0 0 t=@149 fs=60 bold d=3 c=WHITE w=480 h=90 shrink
  close sprite 370 540 s=b:circle w=110 h=110 d=3 c=1,1,1,0.16 hit btn
    CloseIcon sprite 0 0 s=close w=56 h=56 d=4
""",
    # The level set's tab window: the top area with the condition and the two purchases, the row of items
    # and the role button.
    "Prefab/UI/LevelSetUI": """
LevelSetUI panel d=0
  Backdrop sprite 0 0 s=b:white w=1200 h=2100 d=0 c=0.06,0.04,0.12,1 hit
  anchor_top sprite 0 600 s=b:round w=1000 h=560 d=1 c=0.16,0.1,0.28,0.95
    tex_top_bg texture 0 0 w=980 h=540 d=2 c=1,1,1,0.28
  unlock node 0 600 off
    label_unlock_title label 0 140 t=@410 fs=66 bold d=4 c=GOLD w=920 h=100 shrink effect
    label_unlock_explain label 0 0 t=@416 fs=42 d=4 c=WHITE w=900 h=120 shrink
  lock node 0 600
    label_lock_title label 0 200 t=@410 fs=66 bold d=4 c=GOLD w=920 h=100 shrink effect
    label_lock_explain1 label 0 100 t=@ fs=40 d=4 c=WHITE w=920 h=70 shrink
    label_lock_explain2 label 0 30 t=@413 fs=34 d=4 c=SOFT w=900 h=60 shrink
    btn_unlock sprite -235 -130 s=b:round w=420 h=170 d=3 c=BLUE hit btn
      label_unlock_one label 0 36 t=@414 fs=36 bold d=4 c=WHITE w=380 h=56 shrink
      UnlockOneGem sprite -50 -34 s=gem w=48 h=48 d=4
      label_diamond_num label -18 -34 t=x0 fs=42 bold d=4 c=WHITE pivot=Left
    btn_unlock_all sprite 235 -130 s=b:round w=420 h=170 d=3 c=VIOLET hit btn
      label_unlock_all label 0 36 t=@415 fs=36 bold d=4 c=WHITE w=380 h=56 shrink
      UnlockAllGem sprite -50 -34 s=gem w=48 h=48 d=4
      label_diamond_all_num label -18 -34 t=x0 fs=42 bold d=4 c=WHITE pivot=Left
  scroll_view panel 0 -200 d=1 clip=1080,980 scroll=Horizontal
    grid node 0 0 grid=580,980 center
  anchor_btn node 440 -735
    btn_GetRole sprite 0 0 s=b:circle w=120 h=120 d=3 c=ORANGE hit btn tween=scale:1,1.08,0.8,PingPong+play
      RoleFace sprite 0 0 s=b:circle w=78 h=78 d=4 c=1,0.75,0.25,1
      RoleGlyph label 0 0 t=? fs=52 bold d=5 c=0.35,0.15,0.05,1
""",
    # One level of the set in its three looks (locked, can be opened, open). The crown plate carries three dim
    # slots, so an open world without crowns yet shows where they go instead of an empty plate.
    "Prefab/UI/LevelSetItem": """
LevelSetItem sprite 0 0 s=b:round w=520 h=940 d=3 c=PANEL hit btn drag
  bglight sprite 0 0 s=b:round w=580 h=1000 d=2 c=1,0.55,0.15,1
  level_icon texture 0 190 w=460 h=460 d=4
  angle_label label 205 430 t=1/6 fs=34 bold d=6 c=WHITE
  level_name label 0 -80 t=@ fs=50 bold d=5 c=WHITE w=480 h=70 shrink
  unlock node 0 -170 off
    star1 sprite -125 20 s=b:circle w=34 h=34 d=5 c=GOLD
    star2 sprite -75 20 s=b:circle w=34 h=34 d=5 c=GOLD
    star3 sprite -25 20 s=b:circle w=34 h=34 d=5 c=GOLD
    star4 sprite 25 20 s=b:circle w=34 h=34 d=5 c=GOLD
    star5 sprite 75 20 s=b:circle w=34 h=34 d=5 c=GOLD
    star6 sprite 125 20 s=b:circle w=34 h=34 d=5 c=GOLD
    diamond node -44 -2
      DiamondIcon sprite -20 0 s=gem w=48 h=48 d=5
      label_diamond_num label 14 0 t=0/0 fs=40 bold d=5 pivot=Left
    progress label 0 -98 t=0% fs=54 bold d=5
    crowns_bg sprite 0 -190 s=b:round w=280 h=90 d=4 c=0,0,0,0.45
      crown_slot1 sprite -80 0 s=crown w=64 h=64 d=5 c=SLOT
      crown_slot2 sprite 0 0 s=crown w=64 h=64 d=5 c=SLOT
      crown_slot3 sprite 80 0 s=crown w=64 h=64 d=5 c=SLOT
    crowns node 0 -190
      crown1 sprite -80 0 s=crown w=64 h=64 d=6
      crown2 sprite 0 0 s=crown w=64 h=64 d=6
      crown3 sprite 80 0 s=crown w=64 h=64 d=6
  lock node 0 0 off
    LockShade sprite 0 190 s=b:white w=460 h=460 d=5 c=0.03,0.04,0.09,0.6
    LockIcon sprite 0 190 s=lock w=150 h=150 d=6
    label_level_unlock_condition label 0 -190 t=@ fs=34 d=5 c=SOFT w=470 h=110 shrink
    btn_unlock_level sprite 0 -340 s=b:round w=420 h=150 d=5 c=BLUE hit btn
      label_unlock_level label 0 32 t=@414 fs=34 bold d=6 c=WHITE w=380 h=52 shrink
      LevelGem sprite -50 -30 s=gem w=44 h=44 d=6
      label_diamond_level_num label -20 -30 t=x0 fs=40 bold d=6 c=WHITE pivot=Left
  can_unlock node 0 0 off
    label_level_can_unlock label 0 -190 t=@419 fs=38 bold d=5 c=WHITE w=470 h=100 shrink effect
    btn_play_now sprite 0 -340 s=b:round w=420 h=150 d=5 c=GREEN hit btn
      label_play_now label 0 0 t=@149 fs=56 bold d=6 c=WHITE w=380 h=90 shrink
""",
    # The dialog of the role the whole set grants.
    "Prefab/UI/GetRoleDialogUI": """
GetRoleDialogUI panel d=58
  Shade sprite 0 0 s=b:white w=1200 h=2100 d=0 c=SHADE hit
  Card sprite 0 0 s=b:round w=860 h=1000 d=1 c=PANEL
  RoleGlow sprite 0 230 s=b:circle w=380 h=380 d=2 c=1,0.6,0.2,0.35
  RoleBall sprite 0 230 s=b:circle w=260 h=260 d=3 c=1,0.55,0.12,1
    RoleShine sprite -60 60 s=b:circle w=70 h=70 d=4 c=1,1,1,0.4
  progress label 0 40 t=@ fs=56 bold d=3 c=GOLD w=780 h=80 shrink
  skill label 0 -50 t=@ fs=38 d=3 c=WHITE w=760 h=110 shrink
  surplus label 0 -160 t=@430 fs=40 bold d=3 c=SOFT w=760 h=70 shrink
  btn_confirm sprite 0 -350 s=b:round w=480 h=140 d=2 c=GREEN hit btn off
    dia1lab label 0 0 t=@262 fs=52 bold d=3 c=WHITE w=440 h=80 shrink
  btn_confirm2 sprite 0 -350 s=b:round w=480 h=140 d=2 c=DIM hit btn off
    dia2lab label 0 0 t=@30 fs=52 bold d=3 c=WHITE w=440 h=80 shrink
""",
    # A card of the level list.
    "Prefab/UI/LevelListItem": """
LevelListItem node 0 0 comp=LevelListItem
  light sprite 0 0 s=b:round w=760 h=420 d=1 c=1,0.8,0.3,1
  halo sprite 0 0 s=b:round w=730 h=390 d=2 c=0.3,0.5,1,0.3
  background sprite 0 0 s=b:round w=700 h=360 d=3 c=0.11,0.13,0.24,1 hit btn drag
  icon texture -175 0 w=300 h=300 d=4
  new sprite -290 130 s=new_world w=100 h=100 d=6 off
  name label 150 115 t=@ fs=40 bold d=5 c=WHITE w=360 h=56 shrink
  star1 sprite 25 55 s=b:circle w=28 h=28 d=5 c=GOLD
  star2 sprite 65 55 s=b:circle w=28 h=28 d=5 c=GOLD
  star3 sprite 105 55 s=b:circle w=28 h=28 d=5 c=GOLD
  star4 sprite 145 55 s=b:circle w=28 h=28 d=5 c=GOLD
  star5 sprite 185 55 s=b:circle w=28 h=28 d=5 c=GOLD
  star6 sprite 225 55 s=b:circle w=28 h=28 d=5 c=GOLD
  gem sprite 148 -18 s=gem w=40 h=40 d=5
    gemLabel label 28 0 t=0/0 fs=34 bold d=5 pivot=Left
  progress label 197 -70 t=0% fs=44 bold d=5
  # The empty crown slots stand out light on a dark plate (at least 4.5:1), so a player sees where the
  # crowns go.
  crownsBg sprite 150 -146 s=b:round w=210 h=56 d=4 c=0,0,0,0.45
    crownSlot1 sprite -60 0 s=crown w=48 h=48 d=5 c=SLOT
    crownSlot2 sprite 0 0 s=crown w=48 h=48 d=5 c=SLOT
    crownSlot3 sprite 60 0 s=crown w=48 h=48 d=5 c=SLOT
  crowns node 150 -146
    crown1 sprite -60 0 s=crown w=48 h=48 d=6
    crown2 sprite 0 0 s=crown w=48 h=48 d=6
    crown3 sprite 60 0 s=crown w=48 h=48 d=6
  index label 300 -150 t=1/1 fs=26 d=5 c=SOFT
""",
    # The level list's panel in the view pool (m_LevelListViewModule): the worlds as a vertical list of
    # cards, one per level number, with the game logo above the first.
    "UI/Screens/LevelList": """
LevelList panel d=1
  Backdrop sprite 0 0 s=b:white w=1200 h=2100 d=0 c=0.04,0.05,0.11,1 hit
  Scroll View panel 0 0 d=2 clip=1080,1840 scroll=Vertical
    ScrollViewBackground sprite 0 0 s=b:white w=1060 h=1840 d=0 c=1,1,1,0.02 hit drag
    GamelogoContainer node 0 520
      GameLogo label 0 0 t=TILE_RUNNER fs=100 bold d=4 c=1,1,1,1 effect
      GameLogoLine sprite 0 -80 s=b:round w=520 h=10 d=3 c=GOLD
    MoreGamesLevelList node 0 520 off
    LevelListGroup node 0 0 center
""",
}

EXTRA_COLOURS = {"PANEL": PANEL, "SHADE": SHADE, "BLUE": BLUE, "VIOLET": VIOLET, "ORANGE": ORANGE, "DIM": DIM, "SLOT": SLOT}
base.NAMED_COLOURS.update(EXTRA_COLOURS)


def extend(node, options, flags):
    """Adds the scrolling options' components to a node made by the shared table format."""
    comps = node.setdefault("components", [])
    if "clip" in options:
        w, h = (float(v) for v in options["clip"].split(","))
        for c in comps:
            if c["type"] == "UIPanel":
                c["properties"].update({"clipping": "SoftClip", "clipRegion": [0, 0, w, h], "clipSoftness": [0, 24]})
    if "scroll" in options:
        comps.append({"type": "UIScrollView", "properties": {
            "movement": options["scroll"], "dragEffect": "MomentumAndSpring", "contentPivot": "Center"}})
    if "grid" in options:
        w, h = (float(v) for v in options["grid"].split(","))
        comps.append({"type": "UIGrid", "properties": {
            "arrangement": "Horizontal", "cellWidth": w, "cellHeight": h, "pivot": "Left"}})
    if "center" in flags:
        comps.append({"type": "UICenterOnChild", "properties": {"springStrength": 8}})
    if "drag" in flags:
        comps.append({"type": "UIDragScrollView"})
    if "fa" in options:
        for c in comps:
            if c["type"] == "UISprite":
                c["properties"]["fillDirection"] = options["fa"]
    for c in comps:
        if c["type"] == "UISprite" and "fillAmount" in c["properties"]:
            c["properties"]["type"] = "Filled"
    screen_table.tint_button(comps)
    if not comps:
        del node["components"]
    return node


def parse(text):
    return screen_table.parse(text, lambda name, kind, x, y, options, flags: extend(
        base.widget(name, kind, x, y, options, flags), options, flags), spaced_names=True)


def main():
    screen_table.write(SCREENS, parse)

if __name__ == "__main__":
    main()
