#!/usr/bin/env python3
"""Writes the run's screens from one table of widgets: the in-run overlay and the out-of-balls countdown
(fixed trees of the view pool), and the templates of the shared result background, the first-pass reward
screen, the checkpoint revive screen and the in-place revive screen.

The line format is make_home_screens.py's, with these options added:
    cid=ID           the id of the widget's component (for references such as the clock's)
    grp=N            the tween group of every tween of the widget
    pt=N             a play-tween (UIPlayTween, started by the screen) of group N over the widget and its children
    sound=NAME       an audio source with the package sound "Sounds/NAME", not playing on its own
    clock=A,B,C      the recharge clock (ClockUtils) with the face, needle and counting widgets A, B and C
    tween=width:a,b,seconds   a width tween (TweenWidth), started off
    tween=...@D      any tween starting after D seconds
Run it after changing SCREENS:  python3 tools/ui/make_run_screens.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_home_screens as home  # noqa: E402
import screen_table  # noqa: E402

HOME_WIDGET = home.widget

CARD = "0.11,0.13,0.24,1"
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
PINK = "0.86,0.3,0.56,1"
PINK_GLOW = "1,0.35,0.65,0.16"

SCREENS = {
    # The in-run overlay (view pool m_mainView), kept for the whole process.
    "UI/Screens/RunOverlay": f"""
MainView panel d=0
  MainBackGround sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit off
  ScoreLabel label 0 830 t=_ fs=72 bold d=4 effect
  ReturnSprite sprite -440 820 s=b:circle w=120 h=120 d=3 c={CARD} hit btn
    ReturnIcon sprite 0 0 s=arrow_back w=64 h=64 d=4
  PauseSprite sprite 440 820 s=b:circle w=120 h=120 d=3 c={CARD} hit btn off
    PauseBar1 sprite -16 0 s=b:white w=16 h=54 d=4
    PauseBar2 sprite 16 0 s=b:white w=16 h=54 d=4
  RecordSprite sprite 440 820 s=录像01 w=110 h=110 d=3 hit btn off
  Toast sprite 0 560 s=b:round w=860 h=120 d=6 c={CARD} off
    Toast_text label 0 0 t=@163 fs=38 d=7 w=800 h=90 shrink
  CountDownLabel label 0 320 t=@59 fs=110 bold d=12 outline w=1000 h=140 shrink off
  ContinueButton sprite 0 40 s=b:round w=560 h=150 d=11 c={GREEN} hit btn off
    ContinueIcon sprite -180 0 s=play w=64 h=64 d=12
    ContinueLabel label 30 0 t=CONTINUE key=run_continue fs=54 bold d=12 w=380 h=80 shrink
  HomeSprite sprite 0 -160 s=b:round w=560 h=150 d=11 c={GREY} hit btn off
    HomeIcon sprite -180 0 s=tab_home w=64 h=64 d=12
    HomeLabel label 30 0 t=HOME key=run_home fs=54 bold d=12 w=380 h=80 shrink
  ShieldButton sprite 360 -700 s=b:circle w=190 h=190 d=3 c={CARD} hit btn sound=ShieldUse
    ShieldGlyph sprite 0 16 s=shield_1 w=110 h=110 d=4
    ShieldFree sprite 64 64 s=video w=64 h=64 d=6 off
    ShieldNum label 0 -64 t=0 fs=40 bold d=6 effect
    ShieldTitlePlate sprite 0 -140 s=b:round w=260 h=60 d=3 c={CARD}
    label_shield_title label 0 -140 t=@84 fs=34 bold d=4 w=236 h=50 shrink effect
  ShieldIcon node 0 240 off
    pos node 0 0 tween=pos:360,-940,0,0,0.45
      Shield_1 sprite 0 0 s=shield_1 w=150 h=150 d=8 tween=scale:0.4,1,0.45
      Shield_2 sprite 0 0 s=b:circle w=200 h=200 d=7 c=0.45,0.85,0.6,0.6 tween=scale:0.6,1.6,0.6@0.3 tween=alpha:0.8,0,0.6@0.3
  SwitchBall node -470 -700
    SwitchBall_bg sprite 0 0 s=b:round w=110 h=190 d=2 c={CARD} pivot=Left hit btn tween=width:110,550,0.25
    Icon_ball sprite 55 10 s=role_defaultball w=90 h=90 d=4 hit btn
    redpoint sprite 95 75 s=redpoint w=34 h=34 d=5 off
    RoleTitlePlate sprite 60 -140 s=b:round w=250 h=60 d=3 c={CARD}
    label_role_title label 60 -140 t=@241 fs=34 bold d=4 w=226 h=50 shrink effect
    Icon_Show node 0 0 off
      Icon_Defaultball sprite 190 10 s=role_defaultball w=84 h=84 d=4 hit btn
      Icon_shieldball sprite 280 10 s=role_shieldball w=84 h=84 d=4 hit btn
        Label_shieldball_free label 0 -58 t=_ fs=28 bold d=5 c={GOLD}
        shieldball_lock sprite 26 -26 s=lock w=40 h=40 d=5 off
      Icon_basketball sprite 370 10 s=role_basketball w=84 h=84 d=4 hit btn
        Label_Basketball_free label 0 -58 t=_ fs=28 bold d=5 c={GOLD}
        Basketball_lock sprite 26 -26 s=lock w=40 h=40 d=5 off
      Icon_Eyeball sprite 460 10 s=role_eyeball w=84 h=84 d=4 hit btn
        Label_Eyeball_free label 0 -58 t=_ fs=28 bold d=5 c={GOLD}
        Eyeball_lock sprite 26 -26 s=lock w=40 h=40 d=5 off
      Newestball node 460 110
        Label_Newestball_free label 0 0 t=_ fs=26 bold d=5 c={GOLD} off
        Newestball_lock sprite 0 0 s=lock w=36 h=36 d=5 off
  ball_add_tweener node 0 360 off pt=1
    sp_ball_icon sprite -50 0 s=ball_1 w=100 h=100 d=9 grp=1 tween=scale:0.5,1.15,0.35
    label_ball_add label 60 0 t=_ fs=72 bold d=9 c={GOLD} effect grp=1 tween=alpha:1,0,0.8@0.9
