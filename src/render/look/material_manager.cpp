#include "render/look/material_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/device/device_quality_checker.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/property_io.h"
#include "run/game_manager.h"
#include "track/level_designer.h"
#include "render/look/world_texture_names.h"
#include "util/math/math_utils.h"

TR_REGISTER_COMPONENT(MaterialManager, "MaterialManager");

void MaterialManager::Properties(engine::PropertyIO& io) {
  io.Field("generalMasterMaterial", generalMasterMaterial);
  io.Field("fragileMasterMaterial", fragileMasterMaterial);
  io.Field("fragileActiveMasterMaterial", fragileActiveMasterMaterial);
  io.Field("moverMasterMaterial", moverMasterMaterial);
  io.Field("moverAutoMasterMaterial", moverAutoMasterMaterial);
  io.Field("enemyMasterMaterial", enemyMasterMaterial);
  io.Field("ballMaterial", ballMaterial);
  io.Field("ballQuadMaterial", ballQuadMaterial);
  io.Field("ballTrailMaterial", ballTrailMaterial);
  io.Field("ballInnerMaterial", ballInnerMaterial);
  io.Field("pickupMaterial", pickupMaterial);
  io.Field("laserMaterial", laserMaterial);
  io.Field("portalMaterial", portalMaterial);
  io.Field("particleMaterial", particleMaterial);
  io.Field("finishMaterial", finishMaterial);
  io.Field("midgroundMaterial", midgroundMaterial);
  io.Field("backgroundMaterial", backgroundMaterial);
  io.Field("hudForegroundMaterial", hudForegroundMaterial);
  io.Field("hudBackgroundMaterial", hudBackgroundMaterial);
  io.Field("inGameHudMaterial", inGameHudMaterial);
  io.Field("menuOverlayMaterial", menuOverlayMaterial);
  io.Field("nextWorldRevealMaterial", nextWorldRevealMaterial);
  io.Field("propMaterial", propMaterial);
  io.Field("displayDefaultBallMaterial", displayDefaultBallMaterial);
  io.Field("unlitShader", unlitShader);
  io.Field("unlitBallQuadShader", unlitBallQuadShader);
  io.Field("litBallGeoShader", litBallGeoShader);
  io.Field("litPickupShader", litPickupShader);
  io.Field("litEnemyShader", litEnemyShader);
  io.Field("fullPickupShader", fullPickupShader);
  io.Field("transparentShader", transparentShader);
  io.Field("backgroundShaderNormal", backgroundShaderNormal);
  io.Field("backgroundShaderLerped", backgroundShaderLerped);
  io.Field("midgroundShaderNormal", midgroundShaderNormal);
  io.Field("midgroundShaderLerped", midgroundShaderLerped);
  io.Field("fullBallInnerShader", fullBallInnerShader);
  io.Field("basicBallInnerShader", basicBallInnerShader);
  static constexpr const char* kTextureFields[kTextureKinds] = {
      "WorldBallQuadTextures", "WorldGeneralTextures", "WorldFragileTextures", "WorldFragileActiveTextures",
      "WorldMoverTextures",    "WorldMoverAutoTextures", "WorldEnemyTextures", "WorldBackgroundTextures"};
  for (int kind = 0; kind < kTextureKinds; ++kind) io.Field(kTextureFields[kind], worldTextures[static_cast<size_t>(kind)]);
  io.Field("WorldShowTextures", WorldShowTextures);
  io.Field("WorldThumbnailTextures", WorldThumbnailTextures);
}

