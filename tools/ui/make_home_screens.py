#!/usr/bin/env python3
"""Writes the home screen's fixed trees and the world-card template from one table of widgets.

SCREENS below lists, for each written file, its widgets one a line, children indented under their parent:
    Name  kind  x y  [key=value ...]
kinds: node (no widget), panel, sprite, texture, label, box (an invisible touch area), particles (a falling
effect: rate a second, life in seconds, speed, size, grav (pull down), r (emitter radius), c); the options are
w, h (size), d (depth), c (colour r,g,b,a), s (the sprite of the interface atlas, or a Builtin shape with
"b:"), fill (a bar's filled part, 0..1), fs (font size), t (text, "_" for a space; "@id" leaves the text to the screen, which sets the
language text of that id), key (a localised key), bold, align, hit (a touch collider), btn (a button),
off (starts inactive), tween=... (a tween: pos:x,y,x,y,seconds[,style] | scale:a,b,seconds[,style] |
alpha:a,b,seconds[,style] | rot:degrees,seconds[,style], started off unless "+play" follows), comp=Name (a
component of the game), pivot, cid=ID (the id of the widget's component, for references), over=ID (particles drawn
just over the draw batch of the widget whose component has that id, instead of under every interface batch). A button over a coloured sprite brightens a little under the mouse and darkens
while held.
Run it after changing SCREENS:  python3 tools/ui/make_home_screens.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import screen_table  # noqa: E402

ROOT = screen_table.ROOT
ATLAS = "UI/Atlases/Interface"

WHITE = "1,1,1,1"
INK = "0.06,0.07,0.13,1"
CARD = "0.11,0.13,0.24,1"
GOLD = "1,0.8,0.3,1"
SOFT = "0.75,0.8,0.92,1"
# A green dark enough for white captions to read on it (over 4.5:1).
GREEN = "0.09,0.45,0.22,1"
RED = "0.92,0.26,0.3,1"
BAR = "0.08,0.1,0.19,0.97"
TOPBTN = "0.06,0.07,0.13,0.78"

SCREENS = {
    # The home panel (view pool m_login): the backdrop, the move parent and its worlds grid.
    "UI/Screens/Home": """
LoginView panel d=0
  loginBackGround sprite 0 0 s=b:white w=1200 h=2100 d=0 c=0.04,0.05,0.11,0.5
  Move node 0 0
    ActivityBack sprite 0 40 s=b:round w=980 h=1500 d=1 c=0.24,0.12,0.42,0.5 off cid=activityBack
    ActivityLogoTexture sprite -330 560 s=snowflake w=150 h=150 d=2 c=0.85,0.92,1,0.9 off tween=pos:-330,560,-330,590,1.6,PingPong
    ActivityPlayBtn sprite 0 -560 s=b:round w=600 h=184 d=-1 c=1,0.95,0.6,0.3 off tween=alpha:0.8,0.2,0.9,PingPong tween=scale:1,1.06,0.9,PingPong
    Effect_snow particles -300 1000 rate=10 life=9 speed=30 size=10 grav=40 r=320 c=1,1,1,0.85 off over=activityBack
    Effect_snow1 particles 300 1000 rate=7 life=11 speed=20 size=7 grav=30 r=320 c=0.85,0.92,1,0.7 off over=activityBack
    Worlds node 0 0
  MoreGames node 0 -458 off
""",
    # The logo page (m_logoForMove), carousel key 0.
    "UI/Screens/LogoPage": """
