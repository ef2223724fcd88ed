#!/usr/bin/env python3
"""Writes the role screens from one table of widgets: the role gallery (its fragment bar, the 3D preview
window, the carousel and its buttons), one carousel item, the fragment pop-up with its milestone marks, and
the celebration of a new role or level.

The line format is make_run_screens.py's, with these options added:
    oid=ID                   the object's id, for object references
    tids=A,B                 ids of the widget's tweens, in their order
    mono=Type/prop.ref/...   a component of the game with references: "prop.id" names a component by its
                             id, "prop.@id" an object by its id
    scroll=W,H               a horizontal scroll view on the widget's panel, clipped to W x H
    grid=CELL                a grid over the children, one row of cells CELL wide, ordered by local x
    drag                     the widget passes its drags on to the scroll view above it
    burst                    particles that wait for the screen to start them
    centre                   the widget keeps one of its children centred in the scroll view above it
Run it after changing SCREENS:  python3 tools/ui/make_role_screens.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_home_screens as home  # noqa: E402
import make_run_screens as run  # noqa: E402

CARD = "0.11,0.13,0.24,1"
DIM = "0.03,0.04,0.1,1"
SOFT = "0.75,0.8,0.92,1"
# A green dark enough for white captions to read on it (over 4.5:1).
GREEN = "0.09,0.45,0.22,1"
BLUE = "0.2,0.38,0.76,1"  # white captions read on it (over 4.5:1)
GREY = "0.36,0.4,0.52,1"
GOLD = "1,0.8,0.3,1"
PURPLE = "0.69,0.51,1,1"
TRACK = "1,1,1,0.12"

# The 3D preview's window (centre and size in UI units); the preview model is drawn over the gallery's
# backdrop, under the "camera" widget.
PREVIEW = (0, 370, 820, 520)
# The carousel's centre must lie on x = 0: the icons grow toward the point (0, -490) of the UI root.
CAROUSEL_Y = -300
# An item grows from 1 to 1.6 times its size about its centre as it nears the carousel's centre. Its
# trial label's text box (about 31 units high at scale 1) sits under its icon (120 units) with a gap at
# every scale, reaching 94 units below the item's centre at scale 1 and 150 at the centre; the carousel's
# clip window holds it, and the mark under the carousel lies below the largest label.
ICON = 120
TRIAL_LABEL_Y = -78
CAROUSEL_CLIP_H = 340
MARK_Y = CAROUSEL_Y - 165


def frame():
    """The preview window: a lit back and a thin frame around it."""
    cx, cy, w, h = PREVIEW
    return "\n".join([
        f"  PreviewBack sprite {cx} {cy} s=b:round w={w} h={h} d=1 c=0.13,0.15,0.3,1",
        # The glow behind the model, a circle inside the window (its soft rim clear of the frame).
        f"  PreviewGlow sprite {cx} {cy - 20} s=b:circle w={h - 60} h={h - 60} d=1 c=0.45,0.4,0.85,0.25",
        f"  FrameTop sprite {cx} {cy + h // 2 + 4} s=b:white w={w + 16} h=8 d=2 c={PURPLE}",
        f"  FrameBottom sprite {cx} {cy - h // 2 - 4} s=b:white w={w + 16} h=8 d=2 c={PURPLE}",
        f"  FrameLeft sprite {cx - w // 2 - 4} {cy} s=b:white w=8 h={h} d=2 c={PURPLE}",
        f"  FrameRight sprite {cx + w // 2 + 4} {cy} s=b:white w=8 h={h} d=2 c={PURPLE}",
    ])


MONO = ("RoleFragCollectMono/spriteBar.bar/labelNum.num/labelEffect.gain/tpSprite.flyPos/tsSprite.flyScale"
        "/tpLabel.gainPos/taLabel.gainAlpha")

SCREENS = {
    # The role gallery: name and description, the preview, the fragment bar, the carousel and two buttons.
    "Prefab/UI/RoleFragCollectUI": f"""
