#!/usr/bin/env python3
"""Writes the unlocking screens from one table of widgets: the unlock panel (the view pool's m_UnlockView,
kept for the whole process) and the templates of the trial-level screen, the tickets screen, the fragment
receipt, the accumulate screen with its rules, the reward-level guide and the celebration pop-up.

The line format is make_home_screens.py's with make_run_screens.py's options, and one more:
    radial           a sprite filled around its centre (fillDirection Radial360), as the unlock clock's dial
Run it after changing SCREENS:  python3 tools/ui/make_unlock_screens.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_home_screens as home  # noqa: E402
import make_run_screens as run  # noqa: E402

CARD = "0.11,0.13,0.24,1"
DIM = "0,0,0,0.62"
SOFT = "0.75,0.8,0.92,1"
# A green dark enough for white captions to read on it (over 4.5:1).
GREEN = "0.09,0.45,0.22,1"
BLUE = "0.2,0.38,0.76,1"  # white captions read on it (over 4.5:1)
GREY = "0.36,0.4,0.52,1"
GOLD = "1,0.8,0.3,1"
PURPLE = "0.45,0.26,0.78,1"  # white captions read on it (over 4.5:1)
ROW = "0.17,0.2,0.36,1"

SCREENS = {
    # The unlock dialog (view pool m_UnlockView). The video block moves with the lock state; the key, diamond
    # and token buttons share the lower places.
    "UI/Screens/Unlock": f"""
UnlockView panel d=4
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 40 s=b:round w=900 h=1300 d=1 c={CARD}
  close sprite 390 630 s=b:circle w=100 h=100 d=3 c={GREY} hit btn
    CloseGlyph sprite 0 0 s=close w=50 h=50 d=4
  Label_unlock_content label 0 610 t=@104 fs=44 bold d=3 w=700 h=70 shrink
  LockGlyph sprite 0 500 s=lock w=110 h=110 d=3 c={GOLD}
  unlock_clock node 0 330 off
    ClockBack sprite 0 0 s=b:circle w=190 h=190 d=2 c=0.2,0.24,0.42,1
    charging sprite 0 0 s=b:circle w=180 h=180 d=3 c={BLUE} fill=1 radial
    ClockFace sprite 0 0 s=b:circle w=120 h=120 d=4 c={CARD}
    needle sprite 0 0 s=b:white w=84 h=10 d=5 c={GOLD} pivot=Left
    label_counting_b label 0 -122 t=_ fs=36 d=3 c={SOFT} w=760 h=50 shrink
  video node 0 0
    icon_video_bg sprite 0 90 s=b:round w=640 h=170 d=2 c=0.17,0.2,0.36,1
    btn_video sprite 0 90 s=b:round w=600 h=150 d=3 c={BLUE} hit btn
      VideoGlyph sprite -220 0 s=video w=72 h=72 d=4
      Label_Unlock label 40 0 t=@105 fs=50 bold d=4 w=420 h=80 shrink
    btn_video_prepare sprite 0 90 s=b:round w=600 h=150 d=3 c={GREY} hit off
      PrepareGlyph sprite -220 0 s=clock w=64 h=64 d=4
      Label_prepare label 40 0 t=@114 fs=40 d=4 w=420 h=80 shrink
  btn_buy sprite 0 -260 s=b:round w=600 h=150 d=3 c={PURPLE} hit btn off
    BuyGlyph sprite -220 0 s=gem w=64 h=64 d=4
    label_diamond_num label -120 0 t=x180 fs=44 bold d=4 w=140 h=60 shrink
    label_price label 110 0 t=@106 fs=40 d=4 w=300 h=70 shrink
  btn_unlock sprite 0 -440 s=b:round w=600 h=150 d=3 c={GREEN} hit btn
    KeyGlyph sprite -220 0 s=key w=64 h=64 d=4
    Label_x3 label -130 0 t=X3 fs=44 bold d=4 w=120 h=60 shrink
    Label_Forever label 110 0 t=@106 fs=40 d=4 w=300 h=70 shrink
  btn_unlock_tokens sprite 0 -440 s=b:round w=600 h=150 d=3 c={PURPLE} hit btn off
    TokenGlyph sprite -220 0 s=gem w=64 h=64 d=4
    label_tokens label 40 0 t=@106 fs=44 d=4 w=420 h=70 shrink