""",
    # Out of balls (view pool m_ResultCountDownViewModule): the recharge clock, the video and the menu.
    "UI/Screens/ResultCountDown": f"""
ResultCountDownView panel d=1 tween=pos:0,0,0,-1500,0.5
  Card sprite 0 40 s=b:round w=860 h=980 d=1 c={CARD}
  label_remain_ball label 0 440 t=@12 fs=52 bold d=3 w=780 h=70 shrink
  clock node 0 170 clock=face,needle,counting
    Face sprite 0 0 s=b:circle w=300 h=300 d=2 c=0.25,0.3,0.45,1 cid=face
    ClockGlyph sprite 0 0 s=clock w=150 h=150 d=3 c=1,1,1,0.25
    Needle sprite 0 0 s=b:white w=12 h=130 d=3 cid=needle
    Counting label 0 -210 t=_ fs=46 d=3 w=780 h=60 shrink cid=counting
  btn_video_free sprite 0 -170 s=b:round w=600 h=150 d=3 c={BLUE} hit btn
    VideoGlyph sprite -220 0 s=video w=72 h=72 d=4
    label_for_video_free label 40 0 t=@20 fs=46 bold d=4 w=420 h=70 shrink
  sprite_menu sprite 0 -350 s=b:round w=600 h=130 d=3 c={GREY} hit btn
    MenuGlyph sprite -220 0 s=tab_home w=64 h=64 d=4
    MenuLabel label 40 0 t=HOME key=run_home fs=46 bold d=4 w=420 h=70 shrink
""",
    # The dark background behind every result screen, one shared instance.
    "Prefab/UI/ResultBackground": f"""
ResultBackground panel d=-1
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c=0.02,0.03,0.08,0.82 hit
""",
    # The first-pass reward screen.
    "Prefab/UI/ResultDoubleRewardUI": f"""