LogoPage panel d=1
  Title label 0 720 t=TILE_RUNNER fs=118 bold d=4 c=1,1,1,1 effect
  Subtitle label 0 605 t=@ fs=40 d=4 c=SOFT
  TopAnchor node 0 730
    LogeSpritebcakground node 0 -650
      LogoGlow sprite 0 0 s=b:circle w=500 h=500 d=1 c=0.3,0.5,1,0.22
      LogeSprite sprite 0 0 s=b:circle w=320 h=320 d=2 c=1,0.78,0.25,1 hit tween=pos:0,-10,0,10,1.2,PingPong+play
        LogoShine sprite -60 66 s=b:circle w=92 h=92 d=3 c=1,1,1,0.35
    LevelGrid node -215 -925
      LevelLogoGrid1 sprite 0 0 s=b:round w=196 h=250 d=2 c=CARD hit comp=LevelLogoGridItem
        Picture texture 0 22 w=170 h=170 d=3
        Lock sprite 0 22 s=lock w=80 h=80 d=4 off
        Caption label 0 -100 t=@162 fs=30 d=4 c=SOFT w=180 h=44 shrink
      LevelLogoGrid2 sprite 215 0 s=b:round w=196 h=250 d=2 c=CARD hit comp=LevelLogoGridItem
        Picture texture 0 22 w=170 h=170 d=3
        Lock sprite 0 22 s=lock w=80 h=80 d=4 off
        Caption label 0 -100 t=@162 fs=30 d=4 c=SOFT w=180 h=44 shrink
      LevelLogoGrid3 sprite 430 0 s=b:round w=196 h=250 d=2 c=0.2,0.24,0.42,0.96 hit comp=LevelLogoGridItem
        Picture texture 0 22 w=170 h=170 d=3
        Lock sprite 0 22 s=lock w=80 h=80 d=4 off
        Caption label 0 -100 t=@368 fs=30 d=4 c=GOLD w=180 h=44 shrink
    MoreGames node 0 -458 off
      MoreGamesRotator texture 0 0 w=600 h=300 d=3 hit btn comp=DataController
  btn_play sprite 0 -560 s=b:round w=560 h=150 d=3 c=GREEN hit btn
    PlayIcon sprite -170 0 s=play w=64 h=64 d=4 c=WHITE
    Label_btn_play label 40 0 t=@355 fs=58 bold d=4 c=WHITE w=340 h=80 shrink
  btn_try sprite 0 -560 s=b:round w=560 h=150 d=3 c=0.2,0.38,0.76,1 hit btn off
    Label_btn_try label 0 0 t=@354 fs=58 bold d=4 c=WHITE w=480 h=80 shrink
    label_without_video label 0 0 t=@149 fs=40 d=4 c=SOFT off
  activitybutton sprite 380 520 s=b:circle w=150 h=150 d=3 c=0.45,0.26,0.78,1 hit tween=scale:1,1.08,0.8,PingPong
    ActivityIcon sprite 0 8 s=tower w=84 h=84 d=4 c=WHITE
    point_activity sprite 52 52 s=redpoint w=40 h=40 d=5
    label_activity label 0 -100 t=@367 fs=32 d=4 c=WHITE w=220 h=48 shrink
  SocialButton sprite -380 520 s=b:circle w=150 h=150 d=3 c=0.2,0.38,0.76,1 hit btn
    SocialIcon sprite 0 0 s=social w=90 h=90 d=4 c=WHITE
  HomePageButton sprite -380 320 s=b:circle w=150 h=150 d=3 c=1,1,1,0.92 hit btn off
    HomePageIcon texture 0 0 w=124 h=124 d=4
    HomePagePoint sprite 52 52 s=redpoint w=40 h=40 d=5 off
  DebugButton sprite -430 860 s=b:round w=120 h=80 d=3 c=0.3,0.3,0.35,0.8 hit btn off
    DebugLabel label 0 0 t=DBG fs=30 d=4 c=WHITE
""",
    # The tab bar (m_tab) at the bottom of the home screen.
    "UI/Screens/TabBar": """