const std::string& MaterialManager::MaterialAssetFor(MaterialName name) const {
  static const std::string kNone;
  switch (name) {
    case MaterialName::General: return generalMasterMaterial;
    case MaterialName::Fragile: return fragileMasterMaterial;
    case MaterialName::FragileActive: return fragileActiveMasterMaterial;
    case MaterialName::Mover: return moverMasterMaterial;
    case MaterialName::MoverAuto: return moverAutoMasterMaterial;
    case MaterialName::Enemy: return enemyMasterMaterial;
    case MaterialName::Ball: return ballMaterial;
    case MaterialName::BallQuad: return ballQuadMaterial;
    case MaterialName::BallTrail: return ballTrailMaterial;
    case MaterialName::BallInner: return ballInnerMaterial;
    case MaterialName::Pickup: return pickupMaterial;
    case MaterialName::Laser: return laserMaterial;
    case MaterialName::LaserSafe: return kNone;
    case MaterialName::Portal: return portalMaterial;
    case MaterialName::Particle: return particleMaterial;
    case MaterialName::Finish: return finishMaterial;
    case MaterialName::Midground: return midgroundMaterial;
    case MaterialName::Background: return backgroundMaterial;
    case MaterialName::HudForeground: return hudForegroundMaterial;
    case MaterialName::HudBackground: return hudBackgroundMaterial;
    case MaterialName::InGameHud: return inGameHudMaterial;
    case MaterialName::MenuOverlay: return menuOverlayMaterial;
    case MaterialName::NextWorldReveal: return nextWorldRevealMaterial;
    case MaterialName::Props: return propMaterial;
    case MaterialName::DisplayDefaultBall: return displayDefaultBallMaterial;
  }
  return kNone;
}

void MaterialManager::OnEnable() {
  if (m_materialManager && m_materialManager != this) {
    engine::Object::Destroy(GetGameObject());
    return;
  }
  m_materialManager = this;
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
  TrySetup();
}

void MaterialManager::OnDestroy() {
  if (m_materialManager == this) m_materialManager = nullptr;
}

void MaterialManager::TrySetup() {
  if (isSetup) return;
  MaterialRegistry registry(false);
  for (MaterialName name : kSetupOrder) {
    // A missing asset is logged by the engine and left out; its lookups then warn.
    if (auto material = engine::Material::Find(MaterialAssetFor(name))) registry.Add(name, material);
  }
  Materials = std::move(registry);
  SetupTextures();
  ApplyShaderTable();
  backgroundShader = {engine::Shader::Find(backgroundShaderNormal), engine::Shader::Find(backgroundShaderLerped)};
  midgroundShader = {engine::Shader::Find(midgroundShaderNormal), engine::Shader::Find(midgroundShaderLerped)};
  currentBallIndex = 0;
  isSetup = true;
}

// ---- shaders ---------------------------------------------------------------------------------------------

namespace {

void GiveShader(MaterialName name, const std::string& shaderName) {
  engine::Material* material = MaterialManager::Materials.ContainsKey(name) ? MaterialManager::Materials.Item(name).get() : nullptr;
  if (!material) return;
  // A shader that is missing is logged by the engine; the material keeps the one it has.
  if (auto shader = engine::Shader::Find(shaderName)) material->SetShader(shader);
}

DeviceQualityChecker::Quality Tier() {
  if (MaterialManager::usingFullShaders) return DeviceQualityChecker::Quality::High;
  return MaterialManager::usingLitShaders ? DeviceQualityChecker::Quality::Low : DeviceQualityChecker::Quality::Pour;
}

}  // namespace

void MaterialManager::ResetByQuality() { ApplyShaderTable(); }

void MaterialManager::ApplyShaderTable() {
  using Q = DeviceQualityChecker::Quality;
  const Q tier = DeviceQualityChecker::GetDeviceQuality();
  usingLitShaders = usingGeoBall = tier != Q::Pour;
  usingFullShaders = tier == Q::High;
  switch (tier) {
    case Q::Pour:
      GiveShader(MaterialName::Enemy, unlitShader);
      GiveShader(MaterialName::Pickup, unlitShader);
      GiveShader(MaterialName::Fragile, unlitShader);
      GiveShader(MaterialName::FragileActive, unlitShader);
      GiveShader(MaterialName::Finish, unlitShader);
      GiveShader(MaterialName::BallInner, basicBallInnerShader);
      GiveShader(MaterialName::BallQuad, unlitBallQuadShader);
      break;
    case Q::Low:
      GiveShader(MaterialName::Enemy, litEnemyShader);
      GiveShader(MaterialName::Pickup, litPickupShader);
      GiveShader(MaterialName::Fragile, transparentShader);
      GiveShader(MaterialName::FragileActive, unlitShader);
      GiveShader(MaterialName::Finish, transparentShader);
      GiveShader(MaterialName::BallInner, basicBallInnerShader);
      GiveShader(MaterialName::Ball, litBallGeoShader);
      break;
    case Q::High:
      GiveShader(MaterialName::Enemy, litEnemyShader);
      GiveShader(MaterialName::Pickup, fullPickupShader);
      if (engine::Material* pickup = Registered(MaterialName::Pickup)) pickup->SetFloat("_Gloss", 0.05f);
      GiveShader(MaterialName::Fragile, transparentShader);
      GiveShader(MaterialName::FragileActive, unlitShader);
      GiveShader(MaterialName::Finish, transparentShader);
      GiveShader(MaterialName::BallInner, fullBallInnerShader);
      GiveShader(MaterialName::Ball, litBallGeoShader);
      break;
  }
}

