#!/usr/bin/env python3
"""Writes the templates of the settings, the language picker, the share card, the two leaderboards and their
dialogs from one table of widgets, in the table form of make_home_screens.py (one widget a line, children
indented). Two more kinds: scroll (a clipped panel that drags vertically: w, h, d) and input (a text input
on a light field: w, h, d, limit=characters, its label child "InputLabel"); scroll takes cy, the centre of its
clip region; every widget takes scale (its transform's).
Run it after changing SCREENS:  python3 tools/ui/make_board_screens.py
"""
import make_home_screens as home
import screen_table

PALE = "0.96,0.96,0.98,1"
BLUE = "0.2,0.38,0.76,1"  # white captions read on it (over 4.5:1)
ROW = "0.6,0.73,0.87,0.78"
SHADE = "0,0,0,0.65"

SCREENS = {
    "Prefab/UI/SettingUI": """
SettingUI panel d=0
  Shade sprite 0 0 s=b:white w=1200 h=2100 d=0 c=0.05,0.06,0.13,1 hit
  Scroll_View scroll 0 40 w=1000 h=1440 d=1
    AllSettings node 0 560
      TopMargin box 0 200 w=10 h=10 d=2
      Title label 0 120 key=title_settings fs=66 bold d=2 c=WHITE
      MusicObject node 0 -80
        MusicBgSprite sprite 0 0 s=b:round w=900 h=170 d=2 c=CARD hit btn
          MusicIconSprite sprite -340 0 s=shezhi01 w=100 h=100 d=3
          MusicLabel label 60 0 t=@4 fs=50 d=3 w=600 h=80 shrink
      SoundObject node 0 -280
        SoundBgSprite sprite 0 0 s=b:round w=900 h=170 d=2 c=CARD hit btn
          SoundIconSprite sprite -340 0 s=shezhi02 w=100 h=100 d=3
          SoundLabel label 60 0 t=@6 fs=50 d=3 w=600 h=80 shrink
      LanguageObject node 0 -480
        LanguageBgSprite sprite 0 0 s=b:round w=900 h=170 d=2 c=CARD hit btn
          LanguageIconSprite sprite -340 0 s=globe w=100 h=100 d=3
          LanguageLabel label 60 0 t=@1 fs=50 d=3 w=600 h=80 shrink
      QualityObject node 0 -680
        QualityBgSprite sprite 0 0 s=b:round w=900 h=170 d=2 c=CARD hit btn
          QualityIconSprite sprite -340 0 s=quality_2 w=100 h=100 d=3
          QualityLabel label 60 0 t=@187 fs=50 d=3 w=600 h=80 shrink
          QualityRedPoint sprite 400 50 s=redpoint w=36 h=36 d=4 off
      RedeemCode node 0 -880
        RedeemCodeBgSprite sprite 0 0 s=b:round w=900 h=170 d=2 c=CARD hit btn
          RedeemCodeIconSprite sprite -340 0 s=shield w=100 h=100 d=3
          RedeemCodeLabel label 60 0 t=@227 fs=50 d=3 w=600 h=80 shrink
      NotCollectDataObj node 0 -1080
        NotCollectDataBgSprite sprite 0 0 s=b:round w=900 h=170 d=2 c=0.3,0.2,0.3,0.94 hit btn
          NotCollectDataIcon sprite -340 0 s=close w=80 h=80 d=3 c=1,0.6,0.6,1
          NotCollectDataLabel label 60 0 t=@79 fs=50 d=3 w=600 h=80 shrink
""",
    "Prefab/UI/SelectLanguageUI": """
SelectLanguageUI panel d=0
  Shade sprite 0 0 s=b:white w=1200 h=2100 d=0 c=SHADE hit
  Window sprite 0 20 s=b:round w=700 h=1220 d=1 c=CARD
  TitleLabel label 0 520 t=@1 fs=60 bold d=2 c=WHITE w=480 h=90 shrink
  CloseButton sprite 280 530 s=b:circle w=96 h=96 d=2 c=1,1,1,0.14 hit btn
    CloseIcon sprite 0 0 s=close w=48 h=48 d=3
  LanguagesObject node -146 350
""",
    "Prefab/UI/LanguageUI": """
LanguageUI node 0 0
  bgSprite sprite 0 0 s=b:round w=270 h=115 d=3 c=0.67,0.79,0.91,0.95 hit btn
    languageLabel label 0 0 t=@ fs=44 d=4 c=INK w=240 h=70 shrink
""",
    "Prefab/UI/ShareUI": """
ShareUI panel d=0
  Back sprite 0 0 s=b:white w=1200 h=2100 d=0 c=0.05,0.06,0.12,1 hit
  yuanjing texture 0 0 w=1080 h=1920 d=1 c=1,1,1,0.35
  Card sprite 0 40 s=b:round w=880 h=1360 d=2 c=CARD
  xuanguan texture 0 290 w=700 h=700 d=3
  levelname sprite 0 -150 s=WorldTitle1 w=92 h=92 d=4 scale=3
  name label 0 -150 t=@ fs=72 bold d=4 c=WHITE w=780 h=100 shrink effect
  CrownContainer node 0 -270
    CrownBack1 sprite -90 0 s=crown w=72 h=72 d=4 c=1,1,1,0.25
    CrownBack2 sprite 0 0 s=crown w=72 h=72 d=4 c=1,1,1,0.25
    CrownBack3 sprite 90 0 s=crown w=72 h=72 d=4 c=1,1,1,0.25
    CrownFront1 sprite -90 0 s=crown w=72 h=72 d=5
    CrownFront2 sprite 0 0 s=crown w=72 h=72 d=5
    CrownFront3 sprite 90 0 s=crown w=72 h=72 d=5
  currentscore label 0 -390 t=0% fs=110 bold d=4 c=GOLD
  diamondSprite sprite -120 -520 s=gem w=64 h=64 d=4
  currentdiamond label -20 -520 t=0 fs=60 d=4 c=WHITE pivot=Right
  currentdiamondmax label -15 -520 t=/0 fs=60 d=4 c=SOFT pivot=Left
  Brand label 0 -820 t=TILE_RUNNER fs=80 bold d=4 c=WHITE effect
""",
    "Prefab/UI/LeaderboardUI": """
LeaderboardUI panel d=0
  Shade sprite 0 0 s=b:white w=1200 h=2100 d=0 c=0.07,0.09,0.18,1 hit
  title_bg sprite 0 770 s=b:round w=1040 h=250 d=1 c=0.2,0.3,0.62,1
  title_content node 0 0
    Label_leaderboard_my label 0 840 t=@191 fs=48 bold d=2 c=WHITE
    wenhao sprite 440 840 s=b:circle w=80 h=80 d=2 c=1,1,1,0.2 hit btn
      Mark label 0 0 t=? fs=52 bold d=3 c=WHITE
    MyCrownIcon sprite -360 730 s=crown w=60 h=60 d=2
    my_crown_num label -300 730 t=0 fs=46 d=2 c=WHITE pivot=Left
    MyGemIcon sprite -60 730 s=gem w=60 h=60 d=2
    my_diamonds_num label 0 730 t=0 fs=46 d=2 c=WHITE pivot=Left
    MyScoreIcon sprite 240 730 s=tab_levels w=56 h=56 d=2
    my_score_num label 300 730 t=0 fs=46 d=2 c=WHITE pivot=Left
  tips node 0 0
    Label_global label 0 590 t=@192 fs=44 bold d=2 c=SOFT
    refresh sprite 440 590 s=b:circle w=84 h=84 d=2 c=1,1,1,0.16 hit btn
      RefreshIcon sprite 0 0 s=refresh w=52 h=52 d=3
  content node 0 0
    Scroll_View scroll 0 180 w=1040 h=1080 d=3
  share sprite 0 -850 s=b:round w=420 h=120 d=5 c=GREEN hit btn
    ShareIcon sprite 0 0 s=share w=70 h=70 d=6
""",
    "Prefab/UI/LeaderboardItem": """
LeaderboardItem node 0 0
  bg sprite 0 0 s=b:round w=1000 h=124 d=4 c=ROW hit btn comp=UIDragScrollView
  Rank_bg sprite -440 0 s=b:circle w=92 h=92 d=5 c=0.28,0.36,0.71,1
  GlobalNum label -440 0 t=1 fs=36 bold d=6 c=WHITE w=84 h=50 shrink
  FirstCorner sprite -440 0 s=crown w=92 h=92 d=6 off
  CountryPic texture -330 0 w=90 h=60 d=5
  CountryCode label -330 0 t=@ fs=34 bold d=6 c=INK
  UserName label -120 0 t=@ fs=40 d=5 c=INK w=300 h=60 shrink
  CrownIcon sprite 90 0 s=crown w=44 h=44 d=5
  Crowns label 125 0 t=0 fs=36 d=5 c=0.27,0.38,0.56,1 pivot=Left
  GemIcon sprite 220 0 s=gem w=44 h=44 d=5
  Diamonds label 255 0 t=0 fs=36 d=5 c=0.27,0.38,0.56,1 pivot=Left
  ScoreIcon sprite 360 0 s=tab_levels w=40 h=40 d=5 c=INK
  Score label 395 0 t=0 fs=36 d=5 c=0.27,0.38,0.56,1 pivot=Left
  Dot_Dot label 0 88 t=... fs=56 bold d=5 c=WHITE off
  Xian sprite 0 -64 s=b:white w=960 h=4 d=5 c=0.28,0.36,0.71,1
""",
    "Prefab/UI/SingleLeaderboardUI": """
SingleLeaderboardUI panel d=0
  Shade sprite 0 0 s=b:white w=1200 h=2100 d=0 c=0.07,0.09,0.18,1 hit
  close sprite -450 850 s=b:circle w=96 h=96 d=2 c=1,1,1,0.14 hit btn
    CloseIcon sprite 0 0 s=arrow_back w=56 h=56 d=3
  Label_leaderboard_my label 0 860 t=@ fs=60 bold d=2 c=WHITE w=700 h=90 shrink
  Label_leaderboard_my_extend label 0 780 t=@230 fs=40 d=2 c=SOFT
  wenhao sprite 450 850 s=b:circle w=84 h=84 d=2 c=1,1,1,0.2 hit btn
    Mark label 0 0 t=? fs=52 bold d=3 c=WHITE
  MyItem sprite 0 610 s=b:round w=1000 h=220 d=1 c=0.96,0.65,0.22,1 hit btn
    ranking label -420 40 t=- fs=44 bold d=3 c=WHITE w=140 h=60 shrink
    my_pic texture -250 40 w=90 h=60 d=3
    Label_country_code label -250 40 t=@ fs=34 bold d=4 c=INK
    name label 120 40 t=@ fs=44 d=3 c=INK w=560 h=60 shrink
    MyCrownIcon sprite -400 -55 s=crown w=48 h=48 d=3
    crown_number label -360 -55 t=0 fs=38 d=3 c=INK pivot=Left
    MyGemIcon sprite -180 -55 s=gem w=48 h=48 d=3
    diamond_number label -140 -55 t=0 fs=38 d=3 c=INK pivot=Left
    MyScoreIcon sprite 40 -55 s=tab_levels w=44 h=44 d=3 c=INK
    scroe_number label 80 -55 t=0 fs=38 d=3 c=INK pivot=Left
    MyStreakIcon sprite 260 -55 s=new_world w=48 h=48 d=3
    continuity_number label 300 -55 t=0 fs=38 d=3 c=INK pivot=Left
  Scroll_View scroll 0 610 w=1040 h=1370 d=3 cy=-825
""",
    "Prefab/UI/SingleLeaderboardItem": """
SingleLeaderboardItem node 0 0
  bg sprite 0 0 s=b:round w=1000 h=124 d=4 c=ROW comp=UIDragScrollView hit
  Rank_bg sprite -440 0 s=b:circle w=92 h=92 d=5 c=0.28,0.36,0.71,1
  GlobalNum label -440 0 t=1 fs=34 bold d=6 c=WHITE w=88 h=50 shrink
  FirstCorner sprite -440 0 s=crown w=92 h=92 d=6 off
  CountryPic texture -340 0 w=90 h=60 d=5
  CountryCode label -340 0 t=@ fs=34 bold d=6 c=INK
  UserName label -150 0 t=@ fs=38 d=5 c=INK w=260 h=60 shrink
  CrownIcon sprite 40 0 s=crown w=40 h=40 d=5
  Crowns label 70 0 t=0 fs=34 d=5 c=0,0,0,1 pivot=Left
  GemIcon sprite 150 0 s=gem w=40 h=40 d=5
  Diamonds label 180 0 t=0 fs=34 d=5 c=0,0,0,1 pivot=Left
  Score label 270 0 t=0% fs=34 d=5 c=0,0,0,1 pivot=Left
  StreakIcon sprite 390 0 s=new_world w=40 h=40 d=5
  Continuity label 420 0 t=0 fs=34 d=5 c=0,0,0,1 pivot=Left
  Dot_Dot label 0 88 t=... fs=56 bold d=5 c=WHITE off
""",
    "Prefab/UI/DialogChangeName": """
DialogChangeName panel d=0
  Shade sprite 0 0 s=b:white w=1200 h=2100 d=0 c=SHADE hit
  Window sprite 0 0 s=b:round w=880 h=720 d=1 c=PALE
  All_close sprite 380 300 s=b:circle w=84 h=84 d=2 c=0.8,0.82,0.88,1 hit btn
    CloseIcon sprite 0 0 s=close w=44 h=44 d=3 c=INK
  Label_pic label -230 170 t=@193 fs=44 d=2 c=INK w=300 h=70 shrink
  icon texture 70 170 w=120 h=80 d=2
  Label_country_code label 70 170 t=Default fs=38 bold d=3 c=INK
  pic_drop_sprite sprite 250 170 s=b:round w=110 h=90 d=2 c=BLUE hit btn
    DropIcon sprite 0 0 s=arrow_right w=50 h=50 d=3
  Label_name label -230 20 t=@194 fs=44 d=2 c=INK w=300 h=70 shrink
  Input input 140 20 w=460 h=96 d=2 limit=16
  yesButton sprite 0 -220 s=b:round w=380 h=124 d=2 c=GREEN hit btn
    yesLabel label 0 0 t=@195 fs=48 bold d=3 c=WHITE w=340 h=80 shrink
""",
    "Prefab/UI/DialogChoiceCountry": """
DialogChoiceCountry panel d=0
  Shade sprite 0 0 s=b:white w=1200 h=2100 d=0 c=SHADE hit
  Window sprite 0 0 s=b:round w=680 h=1440 d=1 c=CARD
  All_close sprite 290 650 s=b:circle w=84 h=84 d=2 c=1,1,1,0.14 hit btn
    CloseIcon sprite 0 0 s=close w=44 h=44 d=3
  Scroll_View scroll 0 340 w=600 h=1100 d=2 cy=-300
  yesButton sprite 0 -610 s=b:round w=380 h=124 d=3 c=GREEN hit btn
    yesLabel label 0 0 t=@195 fs=48 bold d=4 c=WHITE w=340 h=80 shrink
""",
    "Prefab/UI/ChoiceCountryItem": """
ChoiceCountryItem node 0 0
  bg sprite 0 0 s=b:round w=230 h=96 d=3 c=0.31,0.5,0.73,1 hit btn comp=UIDragScrollView
  Label label 0 0 t=@ fs=44 bold d=4 c=WHITE
  default texture 0 0 w=120 h=80 d=4 off
""",
    "Prefab/UI/DialogAllScreenTips": """
DialogAllScreenTips panel d=0
  Shade sprite 0 0 s=b:white w=1200 h=2100 d=0 c=0,0,0,0.78 hit
  Label_Tips label 0 260 t=@233 fs=60 bold d=1 c=WHITE w=900 h=200 shrink
  Leaderboard sprite 0 0 s=arrow_left w=140 h=140 d=1
  Button_OK sprite 0 -420 s=b:round w=380 h=124 d=1 c=GREEN hit btn
    Label_ok label 0 0 t=@30 fs=48 bold d=2 c=WHITE w=340 h=80 shrink
""",
}

