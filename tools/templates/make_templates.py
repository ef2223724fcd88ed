#!/usr/bin/env python3
"""Writes the game's pooled templates, their path lists and the pool lists from one table.

Every template name but `Null` gets a template of generated meshes under content/Base/World/ (or, for the
newer names of worlds 23 and later, content/Pack/World/), the path lists content/PrefabInfo/ name each one's
path, and the pool lists content/BufferInfo/geoBuffer<n>.txt give the core set (n = 0) and each world's
templates with their type and number of copies. The table below (FAMILIES) gives each family of names its
type, look and rig: the named children and clips the tile display, the rig binding and the animation
routines look up ("anim", "altAnim", "part1".., "shadow", "sound", "pickup" with "crownpart" and "boxpart",
"Particle", "particles", "beam", "base", "laser", "turret_body", "RadioPulse", "nani" with "part1",
"tx_shensuo", the "state" frames).

Pool sizes come from tools/templates/pool_sizes.txt, which the pool sizing tool (tools/sizing) writes by
streaming each world's real board: a world lists what its board lends, the core pools hold the most any
world needs, and every world lists its own templates not lent there at a default size (the dangers without
a world number in their names in each of worlds 2 to 22).
Run it after changing the table:  python3 tools/templates/make_templates.py
"""
import json
import math
import os
import re
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
CONTENT = os.path.join(ROOT, "content")

# ---- the names, as the game numbers them -----------------------------------------------------------------


def read_names():
    text = open(os.path.join(ROOT, "src", "track", "prefab_name_list.h"), encoding="utf-8").read()
    names = re.findall(r"^PREFAB_NAME\(([A-Za-z0-9_]+), (\d+)\)", text, re.M)
    out = [n for n, v in sorted(names, key=lambda nv: int(nv[1]))]
    assert len(out) == 589 and out[588] == "Null", len(out)
    return out


NAMES = read_names()
VALUE = {n: i for i, n in enumerate(NAMES)}

# ---- the newer-template table: names that may come from downloaded bundles ---------------------------------

EXCLUDED_NEW = {277, 296, 297, 328, 362, 363, 364, 394, 395, 406, 527}
NEW_VALUES = [244] + [v for v in range(251, 567) if v not in EXCLUDED_NEW]
assert len(NEW_VALUES) == 306
NEW_FOLDERS = [(23, 19), (25, 24), (26, 15), (28, 18), (30, 19), (32, 13), (34, 24), (37, 15), (40, 29), (42, 15),
               (44, 22), (46, 19), (48, 32), (50, 19), (52, 23)]
assert sum(c for _, c in NEW_FOLDERS) == 306
# Rows whose file names are fixed by the shipped bundles.
NEW_PATHS_FIXED = {
    244: "Level23/Enemies/166_Level23TileDown",
    251: "Level23/Enemies/173_Level23Poker1",
    352: "Level32/Enemies/277_Level32_Lever",
    357: "Level32/Enemies/277_Level32_Lever",
    389: "Level37/Enemies/306_Level37_Forward",
    390: "Level37/Enemies/306_Level37_Forward",
    391: "Level37/Enemies/306_Level37_Forward",
    392: "Level37/Enemies/306_Level37_Forward",
    393: "Level37/Enemies/306_Level37_Forward",
    536: "Level52/Enemies/603_Level50_PipeIn",
    537: "Level52/Enemies/604_Level50_PipeOut",
    546: "Level52/Enemies/628_Level52_Dapao",
    566: "Level52/Enemies/668_Level52_Nanguaguai_Forword",
}


def new_paths():
    paths, world_of = {}, {}
    i = 0
    for world, count in NEW_FOLDERS:
        for v in NEW_VALUES[i:i + count]:
            world_of[v] = world
            paths[v] = NEW_PATHS_FIXED.get(v, "Level%d/Enemies/%d_%s" % (world, v, NAMES[v]))
        i += count
    return paths, world_of


NEW_PATH, NEW_WORLD = new_paths()

# ---- types --------------------------------------------------------------------------------------------------

GROUND, JUMP, PICKUP, SPEED, ENEMY, ARROW, PARTICLES, SAVE, ROOT_T, MIDGROUND, GENERAL, LASERTRIGGER, BEAN, \
    BACKWARD, DEBUG, NULL_T = range(16)

CORE_GENERAL = {"Ball", "FinishLine", "Portal", "Holder", "Sound", "GIFT_08"}
# The bursts the course events detonate besides the "Particles" names: pooled as particles too.
BURSTS = {"Heat", "Firework", "Fireworks", "PortalStart", "PortalEnd"}


def type_of(name, v):
    if v <= 16 or name in ("GroundTileLeft", "GroundTileRight", "GroundTileBefore", "GroundTileAfter"):
        return GROUND
    if name in ("Normal", "Super", "MoveJumpLeft", "MoveJumpRight", "BeanLv34Jump1Tile"):
        return JUMP
    if name in ("PickupBig", "PickupStar", "pickupCrown", "PickupText"):
        return PICKUP
    if name == "Speed":
        return SPEED
    if name == "Save":
        return SAVE
    if name.startswith("Arrow"):
        return ARROW
    if name == "Root":
        return ROOT_T
    if name in ("RootDebug", "DebugText"):
        return DEBUG
    if name in CORE_GENERAL:
        return GENERAL
    if 80 <= v <= 100 or name.startswith("midground"):
        return MIDGROUND
    if name.startswith("Particles") or name in BURSTS:
        return PARTICLES
    if name.startswith("Trriger"):
        return LASERTRIGGER
    if name.startswith("Bean"):
        return BEAN
    if name.startswith("BackwardQuery"):
        return BACKWARD
    return ENEMY


# ---- looks --------------------------------------------------------------------------------------------------


def box(name, size, pos=(0, 0, 0), material="General", mesh="Box", extra=None, children=None, rot=None):
    node = {"name": name, "position": list(pos),
            "components": [{"type": "MeshRenderer", "properties": {"mesh": mesh, "size": list(size), "materials": [material]}}]}
    if rot:
        node["rotation"] = list(rot)
    if extra:
        node["components"].extend(extra)
    if children:
        node["children"] = children
    return node


def empty(name, pos=(0, 0, 0), children=None, components=None, rotation=None):
    node = {"name": name, "position": list(pos)}
    if rotation:
        node["rotation"] = list(rotation)
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    return node


def sound(name, clip):
    return empty(name, components=[{"type": "AudioSource", "properties": {"clip": {"asset": "Base/Sound/" + clip},
                                                                           "playOnAwake": False, "volume": 0.5}}])


def burst_at(time, count):
    # One burst of a particle system as the engine reads it: its time into the cycle and its count.
    return {"time": time, "count": count}


def particles(name, color=(1, 0.95, 0.7, 1), burst=False):
    props = {"playOnAwake": False, "loop": not burst, "duration": 0.6 if burst else 2.0, "startLifetime": 0.5,
             "startSpeed": 2.0, "startSize": 0.12, "startColor": list(color), "rateOverTime": 0 if burst else 12,
             "maxParticles": 60, "materials": ["Particle"]}
    if burst:
        props["bursts"] = [burst_at(0, 30)]
    return empty(name, components=[{"type": "ParticleSystem", "properties": props}])


# Clips every animated part carries: the names the animation routines play. Each moves the part along
# the vertical axis (z grows downwards, so rising is negative) or turns it.
CLIPS = ["anim1", "anim01", "anim2", "anim3", "anim4", "anim5", "anim6", "DownPartOne", "DownPartTwo", "state01",
         "move", "up", "tesla_tower", "snake", "radio_pulse", "bee", "verticalCannon", "blocksRotate", "enemyTower",
         "enemyTower_UP", "enemyTower_down", "HammerTower", "HammerTower_R", "Box_one_LtoR", "Box_one_RtoL",
         "Box_Two_LtoR", "Box_Two_RtoL", "gamepad", "plane", "left1", "left2", "right1", "right2", "center",
         "left1_s", "left2_s", "right1_s", "right2_s", "center_s", "level_42_xiaochou02", "Take 001"]
# A clip's asset file is its name with spaces as underscores ("Take 001" lies in Take_001.asset).


def clip_path(c):
    return "Base/World/Clips/" + c.replace(" ", "_")


def clip_assets():
    out = {}
    for c in CLIPS:
        if c in ("DownPartOne", "DownPartTwo"):
            track = {"path": "", "property": "position.z", "keys": [[0, 0], [0.4, 1.5 if c == "DownPartOne" else 3.0]]}
        elif c in ("anim2", "anim4", "anim6"):
            track = {"path": "", "property": "rotation.z", "keys": [[0, 0], [0.5, 180], [1.0, 360]]}
        elif c == "Take 001":
            # The figures' own take: a swing to each side and back while lifting, so a pendulum, a stake or
            # a figure that plays it is seen moving.
            swing = {"path": "", "property": "rotation.y", "keys": [[0, 0], [0.25, 35], [0.75, -35], [1.0, 0]]}
            lift = {"path": "", "property": "position.z", "keys": [[0, 0], [0.5, -0.5], [1.0, 0]]}
            out[clip_path(c)] = {"name": c, "wrap": "once", "tracks": [swing, lift]}
            continue
        else:
            track = {"path": "", "property": "position.z", "keys": [[0, 0], [0.25, -0.6], [0.5, 0]]}
        out[clip_path(c)] = {"name": c, "wrap": "once", "tracks": [track]}
    out.update(portal_clips())
    # The gift carrier bobs and sways while it rides beside the ball.
    out["Base/World/Clips/Gift_Anim"] = {"name": "Gift_Anim", "wrap": "loop", "tracks": [
        {"path": "", "property": "position.z", "keys": [[0, -0.3], [0.5, -0.6], [1.0, -0.3]]},
        {"path": "", "property": "rotation.z", "keys": [[0, -10], [0.5, 10], [1.0, -10]]}]}
    return out


def animated(name, size, pos, material, mesh="Box"):
    return box(name, size, pos, material, mesh, extra=[{"type": "Animation", "properties": {
        "playAutomatically": False, "clips": [clip_path(c) for c in CLIPS], "clip": "anim1"}}])


def shadow(name="shadow"):
    return box(name, (0.9, 0.9, 0.01), (0, 0, -0.005), "Midground", "Box")


# The beans' own props (the net, the buttons, the bounce plate) are seen only on the beans; on every other
# template they are there for the look-ups but too small to see, so they do not hide the figure.
def prop_size(size, seen):
    return size if seen else (0.01, 0.01, 0.01)


def nani_part1(mat, seen):
    part = animated("part1", (0.1, 0.1, 0.1), (0, 0, 0), mat)
    part["children"] = [empty("50_yantong1002", children=[particles("glow06")]), particles("tx_Miss"),
                        box("qiumen002", prop_size((0.6, 0.1, 0.6), seen), (0, 0, -0.5), "Props")]
    return part


# The first "state" frame of a trigger or switch, with the effects the trigger tiles show.
def state_frames(seen):
    return empty("state01", children=[particles("chufa"),
                                      box("level40_anniu", prop_size((0.4, 0.4, 0.1), seen), (0, 0, -0.05), "Pickup"),
                                      box("level_30_fantanban", prop_size((0.8, 0.8, 0.05), seen), (0, 0, -0.03), "Props"),
                                      box("tx_button", prop_size((0.3, 0.3, 0.08), seen), (0, 0, -0.1), "Pickup"),
                                      empty("tx_chenkpoint_after", children=[particles("lizi")])])


# The figures of the clip-trigger enemies and the later worlds' dangers: a body that the clips move
# ("part1") with the details that make the figure (eyes, limbs, a hat) as its children, in the danger colour
# and the figure materials of their own (tools/materials). The first row whose key is in the name draws it.
# A detail: (name, mesh, size, position relative to the body, material or None for the danger colour).
def eyes(y, z, x=0.1, size=0.09, material="FigureGlow"):
    return [("look_eyeL", "Sphere", (size,) * 3, (-x, y, z), material), ("look_eyeR", "Sphere", (size,) * 3, (x, y, z), material)]