ResultDoubleRewardUI panel d=2 tween=pos:0,0,0,0,0.5
  title node 0 760 tween=pos:0,1100,0,760,0.45
    TitleBar sprite 0 0 s=b:round w=960 h=120 d=1 c={CARD}
    sprite_title_ball sprite -330 0 s=ball_1 w=70 h=70 d=2 tween=scale:1,1.3,0.25
    label_ball_num label -230 0 t=_X_∞ fs=40 bold d=2 w=150 h=60 shrink
    sprite_title_shield sprite -20 0 s=shield_1 w=70 h=70 d=2 tween=scale:1,1.3,0.25
    label_shield_num label 80 0 t=_X_0 fs=40 bold d=2 w=150 h=60 shrink
    sprite_title_key sprite 250 0 s=key w=70 h=70 d=2 tween=scale:1,1.3,0.25
    label_key_num label 350 0 t=_X_0 fs=40 bold d=2 w=150 h=60 shrink
  Card sprite 0 90 s=b:round w=920 h=1060 d=1 c={CARD}
  crown node 0 430
    sprite_crown_back_1 sprite -180 0 s=crown w=130 h=130 d=2 c=1,1,1,0.15
    sprite_crown_shade_1 sprite -180 0 s=crown w=130 h=130 d=3 c=0.6,0.45,0.1,1 tween=alpha:0,1,0.3 tween=scale:1.8,1,0.3
    sprite_crown_front_1 sprite -180 6 s=crown w=120 h=120 d=4 sound=CrownChime tween=alpha:0,1,0.3 tween=scale:2,1,0.3
    sprite_crown_back_2 sprite 0 30 s=crown w=150 h=150 d=2 c=1,1,1,0.15
    sprite_crown_shade_2 sprite 0 30 s=crown w=150 h=150 d=3 c=0.6,0.45,0.1,1 tween=alpha:0,1,0.3@0.4 tween=scale:1.8,1,0.3@0.4
    sprite_crown_front_2 sprite 0 36 s=crown w=140 h=140 d=4 sound=CrownChime tween=alpha:0,1,0.3@0.4 tween=scale:2,1,0.3@0.4
    sprite_crown_back_3 sprite 180 0 s=crown w=130 h=130 d=2 c=1,1,1,0.15
    sprite_crown_shade_3 sprite 180 0 s=crown w=130 h=130 d=3 c=0.6,0.45,0.1,1 tween=alpha:0,1,0.3@0.8 tween=scale:1.8,1,0.3@0.8
    sprite_crown_front_3 sprite 180 6 s=crown w=120 h=120 d=4 sound=CrownChime tween=alpha:0,1,0.3@0.8 tween=scale:2,1,0.3@0.8
  container_progress node 0 175
    label_percent label 0 45 t=_ fs=110 bold d=3 c=1,1,1,0.0 w=700 h=140
    label_percent_num label 0 62 t=0% fs=110 bold d=4 effect w=700 h=140 shrink
    ProgressTrack sprite 0 -160 s=b:round w=640 h=36 d=2 c={TRACK}
    fore_history sprite 0 -160 s=b:white w=624 h=22 d=3 c={HISTORY} fill=0
    fore_current sprite 0 -160 s=b:white w=624 h=22 d=4 c={GOLD} fill=0
    sprite_new_score node 0 -128 off pt=1 tween=pos:0,-128,0,-128,0.2
      NewScoreArrow sprite 0 0 s=b:circle w=26 h=26 d=5 c=1,0.45,0.4,1 grp=1 tween=scale:1,1.6,0.25
      label_new_score label 0 -70 t=@306 fs=32 bold d=5 c=1,0.55,0.5,1 w=300 h=44 shrink
    sprite_diamond sprite -100 -96 s=gem w=64 h=64 d=3
    label_diamond label 20 -96 t=0 fs=48 bold d=3 w=160 h=60
    label_diamond_max label 140 -96 t=/0 fs=40 d=3 c={SOFT} w=160 h=60
    label_remain_balls label 0 -160 t=_ fs=34 d=3 off
  reward node 0 -200
    RewardTitle sprite 0 0 s=b:round w=760 h=220 d=2 c=0.17,0.2,0.36,1
    sprite_reward_unknown node -120 0 tween=scale:0.3,1,0.25
      sprite_unknown sprite 0 0 s=shield_1 w=120 h=120 d=3
      label_unknown_count label -34 -34 t=1 fs=44 bold d=4 outline
      sprite_unknownx2 sprite 60 55 s=b:round w=80 h=50 d=4 c=1,0.4,0.35,1 off
        UnknownX2Label label 0 0 t=x2 fs=32 bold d=5
    sprite_reward_key node 120 0 tween=scale:0.3,1,0.25
      sprite_key sprite 0 0 s=key w=120 h=120 d=3 tween=scale:1,1.1,0.7,PingPong tween=pos:0,0,0,8,0.7,PingPong
      KeyCount label -34 -34 t=1 fs=44 bold d=4 outline
      sprite_keyx2 sprite 60 55 s=b:round w=80 h=50 d=4 c=1,0.4,0.35,1 off
        KeyX2Label label 0 0 t=x2 fs=32 bold d=5
  sprite_fly_ball sprite -120 -200 s=ball_1 w=110 h=110 d=9 off tween=pos:-120,-200,-330,760,0.6 tween=scale:1,0.6,0.6 tween=alpha:1,0.3,0.6
  sprite_fly_shield sprite -120 -200 s=shield_1 w=110 h=110 d=9 off tween=pos:-120,-200,-20,760,0.6 tween=scale:1,0.6,0.6 tween=alpha:1,0.3,0.6
  sprite_fly_key sprite 120 -200 s=key w=110 h=110 d=9 off tween=pos:120,-200,250,760,0.6 tween=scale:1,0.6,0.6 tween=alpha:1,0.3,0.6
  btn_get sprite 0 -560 s=b:round w=600 h=150 d=3 c={GREEN} hit btn
    Label_get label 0 0 t=@111 fs=52 bold d=4 w=540 h=80 shrink
  btn_double_prize sprite 0 -560 s=b:round w=600 h=150 d=3 c={BLUE} hit btn off
    DoubleGlyph sprite -230 0 s=video w=70 h=70 d=4
    label_double_prize label 30 0 t=@109 fs=50 bold d=4 w=440 h=80 shrink
  btn_quit sprite 0 -740 s=b:round w=420 h=110 d=3 c={GREY} hit btn off
    label_quit label 0 0 t=@110 fs=40 d=4 w=380 h=60 shrink
  sprite_frag sprite 380 -380 s=b:circle w=130 h=130 d=3 c=0.45,0.26,0.78,1 hit btn off tween=pos:520,-380,380,-380,0.3 tween=scale:0.5,1,0.3
    sprite_gift_box sprite 0 0 s=new_world w=90 h=90 d=4 off
    label_frag_num label 0 -80 t=_ fs=32 d=4
