#!/usr/bin/env python3
"""Writes the result screens from one table of widgets: the normal result (the view pool's fixed root
m_ResultNormalViewModule: crowns, both bars, the new-record marker, gems, streak, tickets, health, surprise
box, collection entry, the bottom buttons, the hint arrow and the card list), its offer card, the
next-level screen, the gift box and the welfare pop-up.

The line format is make_run_screens.py's, with these options added:
    clip=W,H         a clipped panel that drags vertically (UIPanel with soft clipping and a UIScrollView)
    grid=H           the card grid (UIResultRecommendGrid): one column, cells H apart, top first
    comp=A+B         components of the game, several joined by "+"
    blank            the name ends in one blank (a name the screen's code spells so)
Run it after changing SCREENS:  python3 tools/ui/make_result_screens.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_home_screens as home  # noqa: E402
import make_run_screens as run  # noqa: E402

CARD = "0.11,0.13,0.24,1"
ROW = "0.17,0.2,0.36,1"
DIM = "0,0,0,0.62"
SOFT = "0.75,0.8,0.92,1"
# A green dark enough for white captions to read on it (over 4.5:1).
GREEN = "0.09,0.45,0.22,1"
BLUE = "0.2,0.38,0.76,1"  # white captions read on it (over 4.5:1)
GREY = "0.36,0.4,0.52,1"
GOLD = "1,0.8,0.3,1"
# The dark plate under the gold "AD" badge, a little larger than its body: its cut-out letters show the plate,
# and its edge stands out from any button.
AD_PLATE = "0.12,0.1,0.08,1"
TRACK = "1,1,1,0.12"
HISTORY = "1,1,1,0.3"
PURPLE = "0.45,0.26,0.78,1"  # white captions read on it (over 4.5:1)


def crowns(y):
    """The three crown slots, each with its back, glow and front (with the crown chime), the middle raised."""
    lines = [f"  crown node 0 {y}"]
    for i, (x, dy, size, delay) in enumerate([(-180, 0, 130, 0.0), (0, 30, 150, 0.4), (180, 0, 130, 0.8)], start=1):
        at = f"@{delay}" if delay else ""
        lines += [
            f"    sprite_crown_back_{i} sprite {x} {dy} s=crown w={size} h={size} d=2 c=1,1,1,0.15",
            f"    sprite_crown_shade_{i} sprite {x} {dy} s=crown w={size} h={size} d=3 c=0.6,0.45,0.1,1 "
            f"tween=alpha:0,1,0.3{at} tween=scale:1.8,1,0.3{at}",
            f"    sprite_crown_front_{i} sprite {x} {dy + 6} s=crown w={size - 10} h={size - 10} d=4 sound=CrownChime "
            f"tween=alpha:0,1,0.3{at} tween=scale:2,1,0.3{at}",
        ]
    return "\n".join(lines)


def panel_items(percent):
    """One tower panel's reward items (the half-way panel has no new role), each an icon with its count."""
    heart = "sprite_heart_100 blank" if percent == 100 else f"sprite_heart_{percent}"
    items = [(f"sprite_health_{percent}", "health", f"label_health_num_{percent}"),
             (heart, "fuhuo", f"label_heart_num_{percent}"),
             (f"sprite_level_frag_{percent}", "level_frag", f"label_level_frag_num_{percent}"),
             (f"sprite_role_frag_{percent}", "frag", f"label_role_frag_num_{percent}"),
             (f"sprite_shield_{percent}", "shield_1", f"label_shield_num_{percent}")]
    if percent == 100:
        items.append(("sprite_new_role_100", "role_defaultball", "label_new_role_num_100"))
    lines = []
    for name, sprite, label in items:
        words = name.split()
        flags = " ".join(words[1:])
        lines += [f"      {words[0]} sprite 0 0 s={sprite} w=110 h=110 d=4 off {flags}".rstrip(),
                  f"        {label} label 0 -85 t=x0 fs=38 bold d=5 c={GOLD}"]
    return "\n".join(lines)