""",
    # The trial-level screen: picture and titles on top, the earning or unlocking options in "Panel", which
    # the screen places from the interface's height.
    "Prefab/UI/LevelInformationFlowUI": f"""
LevelInformationFlowUI panel d=4
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c=0.02,0.03,0.08,1 hit
  close sprite 440 860 s=b:circle w=100 h=100 d=5 c={GREY} hit btn
    CloseGlyph sprite 0 0 s=close w=50 h=50 d=6
  label_title label 0 680 t=_ fs=84 bold d=3 effect w=900 h=110 shrink
  label_sub_title label 0 590 t=_ fs=48 d=3 w=900 h=70 shrink
  PictureFrame sprite 0 250 s=b:round w=860 h=560 d=1 c={CARD}
  texture_level texture 0 250 w=820 h=520 d=2
  label_explain label 0 -80 t=@353 fs=38 d=3 c={SOFT} w=900 h=60 shrink
  Panel node 0 -480
    bg sprite 0 -470 s=b:round w=1000 h=600 d=1 c={CARD} pivot=Bottom
    container node 0 0
      yellow_1 sprite -420 80 s=crown w=60 h=60 d=3
      yellow_2 sprite -355 80 s=crown w=60 h=60 d=3
      yellow_3 sprite -290 80 s=crown w=60 h=60 d=3
      DiamondGlyph sprite -110 80 s=gem w=54 h=54 d=3
      diamond_num label 0 80 t=0/0 fs=40 d=3 w=160 h=56 shrink
      progress label 340 80 t=0% fs=44 bold d=3 w=200 h=56
      FragGlyph sprite -90 10 s=level_frag w=64 h=64 d=3
      label_frag_num label 40 10 t=0/0 fs=48 bold d=3 c={GOLD} w=220 h=64
    item node 0 0
      ItemRow1 sprite 0 -90 s=b:round w=940 h=120 d=2 c={ROW}
      label_item_1_explain label -160 -90 t=@356 fs=34 d=3 w=560 h=90 shrink
      btn_go sprite 320 -90 s=b:round w=260 h=96 d=3 c={GREEN} hit btn
        label_go label 0 0 t=@355 fs=34 bold d=4 w=230 h=60 shrink
      ItemRow2 sprite 0 -225 s=b:round w=940 h=120 d=2 c={ROW}
      GiftGlyph sprite -410 -225 s=level_frag w=64 h=64 d=3
      label_item_2_num label -330 -225 t=x4 fs=36 bold d=3 c={GOLD} w=100 h=50 shrink
      label_item_2_explain label -50 -225 t=@357 fs=30 d=3 w=420 h=90 shrink
      btn_get sprite 320 -225 s=b:round w=260 h=96 d=3 c={GREEN} hit btn
        label_get label 0 0 t=@262 fs=34 bold d=4 w=230 h=60 shrink
      btn_try sprite -225 -370 s=b:round w=420 h=130 d=3 c={BLUE} hit btn
        with_video node 0 0 off
          TryGlyph sprite -150 0 s=video w=60 h=60 d=4
        label_try_text label 30 18 t=@354 fs=40 bold d=4 w=300 h=56 shrink
        label_without_video label 30 -34 t=@90 fs=26 d=4 c={SOFT} w=320 h=40 shrink
      btn_unlock sprite 225 -370 s=b:round w=420 h=130 d=3 c={PURPLE} hit btn
        label_unlock_level label 40 18 t=@105 fs=40 bold d=4 w=300 h=56 shrink
        UnlockGem sprite -40 -34 s=gem w=40 h=40 d=4
        label_diamond_level_num label 40 -34 t=x180 fs=30 d=4 w=200 h=40 shrink
    item_unlock node 0 0 off
      label_item_unlock_explain label 0 -270 t=@365 fs=36 d=3 c={SOFT} w=900 h=60 shrink
      btn_item_unlock sprite -225 -380 s=b:round w=420 h=130 d=3 c={GREEN} hit btn
        UnlockFrag sprite -150 0 s=level_frag w=60 h=60 d=4
        label_unlock label 30 0 t=@105 fs=44 bold d=4 w=300 h=70 shrink
      btn_play sprite 225 -380 s=b:round w=420 h=130 d=3 c={BLUE} hit btn
        PlayGlyph sprite -150 0 s=play w=56 h=56 d=4
        label_play_text label 30 0 t=@149 fs=44 bold d=4 w=300 h=70 shrink