""",
    # The checkpoint revive screen.
    "Prefab/UI/ArchivePointResurrectionUI": f"""
ArchivePointResurrectionUI panel d=2
  Card sprite 0 20 s=b:round w=920 h=1340 d=1 c={CARD}
  title label 0 600 t=@345 fs=60 bold d=3 w=840 h=90 shrink
  explain label 0 500 t=@346 fs=38 d=3 c={SOFT} w=820 h=110 shrink
  progress_num label 0 380 t=0% fs=96 bold d=3 effect
  ProgressTrack sprite 0 220 s=b:round w=640 h=36 d=2 c={TRACK}
  fore_history sprite 0 220 s=b:white w=624 h=22 d=3 c={HISTORY} fill=0
  fore_current sprite 0 220 s=b:white w=624 h=22 d=4 c={GOLD} fill=0
  sprite_new_score node 0 252 off pt=1 tween=pos:0,252,0,252,0.2
    NewScoreArrow sprite 0 0 s=b:circle w=26 h=26 d=5 c=1,0.45,0.4,1 grp=1 tween=scale:1,1.6,0.25
    label_new_score label 0 -70 t=@306 fs=30 bold d=5 c=1,0.55,0.5,1 w=300 h=44 shrink
  unlimited_resurrection node 0 60
    the_heart sprite -140 0 s=heart w=130 h=130 d=3
      heart_num label 88 -50 t=0 fs=44 bold d=4 effect
    infinite_heart sprite -140 0 s=heart w=130 h=130 d=3 c=1,0.8,0.3,1 off
      label_infinite label 0 -95 t=@127 fs=32 d=4 w=360 h=44 shrink
      label_time label 0 -140 t=_ fs=36 bold d=4 c={GOLD} w=300 h=50
    video sprite 40 0 s=video w=100 h=100 d=3 off
  other node 0 -260
    the_heart_explain label 10 0 t=_ fs=44 bold d=5 w=420 h=64 shrink
    label_add label 0 120 t=+3 fs=72 bold d=8 c=1,0.8,0.3,0 effect tween=pos:0,60,0,200,0.6 tween=alpha:1,0,0.6
    label_sub label 0 120 t=-1 fs=72 bold d=8 c=1,0.45,0.4,0 effect tween=pos:0,60,0,200,0.6 tween=alpha:1,0,0.6
  unlimitedbuyoffdes node 0 60 off
    buyoffexplain label 0 120 t=@346 fs=36 d=4 c={SOFT} w=800 h=60 shrink
    buyoffexplain_1 label 0 60 t=@425 fs=34 d=4 c={SOFT} w=800 h=60 shrink
    buyoff_heart_explain label 0 -20 t=@127 fs=44 bold d=4 c={GOLD} w=800 h=70 shrink
  play sprite 0 -260 s=b:round w=600 h=150 d=3 c={GREEN} hit btn
    PlayGlyph sprite -230 0 s=play w=64 h=64 d=4
    ad sprite 230 40 s=b:white w=66 h=34 d=5 c={AD_PLATE} off
      AdMark sprite 0 0 s=ad w=70 h=50 d=6
  explain_1 label 0 -362 t=@364 fs=30 d=3 c={SOFT} w=760 h=44 shrink off
  btn_dia sprite 0 -450 s=b:round w=600 h=120 d=3 c=0.45,0.26,0.78,1 hit btn
    DiaGlyph sprite -230 0 s=gem w=64 h=64 d=4
    diaprice label -100 0 t=_ fs=40 bold d=4 w=200 h=60 shrink
    diades label 110 0 t=@425 fs=30 d=4 w=300 h=80 shrink
  return sprite 0 -575 s=b:circle w=110 h=110 d=3 c={GREY} hit btn
    ReturnGlyph sprite 0 0 s=close w=54 h=54 d=4
