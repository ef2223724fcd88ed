/*
 * Drives MaterialManager through its static interface and reads the results back from the
 * registered materials, the camera and the render settings. A test typically forces a quality
 * tier, creates a manager whose set-up picks the shaders for that tier, then starts a theme or a
 * blend and compares the colours with the theme catalogue. The registry, the texture sets and the
 * transition state are static, so a test that walks through several tiers resets them between
 * passes. Initialize counts themes from 1, while StartRecolorTo and the Theme helper count from 0.
 */
#include "render/look/material_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/game_object.h"
#include "look_fixture.h"
#include "render/look/material_tool.h"
#include "support/log_capture.h"
#include "track/level_designer.h"

namespace {

using Q = DeviceQualityChecker::Quality;
using look_test::LookTest;

// Dereferences the registry entry without a check, so the name must be one that set-up registered;
// Item answers null for a name without a material. The reference is to the shared material itself,
// so it shows whatever the manager wrote last.
engine::Material& M(MaterialName name) { return *MaterialManager::Materials.Item(name); }

std::string ShaderOf(MaterialName name) { return M(name).ShaderName(); }

// Compares the four components one by one within 1e-5, since blended colours are float results and
// need not match bit for bit. The label and component number tell which material of a looped test
// failed.
void ExpectColor(const engine::Color& actual, const engine::Color& expected, const std::string& what) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " component " << i;
}

class MaterialManagerTest : public LookTest {
 protected:
  // The tier is forced before the manager is added because adding the component to an active
  // object runs its set-up at once, and that set-up chooses the shaders. The tagged camera comes
  // first too, as a recolour writes the theme's background colour to the main camera.
  MaterialManager* SetUpManager(Q tier) {
    UseTier(tier);
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->GetGameObject()->SetTag("MainCamera");
    return engine::GameObject::Create("MaterialManager")->AddComponent<MaterialManager>();
  }
  // Takes the catalogue index counted from 0 and does no wrapping, so the index must lie within 0
  // to 74. The theme shown by Initialize(29) is therefore Theme(28).
  static const ColorSet& Theme(int index) { return *color_sets::Catalogue()[static_cast<size_t>(index)]; }
};

// One row of the tier table: the shader expected on each material after set-up in that tier.
struct TierCase {
  Q tier;
  const char* enemy;
  const char* pickup;
  const char* fragile;
  const char* ballInner;
  const char* ball;      // "" : the material asset's own shader
  const char* ballQuad;  // "" : the material asset's own shader
};

TEST_F(MaterialManagerTest, EachTierGivesTheMaterialsItsShaders) {
  const TierCase cases[] = {
      {Q::Pour, "Brindlefox/Unlit", "Brindlefox/Unlit", "Brindlefox/Unlit", "Brindlefox/BasicBallInner", "",
       "Brindlefox/UnlitBallQuad"},
      {Q::Low, "Brindlefox/LitEnemy", "Brindlefox/LitPickup", "Brindlefox/Transparent", "Brindlefox/BasicBallInner",
       "Brindlefox/LitBall", ""},
      {Q::High, "Brindlefox/LitEnemy", "Brindlefox/FullPickup", "Brindlefox/Transparent", "Brindlefox/FullBallInner",
       "Brindlefox/LitBall", ""},
  };
  // Every row starts from a reset manager and a newly used package. Without that, a shader from
  // the row before could linger: Pour puts UnlitBallQuad on BallQuad, and the Low row expects that
  // material to be back on Test/Flat.
  for (const auto& c : cases) {
    ResetManager();
    UsePackage();
    // Removing the previous row's object leaves a single manager in the scene, the one created
    // next.
    engine::Object::DestroyImmediate(S().Find("MaterialManager"));
    SetUpManager(c.tier);
    const std::string tier = std::to_string(static_cast<int>(c.tier));
    EXPECT_EQ(ShaderOf(MaterialName::Enemy), c.enemy) << tier;
    EXPECT_EQ(ShaderOf(MaterialName::Pickup), c.pickup) << tier;
    EXPECT_EQ(ShaderOf(MaterialName::Fragile), c.fragile) << tier;
    // Finish has no column of its own because it follows Fragile in every tier, while
    // FragileActive stays on the unlit shader throughout.
    EXPECT_EQ(ShaderOf(MaterialName::Finish), c.fragile) << tier;
    EXPECT_EQ(ShaderOf(MaterialName::FragileActive), "Brindlefox/Unlit") << tier;
    EXPECT_EQ(ShaderOf(MaterialName::BallInner), c.ballInner) << tier;
    // The dereference looks at the first character, so an empty string selects Test/Flat, the
    // shader the test assets are written with.
    EXPECT_EQ(ShaderOf(MaterialName::Ball), *c.ball ? c.ball : "Test/Flat") << tier;
    EXPECT_EQ(ShaderOf(MaterialName::BallQuad), *c.ballQuad ? c.ballQuad : "Test/Flat") << tier;
    EXPECT_EQ(ShaderOf(MaterialName::General), "Test/Flat") << tier;
    // Lit shaders and the geometry ball go together and are off only in Pour; the full shaders
    // need High. Low thus gives true, true, false.
    EXPECT_EQ(MaterialManager::usingLitShaders, c.tier != Q::Pour);
    EXPECT_EQ(MaterialManager::usingGeoBall, c.tier != Q::Pour);
    EXPECT_EQ(MaterialManager::usingFullShaders, c.tier == Q::High);
  }
}