""",
    # The tickets used-up pop-up over a trial run's result: the try and unlock buttons at the places the
    # screen gives them.
    "Prefab/UI/TicketsUseUpUI": f"""
TicketsUseUpUI panel d=6
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 60 s=b:round w=760 h=560 d=1 c={CARD}
  TicketGlyph sprite 0 260 s=ticket w=150 h=150 d=2
  close sprite 330 300 s=b:circle w=90 h=90 d=3 c={GREY} hit btn
    CloseGlyph sprite 0 0 s=close w=44 h=44 d=4
  label_content label 0 110 t=_ fs=42 bold d=3 w=680 h=120 shrink
  btn_try sprite -137 -86 s=b:round w=250 h=140 d=3 c={BLUE} hit btn
    with_video node 0 0 off
      TryGlyph sprite -80 22 s=video w=48 h=48 d=4
    label_try_text label 10 22 t=@354 fs=38 bold d=4 w=160 h=56 shrink
    label_without_video label 0 -36 t=@90 fs=24 d=4 c={SOFT} w=230 h=36 shrink
  btn_unlock sprite 137 -86 s=b:round w=250 h=140 d=3 c={PURPLE} hit btn
    label_unlock_text label 0 22 t=@105 fs=38 bold d=4 w=220 h=56 shrink
    UnlockGem sprite -40 -36 s=gem w=40 h=40 d=4
    label_diamond_level_num label 30 -36 t=x180 fs=30 d=4 w=120 h=40 shrink
""",
    # The fragment receipt: the fragment under its turning light, the count, the video button and the
    # continue link; the icon's and the count's flights are two play-tween groups.
    "Prefab/UI/ReceiveUnlockLevelFragUI": f"""
ReceiveUnlockLevelFragUI panel d=6
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c=0.02,0.03,0.08,0.86 hit
  title label 0 560 t=@361 fs=72 bold d=3 effect w=900 h=100 shrink
  title_sub label 0 460 t=@ fs=40 d=3 c={SOFT} w=900 h=60 shrink
  sprite_light sprite 0 180 s=light_rays w=560 h=560 d=1 c=1,0.85,0.45,0.45 tween=rot:-360,8,Loop
  frag_icon_tweener node 0 180 pt=1
    FragIcon sprite 0 0 s=level_frag w=240 h=240 d=3 grp=1 tween=scale:1,1.35,0.35 tween=pos:0,0,0,40,0.35
  frag_label_tweener node 0 -70 pt=2
    label_add_num label 0 0 t=x0 fs=96 bold d=4 c={GOLD} outline grp=2 tween=pos:0,0,0,250,0.6 tween=alpha:1,0,0.6@1.2
  btn_show_ad sprite 0 -330 s=b:round w=600 h=150 d=3 c={BLUE} hit btn
    icon_text node 0 0
      AdGlyph sprite -210 0 s=video w=72 h=72 d=4
      btn_text label 40 0 t=@363 fs=48 bold d=4 w=420 h=80 shrink
    btn_label_continue label 0 0 t=@262 fs=50 bold d=4 w=520 h=80 shrink off
  label_continue label 0 -490 t=@262 fs=40 d=3 c={SOFT} w=400 h=70 hit btn
""",
    # The accumulate unlock: today's entries against six, the diamond unlock and the try button.
    "Prefab/UI/AccumulateUnlockUI": f"""