""",
    # The in-place revive: the run's per cent, the privilege panel or the super-heart panel, the "-N" fly-out.
    "Prefab/UI/InSituResurrectionUI": f"""
InSituResurrectionUI panel d=2
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 20 s=b:round w=920 h=1200 d=1 c={CARD}
  progress label 0 510 t=@330 fs=56 bold d=3 w=840 h=84 shrink effect
  ProgressRule sprite 0 440 s=b:white w=640 h=4 d=2 c={TRACK}
  privalege node 0 0
    PrivilegeGlow sprite 0 200 s=b:circle w=340 h=340 d=2 c=1,0.8,0.3,0.16
    PrivilegeIcon sprite 0 200 s=privilege w=240 h=240 d=3
    explain_privilege label 0 -10 t=@407 fs=44 d=3 c={SOFT} w=820 h=70 shrink
    btn_privilege sprite 0 -220 s=b:round w=600 h=150 d=3 c={GREEN} hit btn
      PrivilegeGlyph sprite -220 0 s=play w=64 h=64 d=4
      btn_privilege_label label 30 0 t=@211 fs=56 bold d=4 w=400 h=80 shrink
  none_privilege node 0 0 off
    SuperHeartGlow sprite 0 210 s=b:circle w=340 h=340 d=2 c={PINK_GLOW}
    SuperHeartIcon sprite 0 210 s=super_heart w=240 h=240 d=3
      super_heart_num label 130 -95 t=0 fs=60 bold d=4 effect
    explain_1 label 0 20 t=@397 fs=46 bold d=3 w=820 h=68 shrink
    explain_2 label 0 -50 t=@335 fs=38 d=3 c={SOFT} w=820 h=58 shrink
    btn sprite 0 -220 s=b:round w=600 h=150 d=3 c={PINK} hit btn
      HeartGlyph sprite -220 0 s=super_heart w=76 h=76 d=4
      btn_label label 30 0 t=_ fs=52 bold d=4 w=400 h=80 shrink
  label_sub label 130 250 t=-1 fs=96 bold d=8 c=1,0.5,0.7,0 effect tween=pos:130,250,130,450,0.8 tween=alpha:1,0,0.8
  close sprite 0 -470 s=b:circle w=110 h=110 d=3 c={GREY} hit btn
    CloseGlyph sprite 0 0 s=close w=54 h=54 d=4