home.NAMED_COLOURS.update({"PALE": PALE, "BLUE": BLUE, "ROW": ROW, "SHADE": SHADE})


def extend(node, lines):
    """Turns the scroll and input kinds into their components and applies "key" and the names with spaces."""
    by_name = {}

    def walk(n):
        by_name.setdefault(n["name"], n)
        for c in n.get("children", []):
            walk(c)

    walk(node)
    for name, kind, options in lines:
        n = by_name[name]
        if kind == "scroll":
            w, h = int(options["w"]), int(options["h"])
            n["components"] = [
                {"type": "UIPanel", "properties": {"depth": int(options.get("d", 0)), "clipping": "SoftClip",
                                                   "clipRegion": [0, int(options.get("cy", 0)), w, h],
                                                   "clipSoftness": [4, 12]}},
                {"type": "UIScrollView", "properties": {"movement": "Vertical", "dragEffect": "MomentumAndSpring",
                                                        "contentPivot": "Top"}}]
        elif kind == "input":
            w, h = int(options["w"]), int(options["h"])
            d = int(options.get("d", 0))
            n["components"] = [
                {"type": "UISprite", "properties": {"atlas": "Builtin", "sprite": "round", "type": "Sliced",
                                                    "width": w, "height": h, "depth": d, "color": [1, 1, 1, 1]}},
                {"type": "UIBoxCollider"},
                {"type": "UIInput", "properties": {"labelPath": "InputLabel", "characterLimit": int(options["limit"])}}]
            n["children"] = [{"name": "InputLabel", "layer": 5, "components": [{"type": "UILabel", "properties": {
                "text": "", "translate": False, "fontSize": 44, "width": w - 30, "height": h - 10,
                "overflow": "ClampContent", "depth": d + 1, "color": home.colour(home.INK)}}]}]
        if "scale" in options:
            n["scale"] = [float(options["scale"]), float(options["scale"]), 1]
        if "key" in options:
            for c in n.get("components", []):
                if c["type"] == "UILabel":
                    c["properties"].pop("translate", None)
                    c["properties"]["text"] = ""
                    c["properties"]["key"] = options["key"]
        if "_" in name and name in ("Scroll_View",):
            n["name"] = "Scroll View"


def parse(table):
    lines = []
    for line in table.strip("\n").splitlines():
        words = line.split()
        kind = words[1]
        options = dict(w.split("=", 1) for w in words[2:] if "=" in w and not w.startswith("tween="))
        if kind in ("scroll", "input"):
            line = line.replace(" " + kind + " ", " node ", 1)
        lines.append((line, words[0], kind, options))
    root = screen_table.parse("\n".join(line for line, _, _, _ in lines), home.widget)
    extend(root, [(name, kind, options) for _, name, kind, options in lines])
    return root


def main():
    screen_table.write(SCREENS, parse)

if __name__ == "__main__":
    main()