TEST_F(MaterialManagerTest, ATierChangeLeavesWhatTheNewTierDoesNotTouch) {
  MaterialManager* manager = SetUpManager(Q::High);
  // Set-up in High writes this gloss along with the FullPickup shader. It is the marker that shows
  // below whether a tier change clears properties.
  EXPECT_FLOAT_EQ(M(MaterialName::Pickup).GetFloat("_Gloss"), 0.05f);
  UseTier(Q::Low);
  // ResetByQuality swaps the shader but leaves the property values alone, so LitPickup draws with
  // the 0.05 written for FullPickup until a recolour replaces it.
  manager->ResetByQuality();
  EXPECT_EQ(ShaderOf(MaterialName::Pickup), "Brindlefox/LitPickup");
  EXPECT_FLOAT_EQ(M(MaterialName::Pickup).GetFloat("_Gloss"), 0.05f);  // until the next recolour
  MaterialManager::Initialize(1);
  // In Low the pickup takes its gloss from the enemy's value in the theme, and Initialize(1) means
  // Theme(0).
  EXPECT_FLOAT_EQ(M(MaterialName::Pickup).GetFloat("_Gloss"), Theme(0).EnemyGloss);

  UseTier(Q::Pour);
  manager->ResetByQuality();
  // Pour names no shader for Ball, so the LitBall set in the earlier tiers remains. Only BallQuad
  // changes here.
  EXPECT_EQ(ShaderOf(MaterialName::Ball), "Brindlefox/LitBall");
  EXPECT_EQ(ShaderOf(MaterialName::BallQuad), "Brindlefox/UnlitBallQuad");
  UseTier(Q::Low);
  manager->ResetByQuality();
  // The same rule in the other direction: Low names no shader for BallQuad, so the one from Pour
  // survives the return to Low.
  EXPECT_EQ(ShaderOf(MaterialName::BallQuad), "Brindlefox/UnlitBallQuad");
}