TabBar panel d=6
  bg sprite 0 -880 s=b:white w=1140 h=160 d=0 c=BAR
  TabLine sprite 0 -800 s=b:white w=1140 h=3 d=1 c=1,1,1,0.08
  HomeButton box -432 -880 w=216 h=160 d=1 hit
    HomeButtonBg sprite 0 0 s=b:round w=190 h=140 d=1 c=1,1,1,0.06
    HomeButtonIcon sprite 0 22 s=tab_home w=64 h=64 d=2
    Label_Home label 0 -44 t=@236 fs=28 bold d=2 w=166 h=36 shrink
  LevelListButton box -216 -880 w=216 h=160 d=1 hit
    LevelListButtonBg sprite 0 0 s=b:round w=190 h=140 d=1 c=1,1,1,0.06
    LevelListButtonIcon sprite 0 22 s=tab_levels w=64 h=64 d=2
    Label_LevelList label 0 -44 t=@219 fs=28 bold d=2 w=166 h=36 shrink
    LevelListButton_redpoint sprite 40 48 s=redpoint w=30 h=30 d=3 off
  LevelSetButton box 0 -880 w=216 h=160 d=1 hit
    LevelSetButtonBg sprite 0 0 s=b:round w=190 h=140 d=1 c=1,1,1,0.06
    LevelSetButtonIcon sprite 0 22 s=tab_levelset w=64 h=64 d=2
    Label_LevelSet label 0 -44 t=@10011 fs=28 bold d=2 w=166 h=36 shrink
  ShoppingButton box 216 -880 w=216 h=160 d=1 hit
    ShoppingButtonBg sprite 0 0 s=b:round w=190 h=140 d=1 c=1,1,1,0.06
    ShoppingButtonIcon sprite 0 22 s=tab_shop w=64 h=64 d=2
    Label_shopping label 0 -44 t=@220 fs=28 bold d=2 w=166 h=36 shrink
    ShoppingButtonRedPoint sprite 40 48 s=redpoint w=30 h=30 d=3 off
      ShoppingButtonRedPointCount label 0 0 t=@ fs=20 d=4 off
  SettingButton box 432 -880 w=216 h=160 d=1 hit
    SettingButtonBg sprite 0 0 s=b:round w=190 h=140 d=1 c=1,1,1,0.06
    SettingButtonIcon sprite 0 22 s=tab_settings w=64 h=64 d=2
    Label_Setting label 0 -44 t=@217 fs=28 bold d=2 w=166 h=36 shrink
""",
    # The level-select view's moving part (m_selectLevelForMove) and its fixed controls
    # (m_selectLevelForDontMove) over the world card in view.
    "UI/Screens/SelectMove": """
SelectMove panel d=2
""",
    # Every fixed control keeps within 455 units of the middle: on the logo page this part waits one key
    # (1000 units) to the right, and the design width is 1080, so anything further left would peek in at
    # the screen's right edge.
    "UI/Screens/SelectFixed": """
SelectFixed panel d=3
  LevelButton box 0 40 w=700 h=1120 d=0 hit
  LeftButtonBg sprite -405 190 s=b:circle w=100 h=100 d=1 c=1,1,1,0.14
  LeftButton sprite -405 190 s=arrow_left w=58 h=58 d=2
  LeftButtonCollider box -405 190 w=100 h=300 d=0 hit
  RightButtonBg sprite 405 190 s=b:circle w=100 h=100 d=1 c=1,1,1,0.14
  RightButton sprite 405 190 s=arrow_right w=58 h=58 d=2
  RightButtonCollider box 405 190 w=100 h=300 d=0 hit
  # The top corner buttons stand on a dark disc, as solid as a control that acts must look over any picture.
  backToStartBtn sprite -400 700 s=b:circle w=100 h=100 d=1 c=TOPBTN hit
    BackIcon sprite 0 0 s=arrow_back w=56 h=56 d=2
  LevelListPanel node 400 700
    LevelListIcon sprite 0 0 s=b:circle w=100 h=100 d=1 c=TOPBTN hit
      LevelListGlyph sprite 0 0 s=tab_levels w=56 h=56 d=2
  CloseButton sprite 400 700 s=b:circle w=100 h=100 d=1 c=TOPBTN hit off
    CloseIcon sprite 0 0 s=close w=52 h=52 d=2
""",
    # The loading overlay (m_topView). The bar's fill is the sibling of its translucent track, so it keeps its
    # full colour.
    "UI/Screens/TopView": """
TopView panel d=0
  Cover sprite 0 0 s=b:white w=1200 h=2100 d=0 c=0.05,0.06,0.12,1 hit
  Loading node 0 120 off
    LoadingBall sprite 0 0 s=b:circle w=200 h=200 d=2 c=1,0.78,0.25,1 tween=pos:0,-20,0,40,0.45,PingPong+play
    LoadingShadow sprite 0 -130 s=b:shadow w=200 h=60 d=1 c=0,0,0,0.5
  BarsLoading sprite 0 -120 s=b:round w=600 h=36 d=1 c=1,1,1,0.12
  BarFill sprite 0 -120 s=b:round w=600 h=36 d=2 c=GOLD fill=0
  Label_process label 0 -200 t=0% fs=56 bold d=3 c=WHITE
""",
    # A world card of the carousel.
    "Prefab/UI/worldNode2": """