RoleFragCollectUI panel d=30 mono={MONO}
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c=0.03,0.04,0.1,1 hit
{frame()}
  camera box {PREVIEW[0]} {PREVIEW[1]} w={PREVIEW[2]} h={PREVIEW[3]} d=1 comp=DisplayBallMono
    group node 0 -20
  label_title label 0 820 t=_ fs=66 bold d=3 effect w=860 h=90 shrink
  label_sub_title label 0 730 t=_ fs=36 d=3 c={SOFT} w=900 h=90 shrink
  close sprite 440 850 s=b:circle w=110 h=110 d=4 c={GREY} hit btn
    CloseIcon sprite 0 0 s=close w=54 h=54 d=5
  bar_frame node 0 50
    BarTrack sprite 0 0 s=b:round w=660 h=48 d=3 c={TRACK}
    sprite_bar sprite 0 0 s=b:white w=640 h=30 d=4 c={PURPLE} fill=0 cid=bar
    label_num label 0 0 t=0/0 fs=34 bold d=5 effect cid=num
    BarIcon sprite -350 0 s=frag w=80 h=80 d=5
    sprite_fly sprite -350 0 s=frag w=80 h=80 d=8 tids=flyPos,flyScale tween=pos:220,-610,-350,0,0.5 tween=scale:1.5,1,0.5
  label_effect label 0 110 t=_ fs=52 bold d=8 c={GOLD} effect cid=gain tids=gainPos,gainAlpha tween=pos:0,90,0,160,0.6 tween=alpha:1,0,0.6@0.3
  label_middle_explain label 0 -40 t=@312 fs=36 d=3 c={SOFT} w=900 h=60 shrink
  role_scroll panel 0 {CAROUSEL_Y} d=31 scroll=1080,{CAROUSEL_CLIP_H}
    grid node 0 0 grid=190 centre
  CarouselMark sprite 0 {MARK_Y} s=b:round w=180 h=8 d=3 c={PURPLE}
  btn_unlock sprite -220 -560 s=b:round w=400 h=140 d=3 c={GREEN} hit btn
    label_unlock_text label 0 0 t=_ fs=46 bold d=4 w=360 h=80 shrink
  btn_locked sprite -220 -560 s=b:round w=400 h=140 d=3 c={GREY} off
    LockedIcon sprite 0 0 s=lock w=70 h=70 d=4
  btn_item_ad sprite 220 -560 s=b:round w=400 h=140 d=3 c={BLUE} hit btn
    label_free label -50 0 t=_ fs=40 bold d=4 w=220 h=70 shrink
    sprite_ad sprite -60 0 s=video w=80 h=80 d=4 off
    AdFrag sprite 90 0 s=frag w=60 h=60 d=4
    label_frag_num_1 label 150 0 t=x1 fs=36 bold d=4
    sprite_ad_red_dot sprite 180 60 s=redpoint w=50 h=50 d=5 off
      label_red_dot_num label 0 0 t=2 fs=30 bold d=6
  label_tips label 0 -700 t=@313 fs=32 d=3 c={SOFT} w=900 h=60 shrink
""",
    # One role of the carousel: the role icon, and its state marks.
    "Prefab/UI/Main3DScrollItem": f"""
Main3DScrollItem sprite 0 0 s=role_defaultball w={ICON} h={ICON} d=33 hit drag
  lock sprite 36 -36 s=lock w=46 h=46 d=35 off
  free label 0 {TRIAL_LABEL_Y} t=_ fs=26 bold d=35 effect off
  equip sprite 40 40 s=role_equip w=44 h=44 d=35 off
  unequip sprite 0 0 s=role_unequip w=136 h=136 d=34 c=1,1,1,0.6 off
""",
    # The fragment pop-up: the amount, the run's bar with its three milestone marks, and the way on.
    "Prefab/UI/FragPopupUI": f"""
FragPopupUI panel d=32 mono=FragPopupMono/spriteProgress.progress/spriteReach40.@reach40/spriteReach70.@reach70/spriteReach100.@reach100
  Shade sprite 0 0 s=b:white w=1400 h=2400 d=0 c=0,0,0,0.7 hit
  Card sprite 0 0 s=b:round w=860 h=760 d=1 c={CARD}
  FragIcon sprite 0 210 s=frag w=170 h=170 d=3
  label_title label 0 70 t=_ fs=56 bold d=3 effect w=780 h=90 shrink
  BarTrack sprite 0 -60 s=b:round w=660 h=44 d=2 c={TRACK}
  BarFill sprite 0 -60 s=b:white w=640 h=26 d=3 c={PURPLE} fill=0 cid=progress
  reach40 node -64 -60 oid=reach40 off
    Mark40 sprite 0 0 s=b:circle w=56 h=56 d=4 c={GOLD}
    Label40 label 0 -58 t=40% fs=28 bold d=4 c={GOLD}
  reach70 node 128 -60 oid=reach70 off
    Mark70 sprite 0 0 s=b:circle w=56 h=56 d=4 c={GOLD}
    Label70 label 0 -58 t=70% fs=28 bold d=4 c={GOLD}
  reach100 node 320 -60 oid=reach100 off
    Mark100 sprite 0 0 s=crown w=64 h=64 d=4
    Label100 label 0 -58 t=100% fs=28 bold d=4 c={GOLD}
  sprite_btn sprite 0 -250 s=b:round w=520 h=140 d=3 c={GREEN} hit btn
    btn_text label 0 0 t=_ fs=50 bold d=4 w=460 h=80 shrink