SCREENS = {
    # The normal result (view pool m_ResultNormalViewModule), kept for the whole process. The layout
    # constants of the result data module place the crowns, the progress block and the bottom row with and
    # without cards; the card list fills the space between the bar and the bottom row.
    "UI/Screens/ResultNormal": f"""
ResultNormalView panel d=2 tween=pos:0,0,0,0,0.5
  Card sprite 0 40 s=b:round w=980 h=1540 d=1 c={CARD}
  SuperiseBox node 0 700 off
    group_box_ball node -130 0 pt=1
      box_ball_icon sprite -50 0 s=ball_1 w=80 h=80 d=3 grp=1 tween=scale:0.4,1,0.3
      box_ball_label label 40 0 t=+_0 fs=44 bold d=3 c={GOLD} pivot=Left grp=1 tween=alpha:0,1,0.3
    group_box_dun node 130 0 pt=2
      box_dun_icon sprite -50 0 s=shield_1 w=80 h=80 d=3 grp=2 tween=scale:0.4,1,0.3@0.2
      box_dun_label label 40 0 t=+_0 fs=44 bold d=3 c={GOLD} pivot=Left grp=2 tween=alpha:0,1,0.3@0.2
  container_tickets node 350 700 off
    TicketIcon sprite -60 0 s=ticket w=70 h=70 d=3
    ticket_num label 20 0 t=0/3 fs=40 bold d=3 pivot=Left
  container_health node 350 700 off
    HealthIcon sprite -60 0 s=health w=70 h=70 d=3
    health_num label 20 0 t=5/5 fs=40 bold d=3 pivot=Left
{crowns(390)}
  container_progress node 0 235
    container_percent node 0 0
      label_percent_num label 0 45 t=0 fs=110 bold d=4 effect w=400 h=140 pivot=Right
      label_percent label 8 45 t=% fs=80 bold d=4 w=120 h=140 pivot=Left
    ProgressTrack sprite 0 -185 s=b:round w=640 h=36 d=2 c={TRACK}
    fore_history sprite 0 -185 s=b:white w=624 h=22 d=3 c={HISTORY} fill=0
    fore_current sprite 0 -185 s=b:white w=624 h=22 d=4 c={GOLD} fill=0
    sprite_new_score node 0 -185 off pt=3 tween=pos:0,-185,0,-185,0.2
      NewScoreArrow sprite 0 0 s=b:circle w=30 h=30 d=5 c=1,0.45,0.4,1 grp=3 tween=scale:1,1.6,0.25
      label_new_score label 0 44 t=@306 fs=26 bold d=5 c=1,0.55,0.5,1 w=240 h=34 shrink
    sprite_diamond sprite -250 -87 s=gem w=64 h=64 d=3
    label_diamond label -150 -87 t=0 fs=46 bold d=3 w=120 h=60
    label_diamond_max label -50 -87 t=/0 fs=38 d=3 c={SOFT} w=120 h=60
    StreakIcon sprite 130 -87 s=crown w=54 h=54 d=3 c=1,0.55,0.35,1
    label_lianshua_num label 165 -87 t=_X_0 fs=40 bold d=3 pivot=Left w=160 h=60
    label_remain_balls label 0 -250 t=_ fs=34 d=3 off
  sprite_scroll_bg sprite 0 -190 s=b:round w=940 h=490 d=2 c=0.07,0.08,0.16,0.9 hit off
  scroll_view_recommend node 0 0 off clip=920,480 cy=-190 d=3
    grid node 0 -30 grid=160
  sprite_effect_up sprite 0 60 s=arrow_right w=60 h=60 d=6 c=1,1,1,0.6 off
  sprite_effect_down sprite 0 -440 s=arrow_left w=60 h=60 d=6 c=1,1,1,0.6 off
  sprite_frag sprite 400 330 s=b:circle w=130 h=130 d=5 c={PURPLE} hit btn off tween=pos:540,330,400,330,0.3 tween=scale:0.5,1,0.3
    sprite_gift_box sprite 0 0 s=new_world w=90 h=90 d=6 off
    label_frag_num label 0 -80 t=_ fs=32 d=6
  container_bottom_btn node 0 -370
    sprite_menu sprite -380 0 s=b:circle w=130 h=130 d=3 c={GREY} hit btn
      MenuIcon sprite 0 0 s=tab_home w=70 h=70 d=4
    btn_play sprite 0 0 s=b:round w=440 h=150 d=3 c={GREEN} hit btn
      PlayIcon sprite -150 0 s=refresh w=70 h=70 d=4
      PlayLabel label 40 0 t=PLAY_AGAIN key=run_play_again fs=52 bold d=4 w=280 h=80 shrink
    btn_restart sprite -130 0 s=b:round w=220 h=150 d=3 c={GREY} hit btn off
      RestartIcon sprite 0 0 s=refresh w=80 h=80 d=4
    btn_next sprite 120 0 s=b:round w=260 h=150 d=3 c={GREEN} hit btn off
      NextIcon sprite 0 0 s=play w=80 h=80 d=4
    btn_share sprite 380 0 s=b:circle w=130 h=130 d=3 c={BLUE} hit btn
      ShareIcon sprite 0 0 s=share w=70 h=70 d=4
    btn_video_free sprite 0 -170 s=b:round w=440 h=110 d=3 c={BLUE} hit btn off
      label_for_video_free label 0 0 t=_ fs=36 d=4 w=400 h=60 shrink
    btn_more sprite 0 -170 s=b:round w=300 h=100 d=3 c={GREY} hit btn off
    arrowTP node 0 130 off
  # The guide hand points up at the first card's picture, clear of the cards' words, in a panel over the list's.
  ArrowLayer panel d=4
    Arrow sprite -360 -110 s=hand w=110 h=110 d=9 off tween=pos:-360,-110,-360,-85,0.5,PingPong+play
""",
    # One offer card of the result list: its picture, title and explanation, its button (tinted by the
    # card's scheme) with a plain or a video caption, the video cards' reward fly-out, the recommended
    # level's progress block and the sale's count-down.
    "Prefab/UI/ResultRecommendItem": f"""
ResultRecommendItem node 0 0
  CardBg sprite 0 0 s=b:round w=900 h=150 d=4 c={ROW} hit comp=UIDragScrollView
  sprite_goods sprite -370 0 s=shield_1 w=100 h=100 d=5
  sprite_ball sprite -370 0 s=role_defaultball w=100 h=100 d=5
  texture_goods sprite -370 0 s=Icon/newlevel w=110 h=110 d=5
  sprite_free sprite -325 40 s=video w=44 h=44 d=6
  label_num label -330 -45 t=x1 fs=30 bold d=6 effect
  label_title label -290 30 t=_ fs=38 bold d=5 pivot=Left w=400 h=56 shrink
  label_explain label -290 -30 t=_ fs=28 d=5 c={SOFT} pivot=Left w=400 h=48 shrink
  level_container node -290 0 off
    label_title_level label 0 40 t=_ fs=34 bold d=5 pivot=Left w=400 h=50 shrink
    label_explain_level label 0 0 t=_ fs=26 d=5 c={SOFT} pivot=Left w=400 h=40 shrink
    LevelBarTrack sprite 150 -42 s=b:round w=300 h=22 d=5 c={TRACK}
    sprite_progress_front_level sprite 150 -42 s=b:white w=292 h=14 d=6 c={GOLD} fill=0
    label_level_num label 340 -42 t=0/10 fs=26 bold d=6 pivot=Left w=80 h=40
  sprite_time node 300 -52 off
    SaleClock sprite -80 0 s=clock w=32 h=32 d=6
    label_time label 10 0 t=_ fs=26 bold d=6 c={GOLD} w=140 h=36 shrink
  label_sale label 300 52 t=_ fs=24 d=6 c={GOLD} w=220 h=34 shrink
  btn_item sprite 300 0 s=b:round w=240 h=96 d=5 c=1,1,1,1 hit btn comp=UIDragScrollView
    label_normal label 0 0 t=_ fs=38 bold d=6 c=0.08,0.1,0.2,1 w=220 h=60 shrink
    label_video label 30 0 t=_ fs=38 bold d=6 c=0.08,0.1,0.2,1 w=150 h=60 shrink
      VideoIcon sprite -103 0 s=video w=44 h=44 d=7 c=0.08,0.1,0.2,1
  corner_icon sprite 396 52 s=b:white w=74 h=34 d=7 c={AD_PLATE}
    AdMark sprite 0 0 s=ad w=80 h=54 d=8
  pt_sprite_add node 300 0 pt=1
    AddGlow sprite 0 0 s=b:circle w=140 h=140 d=7 c=1,0.8,0.3,0 grp=1 tween=scale:0.2,1.4,0.5 tween=alpha:0.5,0,0.5
  pt_label_add node 300 0 pt=2
    label_add label 0 60 t=+1 fs=52 bold d=8 c={GOLD} effect off grp=2 tween=pos:0,40,0,110,0.8 tween=alpha:1,0,0.8
""",
    # The next-level screen: the next world's picture and title; the wipe is the DisplayGrid of the root.
    "Prefab/UI/ResultLevelUI": f"""
ResultLevelUI panel d=6 tween=pos:0,0,0,0,0.5 tween=scale:1,2,0.5 comp=DisplayGrid
  Frame sprite 0 60 s=b:round w=800 h=800 d=1 c={CARD}
  Picture texture 0 60 w=740 h=740 d=2
  Name sprite 0 -440 s=WorldTitle1 w=420 h=210 d=3
""",
    # The gift box: the box shakes and opens over the light (a result gift) or over the tower panels.
    "Prefab/UI/LevelRewardUI": f"""
LevelRewardUI panel d=40
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 0 s=b:round w=900 h=1100 d=1 c={CARD}
  light sprite 0 300 s=light_rays w=640 h=640 d=2 tween=scale:0.2,1,0.6
  texture_gift_box sprite 0 300 s=Icon/red_box_close w=280 h=280 d=3
  bg_front node 0 0 off
    FrontGlow sprite 0 300 s=b:circle w=360 h=360 d=4 c=1,0.9,0.5,0.25
  sprite_shop sprite -60 40 s=ball_1 w=120 h=120 d=5 off
  sprite_frag sprite -60 40 s=frag w=120 h=120 d=5 off
  sprite_super_heart sprite -60 40 s=super_heart w=120 h=120 d=5 off
  label_num label 60 40 t=x1 fs=56 bold d=5 c={GOLD} pivot=Left effect
  label_guidence label 0 -120 t=@342 fs=36 d=5 c={SOFT} w=800 h=60 shrink off
  climb_tower_reward node 0 0 off tween=scale:0.3,1,0.4
    percent50 node 0 30 off
      label_explain_50 label 0 105 t=@330 fs=36 bold d=5 w=800 h=56 shrink
{panel_items(50)}
    percent100 node 0 -200 off
      label_explain_100 label 0 105 t=@330 fs=36 bold d=5 w=800 h=56 shrink
{panel_items(100)}
  btn_go sprite 0 -440 s=b:round w=480 h=130 d=6 c={GREEN} hit btn off
    label_go label 0 0 t=@262 fs=48 bold d=7 w=420 h=70 shrink
""",
    # The welfare pop-up: a bar fills over five seconds, then five balls can be taken.
    "Prefab/UI/ResultWelfare": f"""
ResultWelfare panel d=30
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 0 s=b:round w=860 h=960 d=1 c={CARD}
  title_main label 0 360 t=@260 fs=56 bold d=3 w=780 h=80 shrink
  title_sub label 0 280 t=@264 fs=36 d=3 c={SOFT} w=780 h=60 shrink
  sprite_light sprite 0 60 s=light_rays w=520 h=520 d=2 tween=rot:360,6,Loop
  icon_ball sprite 0 60 s=ball_1 w=200 h=200 d=4 tween=pos:0,60,0,60,0.5 tween=scale:1,1.3,0.5
  labelparent node 0 -90 off pt=1
    label_num label 0 0 t=x5 fs=64 bold d=5 c={GOLD} effect grp=1 tween=scale:1,1.4,0.3,PingPong
  progress node 0 -200
    ProgressTrack sprite 0 0 s=b:round w=600 h=40 d=3 c={TRACK}
    fore sprite 0 0 s=b:white w=584 h=26 d=4 c={GREEN} fill=0
  Time node 0 -200
  btn_get sprite 0 -340 s=b:round w=480 h=130 d=3 c={GREEN} hit btn off
    btn_text label 0 0 t=@262 fs=48 bold d=4 w=420 h=70 shrink
""",
}