worldNode node 0 0 comp=WorldNodeScript
  CardShadow sprite 0 20 s=b:shadow w=800 h=1220 d=0 c=0,0,0,0.45
  CardBack sprite 0 40 s=b:round w=700 h=1120 d=1 c=CARD
  Picture texture 0 200 w=620 h=620 d=3
    PictureBack node 0 0
  Front sprite 0 200 s=b:white w=620 h=620 d=4 c=0,0,0,0.55 off
  Lock node 0 200 off
    LockPulse sprite 0 0 s=b:circle w=260 h=260 d=6 c=1,1,1,0.18 tween=scale:1,1.2,0.5 tween=alpha:0.6,0,0.5
    LockBg sprite 0 0 s=b:white w=620 h=620 d=5 c=0.03,0.04,0.09,0.6
    LockIcon sprite 0 0 s=lock w=170 h=170 d=7
  NewIcon sprite 250 450 s=new_world w=150 h=150 d=6 off
  RewardIcon sprite -250 450 s=crown w=110 h=110 d=6 off
  Flag label 0 590 t=@145 fs=30 d=6 off
  LevelName label -20 -210 t=@ fs=60 bold d=6 c=WHITE w=640 h=80 shrink
  Score label 0 -300 t=0% fs=72 bold d=6 c=GOLD
  DiamondSprite sprite -100 -385 s=gem w=52 h=52 d=6
  Diamond label -20 -385 t=0 fs=44 d=6 c=WHITE pivot=Right
  DiamondMax label -15 -385 t=/0 fs=44 d=6 c=SOFT pivot=Left
  ClownContainer node 0 -460
    ClownBack0 sprite -80 0 s=crown w=64 h=64 d=6 c=1,1,1,0.25
    ClownBack1 sprite 0 0 s=crown w=64 h=64 d=6 c=1,1,1,0.25
    ClownBack2 sprite 80 0 s=crown w=64 h=64 d=6 c=1,1,1,0.25
    Clown0 sprite -80 0 s=crown w=64 h=64 d=7
    Clown1 sprite 0 0 s=crown w=64 h=64 d=7
    Clown2 sprite 80 0 s=crown w=64 h=64 d=7
  TimeShow node 0 -220 tween=pos:0,-220,0,-210,0.8,PingPong
  CountDown sprite 0 30 s=b:round w=380 h=96 d=8 c=0.95,0.55,0.2,1 off tween=pos:0,30,0,40,0.6,PingPong
    CountDownIcon sprite -140 0 s=clock w=56 h=56 d=9
    CountDownTime label 20 0 t=0:00:00 fs=48 bold d=9 c=WHITE
  PageLabel label 0 -545 t=1/1 fs=34 d=6 c=SOFT outline
  PageAnchorNorm node 0 -545
  PageAnchorMusic node 0 -580
  BannerMusicRecommend sprite 0 560 s=b:round w=520 h=70 d=6 c=0.2,0.38,0.76,1 off
  BannerNoRecommend sprite 0 560 s=b:round w=520 h=70 d=6 c=0.3,0.3,0.4,1 off
  BannerMusicNotRecommend sprite 0 560 s=b:round w=520 h=70 d=6 c=0.2,0.38,0.76,1 off
  MusicButtonRecommend sprite 270 -300 s=b:circle w=110 h=110 d=6 c=0.2,0.38,0.76,1 hit btn off
    DiskRecommend sprite 0 0 s=disk w=90 h=90 d=7 tween=rot:-360,2,Loop
    NotesRecommend sprite 40 60 s=note w=50 h=50 d=8 off tween=alpha:1,0,1.2,Loop tween=pos:40,60,60,110,1.2,Loop
  MusicButtonNotRecommend box 270 -300 w=110 h=110 d=6 hit btn
    DiskNotRecommend sprite 0 0 s=disk w=90 h=90 d=7 off tween=rot:-360,2,Loop
    NotesNotRecommend sprite 40 60 s=note w=50 h=50 d=8 off tween=alpha:1,0,1.2,Loop tween=pos:40,60,60,110,1.2,Loop
""",
    # The developer panel the logo page's debug button opens.
    "Prefab/UI/DebugConfig": """
DebugConfig panel d=50
  Shade sprite 0 0 s=b:white w=1200 h=2100 d=0 c=0,0,0,0.7 hit
  DebugTitle label 0 300 t=Developer fs=56 bold d=1 c=WHITE
""",
    # The consent pop-up asked at start-up where the ad network needs consent: terms first, then the two
    # pages of the privacy policy or of the terms of service; the controller binds the buttons by name.
    "Base/popup/GDPRPopUp": """