// ---- world textures --------------------------------------------------------------------------------------

namespace {

int PositionOf(MaterialName material) {
  for (size_t i = 0; i < MaterialManager::texturedMaterials.size(); ++i) {
    if (MaterialManager::texturedMaterials[i].material == material) return static_cast<int>(i);
  }
  return -1;
}

// The texture set of an index, wrapped into the sets there are; null when there are none.
const MaterialManager::TextureSet* SetAt(int index) {
  if (MaterialManager::WorldTextures.empty()) return nullptr;
  return &MaterialManager::WorldTextures[static_cast<size_t>(
      MathUtils::Indexed(index, static_cast<int>(MaterialManager::WorldTextures.size())))];
}

}  // namespace

MaterialManager::TextureSet::TextureSet(const std::array<std::shared_ptr<engine::Texture>, 15>& textures) {
  for (size_t p = 0; p < textures.size(); ++p) {
    auto it = std::find(m_stored.begin(), m_stored.end(), textures[p]);
    if (it == m_stored.end()) {
      m_stored.push_back(textures[p]);
      it = m_stored.end() - 1;
    }
    m_position[p] = static_cast<int>(it - m_stored.begin());
  }
}

std::shared_ptr<engine::Texture> MaterialManager::TextureSet::operator[](MaterialName material) const {
  const int p = PositionOf(material);
  if (p < 0 || m_stored.empty()) return nullptr;
  return m_stored[static_cast<size_t>(m_position[static_cast<size_t>(p)])];
}

void MaterialManager::TextureSet::SetTexture(MaterialName material, std::shared_ptr<engine::Texture> texture) {
  const int p = PositionOf(material);
  if (p < 0 || m_stored.empty()) return;
  m_stored[static_cast<size_t>(m_position[static_cast<size_t>(p)])] = std::move(texture);
}

void MaterialManager::SwitchTexture(int pos) {
  const TextureSet* set = SetAt(pos);
  if (!set) return;
  for (const auto& entry : texturedMaterials) {
    if (engine::Material* material = Registered(entry.material)) material->SetMainTexture((*set)[entry.material]);
  }
}

void MaterialManager::ApplyTexture(int textureIndex) {
  SwitchTexture(textureIndex);
  currentBallIndex = textureIndex;
}

void MaterialManager::SetinitialTextures(int index) {
  if (WorldTextures.empty()) return;
  TextureSet& set = WorldTextures[static_cast<size_t>(MathUtils::Indexed(index, static_cast<int>(WorldTextures.size())))];
  auto fragile = engine::Texture::Load("Base/Texture/Fragile1");
  set.SetTexture(MaterialName::Fragile, fragile);
  if (engine::Material* material = Registered(MaterialName::Fragile)) material->SetMainTexture(fragile);
  auto background = engine::Texture::Load("Base/Texture/Background1");
  set.SetTexture(MaterialName::Background, background);
  if (engine::Material* material = Registered(MaterialName::Background)) {
    material->SetTexture("_MainTex", background);
    material->SetTexture("_AltTex", background);
  }
}

std::shared_ptr<engine::Texture> MaterialManager::GetTextureByLevelNumber(int levelNumber, MaterialName materialName) {
  const TextureSet* set = SetAt(LevelDesigner::GetStartingThemeNumberFor(levelNumber) - 1);
  return set ? (*set)[materialName] : nullptr;
}