// Whether a tier wrote a property is read from its presence in the material's property list, which
// works only on materials no other tier has coloured. That is why each row resets the manager and
// uses the package again.
TEST_F(MaterialManagerTest, EachTierWritesItsOwnThemeProperties) {
  struct Case {
    Q tier;
    bool pickupLow, pickupHigh, enemy, midground, innerHigh;
  };
  const Case cases[] = {{Q::Pour, false, false, false, false, false},
                        {Q::Low, true, false, true, true, false},
                        {Q::High, false, true, true, true, true}};
  // Written as 29 - 1 to pair with Initialize(29) below, which counts from 1.
  const ColorSet& theme = Theme(29 - 1);
  for (const auto& c : cases) {
    ResetManager();
    UsePackage();
    if (auto* old = S().Find("MaterialManager")) engine::Object::DestroyImmediate(old);
    SetUpManager(c.tier);
    MaterialManager::Initialize(29);
    const std::string tier = "tier " + std::to_string(static_cast<int>(c.tier));
    EXPECT_EQ(M(MaterialName::Pickup).Properties().FindColor("_ColorD").has_value(), c.pickupHigh) << tier;
    EXPECT_EQ(M(MaterialName::Pickup).Properties().FindFloat("_Specular").has_value(), c.pickupLow) << tier;
    // Presence alone is not enough for this one: the value must also equal the theme's enemy
    // specular colour, so a _Color the material already carried does not count as written by the
    // tier.
    EXPECT_EQ(M(MaterialName::Enemy).Properties().FindColor("_Color").has_value() &&
                  M(MaterialName::Enemy).GetColor("_Color") == theme.EnemySpec->Get(),
              c.enemy)
        << tier;
    EXPECT_EQ(M(MaterialName::Midground).Properties().FindColor("_ColorF").has_value(), c.midground) << tier;
    EXPECT_EQ(M(MaterialName::BallInner).Properties().FindColor("_ColorE").has_value(), c.innerHigh) << tier;
    // From here on the values are the same for all three tiers, except for the two pickup
    // branches, so they are compared without a condition.
    ExpectColor(M(MaterialName::BallInner).GetColor("_Color"), theme.Energy->Get(), tier + " inner");
    ExpectColor(M(MaterialName::Ball).GetColor("_ColorD"), theme.BallDiff->Get(), tier + " ball");
    ExpectColor(M(MaterialName::Ball).GetColor("_ColorF"), theme.BackgroundFog->Get(), tier + " ball fog");
    // The Low pickup mixes its sources: the colour is the pickup's own specular colour, but the
    // amount is the enemy's EnemySpecAmnt.
    if (c.pickupLow) {
      ExpectColor(M(MaterialName::Pickup).GetColor("_Color"), theme.PickupSpec->Get(), tier);
      EXPECT_FLOAT_EQ(M(MaterialName::Pickup).GetFloat("_Specular"), theme.EnemySpecAmnt);
    }
    if (c.pickupHigh) ExpectColor(M(MaterialName::Pickup).GetColor("_ColorR"), theme.PickupRefl->Get(), tier);
    ExpectColor(engine::Camera::Main()->backgroundColor, theme.Camera->Get(), tier + " camera");
    ExpectColor(engine::RenderSettings::FogColor(), theme.ForegroundFog->Get(), tier + " fog");
    ExpectColor(M(MaterialName::InGameHud).GetColor("_Color"), theme.Score->Get(), tier + " hud");
    EXPECT_FLOAT_EQ(M(MaterialName::MenuOverlay).GetFloat("_Alpha"), theme.GuiOverlayAlpha);
    ExpectColor(MaterialManager::GetCurrentBallColor(), theme.BallDiff->Get(), tier + " ball colour");
    // The tile materials are never recoloured.
    EXPECT_FALSE(M(MaterialName::General).Properties().FindColor("_ColorD").has_value());
    EXPECT_EQ(M(MaterialName::Fragile).GetColor("_Color"), engine::Color(1, 1, 1, 1));
  }
}

TEST_F(MaterialManagerTest, RecoloursBlendFromTheThemeTheyWereApproaching) {
  SetUpManager(Q::High);
  MaterialManager::Initialize(1);
  EXPECT_EQ(MaterialManager::currentColorNum, 0);
  // Initialize sets the theme at once and stores the index counted from 0, so 12 is kept as 11.
  MaterialManager::Initialize(12);
  EXPECT_EQ(MaterialManager::currentColorNum, 11);

  // Interrupted: the blend restarts from the theme the first recolour approached.
  EXPECT_EQ(MaterialManager::StartRecolorTo(5), 5);
  MaterialManager::StartRecolorTo(9);
  // No blend step ran towards theme 5, yet the start colour is theme 5 and not 11: a new recolour
  // begins at the target of the one before it, whatever was on screen. At 0.5 the ball is halfway
  // between 5 and 9.
  MaterialManager::Recolor(0.5f);
  ExpectColor(M(MaterialName::Ball).GetColor("_ColorD"),
              SmartColor::GetBlended(Theme(5).BallDiff->Get(), Theme(9).BallDiff->Get(), 0.5f), "halfway 5 to 9");
  EXPECT_TRUE(MaterialManager::transitioning);
  // An amount of 0 gives exactly the start theme. The amount is absolute and not added up, so
  // going back from 0.5 to 0 is allowed.
  MaterialManager::Recolor(0.0f);
  ExpectColor(M(MaterialName::Ball).GetColor("_ColorD"), Theme(5).BallDiff->Get(), "start of the blend");

  // Recolor finishes the transition itself once the amount reaches 1. With 1.5 the colours stop at
  // the target theme, the flag drops and lastColorNum takes the target, all without a call to
  // EndRecolor.
  for (float end : {1.0f, 1.5f}) {
    MaterialManager::StartRecolorTo(3);
    MaterialManager::Recolor(end);
    EXPECT_FALSE(MaterialManager::transitioning);
    EXPECT_EQ(MaterialManager::lastColorNum, 3);
    ExpectColor(M(MaterialName::Ball).GetColor("_ColorD"), Theme(3).BallDiff->Get(), "ended");
  }
}

