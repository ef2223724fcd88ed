#!/usr/bin/env python3
"""Writes the climbing tower's screens and the recommended-level pop-up from one table of widgets: the tower
page (six floors with their pictures, progress masks, gift boxes and half-way markers, the pointing hand and
its tap point, the health line, the refill button and clock), the tower's leave dialog and the recommended-level pop-up (the gift box that pays a floor's rewards is
make_result_screens.py's).

The line format is make_run_screens.py's, with one option added:
    mask             a texture filled vertically from the bottom (a floor's progress mask), full at first: the
                     floors below the current one stay full, the page sets the current one and empties those above
The floors are laid out from HAND, each at the place its pointing hand reaches (the hand's places are the
tower's data; the hand points at a picture's lower right corner).
Run it after changing SCREENS or HAND:  python3 tools/ui/make_tower_screens.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_home_screens as home  # noqa: E402
import make_run_screens as run  # noqa: E402

CARD = "0.11,0.13,0.24,1"
FRAME = "0.24,0.29,0.5,1"
DIM = "0,0,0,0.7"
SOFT = "0.75,0.8,0.92,1"
# A green dark enough for white captions to read on it (over 4.5:1).
GREEN = "0.09,0.45,0.22,1"
GREY = "0.36,0.4,0.52,1"
RED = "0.85,0.3,0.35,1"
GOLD = "1,0.8,0.3,1"
MASK = "1,0.78,0.25,0.5"

# The pointing hand's place for each floor, floor 1 first (the tower data's), and where its picture sits.
HAND = [(200, -290), (-80, -290), (-80, 30), (200, 30), (200, 350), (-80, 350)]
PICTURE_OFFSET = (-60, 60)


def floors():
    lines = []
    for floor, (hx, hy) in enumerate(HAND, start=1):
        x, y = hx + PICTURE_OFFSET[0], hy + PICTURE_OFFSET[1]
        lines += [
            f"  floor_{floor} node {x} {y}",
            f"    frame_{floor} sprite 0 0 s=b:round w=250 h=250 d=2 c={FRAME}",
            f"    texture_level_{floor} texture 0 0 w=220 h=220 d=3 hit btn",
            f"    mask_{floor} texture 0 0 w=220 h=220 d=4 c={MASK} mask",
            f"    gift_{floor} sprite 100 100 s=Icon/green_box_close w=90 h=90 d=6",
            f"    percent_50_{floor} sprite -88 0 s=b:round w=80 h=46 d=6 c={GOLD} off",
            f"      half_{floor} label 0 0 t=50% fs=28 bold d=7 c=0.1,0.1,0.15,1",
            f"    number_{floor} sprite 0 -118 s=b:round w=64 h=46 d=5 c=0.2,0.24,0.42,1",
            f"      number_label_{floor} label 0 0 t={floor} fs=30 bold d=6",
        ]
    return "\n".join(lines)


SCREENS = {
    # The tower page: the close tweens shrink it toward the home page's activity button.
    "Prefab/UI/ClimbingTowerUI": f"""