""",
    # The super-heart offer: the run's per cent, the hearts held (none to pay an in-place revive with) and the
    # way on, declining.
    "Prefab/UI/PurchaseSuperHeartUI": f"""
PurchaseSuperHeartUI panel d=2
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 20 s=b:round w=920 h=1000 d=1 c={CARD}
  progress label 0 410 t=@330 fs=56 bold d=3 w=840 h=84 shrink effect
  ProgressRule sprite 0 340 s=b:white w=640 h=4 d=2 c={TRACK}
  SuperHeartGlow sprite 0 110 s=b:circle w=340 h=340 d=2 c={PINK_GLOW}
  SuperHeartIcon sprite 0 110 s=super_heart w=240 h=240 d=3
    super_heart_num label 130 -95 t=0 fs=60 bold d=4 effect
  explain_1 label 0 -90 t=@397 fs=46 bold d=3 w=820 h=68 shrink
  explain_2 label 0 -160 t=@335 fs=38 d=3 c={SOFT} w=820 h=58 shrink
  close sprite 0 -370 s=b:circle w=110 h=110 d=3 c={GREY} hit btn
    CloseGlyph sprite 0 0 s=close w=54 h=54 d=4
""",
}

home.NAMED_COLOURS.update({"CARD": CARD, "DIM": DIM, "SOFT": SOFT, "GREEN": GREEN, "BLUE": BLUE, "GREY": GREY,
                           "GOLD": GOLD})


def delayed_tween(spec):
    """make_home_screens' tween, or a width tween, with an optional start delay after "@"."""
    delay = None
    if "@" in spec:
        spec, delay = spec.split("@", 1)
    if spec.startswith("width:"):
        a, b, seconds = spec[len("width:"):].split(",")
        component = {"type": "TweenWidth", "properties": {"from": int(a), "to": int(b), "duration": float(seconds),
                                                          "style": "Once"}, "enabled": False}
    else:
        component = home.tween(spec)
    if delay is not None:
        component["properties"]["delay"] = float(delay)
    return component


def run_widget(name, kind, x, y, options, flags):
    extra = {key: options.pop(key) for key in ("cid", "grp", "pt", "sound", "clock") if key in options}
    tweens = options.pop("tween", [])
    key = options.pop("key", None)
    options["tween"] = []
    node = HOME_WIDGET(name, kind, x, y, options, flags)
    comps = node.setdefault("components", [])
    comps.extend(delayed_tween(spec) for spec in tweens)
    if key:
        for comp in comps:
            if comp["type"] == "UILabel":
                comp["properties"]["key"] = key
                comp["properties"].pop("translate", None)
    if "grp" in extra:
        for comp in comps:
            if comp["type"].startswith("Tween"):
                comp["properties"]["tweenGroup"] = int(extra["grp"])
    if "cid" in extra and comps:
        comps[0]["id"] = extra["cid"]
    if "pt" in extra:
        comps.append({"type": "UIPlayTween", "properties": {"tweenGroup": int(extra["pt"]), "trigger": "Manual",
                                                            "includeChildren": True}})
    if "sound" in extra:
        comps.append({"type": "AudioSource", "properties": {"clip": {"asset": "Sounds/" + extra["sound"]},
                                                             "playOnAwake": False}})
    if "clock" in extra:
        face, needle, counting = extra["clock"].split(",")
        comps.append({"type": "ClockUtils", "properties": {"clockFace": {"component": face},
                                                           "clockNeedle": {"component": needle},
                                                           "clockCounting": {"component": counting}, "Type": 2}})
    if not comps:
        del node["components"]
    return node


def write(screens, widget):
    """Writes each table of `screens` under content/ with `widget` building its lines."""
    screen_table.write(screens, lambda table: screen_table.parse(table, widget))


def main():
    write(SCREENS, run_widget)


if __name__ == "__main__":
    main()