// Halfway from 5 to 20 is 12.5, and the distance set is 12: the fraction is dropped, so fog moves
// in whole steps.
TEST_F(MaterialManagerTest, FogDistancesBlendAsTruncatedWholeNumbers) {
  SetUpManager(Q::Low);
  // Find two themes whose fog starts are 5 and 20.
  int from = -1, to = -1;
  // The search goes by value so that the test does not depend on where such themes stand in the
  // catalogue; the first match of each is kept.
  for (int i = 0; i < color_sets::Count; ++i) {
    if (Theme(i).FogStart == 5 && from < 0) from = i;
    if (Theme(i).FogStart == 20 && to < 0) to = i;
  }
  // A missing theme would leave -1, which the calls below would wrap into some other theme, so the
  // test stops here instead.
  ASSERT_GE(from, 0);
  ASSERT_GE(to, 0);
  // The added 1 turns the catalogue index into the count Initialize expects. StartRecolorTo takes
  // the index as it is.
  MaterialManager::Initialize(from + 1);
  MaterialManager::StartRecolorTo(to);
  MaterialManager::Recolor(0.5f);
  EXPECT_EQ(engine::RenderSettings::FogStartDistance(), 12.0f);
}

TEST_F(MaterialManagerTest, ThemeIndexesOutsideTheCatalogueWrap) {
  SetUpManager(Q::High);
  // EndRecolor jumps straight to the target without any Recolor step, which makes the wrapped
  // index visible in the ball colour: 75 becomes 0 and -1 becomes 74.
  MaterialManager::StartRecolorTo(75);
  MaterialManager::EndRecolor(false);
  ExpectColor(M(MaterialName::Ball).GetColor("_ColorD"), Theme(0).BallDiff->Get(), "75 gives 0");
  MaterialManager::StartRecolorTo(-1);
  MaterialManager::EndRecolor(false);
  ExpectColor(M(MaterialName::Ball).GetColor("_ColorD"), Theme(74).BallDiff->Get(), "-1 gives 74");
}