FIGURES = [
    (("skeleton", "kulou", "skull"), ("Box", (0.4, 0.22, 0.45), (0, 0, -0.6), "FigureBone"),
     [("look_skull", "Sphere", (0.36, 0.32, 0.36), (0, 0, -0.42), "FigureBone"),
      ("look_legL", "Box", (0.08, 0.08, 0.42), (-0.1, 0, 0.42), "FigureBone"),
      ("look_legR", "Box", (0.08, 0.08, 0.42), (0.1, 0, 0.42), "FigureBone"),
      ("look_armL", "Box", (0.07, 0.07, 0.4), (-0.27, 0, 0.05), "FigureBone"),
      ("look_armR", "Box", (0.07, 0.07, 0.4), (0.27, 0, 0.05), "FigureBone")] + eyes(0.15, -0.45, 0.08, 0.1, "FigureDark")),
    # A coral snake: a chain of shrinking body rings in red, yellow and black winding back along the track,
    # and a raised head with glowing eyes and a forked tongue toward the ball (y grows away from the ball).
    (("snake", "snaker"), ("Sphere", (0.34, 0.34, 0.3), (0, 0, -0.16), None),
     [("look_ring%d" % i, "Sphere", (0.32 - 0.03 * i, 0.3 - 0.025 * i, 0.27 - 0.025 * i),
       (0.11 * math.sin(1.3 * (i + 1)), 0.2 * (i + 1), 0.02 * (i + 1)), (None, "FigurePumpkin", "FigureDark")[(i + 1) % 3])
      for i in range(6)] +
     [("look_head", "Sphere", (0.36, 0.4, 0.24), (0, -0.26, -0.2), None),
      ("look_jaw", "Sphere", (0.26, 0.3, 0.1), (0, -0.3, -0.1), "FigurePumpkin"),
      ("look_tongueL", "Box", (0.03, 0.2, 0.02), (-0.03, -0.55, -0.14), "Laser"),
      ("look_tongueR", "Box", (0.03, 0.2, 0.02), (0.03, -0.55, -0.14), "Laser")] + eyes(-0.38, -0.3, 0.1, 0.09)),
    (("ghost",), ("Sphere", (0.55, 0.5, 0.75), (0, 0, -0.95), "FigureGhost"),
     [("look_mouth", "Sphere", (0.14, 0.06, 0.18), (0, 0.24, 0.1), "FigureDark"),
      ("look_handL", "Sphere", (0.15, 0.15, 0.15), (-0.33, 0.05, 0.05), "FigureGhost"),
      ("look_handR", "Sphere", (0.15, 0.15, 0.15), (0.33, 0.05, 0.05), "FigureGhost")] + eyes(0.22, -0.08, 0.12, 0.11, "FigureDark")),
    (("tombstone",), ("Box", (0.7, 0.22, 0.7), (0, 0, -0.36), "FigureStone"),
     [("look_top", "Cylinder", (0.7, 0.22, 0.7), (0, 0, -0.36), "FigureStone"),
      ("look_crossV", "Box", (0.08, 0.04, 0.34), (0, 0.12, -0.2), "FigureDark"),
      ("look_crossH", "Box", (0.24, 0.04, 0.08), (0, 0.12, -0.26), "FigureDark"),
      ("look_mound", "Box", (0.9, 0.6, 0.1), (0, 0.1, 0.33), "FigureWood")]),
    (("bat", "bianfu"), ("Sphere", (0.32, 0.3, 0.32), (0, 0, -1.0), "FigureDark"),
     [("look_wingL", "Box", (0.5, 0.12, 0.22), (-0.36, 0, -0.05), "FigureDark"),
      ("look_wingR", "Box", (0.5, 0.12, 0.22), (0.36, 0, -0.05), "FigureDark"),
      ("look_earL", "Pyramid", (0.08, 0.14, 0.08), (-0.08, 0, -0.2), "FigureDark"),
      ("look_earR", "Pyramid", (0.08, 0.14, 0.08), (0.08, 0, -0.2), "FigureDark")] + eyes(0.13, -0.04, 0.07, 0.07)),
    (("door", "gate"), ("Box", (1.0, 0.18, 1.4), (0, 0, -0.7), "FigureWood"),
     [("look_lintel", "Box", (1.2, 0.26, 0.14), (0, 0, -0.74), "FigureStone"),
      ("look_postL", "Box", (0.14, 0.26, 1.46), (-0.58, 0, 0), "FigureStone"),
      ("look_postR", "Box", (0.14, 0.26, 1.46), (0.58, 0, 0), "FigureStone"),
      ("look_plankL", "Box", (0.03, 0.2, 1.3), (-0.2, 0.01, 0), "FigureDark"),
      ("look_plankR", "Box", (0.03, 0.2, 1.3), (0.2, 0.01, 0), "FigureDark"),
      ("look_knob", "Sphere", (0.12, 0.12, 0.12), (0.34, 0.12, 0), "FigureMetal")]),
    (("pumpkin", "nangua"), ("Sphere", (0.72, 0.66, 0.56), (0, 0, -0.3), "FigurePumpkin"),
     [("look_stem", "Box", (0.08, 0.08, 0.2), (0, 0, -0.34), "FigureLeaf"),
      ("look_mouth", "Box", (0.32, 0.06, 0.08), (0, 0.31, 0.1), "FigureGlow")] + eyes(0.3, -0.06, 0.15, 0.12)),
    (("hammer", "pounder"), ("Box", (0.85, 0.42, 0.42), (0, 0, -1.3), None),
     [("look_handle", "Box", (0.12, 0.12, 1.1), (0, 0, 0.75), "FigureWood"),
      ("look_bandL", "Box", (0.1, 0.46, 0.46), (-0.3, 0, 0), "FigureMetal"),
      ("look_bandR", "Box", (0.1, 0.46, 0.46), (0.3, 0, 0), "FigureMetal")]),
    (("crusher",), ("Box", (0.92, 0.92, 0.4), (0, 0, -2.0), None),
     [("look_rod", "Box", (0.14, 0.14, 1.5), (0, 0, -0.95), "FigureMetal"),
      ("look_teeth", "Box", (0.8, 0.8, 0.12), (0, 0, 0.26), "FigureMetal"),
      ("look_stripe", "Box", (0.94, 0.94, 0.08), (0, 0, -0.1), "FigureDark")]),
    (("ufo",), ("Sphere", (0.95, 0.95, 0.2), (0, 0, -1.2), "FigureMetal"),
     [("look_dome", "Sphere", (0.44, 0.44, 0.36), (0, 0, -0.16), "FigureGhost")] +
     [("look_light%d" % i, "Sphere", (0.09,) * 3, (0.4 * math.cos(i * math.pi / 2), 0.4 * math.sin(i * math.pi / 2), 0.04),
       "FigureGlow") for i in range(4)]),
    (("bee",), ("Sphere", (0.34, 0.5, 0.34), (0, 0, -0.9), "FigurePumpkin"),
     [("look_stripe1", "Box", (0.36, 0.06, 0.36), (0, 0.08, 0), "FigureDark"),
      ("look_stripe2", "Box", (0.34, 0.06, 0.34), (0, -0.1, 0), "FigureDark"),
      ("look_wingL", "Sphere", (0.3, 0.14, 0.05), (-0.2, 0, -0.2), "FigureGhost"),
      ("look_wingR", "Sphere", (0.3, 0.14, 0.05), (0.2, 0, -0.2), "FigureGhost")] + eyes(0.24, -0.05, 0.07, 0.07, "FigureDark")),
    (("panda",), ("Sphere", (0.6, 0.55, 0.6), (0, 0, -0.4), "FigureBone"),
     [("look_head", "Sphere", (0.42, 0.4, 0.4), (0, 0.08, -0.48), "FigureBone"),
      ("look_earL", "Sphere", (0.14,) * 3, (-0.15, 0.08, -0.68), "FigureDark"),
      ("look_earR", "Sphere", (0.14,) * 3, (0.15, 0.08, -0.68), "FigureDark"),
      ("look_armL", "Sphere", (0.2,) * 3, (-0.3, 0.05, -0.08), "FigureDark"),
      ("look_armR", "Sphere", (0.2,) * 3, (0.3, 0.05, -0.08), "FigureDark")] + eyes(0.27, -0.5, 0.09, 0.11, "FigureDark")),
    (("pendulum", "baizhong"), ("Sphere", (0.55, 0.55, 0.55), (0, 0, -0.5), None),
     [("look_rod", "Box", (0.06, 0.06, 1.6), (0, 0, -1.0), "FigureMetal"),
      ("look_pivot", "Sphere", (0.14,) * 3, (0, 0, -1.8), "FigureMetal")]),
    (("stakes", "dici"), ("Box", (0.8, 0.8, 0.1), (0, 0, -0.05), "FigureMetal"),
     [("look_stake%d" % i, "Box", (0.1, 0.1, 0.6), (0.26 * (i % 3 - 1), 0.26 * (i // 3 - 1), -0.3), None) for i in range(9)]),
    (("snowman",), ("Sphere", (0.6, 0.6, 0.6), (0, 0, -0.3), "FigureBone"),
     [("look_middle", "Sphere", (0.44,) * 3, (0, 0, -0.45), "FigureBone"),
      ("look_head", "Sphere", (0.32,) * 3, (0, 0, -0.8), "FigureBone"),
      ("look_nose", "Box", (0.05, 0.2, 0.05), (0, 0.18, -0.8), "FigurePumpkin"),
      ("look_hat", "Box", (0.26, 0.26, 0.22), (0, 0, -1.02), "FigureDark")]),
    (("poker", "joker", "card"), ("Box", (0.62, 0.06, 0.88), (0, 0, -0.55), "FigureCard"),
     [("look_suit", "Box", (0.22, 0.04, 0.22), (0, 0.04, 0), None),
      ("look_cornerA", "Box", (0.08, 0.04, 0.12), (-0.22, 0.04, -0.34), None),
      ("look_cornerB", "Box", (0.08, 0.04, 0.12), (0.22, 0.04, 0.34), None)]),
    (("robot", "soldier"), ("Box", (0.44, 0.3, 0.55), (0, 0, -0.65), "FigureMetal"),
     [("look_head", "Box", (0.3, 0.28, 0.26), (0, 0, -0.42), "FigureMetal"),
      ("look_legL", "Box", (0.12, 0.14, 0.4), (-0.12, 0, 0.46), "FigureDark"),
      ("look_legR", "Box", (0.12, 0.14, 0.4), (0.12, 0, 0.46), "FigureDark"),
      ("look_chest", "Box", (0.2, 0.04, 0.16), (0, 0.16, -0.05), None)] + eyes(0.15, -0.44, 0.07, 0.07)),
    (("witch", "vampire", "frankenstein", "corpse", "monster"), ("Box", (0.46, 0.3, 0.6), (0, 0, -0.65), "FigureDark"),
     [("look_head", "Sphere", (0.3,) * 3, (0, 0, -0.48), "FigureLeaf"),
      ("look_armL", "Box", (0.1, 0.36, 0.1), (-0.28, 0.16, -0.15), "FigureLeaf"),
      ("look_armR", "Box", (0.1, 0.36, 0.1), (0.28, 0.16, -0.15), "FigureLeaf"),
      ("look_hat", "Pyramid", (0.34, 0.34, 0.34), (0, 0, -0.72), "FigureDark")] + eyes(0.14, -0.5, 0.07, 0.07)),
    (("spider", "owl"), ("Sphere", (0.48, 0.5, 0.36), (0, 0, -0.35), "FigureWood"),
     [("look_leg%d" % i, "Box", (0.55, 0.05, 0.05), (0, 0.14 * (i - 1.5), 0.08), "FigureDark") for i in range(4)] +
     eyes(0.24, -0.08, 0.1, 0.14)),
    (("clock",), ("Cylinder", (0.8, 0.12, 0.8), (0, 0, -0.7), "FigureCard"),
     [("look_rim", "Cylinder", (0.9, 0.08, 0.9), (0, -0.03, 0), "FigureMetal"),
      ("look_hour", "Box", (0.04, 0.03, 0.24), (0, 0.08, -0.1), "FigureDark"),
      ("look_minute", "Box", (0.26, 0.03, 0.04), (0.12, 0.08, 0), "FigureDark")]),
    (("lazhu", "candle"), ("Box", (0.22, 0.22, 0.7), (0, 0, -0.35), "FigureCard"),
     [("look_flame", "Sphere", (0.14, 0.14, 0.26), (0, 0, -0.5), "FigureGlow")]),
    (("guiwawa", "doll"), ("Sphere", (0.45, 0.4, 0.5), (0, 0, -0.3), None),
     [("look_head", "Sphere", (0.3,) * 3, (0, 0, -0.42), "FigureBone"),
      ("look_hair", "Sphere", (0.32, 0.3, 0.2), (0, -0.04, -0.55), "FigureDark")] + eyes(0.14, -0.44, 0.07, 0.07, "FigureDark")),
    (("hand",), ("Box", (0.4, 0.15, 0.45), (0, 0, -0.6), "FigureBone"),
     [("look_finger%d" % i, "Box", (0.07, 0.07, 0.3), (0.12 * (i - 1.5), 0, -0.36), "FigureBone") for i in range(4)]),
    (("dianju", "saw"), ("Cylinder", (0.9, 0.05, 0.9), (0, 0, -0.55), "FigureMetal"),
     [("look_hub", "Sphere", (0.2,) * 3, (0, 0, 0), None)]),
]


def figure_of(low):
    for keys, body, details in FIGURES:
        if any(k in low for k in keys):
            return body, details
    return None


def figure_parts(figure, danger_material):
    (mesh, size, pos, material), details = figure
    body = animated("part1", size, pos, material or danger_material, mesh)
    body["children"] = [box(n, s, p, m or danger_material, sh) for n, sh, s, p, m in details]
    # The numbered parts the routines look up by number stay, too small to see.
    return [body] + [box("part%d" % (i + 2), (0.01, 0.01, 0.01), (0, 0, 0), danger_material) for i in range(3)]


# The snakes whose rig turns the whole addition (90, 180, 0): its y then points up, its z toward the ball
# and its x to the other side. Their looks are written as on the track (x across, y along, z down) and
# carried into that frame.
SNAKE_FRAME = {"EnemyRetroSnaker01", "EnemyRetroSnaker02", "EnemySnakerWallRight", "EnemySnakerWallLeft",
               "EnemySnakerFrontMove", "EnemySnakerCoiled01", "EnemySnakerLeftMove", "EnemySnakerRightMove"}


def snake_frame_node(node):
    out = dict(node)
    if "position" in out:
        x, y, z = out["position"]
        out["position"] = [-x, -z, -y]
    comps = []
    for c in out.get("components", []):
        c = json.loads(json.dumps(c))
        size = c.get("properties", {}).get("size")
        if size:
            c["properties"]["size"] = [size[0], size[2], size[1]]
        comps.append(c)
    if comps:
        out["components"] = comps
    if "children" in out:
        out["children"] = [snake_frame_node(ch) for ch in out["children"]]
    return out


def shinto_part1():
    """A shrine gate. The rig turns each child of "anim" upright (y up, z along the track); the gate's
    routine slides "part1" (the posts' footings) along z and raises or sinks "part2" (the gate: two posts,
    a tie beam and a curved top beam) along y out of the ground or into it."""
    red, dark, stone = "Enemy", "FigureDark", "FigureStone"
    gate = empty("part2", children=[
        look("postL", "Cylinder", (0.14, 1.1, 0.14), (-0.36, 0.55, 0), red),
        look("postR", "Cylinder", (0.14, 1.1, 0.14), (0.36, 0.55, 0), red),
        look("tie", "Box", (0.96, 0.08, 0.09), (0, 0.84, 0), red),
        look("plaque", "Box", (0.14, 0.16, 0.04), (0, 0.96, 0.0), dark),
        look("lintel", "Box", (1.18, 0.1, 0.16), (0, 1.1, 0), red),
        look("cap", "Box", (1.3, 0.06, 0.2), (0, 1.18, 0), dark),
        look("capEndL", "Box", (0.12, 0.1, 0.2), (-0.62, 1.2, 0), dark),
        look("capEndR", "Box", (0.12, 0.1, 0.2), (0.62, 1.2, 0), dark)])
    part1 = animated("part1", (0.01, 0.01, 0.01), (0, 0, 0), red)
    part1["children"] = [look("footL", "Box", (0.22, 0.08, 0.22), (-0.36, 0.04, 0), stone),
                         look("footR", "Box", (0.22, 0.08, 0.22), (0.36, 0.04, 0), stone), gate]
    return part1


# The dangers that grow out of the track as the ball comes. Their routines raise parts along the parts'
# own y (a riser's stages, a tree's trunk and crown, a tower's storeys, a building's blocks, a palm's trunk),
# so those parts hang in a frame turned upright (its y points up, its z along the track), and every named
# "part" below the addition is one the routine moves: the rig binding finds them all by that prefix, so
# these templates carry no other "part..." or "particles" child. Each part is a pivot at the height its
# routine gives it; its look hangs below the pivot, so a part still down lies hidden in the ground.
# A pillar's column moves along the addition's own z (negative is up) and lays its blocks out along its
# own y downwards: its "anim" is turned upright in place.
# The form of each name: riser, tree, tower, building, palm, pillar.
RISING = {n: "riser" for n in ("Riser", "Lv10Riser", "LV14EnemyRiser", "Lv15Riser")}
RISING.update({n: "tree" for n in ("TreeSmall1", "TreeSmall2", "Lv8TreeSmall1", "Lv8TreeSmall2", "Them14TreeSmall1",
                                   "Them14TreeSmall2", "Lv11TreeSmall", "TreeTall", "Lv8TreeTall", "Them14TreeTall",
                                   "LV11TreeTall", "Lv15Talltree", "EnemyLv34Tree2", "LV14EnemyBuilding",
                                   "EnemyLv32LongColumnSlider")})
RISING.update({"Tower": "tower", "Building": "building", "TreePalm": "palm", "TreePalmAlt": "palm"})
RISING.update({n: "pillar" for n in ("Pillar", "Lv8Pillar", "Lv9Pillar", "Lv10Pillar", "Lv37Pillar", "PillarLaser",
                                     "Lv9PillarLaser", "Lv10PillarLaser", "Lv11EnemyPillarLaser")})


def look(name, mesh, size, pos, material, rot=None):
    return box("look_" + name, size, pos, material, mesh, rot=rot)


def pivot(name, children, pos=(0, 0, 0), rot=None):
    node = empty(name, pos=pos, children=children)
    if rot:
        node["rotation"] = list(rot)
    return node


def nested(parts):
    """Parts as a chain, each the child of the one before: a routine raising each by its own amount
    stacks them (the found order stays part1, part2, ...)."""
    for outer, inner in zip(parts[-2::-1], parts[:0:-1]):
        outer.setdefault("children", []).append(inner)
    return parts[0]


def rising_parts(form, mat):
    """The groups of a rising danger, laid out in the upright frame (y up)."""
    if form == "riser":
        # Four stages that slide out of each other, the narrowest first, 0.625 each: a tapering spike.
        widths = (0.86, 0.68, 0.5, 0.32)
        parts = [pivot("part%d" % (i + 1), [look("stage", "Box", (w, 0.625, w), (0, -0.3125, 0), mat)])
                 for i, w in enumerate(widths)]
        parts[-1]["children"].append(look("tip", "Pyramid", (0.32, 0.35, 0.32), (0, 0.175, 0), mat))
        return [empty("anim", children=[nested(parts)])]
    if form == "tree":
        # A trunk that the body lifts, and a crown of three tiers and a top that climb on each other.
        tiers = [pivot("part%d" % (i + 1), [look("tier", "Cone", (w, 0.7, w), (0, -0.2, 0), "FigureLeaf")])
                 for i, w in enumerate((1.0, 0.78, 0.56))]
        tiers.append(pivot("part4", [look("top", "Sphere", (0.16, 0.16, 0.16), (0, 0.2, 0), "FigureGlow")]))
        trunk = look("trunk", "Cylinder", (0.2, 0.5, 0.2), (0, -0.25, 0), "FigureWood")
        return [empty("anim", children=[trunk, nested(tiers)])]
    if form == "tower":
        # Four storeys stacked (0.5, 0.5, 0.5 and a 0.25 crown), twelve fins around the crown that fold
        # open and a lookout on top that turns to the ball.
        storeys = [pivot("part%d" % (i + 1), [look("storey", "Box", (w, h, w), (0, -h / 2, 0), mat)])
                   for i, (w, h) in enumerate(((0.8, 0.5), (0.68, 0.5), (0.56, 0.5), (0.7, 0.25)))]
        crown = storeys[-1]
        for k in range(12):
            fin = pivot("part%d" % (k + 5), [look("fin", "Box", (0.05, 0.4, 0.14), (0.0, -0.2, 0), "FigureMetal")])
            crown["children"].append(pivot("finring%d" % k, [fin], pos=(0, -0.05, 0), rot=(0, 30 * k, 0)))
        crown["children"].append(pivot("part17", [look("lookout", "Box", (0.4, 0.3, 0.4), (0, 0.15, 0), mat),
                                                  look("eye", "Sphere", (0.14, 0.14, 0.14), (0, 0.18, 0.22), "FigureGlow")]))
        return [empty("anim", children=[nested(storeys)])]
    if form == "building":
        # Five blocks side by side, each rising to its own height (0.685, 0.88, 0.505, 1.559, 0.723).
        spots = [(-0.24, -0.24, 0.685), (0.24, -0.24, 0.88), (-0.24, 0.24, 0.505), (0.0, 0.0, 1.559), (0.24, 0.24, 0.723)]
        blocks = []
        for i, (x, z, h) in enumerate(spots):
            w = 0.3 if i == 3 else 0.42
            blocks.append(pivot("part%d" % (i + 1), [look("block", "Box", (w, h, w), (x, -h / 2, z), mat),
                                                     look("windows", "Box", (w + 0.01, 0.05, w + 0.01), (x, -0.12, z),
                                                          "FigureGlow")]))
        return [empty("anim", children=blocks)]
    if form == "palm":
        # Ten trunk pieces of 0.2 that climb on each other, and six fronds that swing open around the top.
        trunk = [pivot("part%d" % (i + 1), [look("trunk", "Cylinder", (0.2 - 0.008 * i, 0.21, 0.2 - 0.008 * i),
                                                (0, -0.1, 0), "FigureWood")]) for i in range(10)]
        top = trunk[-1]
        for k in range(6):
            frond = pivot("part%d" % (k + 11), [look("frond", "Box", (0.1, 0.7, 0.03), (0, -0.35, 0), "FigureLeaf")])
            top["children"].append(pivot("frondring%d" % k, [frond], rot=(0, 60 * k, 0)))
        return [empty("anim", children=[nested(trunk)])]
    raise ValueError(form)


def pillar_anim(mat):
    # Four unit blocks the binding lays out downwards from the column's top, and a fifth it hides (or moves
    # into a safe pillar's gap); each block hangs below its slot.
    blocks = [pivot("part%d" % (i + 1), [look("block", "Box", (0.8, 0.98, 0.8), (0, -0.5, 0), mat),
                                         look("band", "Box", (0.82, 0.06, 0.82), (0, -0.05, 0), "FigureDark")])
              for i in range(5)]
    anim = empty("anim", children=blocks)
    anim["rotation"] = [-90, 0, 0]
    return anim


def rising_rig(name, form):
    mat = "Enemy"
    if form == "pillar":
        groups = [pillar_anim(mat), empty("altAnim")]
    else:
        frame = empty("upright", children=rising_parts(form, mat) + [empty("altAnim")])
        frame["rotation"] = [-90, 0, 0]
        groups = [frame]
    fired = empty("state02")
    if "Laser" in name:
        # A pillar laser's second frame, shown once it has fired: its cell glows with the heat it lays down
        # its column (the addition turns with its ground piece, so the glow keeps to the cell itself).
        fired["children"] = [look("heat", "Box", (0.9, 0.9, 0.02), (0, 0, -0.02), "Laser")]
    children = groups + [shadow("shadow"), shadow("shadowAlt"), sound("sound", "danger"), sound("altSound", "danger_alt"),
                         particles("Particle"), state_frames(False), fired]
    return empty(name, children=children)


def flat_shadow(name="shadow", width=0.9, offset=(0, 0)):
    """A shadow on the ground of an addition that the rig turns upright (its y up, its z along the track):
    flat in that frame, under an empty that the routines scale."""
    return empty(name, children=[box(name + "_look", (width, 0.01, width), (offset[0], 0.005, offset[1]), "Midground")])


def rig_tail(children):
    """The sounds, the decoration effect and the flip-book frames every danger carries."""
    return children + [sound("sound", "danger"), sound("altSound", "danger_alt"), particles("Particle"),
                       state_frames(False), empty("state02")]


def crusher_rig(name):
    """A press over its tile: a gantry of two posts and a top beam on which a flywheel ("altAnim") turns, and
    the ram ("anim") that rises along the upright frame's y and slams down onto the tile. At the ram's rest
    (its routine's height 0) its head lies on the tile; four spikes ("part1".."part4") under the head come
    out as it rises (the routine moves them along their frame's z, which points down) and go back in as
    it lands. Everything hangs in a frame turned upright (y up, z along the track)."""
    mat = "Enemy"
    teeth = []
    for i, (x, z) in enumerate(((-0.25, -0.25), (0.25, -0.25), (-0.25, 0.25), (0.25, 0.25))):
        teeth.append(pivot("part%d" % (i + 1), [look("spike", "Cone", (0.16, 0.25, 0.16), (0, 0, -0.125), "FigureMetal",
                                                     rot=(90, 0, 0))], pos=(x, z, 0)))
    ram = empty("anim", children=[look("head", "Box", (0.9, 0.5, 0.9), (0, 0.25, 0), mat),
                                  look("band", "Box", (0.92, 0.08, 0.92), (0, 0.42, 0), "FigureDark"),
                                  look("rod", "Cylinder", (0.2, 2.6, 0.2), (0, 1.8, 0), "FigureMetal"),
                                  pivot("teeth", teeth, rot=(90, 0, 0))])
    wheel = empty("altAnim", pos=(0, 3.12, 0), children=[
        look("wheel", "Cylinder", (0.7, 0.1, 0.7), (0, 0, 0), "FigureMetal")] + [
        look("cog%d" % k, "Box", (0.86, 0.1, 0.12), (0, 0, 0), "FigureDark", rot=(0, 45 * k, 0)) for k in range(4)])
    gantry = [look("postL", "Box", (0.08, 3.1, 0.12), (-0.46, 1.55, 0), "FigureMetal"),
              look("postR", "Box", (0.08, 3.1, 0.12), (0.46, 1.55, 0), "FigureMetal"),
              look("beam", "Box", (1.0, 0.12, 0.16), (0, 3.06, 0), "FigureMetal")]
    frame = empty("upright", children=[ram, wheel] + gantry)
    frame["rotation"] = [-90, 0, 0]
    # The addition's flip-book: the binding moves a deadly crusher's to its second frame (a red lamp on the
    # gantry's feet); a safe crusher, which never kills, keeps the first (a green one).
    lamps = [empty("state%02d" % (i + 1), children=[look("lamp%s" % side, "Sphere", (0.14, 0.14, 0.14), (x, 0, -0.1), material)
                                                    for side, x in (("L", -0.46), ("R", 0.46))])
             for i, material in enumerate(("Props", "Laser"))]
    return empty(name, children=[frame, shadow("shadow"), shadow("shadowAlt"), sound("sound", "danger"),
                                 sound("altSound", "danger_alt"), particles("Particle")] + lamps)


# How wide a pyramid stands and how many layers it has: the small one on its tile, the two built over a
# block of risers across the block's two columns and rows (their "altAnim" is moved half a tile right and
# ahead, to the block's middle).
PYRAMIDS = {"PyramidSmall": (0.9, 5), "PyramidMid": (1.9, 5), "PyramidBig": (2.8, 6)}


def pyramid_rig(name):
    """A step pyramid that leaps and lands. The rig turns the addition upright (its y up, its z along the
    track); the body ("anim") leaps along y, its "altAnim" holds the layers: "part1" the base, which never
    moves, and the layers above as a chain, each raised by its routine to the layer height (0.1875 to 0.25)
    over the one below, so they stack, stretch apart during the leap and settle. Each layer's slab stands
    on its pivot, a quarter unit thick."""
    width, count = PYRAMIDS[name]
    mat = "Enemy"
    layers = []
    for i in range(count):
        w = width * (1.0 - 0.8 * i / count)
        layers.append(pivot("part%d" % (i + 1), [look("layer", "Box", (w, 0.25, w), (0, 0.125, 0), mat),
                                                 look("trim", "Box", (w + 0.02, 0.04, w + 0.02), (0, 0.23, 0), "FigureGlow")]))
    cap_w = width * 0.2
    layers[-1]["children"].append(look("cap", "Pyramid", (cap_w, cap_w * 1.2, cap_w), (0, 0.25 + cap_w * 0.6, 0), mat))
    body = empty("anim", children=[empty("altAnim", children=[nested(layers)])])
    offset = (0.5, 0.5) if name != "PyramidSmall" else (0, 0)
    return empty(name, children=rig_tail([body, flat_shadow("shadow", width, offset)]))


def hammer_rig(name):
    """A hammer that flips over its tile from one side to the other. The rig turns the addition upright
    (its y up, its z along the track) and turns "anim" about z from 0 to 146 degrees and back, striking at
    both ends: the arm leaves the pivot 17 degrees above the track's right side and reaches 17 degrees
    above its left side at 146, so at either end the mallet lies on the track beside the tile."""
    mat = "Enemy"
    arm_len, tilt = 1.6, math.radians(17)
    ax, ay = math.cos(tilt), math.sin(tilt)
    arm_rot = (0, 0, 17 - 90)  # a cylinder stands along its y: turned to lie along the arm
    anim = empty("anim", children=[
        look("arm", "Cylinder", (0.12, arm_len, 0.12), (ax * arm_len / 2, ay * arm_len / 2, 0), "FigureWood", rot=arm_rot),
        look("mallet", "Cylinder", (0.5, 0.8, 0.5), (ax * arm_len, ay * arm_len, 0), mat, rot=(0, 0, 17)),
        look("ringA", "Cylinder", (0.54, 0.06, 0.54), (ax * arm_len - ay * 0.3, ay * arm_len + ax * 0.3, 0), "FigureDark",
             rot=(0, 0, 17)),
        look("ringB", "Cylinder", (0.54, 0.06, 0.54), (ax * arm_len + ay * 0.3, ay * arm_len - ax * 0.3, 0), "FigureDark",
             rot=(0, 0, 17)),
        look("hub", "Sphere", (0.26, 0.26, 0.26), (0, 0, 0), "FigureMetal")])
    base = box("base", (0.5, 0.1, 0.5), (0, 0.05, 0), "General")
    post = look("post", "Box", (0.16, 0.12, 0.16), (0, 0.06, 0), "FigureMetal")
    return empty(name, children=rig_tail([anim, base, post, flat_shadow("shadow")]))


def laser_rig(name):
    """A laser turret on its tile. The rig turns the addition upright (its y up, its z ahead along the
    track). The head ("anim") trembles along y while it charges and recoils along z when it fires; its two
    fins ("part1", "part2") slide out along their frames' x and turn (a laser's about y, a flood laser's
    about x). When it fires the addition's flip-book shows its second frame: the beam down the column toward
    the ball over the fifteen cells it heats."""
    mat = "Enemy"
    head_y = 0.45
    fins = []
    for i, (x, turn) in enumerate(((-0.2, 180), (0.2, 0))):
        part = pivot("part%d" % (i + 1), [look("fin", "Box", (0.04, 0.24, 0.3), (0.02, 0, 0), "FigureMetal")])
        fins.append(pivot("fin%d" % (i + 1), [part], pos=(x, head_y, 0), rot=(0, turn, 0)))
    head = empty("anim", children=[look("housing", "Box", (0.36, 0.26, 0.4), (0, head_y, 0), mat),
                                   look("lens", "Cylinder", (0.16, 0.1, 0.16), (0, head_y, -0.24), "Laser", rot=(90, 0, 0))]
                 + fins)
    idle = empty("state01", children=[look("ready", "Sphere", (0.08, 0.08, 0.08), (0, head_y + 0.16, 0), "FigureGlow")])
    # The beam reaches back into the head's housing, which recoils up to a unit ahead while it shows.
    fired = empty("state02", children=[look("beam", "Box", (0.07, 0.07, 15.9), (0, head_y, -7.05), "Laser"),
                                       look("glow", "Sphere", (0.24, 0.24, 0.24), (0, head_y, -0.3), "Laser")])
    children = [head, empty("altAnim"), box("base", (0.5, 0.1, 0.5), (0, 0.05, 0), "General"),
                look("post", "Cylinder", (0.12, 0.32, 0.12), (0, 0.2, 0), "FigureMetal"), flat_shadow("shadow"),
                sound("sound", "danger"), sound("altSound", "danger_alt"), particles("Particle"), idle, fired]
    return empty(name, children=children)


def spotlight_rig(name):
    """A lamp post that sways from side to side, its light thrown on the track ahead of it toward the ball.
    The rig turns the addition upright (its y up, its z ahead); the binding sets the post ("anim") at the
    addition's foot and its routine turns it about z, so the lit spot sweeps across the track."""
    mat = "Enemy"
    top = 2.3
    spot = 2.5  # how far toward the ball the light falls
    length = math.hypot(top, spot)
    lamp = empty("anim", children=[
        look("pole", "Cylinder", (0.1, top, 0.1), (0, top / 2, 0), "FigureMetal"),
        look("housing", "Cylinder", (0.34, 0.3, 0.34), (0, top, 0), mat, rot=(-50, 0, 0)),
        look("bulb", "Sphere", (0.24, 0.24, 0.24), (0, top - 0.06, -0.1), "FigureGlow"),
        look("light", "Cone", (1.0, length, 1.0), (0, top / 2, -spot / 2), "FigureGhost",
             rot=(math.degrees(math.atan2(spot, top)), 0, 0))])
    children = [lamp, empty("altAnim"), box("base", (0.5, 0.1, 0.5), (0, 0.05, 0), "General"), flat_shadow("shadow")]
    return empty(name, children=rig_tail(children))


def tesla_rig(name):
    """A Tesla coil. In a frame turned upright (y up, z along the track): the tower ("tesla_tower" under
    "anim", with the pulse effect beside it under "radio_pulse") climbs out of the ground from the rig's
    depth of 1.1, then the three rings (the children of "altAnim") climb from their depths to their places
    up the mast; each ring hangs above its pivot at the height it takes on the mast."""
    mat = "Enemy"
    tower = empty("tesla_tower", children=[box("mast", (0.22, 1.6, 0.22), (0, 0.8, 0), "FigureMetal", "Cylinder"),
                                           box("knob", (0.42, 0.42, 0.42), (0, 1.75, 0), mat, "Sphere")])
    pulse = empty("radio_pulse", pos=(0, 1.75, 0), children=[particles("pulse", (0.6, 0.8, 1.0, 1))])
    rings = [empty("coil%d" % i, children=[box("ring", (0.7 - 0.12 * i, 0.08, 0.7 - 0.12 * i), (0, 0.7 + 0.3 * i, 0),
                                               "FigureMetal", "Cylinder")]) for i in range(3)]
    frame = empty("upright", children=[empty("anim", children=[tower, pulse]), empty("altAnim", children=rings)])
    frame["rotation"] = [-90, 0, 0]
    return empty(name, children=rig_tail([frame, box("base", (0.6, 0.6, 0.2), (0, 0, -0.1), mat), shadow("shadow"),
                                          shadow("shadowAlt")]))


def floater_rig(name):
    """A floating slab that flips over onto its tile. Its routine lifts the body ("anim") two units and
    turns it from (270, 0, 0) to (90, 0, 0) about x, so the body's y ends pointing down: the slab is laid
    out two units along the body's y, where it comes down onto the track (its face toward the body's
    origin is its top). Two flaps ("part1", "part2") hinge on its front and back edges; the binding opens
    them to 70.45 degrees about x and they fold flat as it lands. The second shadow scales under it."""
    mat = "Enemy"
    flaps = []
    # Each hinge frame's z points outward from its edge; a flap turned about x by a positive angle lifts
    # toward the body's -y, up from the slab's top.
    for i, (z, turn) in enumerate(((-0.46, 180), (0.46, 0))):
        flap = pivot("part%d" % (i + 1), [look("flap", "Box", (0.8, 0.06, 0.42), (0, -0.03, 0.21), "FigureMetal")])
        flaps.append(pivot("hinge%d" % (i + 1), [flap], pos=(0, 2.0, z), rot=(0, turn, 0)))
    body = empty("anim", children=[look("slab", "Box", (0.94, 0.3, 0.94), (0, 2.15, 0), mat),
                                   look("face", "Box", (0.7, 0.02, 0.7), (0, 1.995, 0), "FigureGlow"),
                                   look("dome", "Sphere", (0.5, 0.3, 0.5), (0, 2.3, 0), "FigureMetal")] + flaps)
    return empty(name, children=rig_tail([body, shadow("shadow"), shadow("shadowAlt")]))


def radio_rig(name):
    """A radio mast. The rig turns the addition upright (its y up, its z ahead): a lattice mast with a dish,
    and at its top the "RadioPulse" beacon whose "Particle System" sends out the pulses."""
    mat = "Enemy"
    rungs = [look("rung%d" % k, "Box", (0.34 - 0.05 * k, 0.04, 0.04), (0, 0.4 + 0.45 * k, 0), "FigureMetal")
             for k in range(5)]
    pulse = empty("RadioPulse", pos=(0, 2.55, 0), children=[
        look("beacon", "Sphere", (0.22, 0.22, 0.22), (0, 0, 0), "Laser"),
        particles("Particle System", (0.6, 0.9, 1.0, 1))])
    children = [look("legL", "Box", (0.06, 2.5, 0.06), (-0.14, 1.25, 0), "FigureMetal", rot=(0, 0, -3)),
                look("legR", "Box", (0.06, 2.5, 0.06), (0.14, 1.25, 0), "FigureMetal", rot=(0, 0, 3)),
                look("dish", "Cone", (0.5, 0.14, 0.5), (0, 1.9, -0.12), mat, rot=(-90, 0, 0)),
                box("base", (0.5, 0.1, 0.5), (0, 0.05, 0), "General"), pulse, flat_shadow("shadow")] + rungs
    return empty(name, children=rig_tail(children))


def switcher_rig(name):
    """A block that slides aside. The binding turns the block's group ("anim", the first of that name) so
    that its y points up and its z ahead, and its routine sets it one unit above the tile's ground piece and
    slides it a tile to one side as the ball comes: the block hangs below that point down to the track,
    arrows on its face toward the ball. Its third ancestor is the tile's ground piece, as the binding
    expects."""
    block = empty("anim", pos=(0, 0, -1), children=[
        look("block", "Box", (0.9, 0.96, 0.9), (0, -0.5, 0), "Mover"),
        look("band", "Box", (0.92, 0.08, 0.92), (0, -0.15, 0), "FigureDark"),
        look("arrowL", "Pyramid", (0.22, 0.2, 0.06), (-0.2, -0.5, -0.46), "FigureGlow", rot=(0, 0, 90)),
        look("arrowR", "Pyramid", (0.22, 0.2, 0.06), (0.2, -0.5, -0.46), "FigureGlow", rot=(0, 0, -90))])
    return empty(name, children=rig_tail([empty("switcher", children=[block]), shadow("shadow"), shadow("shadowAlt")]))


def slasher_rig(name):
    """A blade that sweeps round over its neighbours. The rig turns the addition upright (its y up, its z
    ahead) and spins "anim" about y; "altAnim" (the blade's pitch, zero or half a turn) flips the blade's
    edge. The mini slasher's blade reaches one tile, the others' two."""
    mat = "Enemy"
    reach = 1.0 if name == "BinaryMini" else 2.0
    # The binding sets "anim" at the addition's foot: the hub and the blade sit up the post inside it.
    blade = empty("altAnim", pos=(0, 0.45, 0), children=[
        look("blade", "Box", (reach * 2, 0.05, 0.22), (0, 0, 0), "FigureMetal", rot=(8, 0, 0)),
        look("edge", "Box", (reach * 2, 0.03, 0.04), (0, 0, 0.12), "Laser")])
    anim = empty("anim", children=[look("hub", "Cylinder", (0.3, 0.16, 0.3), (0, 0.45, 0), mat), blade])
    children = [anim, look("post", "Cylinder", (0.16, 0.45, 0.16), (0, 0.225, 0), "FigureMetal"),
                box("base", (0.5, 0.1, 0.5), (0, 0.05, 0), "General"), flat_shadow("shadow")]
    return empty(name, children=rig_tail(children))


# The danger families: a look of their own (parts stacked on the tile) and the extra children their
# routines look up.
def danger_rig(name, v):
    if name in ("Floater", "LV9_Floater"):
        return floater_rig(name)
    if name in ("RadioTower", "LV14RadioTower"):
        return radio_rig(name)
    if name in ("Switcher", "Lv8Switcher", "Lv9Switcher"):
        return switcher_rig(name)
    if name in ("Slasher", "Lv15Slasher", "BinaryMini"):
        return slasher_rig(name)
    if name == "TeslaTower":
        return tesla_rig(name)
    if name in ("Laser", "LV17Laser", "FloodLaser"):
        return laser_rig(name)
    if name in ("Spotlight", "FloodLight"):
        return spotlight_rig(name)
    if name in RISING:
        return rising_rig(name, RISING[name])
    if name in ("Crusher", "Lv10Crusher"):
        return crusher_rig(name)
    if name in PYRAMIDS:
        return pyramid_rig(name)
    if name == "Pounder":
        return hammer_rig(name)
    low = name.lower()
    mat = "Enemy"
    extra = []
    figure = figure_of(low)
    if "laser" in low:
        parts = [("Cylinder", (0.15, 0.15, 1.2), (0, 0, -0.6))]
        extra = [box("laser", (0.06, 0.06, 5), (0, 0, -0.6), "Laser", "Cylinder", rot=(0, 90, 0)),
                 box("beam", (0.05, 0.05, 5), (0, 0, -0.6), "Laser", "Cylinder", rot=(0, 90, 0)),
                 box("base", (0.5, 0.5, 0.2), (0, 0, -0.1), mat)]
    elif "turret" in low or "cannon" in low or "dapao" in low:
        parts = [("Cylinder", (0.5, 0.5, 0.4), (0, 0, -0.2))]
        extra = [box("turret_body", (0.4, 0.8, 0.3), (0, 0.2, -0.55), mat),
                 box("laser", (0.05, 0.05, 5), (0, 2.5, -0.55), "Laser", "Cylinder", rot=(90, 0, 0))]
    elif "radio" in low:
        parts = [("Cylinder", (0.2, 0.2, 2.5), (0, 0, -1.25))]
        extra = [box("RadioPulse", (0.8, 0.8, 0.05), (0, 0, -2.5), "Laser", "Sphere")]
    elif "tree" in low or "shinto" in low:
        parts = [("Cylinder", (0.2, 0.2, 0.8), (0, 0, -0.4)), ("Cone", (0.8, 0.8, 1.2), (0, 0, -1.4))]
        mat = "Props"
    elif "pyramid" in low:
        parts = [("Pyramid", (0.9, 0.9, 1.0), (0, 0, -0.5))]
    elif "floater" in low or "ghost" in low or "ufo" in low or "bee" in low or "bat" in low:
        parts = [("Sphere", (0.6, 0.6, 0.6), (0, 0, -1.0))]
    elif "tower" in low or "building" in low or "pillar" in low or "column" in low:
        parts = [("Box", (0.7, 0.7, 2.0), (0, 0, -1.0)), ("Box", (0.5, 0.5, 0.5), (0, 0, -2.25))]
    elif "crusher" in low or "pounder" in low or "hammer" in low:
        parts = [("Box", (0.9, 0.9, 0.5), (0, 0, -2.0)), ("Cylinder", (0.15, 0.15, 1.5), (0, 0, -3.0))]
    elif "door" in low or "wall" in low:
        parts = [("Box", (1.0, 0.2, 1.4), (0, 0, -0.7))]
    elif "switcher" in low or "slider" in low or "mover" in low:
        parts = [("Box", (0.9, 0.9, 0.35), (0, 0, -0.18)), ("Box", (0.3, 0.3, 0.3), (0, 0, -0.5))]
        mat = "Mover"
    elif "block" in low or "cube" in low:
        parts = [("Box", (0.9, 0.9, 0.9), (0, 0, -0.45))]
    else:
        parts = [("Box", (0.8, 0.8, 0.8), (0, 0, -0.4)), ("Pyramid", (0.6, 0.6, 0.5), (0, 0, -1.05))]
    # Four numbered parts: the routines move part1 (with the clips), and up to part4 by number.
    numbered = []
    for i in range(4):
        mesh, size, pos = parts[i] if i < len(parts) else ("Box", (0.2, 0.2, 0.2), (0.3 * (i - 2), 0, -0.1))
        if i == 0:
            numbered.append(animated("part1", size, pos, mat, mesh))
        else:
            numbered.append(box("part%d" % (i + 1), size, pos, mat, mesh))
    if figure:
        numbered = figure_parts(figure, mat)
    if "shinto" in low:
        numbered = [shinto_part1()]
    anim = empty("anim", children=numbered)
    alt = empty("altAnim")
    groups = [anim, alt]
    children = groups + [shadow("shadow"), shadow("shadowAlt"),
                sound("sound", "danger"), sound("altSound", "danger_alt"), particles("Particle"), particles("particles"),
                empty("nani", children=[particles("lizi"), nani_part1(mat, low.startswith("bean"))]),
                state_frames(low.startswith("bean")), empty("state02")]
    if re.match(r"EnemyExtendTile\d", name):
        children.append(particles("tx_shensuo"))
    children.extend(extra)
    if name in SNAKE_FRAME:
        children = [snake_frame_node(c) for c in children]
    return empty(name, children=children)


GROUND_MATERIAL = {"TileO": "Fragile", "TileOD": "FragileActive", "TileD": "Fragile", "TileLv10": "Mover"}


def ground_look(name):
    mat = GROUND_MATERIAL.get(name, "General")
    # A slab one cell wide with a lighter rim: the track's top is z 0, down is positive.
    return empty(name, children=[box("slab", (0.96, 0.96, 0.3), (0, 0, 0.15), mat),
                                 box("rim", (1.0, 1.0, 0.06), (0, 0, 0.33), "Midground")])


# The meshes only pickups are made of; the content check of the dangers' looks keeps them out of every
# danger (see check_pickup_shapes).
PICKUP_SHAPES = {"Gem", "Crown"}


def pickup_look(name):
    """A gem or a crown floating over its tile. The rig binding turns the "pickup" object so that its y points
    up (gems (270, 0, 0), crowns (90, 180, 0)) and the spins turn it about that y, so everything under it is
    laid out with y as the height: it stands upright and turns on the spot."""
    if name == "PickupText":
        return pickup_text_look(name)
    crown = name != "PickupBig"
    # Pickups are drawn with the two shapes no danger uses, the cut gem and the crown (PICKUP_SHAPES), so
    # that none of them reads as a danger's pyramid or block at a glance.
    if crown:
        # A crown: a pointed band with a gem set in front, or a gift box with a gem for its bow when the
        # level draws boxes.
        shown = empty("crownpart", children=[look("band", "Crown", (0.56, 0.4, 0.56), (0, 0.62, 0), "Pickup"),
                                             look("jewel", "Gem", (0.14, 0.16, 0.14), (0, 0.6, 0.27), "FigureGlow",
                                                  rot=(90, 0, 0))])
        gift = empty("boxpart", children=[look("box", "Box", (0.4, 0.4, 0.4), (0, 0.55, 0), "Pickup"),
                                          look("ribbonA", "Box", (0.42, 0.42, 0.08), (0, 0.55, 0), "Laser"),
                                          look("ribbonB", "Box", (0.08, 0.42, 0.42), (0, 0.55, 0), "Laser"),
                                          look("bow", "Gem", (0.22, 0.2, 0.22), (0, 0.84, 0), "Pickup")])
        inside = [shown, gift]
    else:
        # A cut gem standing on its point: it turns on the spot, so its facets catch the light.
        inside = [empty("gem", children=[look("stone", "Gem", (0.46, 0.56, 0.46), (0, 0.52, 0), "Pickup")]),
                  # The crown's parts the binding would look for on a crown tile, too small to see here.
                  box("crownpart", (0.01, 0.01, 0.01), (0, 0, 0), "Pickup"), box("boxpart", (0.01, 0.01, 0.01), (0, 0, 0), "Pickup")]
    return empty(name, children=[
        empty("anim", children=[animated("part1", (0.01, 0.01, 0.01), (0, 0, 0), "Pickup"), empty("pickup", children=inside)]),
        empty("pickup"), shadow(), sound("sound", "pickup"), sound("altSound", "pickup"), particles("Particle")])


def jump_look(name):
    """A jump pad: the slab with a raised pad and a flat arrow on it, pointing the way the tile throws or
    slides the ball (ahead, or to the side its name gives)."""
    mat = "Mover" if "Move" in name else "General"
    turn = 90 if "Left" in name else -90 if "Right" in name else 0
    ax, ay = -math.sin(math.radians(turn)), math.cos(math.radians(turn))  # the way the arrow points
    return empty(name, children=[
        box("slab", (0.96, 0.96, 0.3), (0, 0, 0.15), mat),
        empty("anim", children=[animated("part1", (0.7, 0.7, 0.08), (0, 0, -0.04), "Pickup", "Box"),
                                box("part2", (0.34, 0.24, 0.03), (0.08 * ax, 0.08 * ay, -0.095), "FigureGlow", "Pyramid",
                                    rot=(0, 0, turn)),
                                box("look_bar", (0.12, 0.24, 0.03), (-0.16 * ax, -0.16 * ay, -0.095), "FigureGlow",
                                    rot=(0, 0, turn))]),
        shadow(), sound("sound", "jump"), sound("altSound", "jump")])


def scenery_look(name, v):
    h = 1.5 + (v * 37 % 7) * 0.6
    w = 1.0 + (v * 13 % 3) * 0.5
    return empty(name, children=[box("block", (w, w, h), (0, 0, h / 2), "Midground"),
                                 box("cap", (w * 0.7, w * 0.7, 0.3), (0, 0, -0.15), "Midground")])


# ---- the ball ---------------------------------------------------------------------------------------------
# The ball's template: the Ball component, the skin's parent DisplayGroup with the default look the ball
# wears until the skins come (its geometry slots named as every skin names them), the effect groups the
# ball switches, its ten sound sources and its shock wave. One table, BALL_GROUPS, gives each effect group
# its look: (name, active at start, [(part, size, position, material, mesh)]).

BALL_SOUNDS = [("ExplodeSound", "danger"), ("PickupSound", "pickup"), ("ShieldSound", "danger_alt"),
               ("CrownSound", "pickup"), ("BoxSound", "pickup"), ("SuccessiveJumperSound", "jump"),
               ("AccelerateSound", "jump"), ("DecelerationSound", "danger_alt"), ("TeleportingSound", "pickup"),
               ("SuperJumpSound", "jump")]

BALL_GROUPS = [
    ("PowerupsGroup", True, [("halo", (0.66, 0.66, 0.01), (0, 0, -0.012), "Particle", "Cylinder")]),
    ("SuperJumpPowerupGroup", False, [("wingLeft", (0.45, 0.12, 0.05), (-0.42, 0, -0.3), "Pickup", "Box"),
                                      ("wingRight", (0.45, 0.12, 0.05), (0.42, 0, -0.3), "Pickup", "Box")]),
    ("ShootBallJumpPowerupGroup", True, [("hoop", (0.7, 0.7, 0.04), (0, 0, -0.6), "Props", "Cylinder")]),
    ("BallFlyGroup", False, [("propeller", (0.9, 0.08, 0.03), (0, 0, -0.6), "Props", "Box"),
                             ("hub", (0.12, 0.12, 0.12), (0, 0, -0.55), "Props", "Sphere")]),
    ("CollapsingForceGroup", False, [("aura", (0.8, 0.8, 0.8), (0, 0, -0.25), "Particle", "Sphere")]),
    ("SuccessiveJumpGroup", True, [("springs", (0.55, 0.55, 0.06), (0, 0, -0.03), "Pickup", "Cylinder")]),
    ("XunYunGroup", False, [("swirl", (0.75, 0.75, 0.03), (0, 0, -0.62), "Enemy", "Cylinder")]),
    ("InvincibleGroup", False, []),
]


def ball_part(name, size, pos, material, mesh):
    # A cylinder's axis is the mesh's y: the ball's discs and rings (sizes given as across, along, thick)
    # are turned to lie flat on the track.
    if mesh == "Cylinder":
        return box(name, (size[0], size[2], size[1]), pos, material, mesh, rot=(90, 0, 0))
    return box(name, size, pos, material, mesh)


def ball_group(name, active, parts):
    node = empty(name, children=[ball_part(p, size, pos, mat, mesh) for p, size, pos, mat, mesh in parts])
    if not active:
        node["active"] = False
    return node


def death_burst():
    # Played by the ball when it breaks: a quick bright fountain of sparks that reads against pale and dark
    # tiles alike. The engine's emission cone points along the object's +y; turned a quarter about x it
    # points up (-z in track space), so the sparks rise clear of a danger standing on the ball's tile
    # instead of shooting along the track inside it. Simulated in world space, they stay where the ball
    # broke while the ball's remains drop away.
    return empty("DeathBurst", rotation=quarter_turn_up(), components=[{"type": "ParticleSystem", "properties": {
        "playOnAwake": False, "loop": False, "duration": 0.8, "startLifetime": 0.9, "startSpeed": 4.5,
        "startSize": 0.07, "startColor": [1.0, 0.55, 0.15, 1], "rateOverTime": 0, "maxParticles": 80,
        "shapeRadius": 0.35, "simulationSpace": 1, "materials": ["Particle"], "bursts": [burst_at(0, 60)]}}])


def quarter_turn_up():
    # The rotation [w, x, y, z] taking +y to -z: a quarter turn about x.
    h = math.sqrt(0.5)
    return (h, -h, 0.0, 0.0)


# The pieces of a broken ball. Each piece moves along its own pivot's z at the skin's explode speed, so the
# pivot's turn is the piece's flight: up and ahead of the ball, fanned across the track, where the camera
# close behind the ball sees them. A piece that comes back down onto a tile lies there (the skin's explode
# step); one that comes down past an edge or over a hole falls on with the ball's remains.
FRAGMENT_FLIGHTS = [
    # (degrees across from straight ahead, + toward +x; degrees up)
    (-35, 40), (-15, 50), (0, 35), (15, 50), (35, 40), (-25, 30), (25, 30), (0, 55),
]


def flight_rotation(across, up):
    # The rotation [w, x, y, z] taking +z to the flight's direction (x across, y along, -z up).
    c, u = math.radians(across), math.radians(up)
    d = (math.cos(u) * math.sin(c), math.cos(u) * math.cos(c), -math.sin(u))
    # Half-way vector between +z and d gives the shortest rotation.
    hx, hy, hz = d[0], d[1], d[2] + 1.0
    n = math.sqrt(hx * hx + hy * hy + hz * hz)
    hx, hy, hz = hx / n, hy / n, hz / n
    # q = (z . h, z x h)
    return (hz, -hy, hx, 0.0)


def fragment_pieces(count, size, material, spin=False):
    pieces = []
    for i in range(count):
        across, up = FRAGMENT_FLIGHTS[i % len(FRAGMENT_FLIGHTS)]
        piece = box("piece", size, (0, 0, 0), material, "Box", rot=(i * 45, i * 30, 0) if spin else None)
        pivot = empty("frag%d" % i, rotation=flight_rotation(across, up), children=[piece])
        pieces.append(pivot)
    return pieces


def ball_look():
    high = box("BallGeo_HighPoly", (0.5, 0.5, 0.5), (0, 0, -0.25), "Ball", "Sphere",
               children=[box("inner", (0.3, 0.3, 0.3), (0, 0, 0), "BallInner", "Sphere")])
    # The low-detail ball is a sphere too (the mesh's coarser outlines serve it from afar): a box would
    # read as a square wherever it is seen face on, as in the roles gallery.
    low = box("BallGeo_LowPoly", (0.5, 0.5, 0.5), (0, 0, -0.25), "Ball", "Sphere")
    quad = box("BallQuad", (0.5, 0.02, 0.5), (0, 0, -0.25), "BallQuad", "Box")
    # The pieces of a broken ball fly up and ahead with a burst of sparks as it breaks.
    fragments = empty("FragmentsGroup", pos=(0, 0, -0.25),
                      children=fragment_pieces(8, (0.14, 0.14, 0.14), "Ball", spin=True) + [death_burst()])
    skin = empty("DefaultBall", children=[
        empty("GeoGroup", children=[empty("Roll", children=[high, low])]),
        empty("QuadGroup", children=[quad]), fragments])
    invincible = ball_group("InvincibleGroup", False, [])
    invincible["components"] = [{"type": "AnimationCurveForBall", "properties": {"mAnimationCurve": {
        "keys": [[0, 0.2], [0.5, 1.0], [1.0, 0.2]], "preWrap": "loop", "postWrap": "loop"}}}]
    invincible["children"] = [box("glow", (0.75, 0.75, 0.75), (0, 0, -0.25), "BallInvincible", "Sphere")]
    groups = [ball_group(n, a, parts) for n, a, parts in BALL_GROUPS if n != "InvincibleGroup"]
    revive = empty("ReviveGroup", children=[empty("effect", children=[particles("path_01", (0.6, 1, 0.7, 1), burst=True)])])
    revive["active"] = False
    shield = box("ShieldQuad", (0.8, 0.8, 0.8), (0, 0, -0.25), "Particle", "Sphere")
    shield["active"] = False
    children = [empty("DisplayGroup", children=[skin]), empty("OffsetGroup"), *groups, invincible, revive,
                shield, particles("ShockWave", (1, 1, 1, 1), burst=True),
                ball_part("shadow", (0.6, 0.6, 0.01), (0, 0, -0.005), "BallShadow", "Cylinder")]
    children += [sound(n, clip) for n, clip in BALL_SOUNDS]
    return empty("Ball", components=[{"type": "Ball"}], children=children)


def gift_look():
    carrier = animated("level_33_shengdanlaoren002", (0.6, 0.6, 0.6), (0, 0, -0.3), "Props")
    carrier["components"][1]["properties"]["clips"].append("Base/World/Clips/Gift_Anim")
    carrier["children"] = [box("ribbon", (0.65, 0.15, 0.65), (0, 0, 0), "Pickup")]
    return empty("GIFT_08", children=[empty("Offset", children=[carrier])])


def core_look(name, v):
    if name == "Root":
        return empty(name, components=[{"type": "Tile"}])
    if name == "Ball":
        return ball_look()
    if name == "FinishLine":
        return finish_line_look(name)
    if name == "Portal":
        return portal_look(name)
    if name == "Holder":
        return holder_template()
    if name == "Sound":
        return empty(name, children=[sound("sound", "pickup"), sound("altSound", "danger")])
    if name == "GIFT_08":
        return gift_look()
    if name in ("RootDebug", "DebugText"):
        return empty(name, components=[{"type": "TextMesh", "properties": {"text": name, "characterSize": 0.1}}])
    if name == "Speed":
        return empty(name, children=[box("arrow", (0.5, 0.5, 0.05), (0, 0, -0.03), "Pickup", "Pyramid")])
    if name == "Save":
        return empty(name, children=[box("flag", (0.1, 0.1, 1.2), (0, 0, -0.6), "Props", "Cylinder"),
                                     box("cloth", (0.5, 0.05, 0.35), (0.25, 0, -1.0), "Pickup")])
    return None


def arrow_look(name):
    return empty(name, children=[box("slab", (0.96, 0.96, 0.3), (0, 0, 0.15), "MoverAuto"),
                                 empty("anim", children=[animated("part1", (0.5, 0.5, 0.05), (0, 0, -0.03), "Pickup", "Pyramid")]),
                                 sound("sound", "jump"), sound("altSound", "jump")])


def particles_look(name):
    return burst_look(name)


def template_of(name, v):
    t = type_of(name, v)
    if t == GROUND and v <= 16:
        node = ground_look(name)
    elif t == GROUND:
        node = jump_look(name)
    elif t == JUMP:
        node = jump_look(name)
    elif t == PICKUP:
        node = pickup_look(name)
    elif t == ARROW:
        node = arrow_look(name)
    elif t == MIDGROUND:
        node = scenery_look(name, v)
    elif t == PARTICLES:
        node = particles_look(name)
    else:
        node = core_look(name, v)
        if node is None:
            node = danger_rig(name, v)
    return {"version": 1, "root": node}


# ---- course events: finish and high-score walls, portals, bursts, the pickup text, the checkpoint wall ------
# The looks a player must tell apart at a glance: each burst has its own colour and sprite size, the finish
# wall is a chequered band of blocks across the track, the checkpoint wall a pair of glowing lines.

BURST_LOOKS = {  # name: (particle colour, sprite material, sprite size, particles)
    "Particles_PickupBig": ((0.4, 0.9, 1.0, 1), "Particle", 1.2, 24),       # a gem: a pale glowing disc
    "Particles_PickupBigLight": ((0.6, 0.95, 1.0, 1), "Particle", 0.8, 12),
    "Particles_PickupStar": ((1.0, 0.95, 0.4, 1), "Particle", 1.0, 16),
    "Particles_PickupStarLight": ((1.0, 1.0, 0.7, 1), "Particle", 0.7, 10),
    "Particles_PickupCrown": ((1.0, 0.8, 0.1, 1), "Pickup", 2.0, 40),      # a crown: a large golden flash
    "Particles_PickupBox": ((0.5, 1.0, 0.4, 1), "Props", 1.6, 32),         # a box: green
    "Heat": ((1.0, 0.35, 0.2, 1), "Laser", 1.8, 36),                       # a death: a red glow
    "PortalStart": ((0.7, 0.5, 1.0, 1), "Portal", 2.2, 30),
    "PortalEnd": ((0.7, 0.5, 1.0, 1), "Portal", 2.6, 44),
}


def firework(name, size, material="Portal", fade=0.6):
    # A camera-facing quad; the sprite writes "_Ammount" and "_Alpha" to its own copy of the material (the
    # portal's transparent material fades by "_Alpha").
    return box(name, (size, size, 0.01), (0, 0, -0.6), material, "Quad",
               extra=[{"type": "Firework", "properties": {"explodeTime": 0.5, "growRate": 0.5, "fadeTime": fade}}])


def burst_look(name):
    color, material, size, count = BURST_LOOKS.get(
        name, ((1, 0.4, 0.3, 1) if "Pickup" not in name else (1, 0.85, 0.3, 1), "Portal", 1.0, 20))
    node = particles("particles", color, burst=True)
    node["components"][0]["properties"]["bursts"] = [burst_at(0, count)]
    node["components"][0]["properties"]["startSize"] = 0.08 + 0.04 * size
    return empty(name, children=[node, particles("Particle", color, burst=True),
                                 firework("firework", size, material)])


def finish_line_look(name):
    # Two rows of five blocks across the track, blocks numbered in pairs (top, bottom) per column. The wall is
    # turned half a circle about z, so block columns run against the track's x as the shatter expects. Each
    # block has four "state" frames: 1 and 0 the finish wall's resting and hit looks, 3 and 2 the high-score
    # wall's.
    blocks = []
    for k in range(10):
        col, top = k // 2, k % 2 == 0
        checker = (col + (0 if top else 1)) % 2 == 0
        states = [box("state0", (0.95, 0.3, 0.45), (0, 0, 0), "Pickup"),
                  box("state1", (0.95, 0.3, 0.45), (0, 0, 0), "Finish" if checker else "General"),
                  box("state2", (0.95, 0.15, 0.45), (0, 0, 0), "Pickup"),
                  box("state3", (0.95, 0.15, 0.45), (0, 0, 0), "Portal")]
        blocks.append(empty("block%d" % k, pos=(-col - 1, 0, -0.75 if top else -0.25), children=states))
    node = empty(name, children=[empty("anim", pos=(3, 0, 0), children=blocks)])
    node["rotation"] = [0, 0, 180]
    return node


PORTAL_CLIPS = {"Portal_Anim02": (1.0, [[0, 0.2], [1.0, 1.0]]), "Portal_Anim03": (2.0, [[0, 1.0], [1.0, 1.08], [2.0, 1.0]])}


def portal_clips():
    out = {}
    for clip, (length, keys) in PORTAL_CLIPS.items():
        tracks = [{"path": "", "property": "scale." + axis, "keys": keys} for axis in "xyz"]
        out["Base/World/Clips/" + clip] = {"name": clip, "wrap": "loop" if clip == "Portal_Anim03" else "once",
                                           "tracks": tracks}
    return out


def portal_look(name):
    # The animated group "anim" carries the clip player; the "EndOnly" objects show on an end portal alone.
    anim = empty("anim", components=[{"type": "Animation", "properties": {
        "playAutomatically": False, "clips": ["Base/World/Clips/" + c for c in PORTAL_CLIPS], "clip": "Portal_Anim02"}}],
        children=[box("ring", (1.6, 0.2, 1.6), (0, 0, -0.9), "Portal", "Cylinder", rot=(90, 0, 0)),
                  box("glow", (1.2, 0.1, 1.2), (0, 0, -0.9), "Particle", "Cylinder", rot=(90, 0, 0))])
    return empty(name, components=[{"type": "PortalAnim"}], children=[
        anim, particles("particles", (0.7, 0.6, 1, 1)),
        box("EndOnlyArch", (2.2, 0.2, 0.3), (0, 0, -1.9), "Portal"),
        box("EndOnlyBase", (2.2, 0.6, 0.05), (0, 0, -0.03), "Portal")])


def pickup_text_look(name):
    # The light cyan "+1" sits on a dark plate that fades with it, so it reads over white tiles and dark
    # skies alike; both are drawn over the world as the heads-up display's texts are, so the ball it rises
    # from does not hide it.
    return empty(name, components=[{"type": "TextMesh", "properties": {
        "text": "+1", "color": [0.4, 0.9, 1.0, 1], "characterSize": 0.35, "fontSize": 64, "materials": ["HudText"]}},
        {"type": "CollectionTextAnimator"}],
        children=[box("plate", (0.46, 0.3, 0.01), (0, 0, 0), "HudPlate")])


# The wall templates of the wall pools (Base/World/Explosions/), whole objects outside the geometry pools.
def line_tween():
    return {"type": "TweenScale", "enabled": False,
            "properties": {"from": [0, 1, 1], "to": [1, 1, 1], "duration": 0.6, "method": "EaseOut"}}


def wall_templates():
    checkpoint = empty("archivingGameobject", children=[
        box("line (1)", (5.0, 0.08, 0.08), (0, 0, -0.05), "Laser", extra=[line_tween()]),
        box("line (2)", (5.0, 0.08, 0.08), (0, 0, -1.6), "Laser", extra=[line_tween()]),
        box("flagLeft", (0.1, 0.1, 1.6), (-2.5, 0, -0.8), "Props", "Cylinder"),
        box("flagRight", (0.1, 0.1, 1.6), (2.5, 0, -0.8), "Props", "Cylinder"),
        empty("tx_chenkpoint_after", children=[particles("lizi", (0.5, 1.0, 0.6, 1), burst=True)]),
        sound("sound", "pickup")])
    # A level-fragment wall: a row of tilted gem shards between two posts, in the pickups' colour, with
    # sparks of the same hue; nothing like the checkpoint's two flags.
    shards = [box("shard%d" % i, (0.35, 0.35, 0.35), (-2.0 + i, 0, -0.9 - 0.25 * (i % 2)), "Pickup",
                  rot=(45, 0, 45)) for i in range(5)]
    fragment = empty("suipian0001", children=[
        box("line (1)", (5.0, 0.08, 0.08), (0, 0, -0.05), "Pickup", extra=[line_tween()]),
        box("line (2)", (5.0, 0.08, 0.08), (0, 0, -1.6), "Pickup", extra=[line_tween()]),
        box("postLeft", (0.16, 0.16, 1.7), (-2.5, 0, -0.85), "Pickup"),
        box("postRight", (0.16, 0.16, 1.7), (2.5, 0, -0.85), "Pickup"),
        empty("shards", children=shards),
        empty("tx_chenkpoint_after", children=[particles("lizi", (0.8, 0.5, 1.0, 1), burst=True)]),
        sound("sound", "pickup")])
    # A tower wall: a gate of the finish line's colour, an arch over the track and the floor's half-way
    # mark "50%" above it, with golden sparks.
    tower = empty("PercentageWall", children=[
        box("line (1)", (5.0, 0.1, 0.1), (0, 0, -0.05), "Finish", extra=[line_tween()]),
        box("line (2)", (5.0, 0.1, 0.1), (0, 0, -2.2), "Finish", extra=[line_tween()]),
        box("pillarLeft", (0.3, 0.3, 2.4), (-2.6, 0, -1.2), "Finish"),
        box("pillarRight", (0.3, 0.3, 2.4), (2.6, 0, -1.2), "Finish"),
        box("arch", (5.5, 0.3, 0.3), (0, 0, -2.5), "Finish"),
        empty("mark", (0, 0, -3.1), components=[{"type": "TextMesh", "properties": {
            "text": "50%", "color": [1.0, 0.8, 0.2, 1], "characterSize": 0.5, "fontSize": 64}}]),
        empty("tx_chenkpoint_after", children=[particles("lizi", (1.0, 0.8, 0.2, 1), burst=True)]),
        sound("sound", "pickup")])
    # The collection event's collectible: a spinning gem in the crowns' colour (the event is off: none shows).
    collectible = empty("CollectGameobject", children=[
        box("gem", (0.4, 0.4, 0.4), (0, 0, -0.2), "Pickup", rot=(45, 0, 45)),
        particles("glow", (1.0, 0.9, 0.4, 1))])
    return {"Base/World/Explosions/archivingGameobject": {"version": 1, "root": checkpoint},
            "Base/World/Explosions/suipian0001": {"version": 1, "root": fragment},
            "Base/World/Explosions/PercentageWall": {"version": 1, "root": tower},
            "Base/World/Explosions/CollectGameobject": {"version": 1, "root": collectible}}


# ---- paths --------------------------------------------------------------------------------------------------

FOLDER = {GROUND: "Ground", JUMP: "Jump", PICKUP: "Pickup", SPEED: "Core", ENEMY: "Enemies", ARROW: "Arrow",
          PARTICLES: "Particles", SAVE: "Core", ROOT_T: "Core", MIDGROUND: "Scenery", GENERAL: "Core",
          LASERTRIGGER: "Triggers", BEAN: "Beans", BACKWARD: "Beans", DEBUG: "Core"}


def base_path(name, v):
    return "%s/%s" % (FOLDER[type_of(name, v)], name)


# ---- which world lists a name ------------------------------------------------------------------------------

CORE_NAMES = (list(range(0, 17)) + [VALUE[n] for n in ("Normal", "Super", "MoveJumpLeft", "MoveJumpRight", "PickupBig",
                                                       "PickupStar", "pickupCrown", "PickupText", "Save",
                                                       "ArrowMover", "ArrowMoverAuto", "ArrowSlider", "Root", "Ball",
                                                       "FinishLine", "Portal", "PortalStart", "PortalEnd", "Holder",
                                                       "Sound", "Particles_PickupBig", "Particles_PickupBigLight",
                                                       "Particles_PickupStar", "Particles_PickupStarLight",
                                                       "Particles_PickupBox", "Particles_PickupCrown", "GIFT_08",
                                                       "Heat", "Particles_Laser")]
              + list(range(80, 101)))
CORE_SET = set(CORE_NAMES)


def worlds_of(name, v):
    """The worlds whose pool lists carry a name."""
    if v in NEW_WORLD:
        return [NEW_WORLD[v]]
    m = re.search(r"(?:Lv|LV|Level|Them)(\d+)", name)
    if m and 1 <= int(m.group(1)) <= 53:
        return [int(m.group(1))]
    # The dangers of the first worlds have no world number in their names: until a world's level files are
    # measured, every one of worlds 2 to 22 can lend any of them.
    return list(range(2, 23))


def measured_sizes():
    """What the streamed board needs (tools/templates/pool_sizes.txt, written by the pool sizing tool):
    world -> {name value: (type, size)}."""
    sizes = {}
    path = os.path.join(HERE, "pool_sizes.txt")
    for line in open(path, encoding="utf-8").read().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        world, v, t, size = (int(f) for f in line.split(","))
        sizes.setdefault(world, {})[v] = (t, size)
    return sizes


DEFAULT_SIZE = 6
CORE_SIZES = {"Root": 900, "Ball": 2, "FinishLine": 2, "Portal": 3, "PortalStart": 2, "PortalEnd": 2, "Holder": 3,
              "Sound": 12, "PickupText": 8, "GIFT_08": 2, "Save": 3, "Heat": 8, "Particles_Laser": 8,
              # A gem's burst lasts over a second, and the short worlds line gems up a row apart: at the top
              # speed ten bursts can stand at once.
              "Particles_PickupBig": 12, "Particles_PickupBigLight": 12}


def core_size(name, v):
    if name in CORE_SIZES:
        return CORE_SIZES[name]
    if v <= 16:
        return 220 if name == "TileX" else (120 if name in ("TileO", "TileOD") else 30)
    if 80 <= v <= 100:
        return 8
    if name.startswith("Particles"):
        return 6
    return 40 if name in ("PickupBig", "Normal", "Super") else 12



# ---- the ball skins --------------------------------------------------------------------------------------
# Each skin is a template at its ball-table path (content/Prefabs/Balls/<name>.json): the three model
# variants the ball shows by device tier (BallGeo_HighPoly, BallGeo_LowPoly under GeoGroup; BallQuad under
# QuadGroup), a FragmentsGroup, and the skin's own parts. The parts a skin finds below its model are placed
# under each variant, so every tier finds them; the parts it finds from the template's root sit beside
# the groups. SKINS gives each skin its look (body, accent and a shape of its own) and its parts:
#   model  parts below the model variant, as nested (name, kind, extra) rows
#   root   parts at the template root
# Part kinds: "anim" (a clip player with clips), "fx" (particles, with a colour), "burst" (one-shot
# particles), "sound" (an audio source), "curve" (a curve holder with keys), "mesh" (a shaped mesh with a
# material), "group" (an empty object), "trail" (a trail renderer).

SKIN_CLIP_FOLDER = "Base/Role/Clips/"

SKIN_LOOKS = {
    # name: (body material, accent material, body shape)
    "DefaultBall": ("Ball", "BallInner", "Sphere"),
    "ShieldBall": ("SkinShieldBody", "SkinShieldAccent", "Sphere"),
    "Basketball": ("SkinBasketBody", "SkinBasketAccent", "Sphere"),
    "MummyBall": ("SkinMummyBody", "SkinMummyAccent", "Sphere"),
    "EyeBall": ("SkinEyeBody", "SkinEyeAccent", "Sphere"),
    "MechanicsBall": ("SkinMechanicsBody", "SkinMechanicsAccent", "Box"),
    "SnowBall": ("SkinSnowBody", "SkinSnowAccent", "Sphere"),
    "SoundBall": ("SkinSoundBody", "SkinSoundAccent", "Cylinder"),
    "FloatBall": ("SkinFloatBody", "SkinFloatAccent", "Sphere"),
    "ClownBall": ("SkinClownBody", "SkinClownAccent", "Sphere"),
    "FootBall": ("SkinFootBody", "SkinFootAccent", "Sphere"),
    "SongBall": ("SkinSongBody", "SkinSongAccent", "Sphere"),
    "NanguaBall": ("SkinNanguaBody", "SkinNanguaAccent", "Sphere"),
}

CURVES = {
    "AnimationCurveForAlpha": [[0, 0], [0.5, 0.6], [1, 1]],
    "AnimationCurveForScale": [[0, 0.2], [0.6, 1.15], [1, 1]],
    "AnimationCurveForBroken": [[0, 1], [0.5, 0.5], [1, 0]],
    "AnimationCurveForCollision": [[0, 0], [0.5, 1]],
    "AnimationCurveForOffset": [[0, 0], [1, 1]],
}


def shield_parts(role, role_clips, under_game_object):
    shield = [("HuDunBall", "mesh", {"mesh": "Sphere", "size": 0.72, "material": "SkinShieldDome",
                                     "sound": "danger_alt"}),
              (role, "anim", {"clips": role_clips, "mesh": "Box", "size": (0.32, 0.42, 0.2)})]
    if under_game_object:
        shield = [("GameObject", "group", {"children": shield + [("tx_weiqi", "fx", {"color": (0.6, 0.9, 1, 1)})]})]
    return shield + [("tx_xing", "burst", {"color": (1, 0.95, 0.4, 1), "sound": "pickup"}),
                     ("huzhao", "fx", {"color": (0.5, 0.8, 1, 1)}),
                     ("Broken_Sound", "sound", {"clip": "danger"})] + \
        [(c, "curve", {}) for c in ("AnimationCurveForAlpha", "AnimationCurveForScale", "AnimationCurveForBroken",
                                    "AnimationCurveForCollision")]


SKINS = {
    "DefaultBall": {"model": [], "root": [("ball_frag", "mesh", {"mesh": "Sphere", "size": 0.5, "material": "DisplayDefaultBall",
                                                                 "inactive": True})],
                    "fragments": 8},
    "ShieldBall": {"model": shield_parts("juese001_qiche", ["Shieldball01", "Shieldball02", "Shieldball03",
                                                             "Shieldball04", "Shieldball05", "Shieldball06"], True),
                   "root": []},
    "SongBall": {"model": shield_parts("level_47_juese", ["Songballd1", "Songballd2", "Songballd3", "Songballd4"], False),
                 "root": []},
    "Basketball": {"model": [("seam", "mesh", {"mesh": "Cylinder", "size": (0.52, 0.04, 0.52), "accent": True})],
                   "root": []},
    "FootBall": {"model": [("patch", "mesh", {"mesh": "Pyramid", "size": (0.2, 0.2, 0.12), "accent": True,
                                              "position": (0, 0, -0.24)}),
                           ("patch2", "mesh", {"mesh": "Pyramid", "size": (0.2, 0.2, 0.12), "accent": True,
                                               "position": (0, 0, 0.24)})],
                 "root": []},
    "MummyBall": {"model": [("GameObject", "group", {"children": [
        ("RoleLife", "anim", {"clips": ["MummyBall02"], "mesh": "Sphere", "size": 0.54, "accent": True}),
        ("RoleDie", "anim", {"clips": ["MummyBall01"], "mesh": "Sphere", "size": 0.46}),
        ("tx_run", "fx", {"color": (0.95, 0.9, 0.75, 1)})]}),
        ("tx_hit", "burst", {"color": (1, 1, 0.8, 1)}),
        ("tx_start_success", "burst", {"color": (1, 0.9, 0.3, 1)}),
        ("tx_start_fail", "burst", {"color": (0.5, 0.5, 0.5, 1)}),
        ("AnimationCurveForOffset", "curve", {}),
        ("tx_bengdai", "mesh", {"mesh": "Cylinder", "size": (0.56, 0.08, 0.56), "material": "SkinMummyBandage"}),
        ("tx_bengdai_fail", "mesh", {"mesh": "Cylinder", "size": (0.5, 0.06, 0.5), "material": "SkinMummyBandageFail"}),
        ("RoleDieGuangzhao", "fx", {"color": (1, 0.8, 0.4, 1)})],
        "root": [("tx_dead", "burst", {"color": (0.9, 0.85, 0.7, 1)})]},
    "EyeBall": {"model": [("level_29_yanjing_ani", "anim", {"clips": ["EyeBall"], "mesh": "Sphere", "size": 0.22,
                                                             "accent": True, "position": (0, -0.2, 0)}),
                          ("level_29_yanjing", "mesh", {"mesh": "Sphere", "size": 0.3, "accent": True,
                                                        "position": (0, -0.14, 0)})],
                "root": [("dead", "burst", {"color": (1, 0.3, 0.3, 1)}), ("Trail", "trail", {})]},
    "MechanicsBall": {"model": [("GameObject", "group", {"children": [
        ("level_32_jixieqiu", "anim", {"clips": ["MechanicsBall01", "MechanicsBall02", "MechanicsBall03",
                                                 "MechanicsBall04", "MechanicsBall05"],
                                       "mesh": "Cylinder", "size": (0.2, 0.6, 0.2), "accent": True})]}),
        ("tx_weiqi 01", "fx", {"color": (0.9, 0.6, 0.2, 1)})], "root": []},
    "SnowBall": {"model": [("level_33_xueqiu", "anim", {"clips": ["Snowball"], "mesh": "Sphere", "size": 0.3,
                                                        "accent": True, "position": (0, 0, -0.3)})],
                 "root": [("Tx_Dead", "burst", {"color": (0.9, 0.95, 1, 1)})]},
    "SoundBall": {"model": [("level_37_juseqiu", "anim", {
        "clips": ["SoundBall01", "SoundBall02", "SoundBall03", "SoundBall04", "SoundBall05"],
        "children": [("jueseqiu37010", "group", {"children": [("hudun", "group", {"children": [
            ("dun_1", "anim", {"clips": ["hudun_in", "hudun_out", "hudun_idle", "hudun_dead"], "mesh": "Cylinder",
                               "size": (0.7, 0.1, 0.7), "material": "SkinShieldDome"})]})]})]}),
        ("jueseqiu3702", "mesh", {"mesh": "Cylinder", "size": (0.42, 0.2, 0.42), "material": "SkinSoundFace",
                                  "position": (0, -0.16, 0), "rotation": (90, 0, 0)}),
        ("L", "fx", {"color": (0.97, 0.34, 0.65, 0.67), "position": (-0.3, 0, 0)}),
        ("R", "fx", {"color": (0.97, 0.34, 0.65, 0.67), "position": (0.3, 0, 0)})],
        "root": [("Success_Sound", "sound", {"clip": "pickup"}), ("Failer_Sound", "sound", {"clip": "danger"}),
                 ("Broken_Sound", "sound", {"clip": "danger_alt"})]},
    "FloatBall": {"model": [("role", "group", {"children": [
        ("level40_shengjiachong", "anim", {"clips": ["FloatBall01", "FloatBall02", "FloatBall03", "FloatBall06",
                                                     "FloatBall07"], "mesh": "Cone", "size": (0.5, 0.5, 0.3),
                                           "accent": True, "position": (0, 0, -0.42)})]}),
        ("lv40_smoke_04", "fx", {"color": (0.85, 0.85, 0.9, 0.8)}),
        ("lv40_glow_05", "burst", {"color": (0.5, 1, 0.6, 1)}),
        ("lv40_glow_14", "burst", {"color": (0.6, 0.6, 0.6, 1)}),
        ("xing_Sound", "sound", {"clip": "pickup"}), ("Fail_Sound", "sound", {"clip": "danger"}),
        ("Broken_Sound", "sound", {"clip": "danger_alt"}),
        ("shengjiaqiu08", "mesh", {"mesh": "Sphere", "size": 0.46, "material": "SkinFloatFace"})],
        "root": [("lv40_glow_02_1", "burst", {"color": (0.6, 1, 0.7, 1)})]},
    "ClownBall": {"model": [
        ("level_42_kulouqiu", "anim", {"clips": ["ClownBall_Jump", "ClownBall_BigJump", "ClownBall_Show"],
                                       "mesh": "Cone", "size": (0.36, 0.36, 0.3), "accent": True,
                                       "position": (0, 0, -0.36)}),
        ("level_42_kulou02", "mesh", {"mesh": "Box", "size": (0.3, 0.3, 0.12), "material": "SkinClownSpent",
                                      "position": (0, 0, -0.3)}),
        ("kulou_start_success", "burst", {"color": (1, 0.5, 0.9, 1)}),
        ("kulou_start_fail", "burst", {"color": (0.5, 0.5, 0.5, 1)})],
        "root": [("death", "burst", {"color": (1, 0.4, 0.8, 1)}), ("Success_Sound", "sound", {"clip": "pickup"}),
                 ("Failer_Sound", "sound", {"clip": "danger"}), ("Broken_Sound", "sound", {"clip": "danger_alt"})]},
    "NanguaBall": {"model": [
        ("level_52_juesegua01", "anim", {"clips": ["NanguaBall_Death", "NanguaBall_Show", "NanguaBall_Stand"],
                                         "mesh": "Cylinder", "size": (0.08, 0.16, 0.08), "accent": True,
                                         "position": (0, 0, -0.3)}),
        ("tx_run", "fx", {"color": (1, 0.6, 0.1, 1)}), ("tx_hit", "burst", {"color": (1, 0.8, 0.2, 1)})],
        "root": [("tx_dead", "burst", {"color": (1, 0.5, 0.1, 1)})]},
}

SNOWMAN_CLIPS = ["SnowMan01", "SnowMan02", "SnowMan03"]


def skin_clip(name):
    # Loops turn, one-shot clips hop: enough to see each clip play at ball size.
    if name.endswith("01") or name.endswith("05") or name.endswith("d1") or name.endswith("Stand") or \
            name.endswith("idle") or name.endswith("Show") or name in ("EyeBall", "Snowball", "FloatBall07"):
        track = {"path": "", "property": "rotation.y", "keys": [[0, 0], [1.0, 180], [2.0, 360]]}
        wrap = "loop"
    elif "Death" in name or name.endswith("dead") or name.endswith("02") or name.endswith("d2"):
        track = {"path": "", "property": "scale.z", "keys": [[0, 1], [0.4, 0.3]]}
        wrap = "once"
    else:
        track = {"path": "", "property": "position.z", "keys": [[0, 0], [0.2, -0.15], [0.4, 0]]}
        wrap = "once"
    return {"name": name, "wrap": wrap, "tracks": [track]}


def part_node(name, kind, extra, body, accent):
    pos = extra.get("position", (0, 0, 0))
    children = [part_node(n, k, e, body, accent) for n, k, e in extra.get("children", [])]
    if kind in ("fx", "burst"):
        node = particles(name, extra.get("color", (1, 1, 1, 1)), burst=(kind == "burst"))
        node["position"] = list(pos)
        if "sound" in extra:
            node["components"].append({"type": "AudioSource", "properties": {
                "clip": {"asset": "Base/Sound/" + extra["sound"]}, "playOnAwake": False, "volume": 0.5}})
    elif kind == "sound":
        node = sound(name, extra["clip"])
    elif kind == "curve":
        node = empty(name, components=[{"type": "AnimationCurveForBall",
                                        "properties": {"mAnimationCurve": {"keys": CURVES[name]}}}])
    elif kind == "trail":
        node = empty(name, components=[{"type": "TrailRenderer", "properties": {
            "time": 0.35, "startWidth": 0.3, "endWidth": 0.0, "startColor": [1, 0.3, 0.3, 0.8],
            "endColor": [1, 1, 1, 0], "materials": ["BallTrail"]}}])
    elif kind in ("mesh", "anim"):
        size = extra.get("size", 0.3)
        size = (size, size, size) if isinstance(size, (int, float)) else size
        material = extra.get("material", accent if extra.get("accent") else body)
        if "mesh" in extra:
            node = box(name, size, pos, material, extra["mesh"], rot=extra.get("rotation"))
        else:
            node = empty(name, pos)
            node.setdefault("components", [])
        if kind == "anim":
            node["components"].append({"type": "Animation", "properties": {
                "playAutomatically": False, "clips": [SKIN_CLIP_FOLDER + c for c in extra["clips"]],
                "clip": extra["clips"][0]}})
        if "sound" in extra:
            node["components"].append({"type": "AudioSource", "properties": {
                "clip": {"asset": "Base/Sound/" + extra["sound"]}, "playOnAwake": False, "volume": 0.5}})
    else:
        node = empty(name, pos)
    if extra.get("inactive"):
        node["active"] = False
    if children:
        node.setdefault("children", []).extend(children)
    return node


def skin_template(name):
    body, accent, shape = SKIN_LOOKS[name]
    table = SKINS[name]
    # The ball is 0.5 across; the model's parts sit on it.
    def variant(variant_name, mesh, size):
        node = box(variant_name, size, (0, 0, 0), body, mesh)
        node["children"] = [part_node(n, k, e, body, accent) for n, k, e in table["model"]]
        return node
    high = variant("BallGeo_HighPoly", shape, (0.5, 0.5, 0.5))
    low = variant("BallGeo_LowPoly", shape, (0.46, 0.46, 0.46))
    quad = variant("BallQuad", "Quad", (0.5, 0.5, 0.5))
    quad["components"][0]["properties"]["materials"] = [body]
    fragments = fragment_pieces(table.get("fragments", 0), (0.16, 0.16, 0.16), "Ball") + [death_burst()]
    children = [empty("GeoGroup", (0, 0, -0.25), children=[high, low]),
                empty("QuadGroup", (0, 0, -0.25), children=[quad]),
                empty("FragmentsGroup", (0, 0, -0.25), children=fragments or None)]
    children += [part_node(n, k, e, body, accent) for n, k, e in table["root"]]
    return {"version": 1, "root": empty(name, children=children)}


def snowman_template():
    man = box("level_33_xueren", (0.5, 0.5, 0.5), (0, 0, 0), "SkinSnowBody", "Sphere",
              extra=[{"type": "Animation", "properties": {"playAutomatically": False,
                                                          "clips": [SKIN_CLIP_FOLDER + c for c in SNOWMAN_CLIPS],
                                                          "clip": "SnowMan01"}}],
              children=[box("head", (0.32, 0.32, 0.32), (0, 0, -0.38), "SkinSnowBody", "Sphere"),
                        box("nose", (0.06, 0.06, 0.14), (0, -0.16, -0.4), "SkinNanguaBody", "Cone")])
    return {"version": 1, "root": empty("SnowMan", children=[empty("role", children=[man]),
                                                             particles("Tx_BallChange", (0.9, 0.95, 1, 1), burst=True)])}


def holder_template():
    # Two rings of six ball icons: each ring is a "part" followed by its six "part" icons, in groups of seven.
    rings = []
    for r in range(2):
        radius = 0.45 + 0.3 * r
        icons = [box("part_ball%d_%d" % (r, i), (0.16, 0.16, 0.16),
                     (radius * math.cos(i * math.pi / 3), radius * math.sin(i * math.pi / 3), -0.2 - 0.1 * r),
                     "Ball", "Sphere") for i in range(6)]
        ring = box("part_ring%d" % r, (2 * radius, 2 * radius, 0.04), (0, 0, -0.05 - 0.1 * r), "Props", "Cylinder")
        ring["children"] = icons
        rings.append(ring)
    return empty("Holder", components=[{"type": "BallHolder"}],
                 children=[box("plate", (0.8, 0.8, 0.1), (0, 0, -0.05), "General", "Cylinder")] + rings)


def write_skins():
    top = os.path.join(CONTENT, "Prefabs", "Balls")
    os.makedirs(top, exist_ok=True)
    for f in os.listdir(top):
        os.remove(os.path.join(top, f))
    for name in SKINS:
        write_json(os.path.join(top, name + ".json"), skin_template(name))
    write_json(os.path.join(CONTENT, "Prefab", "Balls", "SnowMan.json"), snowman_template())
    clips = set(SNOWMAN_CLIPS)
    def collect(rows):
        for _, kind, extra in rows:
            if kind == "anim":
                clips.update(extra["clips"])
            collect(extra.get("children", []))
    for table in SKINS.values():
        collect(table["model"])
        collect(table["root"])
    clip_dir = os.path.join(CONTENT, SKIN_CLIP_FOLDER)
    os.makedirs(clip_dir, exist_ok=True)
    for f in os.listdir(clip_dir):
        os.remove(os.path.join(clip_dir, f))
    for c in sorted(clips):
        write_json(os.path.join(clip_dir, c + ".asset"), skin_clip(c))


# ---- short sound effects -----------------------------------------------------------------------------------


def write_wav(path, freq, seconds, falling):
    rate = 22050
    frames = bytearray()
    n = int(rate * seconds)
    for i in range(n):
        t = i / rate
        f = freq * (1 - 0.5 * t / seconds) if falling else freq * (1 + t / seconds)
        env = (1 - i / n) ** 2
        frames += struct.pack("<h", int(12000 * env * math.sin(2 * math.pi * f * t)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


SOUNDS = {"pickup": (880, 0.15, False), "jump": (440, 0.12, False), "danger": (220, 0.2, True),
          "danger_alt": (330, 0.18, True)}


# ---- writing ------------------------------------------------------------------------------------------------


def write_json(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(doc, f, separators=(",", ":"))
        f.write("\n")


def pool_lists(measured):
    """The pool lists: list number (0 the core, 1..53 the worlds) -> [(name value, type, size)], from the
    measured needs of the streamed boards (world -> {name value: (type, size)})."""
    lists = {0: [(v, type_of(NAMES[v], v), core_size(NAMES[v], v)) for v in CORE_NAMES]}
    for world in range(1, 54):
        lists[world] = []
    # The core pools serve every world: each holds the most any measured world needs.
    for i, (v, t, size) in enumerate(lists[0]):
        need = max((m[v][1] for m in measured.values() if v in m), default=0)
        lists[0][i] = (v, t, max(size, need))
    for world, needs in sorted(measured.items()):
        for v, (t, size) in sorted(needs.items()):
            # A world's pool is of the type its board lends the name as, which a lend must match: a firework
            # danger lends its look as an enemy although the course events' bursts are particles. A core pool
            # has one type for every world, so a board lending a core name as another type is an error.
            if v not in CORE_SET:
                lists[world].append((v, t, size))
            elif t != type_of(NAMES[v], v):
                raise SystemExit("world %d lends %s as type %d, but its core pool is of type %d"
                                 % (world, NAMES[v], t, type_of(NAMES[v], v)))
    for v, name in enumerate(NAMES[:588]):
        t = type_of(name, v)
        if v in CORE_SET or t in (SPEED, NULL_T, DEBUG):
            continue
        for w in worlds_of(name, v):
            if v not in measured.get(w, {}):
                lists[w].append((v, t, DEFAULT_SIZE))
    return lists


def meshes_of(node):
    for component in node.get("components", []):
        mesh = component.get("properties", {}).get("mesh")
        if mesh:
            yield mesh
    for child in node.get("children", []):
        yield from meshes_of(child)


def check_pickup_shapes(name, doc):
    """A danger never takes a pickup's shape."""
    taken = PICKUP_SHAPES.intersection(meshes_of(doc["root"]))
    if taken:
        raise SystemExit("the danger %s is drawn with the pickup shapes %s" % (name, ", ".join(sorted(taken))))


def main():
    for folder in ("Base/World", "Pack/World"):
        top = os.path.join(CONTENT, folder)
        if os.path.isdir(top):
            for dirpath, _, files in os.walk(top):
                for f in files:
                    os.remove(os.path.join(dirpath, f))
    write_skins()
    for path, doc in clip_assets().items():
        write_json(os.path.join(CONTENT, path + ".asset"), doc)
    for path, doc in wall_templates().items():
        write_json(os.path.join(CONTENT, path + ".json"), doc)
    os.makedirs(os.path.join(CONTENT, "Base", "Sound"), exist_ok=True)
    for s, (freq, secs, falling) in SOUNDS.items():
        write_wav(os.path.join(CONTENT, "Base", "Sound", s + ".wav"), freq, secs, falling)

    base_lines, new_lines = [], []
    written = set()
    for v, name in enumerate(NAMES[:588]):
        if v in NEW_PATH:
            rel = NEW_PATH[v]
            new_lines.append("%d,%s" % (v, rel))
            full = os.path.join(CONTENT, "Pack", "World", rel + ".json")
        else:
            rel = base_path(name, v)
            base_lines.append("%d,%s" % (v, rel))
            full = os.path.join(CONTENT, "Base", "World", rel + ".json")
        if full not in written:  # shared paths: the first name of the file draws it
            doc = template_of(name, v)
            if type_of(name, v) == ENEMY:
                check_pickup_shapes(name, doc)
            write_json(full, doc)
            written.add(full)
    os.makedirs(os.path.join(CONTENT, "PrefabInfo"), exist_ok=True)
    with open(os.path.join(CONTENT, "PrefabInfo", "prefabNameToPath.txt"), "w", newline="\n") as f:
        f.write("\n".join(base_lines) + "\n")
    with open(os.path.join(CONTENT, "PrefabInfo", "prefabNameToPathNew.txt"), "w", newline="\n") as f:
        f.write("\n".join(new_lines) + "\n")

    os.makedirs(os.path.join(CONTENT, "BufferInfo"), exist_ok=True)
    lists = pool_lists(measured_sizes())
    for n, rows in lists.items():
        with open(os.path.join(CONTENT, "BufferInfo", "geoBuffer%d.txt" % n), "w", newline="\n") as f:
            for v, t, size in rows:
                assert t not in (SPEED, NULL_T) and size >= 1
                f.write("%d,%d,%d\n" % (v, t, size))


if __name__ == "__main__":
    main()