std::array<std::vector<std::string>, MaterialManager::kTextureKinds> MaterialManager::DefaultWorldTextures() {
  static_assert(kTextureKinds == world_textures::kKinds);
  std::array<std::vector<std::string>, kTextureKinds> lists;
  for (int kind = 0; kind < kTextureKinds; ++kind) {
    for (int theme = 0; theme < world_textures::kThemes; ++theme) {
      lists[static_cast<size_t>(kind)].push_back(world_textures::Path(static_cast<world_textures::Kind>(kind), theme));
    }
  }
  return lists;
}

std::vector<std::string> MaterialManager::DefaultWorldPictures(bool thumbnails) {
  std::vector<std::string> pictures;
  for (int world = 1; world <= world_textures::kWorlds; ++world) {
    pictures.push_back(thumbnails ? world_textures::ThumbnailPath(world) : world_textures::ShowPath(world));
  }
  return pictures;
}

void MaterialManager::SetupTextures() {
  WorldTextures.clear();
  const auto& generals = worldTextures[static_cast<size_t>(TextureIdx::General)];
  for (size_t i = 0; i < generals.size(); ++i) {
    std::array<std::shared_ptr<engine::Texture>, kTextureKinds> byKind;
    for (int kind = 0; kind < kTextureKinds; ++kind) {
      const auto& paths = worldTextures[static_cast<size_t>(kind)];
      // A kind with a shorter list repeats its entries, as a texture index past a list wraps.
      if (!paths.empty()) byKind[static_cast<size_t>(kind)] = engine::Texture::Load(paths[i % paths.size()]);
    }
    std::array<std::shared_ptr<engine::Texture>, 15> textures;
    for (size_t p = 0; p < texturedMaterials.size(); ++p) textures[p] = byKind[static_cast<size_t>(texturedMaterials[p].kind)];
    WorldTextures.emplace_back(textures);
  }
}

// ---- recolouring -----------------------------------------------------------------------------------------

engine::Material* MaterialManager::Registered(MaterialName name) {
  return Materials.ContainsKey(name) ? Materials.Item(name).get() : nullptr;
}

const ColorSet& MaterialManager::ThemeAt(int themeIndex) {
  return *colorSets()[static_cast<size_t>(MathUtils::Indexed(themeIndex, color_sets::Count))];
}

const ColorSet& MaterialManager::StartingTheme(int worldNum) {
  return ThemeAt(LevelDesigner::GetStartingThemeIndexFor(worldNum - 1));
}

const ColorSet& MaterialManager::CurrentTheme() { return ThemeAt(LevelDesigner::CurrentWorldThemeIndex()); }

const ColorSet& MaterialManager::NextStartingTheme() {
  return ThemeAt(LevelDesigner::GetStartingThemeIndexFor(GameManager::GetNextWorldIndex()));
}