TEST_F(MaterialManagerTest, MenuCrossFadeSwapsShadersAndTexturesAndEndLerpingRestoresThem) {
  SetUpManager(Q::High);
  // Texture sets with one texture per set index, so the test sees which set is shown.
  MaterialManager::WorldTextures.clear();
  std::vector<std::shared_ptr<engine::Texture>> textures;
  for (int i = 0; i < color_sets::Count; ++i) {
    textures.push_back(std::make_shared<engine::Texture>(2, 2, "set" + std::to_string(i)));
    std::array<std::shared_ptr<engine::Texture>, 15> set;
    // All 15 positions of a set share one texture, so comparing a single pointer is enough to tell
    // which set a material shows.
    set.fill(textures.back());
    MaterialManager::WorldTextures.emplace_back(set);
  }
  // The capture has to stand before the two start calls, as the line it looks for is logged during
  // them.
  testing_support::LogCapture log;
  MaterialManager::StartSmartRecolor(0, 33);
  MaterialManager::StartSmartLerping(0, 33, false);
  const int ta = LevelDesigner::GetStartingThemeIndexFor(0);
  int tb = LevelDesigner::GetStartingThemeIndexFor(33);
  EXPECT_TRUE(log.Contains(fmt::format("secondWorldIndex = 33firstTextureIndex = {0}secondTextureIndex = {1}", ta, tb)));
  // Theme 51 is shown with texture set 52, but the log line carries the index before that
  // exchange. The order matters: the log is checked first, and tb is adjusted only for the texture
  // checks.
  if (tb == 51) tb = 52;
  EXPECT_EQ(ShaderOf(MaterialName::Background), "Brindlefox/BackgroundLerped");
  EXPECT_EQ(ShaderOf(MaterialName::Midground), "Brindlefox/MidgroundLerped");
  // During the cross-fade the first world's texture sits in _MainTex and the second's in _AltTex,
  // and _Ammount moves from one to the other, starting at 0.
  EXPECT_EQ(M(MaterialName::Background).GetTexture("_MainTex"), textures[static_cast<size_t>(ta)]);
  EXPECT_EQ(M(MaterialName::Background).GetTexture("_AltTex"), textures[static_cast<size_t>(tb)]);
  EXPECT_EQ(M(MaterialName::Midground).GetTexture("_AltTex"), textures[static_cast<size_t>(tb)]);
  EXPECT_FLOAT_EQ(M(MaterialName::Background).GetFloat("_Ammount"), 0.0f);
  MaterialManager::UpdateLerping(0.4f);
  EXPECT_FLOAT_EQ(M(MaterialName::Midground).GetFloat("_Ammount"), 0.4f);

  // Without an argument the ordinary shaders return and the first world's texture stays. With an
  // index, as in the next call, that set is applied to both materials.
  MaterialManager::EndLerping();
  EXPECT_EQ(ShaderOf(MaterialName::Background), "Brindlefox/Background");
  EXPECT_EQ(M(MaterialName::Background).GetTexture("_MainTex"), textures[static_cast<size_t>(ta)]);
  MaterialManager::EndLerping(7);
  EXPECT_EQ(M(MaterialName::Background).GetTexture("_MainTex"), textures[7]);
  EXPECT_EQ(M(MaterialName::Midground).GetTexture("_MainTex"), textures[7]);
}

TEST_F(MaterialManagerTest, MenuEndRecolorLeavesTheBallAndEnemiesAtTheLastBlend) {
  SetUpManager(Q::High);
  MaterialManager::Initialize(1);
  MaterialManager::StartRecolorTo(40);
  MaterialManager::Recolor(0.25f);
  // A copy by value, taken a quarter of the way to theme 40, so the later comparison is with the
  // colour before MenuEndRecolor.
  const engine::Color ballMidway = M(MaterialName::Ball).GetColor("_ColorD");
  MaterialManager::MenuEndRecolor();
  EXPECT_FALSE(MaterialManager::transitioning);
  EXPECT_EQ(MaterialManager::lastColorNum, 40);
  // Exact equality is meant: the ball is not written at all, while the fog colours below jump to
  // theme 40 and the state counts the transition as complete.
  EXPECT_EQ(M(MaterialName::Ball).GetColor("_ColorD"), ballMidway);
  ExpectColor(engine::RenderSettings::FogColor(), Theme(40).ForegroundFog->Get(), "fog");
  ExpectColor(M(MaterialName::Midground).GetColor("_ColorF"), Theme(40).BackgroundFog->Get(), "midground fog");
}

TEST_F(MaterialManagerTest, TextureSetsShareTexturesByKind) {
  SetUpManager(Q::Low);
  MaterialManager::WorldTextures.clear();
  std::array<std::shared_ptr<engine::Texture>, 8> kinds;
  for (size_t k = 0; k < kinds.size(); ++k) kinds[k] = std::make_shared<engine::Texture>(2, 2, "kind" + std::to_string(k));
  std::array<std::shared_ptr<engine::Texture>, 15> byPosition;
  // Fills the 15 positions from only 8 textures by looking up each position's kind, so positions
  // of one kind hold the same pointer.
  for (size_t p = 0; p < 15; ++p) byPosition[p] = kinds[static_cast<size_t>(MaterialManager::texturedMaterials[p].kind)];
  // Eight sets are needed for index 7 to exist.
  for (int i = 0; i < 8; ++i) MaterialManager::WorldTextures.emplace_back(byPosition);
  MaterialManager::TextureSet& seven = MaterialManager::WorldTextures[7];
  // A set stores each distinct texture once: 15 positions, 8 stored.
  EXPECT_EQ(seven.StoredCount(), 8);

  MaterialManager::ApplyTexture(7);
  EXPECT_EQ(MaterialManager::GetCurrentBallIndex(), 7);
  const auto enemy = kinds[static_cast<size_t>(MaterialManager::TextureIdx::Enemy)];
  // These five materials show the one enemy texture, so a change to it reaches all of them.
  for (MaterialName name : {MaterialName::Laser, MaterialName::Portal, MaterialName::Particle, MaterialName::BallTrail,
                            MaterialName::Enemy}) {
    EXPECT_EQ(M(name).MainTexture(), enemy) << material_names::Name(name);
  }
  // Props has no texture in a set, and asking for it answers null.
  EXPECT_EQ(seven[MaterialName::Props], nullptr);

  // Replacing the fragile texture replaces it for every position that showed it.
  auto replacement = std::make_shared<engine::Texture>(2, 2, "new fragile");
  seven.SetTexture(MaterialName::Fragile, replacement);
  EXPECT_EQ(seven[MaterialName::Pickup], replacement);
  EXPECT_EQ(seven[MaterialName::Midground], replacement);
  // General is of another kind and keeps its texture, which shows that the replacement stays
  // within the fragile kind.
  EXPECT_EQ(seven[MaterialName::General], kinds[1]);
}