home.NAMED_COLOURS.update({"CARD": CARD, "DIM": DIM, "SOFT": SOFT, "GREEN": GREEN, "BLUE": BLUE, "GREY": GREY,
                           "GOLD": GOLD})


def result_widget(name, kind, x, y, options, flags):
    clip = options.pop("clip", None)
    grid = options.pop("grid", None)
    cy = int(options.pop("cy", 0))
    comps = options.pop("comp", "")
    blank = "blank" in flags
    flags.discard("blank")
    node = run.run_widget(name, kind, x, y, options, flags)
    extra = node.setdefault("components", [])
    if clip:
        w, h = (int(v) for v in clip.split(","))
        extra += [{"type": "UIPanel", "properties": {"depth": int(options.get("d", 0)), "clipping": "SoftClip",
                                                     "clipRegion": [0, cy, w, h], "clipSoftness": [4, 12]}},
                  {"type": "UIScrollView", "properties": {"movement": "Vertical", "dragEffect": "MomentumAndSpring",
                                                          "contentPivot": "Top"}}]
    if grid:
        extra.append({"type": "UIResultRecommendGrid", "properties": {
            "arrangement": "Vertical", "cellWidth": 0, "cellHeight": float(grid), "hasNativeAd": False}})
    for comp in filter(None, comps.split("+")):
        extra.append({"type": comp})
    if not extra:
        del node["components"]
    if blank:
        node["name"] += " "
    return node


def main():
    run.write(SCREENS, result_widget)


if __name__ == "__main__":
    main()