void MaterialManager::ApplyThemeProperties(const ColorSet& from, const ColorSet& to, float weight) {
  using Q = DeviceQualityChecker::Quality;
  const Q tier = Tier();
  auto color = [&](const SmartColorPtr& a, const SmartColorPtr& b) { return SmartColor::GetBlended(a->Get(), b->Get(), weight); };
  auto number = [&](float a, float b) { return MathUtils::Lerp(a, b, weight); };
  auto set = [](MaterialName name, const char* property, const engine::Color& value) {
    if (engine::Material* material = Registered(name)) material->SetColor(property, value);
  };
  auto setFloat = [](MaterialName name, const char* property, float value) {
    if (engine::Material* material = Registered(name)) material->SetFloat(property, value);
  };
  if (tier == Q::High) {
    set(MaterialName::Pickup, "_ColorD", color(from.PickupDiff, to.PickupDiff));
    set(MaterialName::Pickup, "_ColorS", color(from.PickupSpec, to.PickupSpec));
    set(MaterialName::Pickup, "_ColorR", color(from.PickupRefl, to.PickupRefl));
    set(MaterialName::BallInner, "_ColorE", color(from.EnergyHigh, to.EnergyHigh));
    set(MaterialName::BallInner, "_ColorEAlt", color(from.EnergyLow, to.EnergyLow));
  }
  if (tier == Q::Low) {
    set(MaterialName::Pickup, "_Color", color(from.PickupSpec, to.PickupSpec));
    setFloat(MaterialName::Pickup, "_Specular", number(from.EnemySpecAmnt, to.EnemySpecAmnt));
    setFloat(MaterialName::Pickup, "_Gloss", number(from.EnemyGloss, to.EnemyGloss));
  }
  const engine::Color ballDiff = color(from.BallDiff, to.BallDiff);
  set(MaterialName::Ball, "_ColorD", ballDiff);
  set(MaterialName::Ball, "_ColorS", color(from.BallSpec, to.BallSpec));
  set(MaterialName::Ball, "_ColorSa", color(from.BallSpecAmbi, to.BallSpecAmbi));
  if (tier != Q::Pour) {
    set(MaterialName::Enemy, "_Color", color(from.EnemySpec, to.EnemySpec));
    setFloat(MaterialName::Enemy, "_Specular", number(from.EnemySpecAmnt, to.EnemySpecAmnt));
    setFloat(MaterialName::Enemy, "_Gloss", number(from.EnemyGloss, to.EnemyGloss));
    set(MaterialName::Midground, "_ColorF", color(from.BackgroundFog, to.BackgroundFog));
  }
  set(MaterialName::BallInner, "_Color", color(from.Energy, to.Energy));
  set(MaterialName::Ball, "_ColorF", color(from.BackgroundFog, to.BackgroundFog));
  ApplySceneColors(from, to, weight);
  currentBallColor = ballDiff;
}

void MaterialManager::ApplySceneColors(const ColorSet& from, const ColorSet& to, float weight) {
  auto color = [&](const SmartColorPtr& a, const SmartColorPtr& b) { return SmartColor::GetBlended(a->Get(), b->Get(), weight); };
  if (engine::Camera* camera = engine::Camera::Main()) camera->backgroundColor = color(from.Camera, to.Camera);
  engine::RenderSettings::SetFogColor(color(from.ForegroundFog, to.ForegroundFog));
  // Fog distances blend as whole numbers, truncated toward zero.
  engine::RenderSettings::SetFogStartDistance(static_cast<float>(MathUtils::Lerp(from.FogStart, to.FogStart, weight)));
  engine::RenderSettings::SetFogEndDistance(static_cast<float>(MathUtils::Lerp(from.FogEnd, to.FogEnd, weight)));
  const engine::Color scoreColor = color(from.Score, to.Score);
  if (engine::TextMesh* text = score.Get()) text->SetColor(scoreColor);
  if (engine::Material* hud = Registered(MaterialName::InGameHud)) hud->SetColor("_Color", scoreColor);
  if (engine::Material* reveal = Registered(MaterialName::NextWorldReveal)) {
    reveal->SetColor("_Color", color(from.GuiReveal, to.GuiReveal));
  }
  if (engine::Material* overlay = Registered(MaterialName::MenuOverlay)) {
    overlay->SetColor("_Color", color(from.GuiOverlay, to.GuiOverlay));
    overlay->SetFloat("_Alpha", MathUtils::Lerp(from.GuiOverlayAlpha, to.GuiOverlayAlpha, weight));
  }
}

void MaterialManager::Initialize(int startingColorNum) { Initialize(startingColorNum, nullptr); }

void MaterialManager::Initialize(int startingColorNum, engine::TextMesh* scoreText) {
  if (!isSetup) Debuger::LogWarning("MTMN: ERROR: Attempt to Initialize() MaterialManager BEFORE it was setup in this scene");
  currentColorNum = startingColorNum - 1;
  if (scoreText) score = scoreText;
  EndRecolor(true);
  if (engine::Material* ball = Registered(MaterialName::Ball)) ball->SetFloat("_Ammount", 0.0f);
}

int MaterialManager::StartRecolorTo(int newColorNum) {
  if (transitioning) lastColorNum = currentColorNum;
  currentColorNum = newColorNum;
  transitioning = true;
  return newColorNum;
}