""",
    # The celebration: the banner slides in, the star grows, fireworks, then everything fades and closes.
    # The fireworks are drawn just over the star's batch (the light, the star and the role sprite), so
    # the dark background does not cover them, and under the banner.
    "Prefab/UI/RedeemRolePresentUI": f"""
RedeemRolePresentUI panel d=40
  sprite_bg sprite 0 0 s=b:white w=1400 h=2400 d=0 c=0.02,0.03,0.08,0.92 hit tween=alpha:1,0,0.6@2
    sprite_light sprite 0 -250 s=light_rays w=1000 h=1000 d=1 c=1,0.85,0.45,0.55 tween=pos:0,-250,0,120,0.7+play
    sprite_star sprite 0 120 s=star w=640 h=640 d=2 c=1,0.85,0.4,0.9 tween=scale:0.2,1,0.5+play cid=star
    sprite_role sprite 0 120 s=role_defaultball w=380 h=380 d=4 off
    texture_role texture 0 120 w=560 h=560 d=4 off
    lihua particles 0 300 rate=80 life=1.6 speed=300 size=26 grav=200 r=260 c=1,0.9,0.55,1 burst mono=RenderQueueModifier/target.star
    sprite_banner sprite 0 620 s=b:round w=920 h=150 d=5 c=0.55,0.3,0.9,1 tween=pos:0,1250,0,620,0.45+play
      label_title label 0 0 t=_ fs=60 bold d=6 effect w=860 h=100 shrink
""",
}

home.NAMED_COLOURS.update({"CARD": CARD, "SOFT": SOFT, "GOLD": GOLD, "PURPLE": PURPLE})


def reference(text):
    return {"object": text[1:]} if text.startswith("@") else {"component": text}


def role_widget(name, kind, x, y, options, flags):
    oid = options.pop("oid", None)
    tids = options.pop("tids", "").split(",") if "tids" in options else []
    mono = options.pop("mono", None)
    scroll = options.pop("scroll", None)
    grid = options.pop("grid", None)
    drag = "drag" in flags
    burst = "burst" in flags
    centre = "centre" in flags
    for flag in ("drag", "burst", "centre"):
        flags.discard(flag)
    node = run.run_widget(name, kind, x, y, options, flags)
    comps = node.setdefault("components", [])
    if oid:
        node["id"] = oid
    tweens = [c for c in comps if c["type"].startswith("Tween")]
    for tween, tid in zip(tweens, tids):
        tween["id"] = tid
    if mono:
        kind_name, *refs = mono.split("/")
        props = {}
        for ref in refs:
            prop, target = ref.split(".", 1)
            props[prop] = reference(target)
        comps.append({"type": kind_name, "properties": props})
    if scroll:
        w, h = (int(v) for v in scroll.split(","))
        for comp in comps:
            if comp["type"] == "UIPanel":
                comp["properties"].update({"clipping": "SoftClip", "clipRegion": [0, 0, w, h], "clipSoftness": [60, 0]})
        comps.append({"type": "UIScrollView", "properties": {"movement": "Horizontal",
                                                             "dragEffect": "MomentumAndSpring"}})
    if grid:
        comps.append({"type": "UIGrid", "properties": {"arrangement": "Horizontal", "cellWidth": float(grid),
                                                       "cellHeight": 200.0, "sorting": "Horizontal"}})
    if centre:
        comps.append({"type": "UICenterOnChild", "properties": {"springStrength": 10.0}})
    if drag:
        comps.append({"type": "UIDragScrollView"})
    if burst:
        for comp in comps:
            if comp["type"] == "ParticleSystem":
                comp["properties"].update({"playOnAwake": False, "loop": False, "duration": 1.0})
    if not comps:
        del node["components"]
    return node


def main():
    run.write(SCREENS, role_widget)


if __name__ == "__main__":
    main()
