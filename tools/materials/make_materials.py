#!/usr/bin/env python3
"""Writes the master material assets content/Materials/<name>.asset from one table.

Every tile, danger, pickup, scenery block, the ball and the HUD plates draw with one of these shared
materials; the world look recolours them at run time. This table gives each one a shader of the engine and a
base colour so that the templates draw before any theme is applied. `LaserSafe` is a name only: nothing is
ever registered under it, so it has no asset.
Run it after changing the table:  python3 tools/materials/make_materials.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "Materials")

LIT = "Lit/Diffuse"
UNLIT = "Unlit/Color"
CLEAR = "Unlit/Transparent"
GLOW = "Particles/Alpha"
# The world look's own shaders; the look's manager swaps some of them for the device's tier at set-up.
TILE_CLEAR = "Brindlefox/Transparent"
FLAT = "Brindlefox/Unlit"
DANGER = "Brindlefox/LitEnemy"
GEM = "Brindlefox/LitPickup"
BALL = "Brindlefox/LitBall"
BALL_QUAD = "Brindlefox/UnlitBallQuad"
BALL_INNER = "Brindlefox/BasicBallInner"
BALL_INVINCIBLE = "Brindlefox/BallInvincible"
SCENERY = "Brindlefox/Midground"
BACKDROP = "Brindlefox/Background"
FLIGHT = "Brindlefox/FlightOverlay"
# The heads-up display's texts and the plates under them, drawn over the world.
HUD_TEXT = "Engine/TextOverlay"
HUD_PLATE = "Engine/HudPlate"

# name, shader, base colour (bytes, RGBA), extra floats
MATERIALS = [
    ("General", LIT, (250, 250, 250, 255), {}),
    ("Fragile", TILE_CLEAR, (255, 255, 255, 255), {}),
    ("FragileActive", FLAT, (255, 255, 255, 255), {}),
    ("Mover", LIT, (250, 250, 250, 255), {}),
    ("MoverAuto", LIT, (250, 250, 250, 255), {}),
    # Dangers are dark and unsaturated, pickups bright and coloured in every theme: the two families never
    # meet, whatever colour a theme gives its pickups.
    ("Enemy", DANGER, (56, 52, 68, 255), {"_Specular": 0.35}),
    ("Ball", BALL, (250, 250, 255, 255), {}),
    ("BallQuad", BALL_QUAD, (255, 255, 255, 255), {}),
    ("BallTrail", CLEAR, (255, 255, 255, 140), {}),
    ("BallInner", BALL_INNER, (255, 236, 170, 220), {}),
    # The breathing glow of a ball that cannot die for a moment; "_AllPower" is its strength.
    ("BallInvincible", BALL_INVINCIBLE, (255, 230, 100, 255), {"_AllPower": 1.0}),
    # The ball's soft shadow on the track: a dark see-through disc no theme recolours.
    ("BallShadow", CLEAR, (0, 0, 0, 110), {}),
    ("Pickup", GEM, (255, 214, 64, 255), {"_Specular": 0.7, "_Gloss": 0.9}),
    ("Laser", GLOW, (255, 60, 60, 200), {}),
    ("Portal", CLEAR, (150, 110, 255, 190), {}),
    ("Particle", GLOW, (255, 245, 200, 230), {}),
    # The particles of the interface (fireworks, snow): plain round sparks in their own colours, which the
    # world look never textures as it does "Particle".
    ("UISpark", GLOW, (255, 255, 255, 255), {}),
    ("Finish", TILE_CLEAR, (250, 250, 250, 255), {}),
    ("Midground", SCENERY, (150, 150, 176, 255), {}),
    ("Background", BACKDROP, (255, 255, 255, 255), {}),
    ("HudForeground", UNLIT, (250, 250, 244, 255), {}),
    ("HudBackground", CLEAR, (20, 20, 30, 160), {}),
    ("InGameHud", CLEAR, (255, 255, 255, 220), {}),
    # The progress text in per cent and its shadow, and the dark plate that keeps it readable on any theme.
    ("HudText", HUD_TEXT, (255, 255, 255, 255), {}),
    ("HudPlate", HUD_PLATE, (14, 16, 30, 235), {}),
    ("MenuOverlay", CLEAR, (0, 0, 0, 120), {}),
    # The wind over the whole view while the ball flies; its flight fades it in through "_AlPha".
    ("BallFlyOverlay", FLIGHT, (220, 242, 255, 205), {"_AlPha": 0.0}),
    ("NextWorldReveal", CLEAR, (255, 255, 255, 200), {}),
    ("Props", LIT, (120, 220, 130, 255), {}),
    ("DisplayDefaultBall", LIT, (250, 250, 255, 255), {"_Specular": 0.6, "_Gloss": 0.8}),
    # The ball skins: a body and an accent each, in colours of their own that read on every theme (the
    # world look never recolours them), and a few special parts.
    ("SkinShieldBody", LIT, (60, 120, 230, 255), {"_Specular": 0.5}),
    ("SkinShieldAccent", LIT, (250, 210, 60, 255), {}),
    ("SkinShieldDome", CLEAR, (120, 210, 255, 110), {}),
    ("SkinBasketBody", LIT, (240, 120, 30, 255), {}),
    ("SkinBasketAccent", LIT, (30, 20, 20, 255), {}),
    ("SkinMummyBody", LIT, (120, 95, 70, 255), {}),
    ("SkinMummyAccent", LIT, (235, 225, 195, 255), {}),
    ("SkinMummyBandage", LIT, (245, 235, 205, 255), {}),
    ("SkinMummyBandageFail", LIT, (150, 140, 120, 255), {}),
    ("SkinEyeBody", LIT, (250, 250, 250, 255), {"_Specular": 0.8, "_Gloss": 0.9}),
    ("SkinEyeAccent", LIT, (200, 30, 40, 255), {}),
    ("SkinMechanicsBody", LIT, (140, 150, 165, 255), {"_Specular": 0.9, "_Gloss": 0.9}),
    ("SkinMechanicsAccent", LIT, (255, 150, 20, 255), {}),
    ("SkinSnowBody", LIT, (235, 245, 255, 255), {"_Specular": 0.4}),
    ("SkinSnowAccent", LIT, (120, 190, 255, 255), {}),
    ("SkinSoundBody", LIT, (170, 40, 200, 255), {}),
    ("SkinSoundAccent", LIT, (250, 90, 170, 255), {}),
    ("SkinSoundFace", LIT, (255, 255, 255, 255), {}),
    ("SkinFloatBody", LIT, (90, 210, 120, 255), {}),
    ("SkinFloatAccent", LIT, (250, 250, 140, 255), {}),
    ("SkinFloatFace", LIT, (255, 255, 255, 255), {}),
    ("SkinClownBody", LIT, (250, 60, 140, 255), {}),
    ("SkinClownAccent", LIT, (250, 245, 235, 255), {}),
    ("SkinClownSpent", LIT, (90, 80, 90, 255), {}),
    ("SkinFootBody", LIT, (250, 250, 250, 255), {}),
    ("SkinFootAccent", LIT, (25, 25, 30, 255), {}),
    ("SkinSongBody", LIT, (40, 40, 60, 255), {"_Specular": 0.7, "_Gloss": 0.8}),
    ("SkinSongAccent", LIT, (255, 215, 90, 255), {}),
    ("SkinNanguaBody", LIT, (245, 135, 20, 255), {}),
    ("SkinNanguaAccent", LIT, (70, 140, 40, 255), {}),
    # The enemy figures' own parts (bones, eyes, wood, metal, ghosts): fixed colours that read on every theme
    # beside the danger colour of their bodies.
    ("FigureBone", LIT, (238, 232, 210, 255), {}),
    ("FigureDark", LIT, (40, 36, 52, 255), {}),
    ("FigureGlow", UNLIT, (255, 236, 90, 255), {}),
    ("FigureStone", LIT, (140, 142, 152, 255), {}),
    ("FigureWood", LIT, (140, 92, 52, 255), {}),
    ("FigureMetal", LIT, (175, 185, 200, 255), {"_Specular": 0.8, "_Gloss": 0.8}),
    ("FigureGhost", CLEAR, (235, 242, 255, 200), {}),
    ("FigurePumpkin", LIT, (245, 135, 25, 255), {}),
    ("FigureLeaf", LIT, (80, 165, 70, 255), {}),
    ("FigureCard", LIT, (250, 248, 240, 255), {}),
]

# The lit shader and the world look's tile, danger, gem, ball and scenery shaders read their base colour as
# "_ColorD"; the others as "_Color".
COLOR_PROPERTY = {LIT: "_ColorD", UNLIT: "_Color", CLEAR: "_Color", GLOW: "_Color", TILE_CLEAR: "_ColorD",
                  FLAT: "_ColorD", DANGER: "_ColorD", GEM: "_ColorD", BALL: "_ColorD", BALL_QUAD: "_ColorD",
                  BALL_INNER: "_Color", BALL_INVINCIBLE: "_Color", SCENERY: "_ColorD", BACKDROP: "_Color",
                  FLIGHT: "_Color", HUD_TEXT: "_Color", HUD_PLATE: "_Color"}


def document(shader, rgba, floats):
    doc = {"shader": shader, "colors": {COLOR_PROPERTY[shader]: [round(c / 255.0, 4) for c in rgba]}}
    if floats:
        doc["floats"] = floats
    return doc


def main():
    os.makedirs(OUT, exist_ok=True)
    wanted = set()
    for name, shader, rgba, floats in MATERIALS:
        wanted.add(name + ".asset")
        with open(os.path.join(OUT, name + ".asset"), "w", encoding="utf-8", newline="\n") as f:
            json.dump(document(shader, rgba, floats), f, indent=2)
            f.write("\n")
    for stale in set(os.listdir(OUT)) - wanted:
        os.remove(os.path.join(OUT, stale))


if __name__ == "__main__":
    main()