GDPRPopUp panel d=50080 comp=GDPRController
  Shade sprite 0 0 s=b:white w=1200 h=2100 d=0 c=0,0,0,0.72 hit
  Container panel d=50200
    Card sprite 0 0 s=b:round w=940 h=1320 d=0 c=0.96,0.96,0.98,1
    Title label 0 570 t=Your_privacy_matters fs=58 bold d=2 c=INK w=860 h=80 shrink key=gdpr_title
    TermsPanel node 0 0
      TermsText label 0 250 t=We_and_our_ad_partner_use_your_device's_advertising_data_to_show_you_ads_that_suit_you_and_to_measure_them._You_can_say_no:_you_will_still_see_ads,_only_less_fitting_ones._You_can_change_your_mind_any_time_in_the_settings. w=800 h=420 fs=38 shrink d=2 c=INK key=gdpr_terms
      PPButton sprite -210 -40 s=b:round w=360 h=96 d=2 c=0.86,0.89,0.96,1 hit btn
        PPLabel label 0 0 t=Privacy_policy fs=36 d=3 c=0.13,0.27,0.62,1 w=320 h=60 shrink key=gdpr_privacy_policy
      TOSButton sprite 210 -40 s=b:round w=360 h=96 d=2 c=0.86,0.89,0.96,1 hit btn
        TOSLabel label 0 0 t=Terms_of_service fs=36 d=3 c=0.13,0.27,0.62,1 w=320 h=60 shrink key=gdpr_terms_of_service
      YesButton sprite 0 -290 s=b:round w=640 h=130 d=2 c=GREEN hit btn
        YesLabel label 0 0 t=Yes,_show_me_fitting_ads fs=44 bold d=3 c=WHITE w=580 h=80 shrink key=gdpr_yes
      NoButton sprite 0 -460 s=b:round w=640 h=120 d=2 c=0.74,0.77,0.84,1 hit btn
        NoLabel label 0 0 t=No,_thank_you fs=42 d=3 c=INK w=580 h=80 shrink key=gdpr_no
    PrivacyPolicyPanel1 node 0 0 off
      PPTitle label 0 440 t=Privacy_policy fs=48 bold d=2 c=INK w=860 h=70 shrink key=gdpr_privacy_policy
      PPText1 label 0 200 t=The_game_keeps_your_progress,_wallet_and_settings_on_this_device._It_sends_your_progress_to_our_server_only_when_you_back_it_up,_and_a_random_install_id_with_each_request. w=800 h=360 fs=36 shrink d=2 c=INK key=gdpr_privacy_text1
    PrivacyPolicyPanel2 node 0 0 off
      PPText2 label 0 -160 t=Our_ad_partner_receives_your_advertising_id_and_rough_location_to_choose_ads._Nothing_else_leaves_the_device. w=800 h=300 fs=36 shrink d=2 c=INK key=gdpr_privacy_text2
      ClosePPButton sprite 0 -480 s=b:round w=480 h=120 d=2 c=0.3,0.45,0.85,1 hit btn
        ClosePPLabel label 0 0 t=Back fs=44 bold d=3 c=WHITE w=420 h=80 shrink key=gdpr_back
    TOSPanel1 node 0 0 off
      TOSTitle label 0 440 t=Terms_of_service fs=48 bold d=2 c=INK w=860 h=70 shrink key=gdpr_terms_of_service
      TOSText1 label 0 200 t=The_game_is_free_to_play._Rewards_for_watching_videos_are_granted_once_the_video_has_played_to_its_end. w=800 h=360 fs=36 shrink d=2 c=INK key=gdpr_terms_text1
    TOSPanel2 node 0 0 off
      TOSText2 label 0 -160 t=Goods_bought_with_diamonds_stay_on_this_device;_back_up_your_progress_to_keep_them. w=800 h=300 fs=36 shrink d=2 c=INK key=gdpr_terms_text2
      CloseTOSButton sprite 0 -480 s=b:round w=480 h=120 d=2 c=0.3,0.45,0.85,1 hit btn
        CloseTOSLabel label 0 0 t=Back fs=44 bold d=3 c=WHITE w=420 h=80 shrink key=gdpr_back
""",
    # The settings' privacy pop-up: one of three tabs with its text at a time.
    "Base/popup/PrivacyPopUp": """