AccumulateUnlockUI panel d=4
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 40 s=b:round w=860 h=980 d=1 c={CARD}
  close sprite 370 470 s=b:circle w=100 h=100 d=3 c={GREY} hit btn
    CloseGlyph sprite 0 0 s=close w=50 h=50 d=4
  LockGlyph sprite 0 390 s=lock w=120 h=120 d=3 c={GOLD}
  label_explain label 0 250 t=@390 fs=42 bold d=3 w=760 h=110 shrink
  label_explain_1 label 0 150 t=@391 fs=36 d=3 c={SOFT} w=760 h=80 shrink
  PlayCount sprite 0 10 s=b:round w=340 h=130 d=2 c={ROW}
  label_play_num label 0 10 t=0/6 fs=80 bold d=3 c={GOLD}
  btn_buy sprite 0 -170 s=b:round w=600 h=150 d=3 c={PURPLE} hit btn
    BuyGlyph sprite -220 0 s=gem w=64 h=64 d=4
    label_diamond_num label -120 0 t=x180 fs=44 bold d=4 w=140 h=60 shrink
    label_price label 110 0 t=@105 fs=44 d=4 w=300 h=70 shrink
  btn_try sprite 0 -350 s=b:round w=600 h=150 d=3 c={BLUE} hit btn
    TryGlyph sprite -220 0 s=play w=60 h=60 d=4
    label_try label 40 0 t=@149 fs=48 bold d=4 w=420 h=80 shrink
""",
    # The accumulate unlock's rules; its close is the back key.
    "Prefab/UI/ExperienceRuleUI": f"""
ExperienceRuleUI panel d=5
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 40 s=b:round w=800 h=760 d=1 c={CARD}
  close sprite 340 360 s=b:circle w=90 h=90 d=3 c={GREY}
    CloseGlyph sprite 0 0 s=close w=44 h=44 d=4
  title label 0 330 t=@389 fs=60 bold d=3 w=600 h=80 shrink
  explain label 0 150 t=_ fs=38 d=3 c={SOFT} w=700 h=200 shrink
  label_play_num label 0 -40 t=0/6 fs=80 bold d=3 c={GOLD}
  btn_know sprite 0 -220 s=b:round w=500 h=140 d=3 c={GREEN} hit btn
    label_know label 0 0 t=@30 fs=48 bold d=4 w=440 h=80 shrink
""",
    # The reward-level guide: the level's picture, what to finish and its button to the carousel.
    "Prefab/UI/RewardLevelGuideUI": f"""
RewardLevelGuideUI panel d=5
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c={DIM} hit
  Card sprite 0 40 s=b:round w=880 h=1160 d=1 c={CARD}
  bgTexture texture 0 250 w=800 h=560 d=2
  Label_flag label -330 500 t=@145 fs=36 bold d=4 c={GOLD} w=180 h=50 shrink
  Label_Level_Name label 0 -90 t=_ fs=56 bold d=3 w=800 h=80 shrink
  Label_info label 0 -210 t=_ fs=38 d=3 c={SOFT} w=780 h=130 shrink
  Button_guide sprite 0 -410 s=b:round w=560 h=140 d=3 c={GREEN} hit btn
    Label_guide label 0 0 t=@149 fs=50 bold d=4 w=500 h=80 shrink
  Sprite_close sprite 390 570 s=b:circle w=100 h=100 d=3 c={GREY} hit btn
    CloseGlyph sprite 0 0 s=close w=50 h=50 d=4
""",
}

home.NAMED_COLOURS.update({"PURPLE": PURPLE, "ROW": ROW})


def unlock_widget(name, kind, x, y, options, flags):
    node = run.run_widget(name, kind, x, y, options, flags)
    if "radial" in flags:
        for comp in node.get("components", []):
            if comp["type"] == "UISprite":
                comp["properties"].update({"type": "Filled", "fillDirection": "Radial360"})
    return node


def main():
    run.write(SCREENS, unlock_widget)

if __name__ == "__main__":
    main()