void MaterialManager::EndRecolor(bool bStart) {
  lastColorNum = currentColorNum;
  // Built-in textures: a run start shows the theme's set like any theme change.
  if (!WorldTextures.empty()) ApplyTexture(MathUtils::Indexed(currentColorNum, static_cast<int>(WorldTextures.size())));
  const ColorSet& theme = ThemeAt(currentColorNum);
  ApplyThemeProperties(theme, theme, 1.0f);
  transitioning = false;
}

void MaterialManager::Recolor(float transitionPercent) {
  if (transitionPercent >= 1.0f) {
    EndRecolor(false);
    return;
  }
  ApplyThemeProperties(ThemeAt(lastColorNum), ThemeAt(currentColorNum), transitionPercent);
}

int MaterialManager::StartSmartRecolor(int currentkey, int key) {
  lastColorNum = LevelDesigner::GetStartingThemeIndexFor(currentkey);
  StartRecolorTo(LevelDesigner::GetStartingThemeIndexFor(key));
  return currentColorNum;
}

void MaterialManager::StartSmartLerping(int firstWorldIndex, int secondWorldIndex, bool) {
  int ta = LevelDesigner::GetStartingThemeIndexFor(firstWorldIndex);
  int tb = LevelDesigner::GetStartingThemeIndexFor(secondWorldIndex);
  Debuger::Log(fmt::format("secondWorldIndex = {0}firstTextureIndex = {1}secondTextureIndex = {2}", secondWorldIndex, ta, tb));
  // World 33 shows the picture of the set after its own.
  if (secondWorldIndex == 33) {
    if (ta == 51) ta = 52;
    if (tb == 51) tb = 52;
  }
  engine::Material* background = Registered(MaterialName::Background);
  engine::Material* midground = Registered(MaterialName::Midground);
  if (background && backgroundShader.Alternate) background->SetShader(backgroundShader.Alternate);
  if (midground && midgroundShader.Alternate) midground->SetShader(midgroundShader.Alternate);
  UpdateLerping(0.0f);
  const TextureSet* first = SetAt(ta);
  const TextureSet* second = SetAt(tb);
  if (!first || !second) return;
  if (background) {
    background->SetTexture("_MainTex", (*first)[MaterialName::Background]);
    background->SetTexture("_AltTex", (*second)[MaterialName::Background]);
  }
  if (midground) {
    midground->SetTexture("_MainTex", (*first)[MaterialName::Midground]);
    midground->SetTexture("_AltTex", (*second)[MaterialName::Midground]);
  }
}

void MaterialManager::UpdateLerping(float lerpPercent) {
  for (MaterialName name : {MaterialName::Background, MaterialName::Midground}) {
    if (engine::Material* material = Registered(name)) material->SetFloat("_Ammount", lerpPercent);
  }
}

void MaterialManager::MenuEndRecolor() {
  lastColorNum = currentColorNum;
  const ColorSet& theme = ThemeAt(currentColorNum);
  ApplySceneColors(theme, theme, 1.0f);
  if (engine::Material* midground = Registered(MaterialName::Midground)) midground->SetColor("_ColorF", theme.BackgroundFog->Get());
  transitioning = false;
}

void MaterialManager::EndLerping(std::optional<int> endingTextureIndex) {
  engine::Material* background = Registered(MaterialName::Background);
  engine::Material* midground = Registered(MaterialName::Midground);
  if (background && backgroundShader.Normal) background->SetShader(backgroundShader.Normal);
  if (midground && midgroundShader.Normal) midground->SetShader(midgroundShader.Normal);
  if (!endingTextureIndex) return;
  const TextureSet* set = SetAt(*endingTextureIndex);
  if (!set) return;
  if (background) background->SetMainTexture((*set)[MaterialName::Background]);
  if (midground) midground->SetMainTexture((*set)[MaterialName::Midground]);
}

void MaterialManager::setBallColor(const engine::Color& color) {
  if (engine::Material* ball = Registered(MaterialName::Ball)) ball->SetColor("_ColorD", color);
}

void MaterialManager::SetBallIndex(int i) {
  const TextureSet* set = SetAt(i);
  engine::Material* quad = Registered(MaterialName::BallQuad);
  if (set && quad) quad->SetMainTexture((*set)[MaterialName::BallQuad]);
}