PrivacyPopUp panel d=50080 comp=PrivacyPopUpController
  Shade sprite 0 0 s=b:white w=1200 h=2100 d=0 c=0,0,0,0.72 hit
  Container panel d=50200
    Card sprite 0 0 s=b:round w=940 h=1320 d=0 c=0.96,0.96,0.98,1
    Title label 0 570 t=Privacy fs=58 bold d=2 c=INK
    PrivacyPolicyButton box -300 430 w=280 h=100 d=3 hit btn
      PrivacyPolicyBg sprite 0 0 s=b:round w=280 h=100 d=2 c=0.3,0.45,0.85,1
      PrivacyPolicyTab label 0 0 t=Privacy fs=36 bold d=4 c=INK
    TOSButton box 0 430 w=280 h=100 d=3 hit btn
      TOSBg sprite 0 0 s=b:round w=280 h=100 d=2 c=0.3,0.45,0.85,1
      TOSTab label 0 0 t=Terms fs=36 bold d=4 c=INK
    ADChoicesButton box 300 430 w=280 h=100 d=3 hit btn
      ADChoicesBg sprite 0 0 s=b:round w=280 h=100 d=2 c=0.3,0.45,0.85,1
      ADChoicesTab label 0 0 t=Ad_choices fs=36 bold d=4 c=INK
    PrivacyPolicyPanel node 0 0
      PPText label 0 20 t=The_game_keeps_your_progress,_wallet_and_settings_on_this_device._It_sends_your_progress_to_our_server_only_when_you_back_it_up,_with_a_random_install_id._Our_ad_partner_receives_your_advertising_id_to_choose_ads. w=800 h=620 fs=38 shrink d=2 c=INK
    TOSPanel node 0 0
      TOSText label 0 20 t=The_game_is_free_to_play._Video_rewards_are_granted_once_a_video_has_played_to_its_end._Goods_bought_with_diamonds_stay_on_this_device;_back_up_your_progress_to_keep_them. w=800 h=620 fs=38 shrink d=2 c=INK
    ADChoicesPanel node 0 0
      ADText label 0 20 t=Ads_are_chosen_with_your_advertising_id._To_see_less_fitting_ads,_turn_off_data_collection_in_the_settings,_or_reset_your_advertising_id_in_your_phone's_settings. w=800 h=620 fs=38 shrink d=2 c=INK
    CloseButton sprite 0 -520 s=b:round w=480 h=120 d=2 c=GREEN hit btn
      CloseLabel label 0 0 t=Close fs=44 bold d=3 c=WHITE
""",
    # The native-ad card among the result screen's recommendation cards: its picture, explanation and
    # button; the ad front shows no native ads, so the card keeps these.
    "Prefab/UI/NativeAdCard": """
NativeAdCard texture 0 0 w=900 h=350 d=1 c=0.18,0.2,0.32,1 comp=LoadNativeAssets,NativeAdMono
  label_native_explain label -120 60 t=Sponsored fs=34 w=560 h=120 shrink d=2 c=SOFT
  btn_native_ad sprite 300 -80 s=b:round w=240 h=100 d=2 c=GREEN hit btn
    label_btn_native_ad label 0 0 t=Open fs=40 bold d=3 c=WHITE