TEST_F(MaterialManagerTest, BallLookAndQueries) {
  SetUpManager(Q::Low);
  MaterialManager::setBallColor(engine::Color(0, 1, 0, 1));
  EXPECT_EQ(M(MaterialName::Ball).GetColor("_ColorD"), engine::Color(0, 1, 0, 1));

  // The GetStarting functions count worlds from 1, and LevelDesigner counts from 0, hence 1
  // against 0 here and 2 against 1 below.
  EXPECT_FLOAT_EQ(MaterialManager::GetStartingGuiOverlayAlpha(1),
                  Theme(LevelDesigner::GetStartingThemeIndexFor(0)).GuiOverlayAlpha);
  EXPECT_EQ(MaterialManager::GetStartingGuiDarkColor(2), Theme(LevelDesigner::GetStartingThemeIndexFor(1)).GuiDark->Get());
  // The arrays are the theme's own.
  EXPECT_EQ(MaterialManager::GetStartingEnergyColors(1), MaterialManager::GetStartingEnergyParticleColors(1));
  EXPECT_EQ(MaterialManager::GetStartingPickupParticleColors(1),
            Theme(LevelDesigner::GetStartingThemeIndexFor(0)).PickupParticles);
}

TEST_F(MaterialManagerTest, InitializeBeforeSetupWarnsAndGoesOn) {
  testing_support::LogCapture log;
  // No manager has been created in this test. The call only logs, then still records theme 3 as
  // index 2.
  MaterialManager::Initialize(3);
  EXPECT_TRUE(log.Contains("MTMN: ERROR: Attempt to Initialize() MaterialManager BEFORE it was setup in this scene"));
  EXPECT_EQ(MaterialManager::currentColorNum, 2);
}

TEST_F(MaterialManagerTest, MaterialToolOverridesOneRendererOnly) {
  SetUpManager(Q::Low);
  auto shared = MaterialManager::Materials.Item(MaterialName::Enemy);
  shared->SetFloat("_Gloss", 0.5f);
  auto* first = engine::GameObject::Create("A")->AddComponent<engine::MeshRenderer>();
  auto* second = engine::GameObject::Create("B")->AddComponent<engine::MeshRenderer>();
  first->SetSharedMaterial(shared);
  second->SetSharedMaterial(shared);
  // Two separate writes to the same renderer: the second must add to the property block and not
  // replace it, or the colour would be lost.
  MaterialTool::SetMaterialColor(*first, "_Color", engine::Color(1, 0, 0, 1));
  MaterialTool::SetMaterialFloat(*first, "_Gloss", 2.0f);
  EXPECT_FLOAT_EQ(first->PropertyBlock().GetFloat("_Gloss"), 2.0f);
  EXPECT_EQ(first->PropertyBlock().GetColor("_Color"), engine::Color(1, 0, 0, 1));  // the earlier override stays
  EXPECT_FALSE(second->HasPropertyBlock());
  EXPECT_FLOAT_EQ(shared->GetFloat("_Gloss"), 0.5f);
  // The getter reads the shared material and not the override, so it answers 0.5 although the
  // first renderer draws with 2.0.
  EXPECT_FLOAT_EQ(MaterialTool::GetMaterialFloat(*first, "_Gloss"), 0.5f);
}

}  // namespace