ClimbingTowerUI panel d=20 tween=scale:1,0.1,0.35 tween=pos:0,0,-380,760,0.35
  all_bg sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 40 s=b:round w=900 h=1560 d=1 c={CARD}
  TowerIcon sprite 0 700 s=tower w=110 h=110 d=2 c={GOLD}
  Ridge sprite 0 80 s=b:white w=12 h=980 d=1 c=1,1,1,0.12
{floors()}
  hand_parent node {HAND[0][0]} {HAND[0][1]} off tween=pos:{HAND[0][0]},{HAND[0][1]},{HAND[1][0]},{HAND[1][1]},0.6
    point node -30 40 off
      point_virtual sprite 0 0 s=b:circle w=70 h=70 d=8 c=1,1,1,0.55 tween=scale:0.5,1.4,0.45
    hand sprite 0 0 s=hand w=110 h=110 d=9 tween=pos:0,0,-14,16,0.35
  health node 0 -500
    HealthIcon sprite -70 0 s=health w=64 h=64 d=3
    health_num label 30 0 t=5/5 fs=48 bold d=3
  label_explain label 0 -620 t=@ fs=34 d=3 c={SOFT} w=820 h=110 shrink
  btn_fill sprite 0 -605 s=b:round w=440 h=110 d=3 c={GREEN} hit btn off
    FillKey sprite -150 0 s=key w=64 h=64 d=4
    FillCost label -90 0 t=x2 fs=32 bold d=4
    label_key_explain label 60 0 t=@374 fs=42 bold d=4 w=240 h=70 shrink
  time label 0 -700 t=00:00:00 fs=38 bold d=3 c={GOLD} off
  close sprite 380 740 s=b:circle w=110 h=110 d=5 c={GREY} hit btn
    CloseIcon sprite 0 0 s=close w=54 h=54 d=6
""",
    # The leave dialog of a tower run.
    "Prefab/UI/ClimbTowerRetainUI": f"""
ClimbTowerRetainUI panel d=30
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 0 s=b:round w=860 h=820 d=1 c={CARD}
  title label 0 230 t=@ fs=50 bold d=3 w=780 h=170 shrink
  Health node 0 40
    HealthIcon sprite -70 0 s=health w=72 h=72 d=3
    health_num label 30 0 t=1/5 fs=52 bold d=3
  think_again sprite 0 -130 s=b:round w=560 h=130 d=3 c={GREEN} hit btn
    label_think_again label 0 0 t=@348 fs=46 bold d=4 w=500 h=70 shrink
  play sprite 0 -290 s=b:round w=560 h=120 d=3 c={RED} hit btn
    label_play label 0 0 t=@110 fs=42 bold d=4 w=500 h=70 shrink
  close sprite 360 340 s=b:circle w=96 h=96 d=4 c={GREY} hit btn
    CloseIcon sprite 0 0 s=close w=48 h=48 d=5
""",
    # The recommended-level pop-up; the screen tints the light, the banner, the titles and the front.
    "Prefab/UI/RecommendLevelUI": f"""
RecommendLevelUI panel d=25
  bg_front sprite 0 0 s=b:white w=1400 h=2400 d=0 c=0,0,0,0.55 hit
  Card sprite 0 20 s=b:round w=880 h=1240 d=1 c={CARD}
  sprite_light sprite 0 250 s=b:circle w=640 h=640 d=2 c=0.3,0.5,0.7,1
  texture_level texture 0 250 w=500 h=500 d=3
  banner sprite 0 -80 s=b:round w=820 h=150 d=4 c=0.1,0.6,0.85,1
    label_title label 0 0 t=@326 fs=58 bold d=5 w=760 h=90 shrink effect
  label_subtitle label 0 -210 t=@ fs=52 bold d=4 w=760 h=80 shrink
  label_explain label 0 -300 t=@327 fs=36 d=4 c={SOFT} w=760 h=80 shrink
  btn_go sprite 0 -460 s=b:round w=560 h=140 d=4 c={GREEN} hit btn
    label_go label 0 0 t=@149 fs=52 bold d=5 w=500 h=80 shrink
  close_pic sprite 370 580 s=b:circle w=100 h=100 d=5 c={GREY} hit btn
    CloseIcon sprite 0 0 s=close w=50 h=50 d=6
""",
}


def tower_widget(name, kind, x, y, options, flags):
    mask = "mask" in flags
    flags.discard("mask")
    node = run.run_widget(name, kind, x, y, options, flags)
    if mask:
        for comp in node.get("components", []):
            if comp["type"] == "UITexture":
                comp["properties"].update({"type": "Filled", "fillDirection": "Vertical", "fillAmount": 1.0})
    return node


def main():
    run.write(SCREENS, tower_widget)


if __name__ == "__main__":
    main()