""",
}

NAMED_COLOURS = {"WHITE": WHITE, "INK": INK, "CARD": CARD, "GOLD": GOLD, "SOFT": SOFT, "GREEN": GREEN, "RED": RED,
                 "BAR": BAR, "TOPBTN": TOPBTN}


def colour(text):
    return [float(v) for v in NAMED_COLOURS.get(text, text).split(",")]


def tween(spec):
    play = spec.endswith("+play")
    spec = spec[:-5] if play else spec
    kind, values = spec.split(":", 1)
    parts = values.split(",")
    style = parts[-1] if parts[-1] in ("Once", "Loop", "PingPong") else "Once"
    nums = [float(p) for p in parts if p not in ("Once", "Loop", "PingPong")]
    if kind == "pos":
        props = {"from": [nums[0], nums[1], 0], "to": [nums[2], nums[3], 0], "duration": nums[4]}
        kind_name = "TweenPosition"
    elif kind == "scale":
        props = {"from": [nums[0], nums[0], 1], "to": [nums[1], nums[1], 1], "duration": nums[2]}
        kind_name = "TweenScale"
    elif kind == "alpha":
        props = {"from": nums[0], "to": nums[1], "duration": nums[2]}
        kind_name = "TweenAlpha"
    elif kind == "rot":
        props = {"from": [0, 0, 0], "to": [0, 0, nums[0]], "duration": nums[1]}
        kind_name = "TweenRotation"
    else:
        raise ValueError(spec)
    props["style"] = style
    if style != "Once":
        props["method"] = "EaseInOut" if kind != "rot" else "Linear"
    component = {"type": kind_name, "properties": props}
    if not play:
        component["enabled"] = False
    return component


def widget(name, kind, x, y, options, flags):
    node = {"name": name, "layer": 5}
    if (x, y) != (0, 0):
        node["position"] = [x, y, 0]
    if "off" in flags:
        node["active"] = False
    comps = []
    depth = int(options.get("d", 0))
    if kind == "panel":
        comps.append({"type": "UIPanel", "properties": {"depth": depth}})
    elif kind == "particles":
        comps.append({"type": "ParticleSystem", "properties": {
            "loop": True, "playOnAwake": True, "duration": 5.0, "startLifetime": float(options["life"]),
            "startSpeed": float(options["speed"]), "startSize": float(options["size"]),
            "startColor": colour(options.get("c", WHITE)), "gravity": float(options["grav"]),
            "rateOverTime": float(options["rate"]), "shapeRadius": float(options["r"]),
            "maxParticles": int(float(options["rate"]) * float(options["life"])) + 10, "materials": ["UISpark"]}})
    elif kind in ("sprite", "texture", "box", "label"):
        props = {"depth": depth}
        if "w" in options:
            props["width"] = int(options["w"])
        if "h" in options:
            props["height"] = int(options["h"])
        if "c" in options:
            props["color"] = colour(options["c"])
        if "pivot" in options:
            props["pivot"] = options["pivot"]
        if kind == "sprite":
            shape = options["s"]
            if "fill" in options:
                props["fillAmount"] = float(options["fill"])
                props["fillDirection"] = "Horizontal"
            if shape.startswith("b:"):
                props.update({"atlas": "Builtin", "sprite": shape[2:]})
                if shape[2:] == "round":
                    props["type"] = "Sliced"
                elif "fill" in options:
                    props["type"] = "Filled"
            else:
                props.update({"atlas": ATLAS, "sprite": shape})
            comps.append({"type": "UISprite", "properties": props})
        elif kind == "texture":
            comps.append({"type": "UITexture", "properties": props})
        elif kind == "box":
            comps.append({"type": "UIWidget", "properties": props})
        else:
            text = options.get("t", "")
            if "key" in options:
                props["key"] = options["key"]  # the toolkit's localisation shows it in the current language
                props["text"] = text.replace("_", " ")
            elif text.startswith("@"):
                props["text"] = ""  # the screen sets the language text
            else:
                props["text"] = text.replace("_", " ")
                props["translate"] = False
            props["fontSize"] = int(options.get("fs", 40))
            if "bold" in flags:
                props["bold"] = True
            if "shrink" in flags:
                props["overflow"] = "ShrinkContent"
            if "effect" in flags:
                props.update({"effect": "Shadow", "effectColor": [0, 0, 0, 0.6], "effectDistance": [4, -4]})
            if "outline" in flags:
                # A dark opaque rim round the letters: the text reads over any picture or light behind it.
                reach = max(3, props["fontSize"] // 24)
                props.update({"effect": "Outline", "effectColor": [0.06, 0.07, 0.16, 1.0], "effectDistance": [reach, reach]})
            props.setdefault("color", colour(WHITE))
            comps.append({"type": "UILabel", "properties": props})
    if "hit" in flags:
        comps.append({"type": "UIBoxCollider"})
    if "btn" in flags:
        comps.append({"type": "UIButton"})
    for spec in options.get("tween", []):
        comps.append(tween(spec))
    for name in options.get("comp", "").split(",") if "comp" in options else []:
        comps.append({"type": name})
    if "over" in options:
        comps.append({"type": "RenderQueueModifier", "properties": {"target": {"component": options["over"]}}})
    if "cid" in options and comps:
        comps[0]["id"] = options["cid"]
    if comps:
        node["components"] = comps
    return node


def parse(text):
    return screen_table.parse(text, widget)


tint_button = screen_table.tint_button
tint_buttons = screen_table.tint_buttons


def main():
    screen_table.write(SCREENS, parse)

if __name__ == "__main__":
    main()
