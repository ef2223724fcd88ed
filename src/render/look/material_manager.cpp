/*
 * Keeps one live component whose setup fills shared tables of materials, shaders and texture sets,
 * then repaints the materials as the theme changes. Colours are blended between two ColorSets and
 * written into shader properties, while pictures change by pointing materials at another
 * TextureSet. The sets hold packaged textures or, in streamed mode, two slots that take turns: one
 * shows while the other is decoded ahead. Setup has to come before Initialize; a recolour then
 * runs from StartRecolorTo through Recolor to EndRecolor. StartSmartLerping, UpdateLerping and
 * EndLerping form a separate sequence that blends two background and midground pictures.
 */
#include "render/look/material_manager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/device/device_quality_checker.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/property_io.h"
#include "track/level_designer.h"
#include "engine/render/render_events.h"
#include "engine/resources/resources.h"
#include "render/look/downloaded_textures.h"
#include "render/look/look_game.h"
#include "render/look/native_texture_plugin.h"
#include "render/look/next_world.h"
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
  // The order must follow TextureIdx, because the loop ties name number kind to
  // worldTextures[kind]: the third name, WorldFragileTextures, goes with worldTextures[2]. A name
  // moved out of place would hand one kind's pictures to another kind's materials.
  static constexpr const char* kTextureFields[kTextureKinds] = {
      "WorldBallQuadTextures", "WorldGeneralTextures", "WorldFragileTextures", "WorldFragileActiveTextures",
      "WorldMoverTextures",    "WorldMoverAutoTextures", "WorldEnemyTextures", "WorldBackgroundTextures"};
  for (int kind = 0; kind < kTextureKinds; ++kind) io.Field(kTextureFields[kind], worldTextures[static_cast<size_t>(kind)]);
  // These lists hold the text entries that ParseTextureEntry splits into a path and a size. An
  // index has to mean the same kind here as in kTextureFields, since SetupTextures compares the
  // two Background lists to choose its mode.
  static constexpr const char* kFileFields[kTextureKinds] = {
      "strWorldBallQuads", "strWorldGenerals", "strWorldFragiles", "strWorldFragileActives",
      "strWorldMovers",    "strWorldMoverAutos", "strWorldEnemys", "strWorldBackgrounds"};
  for (int kind = 0; kind < kTextureKinds; ++kind) io.Field(kFileFields[kind], worldTextureFiles[static_cast<size_t>(kind)]);
  io.Field("WorldShowTextures", WorldShowTextures);
  io.Field("WorldThumbnailTextures", WorldThumbnailTextures);
  io.Field("strWorldShowTextures", strWorldShowTextures);
  io.Field("strWorldThumbnailTextures", strWorldThumbnailTextures);
}

// Returns a reference, so the answer for "no asset" has to be a static string and not a temporary.
// LaserSafe has no asset field and gets that empty string. The switch has no default, which lets a
// compiler warn when a new MaterialName is not handled; the last return covers values outside the
// enumerators.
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

// The first instance enabled becomes the live one and survives scene changes. A later one destroys
// its own game object and returns before TrySetup, so it cannot rebuild the shared tables.
// Enabling the live one again passes the test and stops at isSetup.
void MaterialManager::OnEnable() {
  if (m_materialManager && m_materialManager != this) {
    engine::Object::Destroy(GetGameObject());
    return;
  }
  m_materialManager = this;
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
  TrySetup();
}

// A rejected duplicate is destroyed too; the comparison keeps that from clearing the pointer to
// the live manager.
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
  // The registry has to be in place before ApplyShaderTable runs, because that step finds its
  // materials through Materials and silently skips those that are not there.
  Materials = std::move(registry);
  SetupTextures();
  ApplyShaderTable();
  // These pairs serve the picture blend: StartSmartLerping puts the Alternate shader on the
  // material and EndLerping puts the Normal one back. Both test for null first, so a shader that
  // was not found leaves the material with the one it has.
  backgroundShader = {engine::Shader::Find(backgroundShaderNormal), engine::Shader::Find(backgroundShaderLerped)};
  midgroundShader = {engine::Shader::Find(midgroundShaderNormal), engine::Shader::Find(midgroundShaderLerped)};
  currentBallIndex = 0;
  isSetup = true;
}

// ---- shaders ---------------------------------------------------------------------------------------------

namespace {

void GiveShader(MaterialName name, const std::string& shaderName) {
  // ContainsKey is asked first because a lookup of a missing name warns; a material left out at
  // setup is skipped quietly instead.
  engine::Material* material = MaterialManager::Materials.ContainsKey(name) ? MaterialManager::Materials.Item(name).get() : nullptr;
  if (!material) return;
  // A shader that is missing is logged by the engine; the material keeps the one it has.
  if (auto shader = engine::Shader::Find(shaderName)) material->SetShader(shader);
}

// Derives the tier from the flags ApplyShaderTable stored instead of asking the device again, so
// the properties being written match the shaders the materials were given. High has both flags
// set, so it is tested first; with neither flag the tier is Pour.
DeviceQualityChecker::Quality Tier() {
  if (MaterialManager::usingFullShaders) return DeviceQualityChecker::Quality::High;
  return MaterialManager::usingLitShaders ? DeviceQualityChecker::Quality::Low : DeviceQualityChecker::Quality::Pour;
}

}  // namespace

void MaterialManager::ResetByQuality() { ApplyShaderTable(); }

// A material that a tier's row does not name keeps the shader it has: Pour leaves Ball alone,
// while Low and High leave BallQuad alone. Running it again through ResetByQuality changes shaders
// and flags only, not textures or colours.
void MaterialManager::ApplyShaderTable() {
  using Q = DeviceQualityChecker::Quality;
  const Q tier = DeviceQualityChecker::GetDeviceQuality();
  // Pour clears all three flags, Low sets the lit and geo ball flags but not the full one, and
  // High sets all three. Tier() relies on these combinations.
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
      // At High this gloss stays as set here, since ApplyThemeProperties writes the pickup's
      // _Gloss only at Low, where it comes from the theme's EnemyGloss.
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

// Gives a material's index in texturedMaterials, which is also its position in a TextureSet. The
// answer -1 marks a material without a world texture; the set then reads as null for it and
// ignores writes.
int PositionOf(MaterialName material) {
  for (size_t i = 0; i < MaterialManager::texturedMaterials.size(); ++i) {
    if (MaterialManager::texturedMaterials[i].material == material) return static_cast<int>(i);
  }
  return -1;
}

// The texture set of an index, wrapped into the sets there are; null when there are none.
const MaterialManager::TextureSet* SetAt(int index) {
  // The pointer refers into WorldTextures, so it is good only until SetupTextures clears that
  // list. Callers look it up afresh each time and do not keep it.
  if (MaterialManager::WorldTextures.empty()) return nullptr;
  return &MaterialManager::WorldTextures[static_cast<size_t>(
      MathUtils::Indexed(index, static_cast<int>(MaterialManager::WorldTextures.size())))];
}

}  // namespace

// Stores each distinct texture once and lets positions refer to it by number. If the first three
// textures are A, B, A, then m_stored begins A, B and the positions begin 0, 1, 0. The comparison
// is by pointer, so two texture objects with the same pixels stay separate.
MaterialManager::TextureSet::TextureSet(const std::array<std::shared_ptr<engine::Texture>, 15>& textures) {
  for (size_t p = 0; p < textures.size(); ++p) {
    auto it = std::find(m_stored.begin(), m_stored.end(), textures[p]);
    if (it == m_stored.end()) {
      m_stored.push_back(textures[p]);
      // push_back may move the storage and invalidate the iterator, so it is taken again before
      // the offset is computed from it.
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

// Replaces the stored texture and not the position's number, so all materials sharing it in this
// set change together. With positions 0, 1, 0, setting the first also changes what the third
// returns. Materials already drawn with the old texture keep it until someone calls
// SetMainTexture.
void MaterialManager::TextureSet::SetTexture(MaterialName material, std::shared_ptr<engine::Texture> texture) {
  const int p = PositionOf(material);
  if (p < 0 || m_stored.empty()) return;
  m_stored[static_cast<size_t>(m_position[static_cast<size_t>(p)])] = std::move(texture);
}

// Only changes which texture objects the materials refer to; nothing is decoded here, so in
// streamed mode the slot must have been filled beforehand.
void MaterialManager::SwitchTexture(int pos) {
  const TextureSet* set = SetAt(pos);
  if (!set) return;
  for (const auto& entry : texturedMaterials) {
    if (engine::Material* material = Registered(entry.material)) material->SetMainTexture((*set)[entry.material]);
  }
}

// Packaged sets hold one theme each, so the index picks the set directly. In streamed mode the
// index does not choose the picture: the slot prepared earlier is shown, and textureIndex is only
// logged and kept as currentBallIndex.
void MaterialManager::ApplyTexture(int textureIndex) {
  if (!bWorkInSpecTexture) {
    SwitchTexture(textureIndex);
    currentBallIndex = textureIndex;
    return;
  }
  // Streamed: show the slot decoded ahead, and decode the theme after it into the slot just left.
  if (curText == -1) return;
  // texSwitch is the slot now showing. With texSwitch 1, slot 0 is shown, the following theme is
  // decoded into slot 1 and texSwitch becomes 0; the next call does the reverse. The switch comes
  // before the decode so that the slot being overwritten is no longer the one the materials use.
  const int s = texSwitch == 1 ? 1 : 0;
  SwitchTexture(1 - s);
  const int next = LevelDesigner::NextWorldThemeIndex();
  LoadTexturePre(next, s);
  Debuger::Log(fmt::format("MTMN: ApplyTexture({0}) curText {1} texSwitch {2} next {3}", textureIndex, curText, texSwitch, next));
  texSwitch = 1 - s;
  curText = next;
  currentBallIndex = textureIndex;
}

namespace {

// The positions that decode a file in streamed mode; the others share a loading position's texture.
constexpr int kLoadingPositions[] = {0, 1, 3, 5, 6, 7, 13, 14};

// An empty name would give the content folder itself, which is why callers check that the name is
// not empty before they ask whether the file exists.
std::filesystem::path ContentPath(const std::string& name) {
  return engine::Resources::Instance().Folder(engine::ResourceRoot::PersistentData) / name;
}

// The file name a position of a slot load decodes; "" for none.
std::string SlotFileName(int position, int textureIndex, bool isOnlyBackup, bool menuRule) {
  using K = MaterialManager::TextureIdx;
  // The index is a theme index and wraps past the end of the list: with 10 names, index 12 reads
  // entry 2. An empty list gives the empty name, so that position is not decoded.
  auto entry = [&](K kind, int index) -> std::string {
    const auto& names = MaterialManager::textuenamelist[static_cast<size_t>(kind)];
    if (names.empty()) return {};
    return names[static_cast<size_t>(MathUtils::Indexed(index, static_cast<int>(names.size())))];
  };
  // Positions 13 and 14 are answered before the isOnlyBackup test, so a load with that flag, as
  // StartSmartLerping makes, still decodes these two and leaves the other positions with what the
  // slot already holds.
  if (position == 13) return entry(K::Fragile, textureIndex);
  if (position == 14) {
    // Only a caller that passes menuRule gets the logo card's background while that card is up.
    // LoadTexturePre passes false, so a slot prepared ahead holds the background of the theme it
    // was asked for.
    const bool logo = menuRule && LookGame::Current().IsMenuShown();
    return entry(K::Background, logo ? MaterialManager::kLogoCardBackground : textureIndex);
  }
  if (isOnlyBackup) return {};
  switch (position) {
    case 0: case 1: case 3: case 5: case 6: case 7:
      return entry(MaterialManager::texturedMaterials[static_cast<size_t>(position)].kind, textureIndex);
    default:
      return {};
  }
}

}  // namespace

// Decodes a theme's files into the textures a set already owns and binds them to the materials at
// once. In streamed mode pos is the slot, 0 or 1. Because the texture objects stay the same, a
// material already showing this slot gets the new picture too.
void MaterialManager::LoadAndApplyTexture(int textureIndex, int pos, bool isOnlyBackup) {
  const TextureSet* set = SetAt(pos);
  if (!set) return;
  // A missing file starts the load again with theme 0's files, once; a file missing there too keeps
  // what the slot shows.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int theme = attempt == 0 ? textureIndex : 0;
    bool missing = false;
    // All files are looked for before any is decoded, so a missing one is noticed while the slot
    // is still whole. If theme 12 lacks a single file, the second attempt takes every picture from
    // theme 0 instead of mixing the two.
    for (int p = 0; p < 15 && !missing; ++p) {
      const std::string name = SlotFileName(p, theme, isOnlyBackup, true);
      if (!name.empty() && !std::filesystem::exists(ContentPath(name))) missing = true;
    }
    if (missing && attempt == 0) continue;
    if (missing) {
      Debuger::LogFaultWarning(fmt::format("MTMN: the world textures of theme {0} and of theme 0 are missing; slot {1} keeps its textures",
                                      textureIndex, pos));
    }
    for (int p = 0; p < 15; ++p) {
      const MaterialName material = texturedMaterials[static_cast<size_t>(p)].material;
      const std::string name = SlotFileName(p, theme, isOnlyBackup, true);
      std::shared_ptr<engine::Texture> texture = (*set)[material];
      // The upload uses the height and width the slot texture was created with, which
      // SetupTextures took from the kind's entries. A position without a file name or texture
      // skips the decode but is still bound below.
      if (!missing && !name.empty() && texture) {
        const std::vector<uint8_t> buffer = NativeTexturePlugin::PathBytes(ContentPath(name).string());
        NativeTexturePlugin::SetTextureData(buffer.data(), static_cast<int>(texture->NativeHandle()), texture->Height(),
                                            texture->Width(), 1);
        engine::RenderEvents::Issue(NativeTexturePlugin::GetRenderEventFunc(), NativeTexturePlugin::kSyncEvent);
      }
      // Binding also happens when theme 0's files are missing, so the materials then show the
      // pictures this slot held before.
      if (engine::Material* m = Registered(material)) m->SetMainTexture(texture);
    }
    return;
  }
}

// Fills a slot without showing it. The check and the fallback to theme 0 are those of
// LoadAndApplyTexture, but no material is touched, no render event is issued and the last
// SetTextureData argument is 0 instead of 1. ApplyTexture calls it for the slot that has just gone
// out of use.
void MaterialManager::LoadTexturePre(int textureIndex, int pos) {
  const TextureSet* set = SetAt(pos);
  if (!set) return;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int theme = attempt == 0 ? textureIndex : 0;
    bool missing = false;
    // Walking only these positions loses nothing: with isOnlyBackup false, SlotFileName can return
    // a name for exactly these eight and gives the empty name for the rest.
    for (int p : kLoadingPositions) {
      const std::string name = SlotFileName(p, theme, false, false);
      if (!name.empty() && !std::filesystem::exists(ContentPath(name))) missing = true;
    }
    if (missing && attempt == 0) continue;
    if (missing) {
      Debuger::LogFaultWarning(fmt::format("MTMN: the world textures of theme {0} and of theme 0 are missing; slot {1} keeps its textures",
                                      textureIndex, pos));
      return;
    }
    for (int p : kLoadingPositions) {
      const std::string name = SlotFileName(p, theme, false, false);
      auto texture = (*set)[texturedMaterials[static_cast<size_t>(p)].material];
      if (name.empty() || !texture) continue;
      const std::vector<uint8_t> buffer = NativeTexturePlugin::PathBytes(ContentPath(name).string());
      NativeTexturePlugin::SetTextureData(buffer.data(), static_cast<int>(texture->NativeHandle()), texture->Height(),
                                          texture->Width(), 0);
    }
    return;
  }
}

// Puts two packaged pictures both into the set and onto the materials. Writing only the materials
// would not last, because the next SwitchTexture to this set reads its textures from there.
void MaterialManager::SetinitialTextures(int index) {
  if (WorldTextures.empty()) return;
  TextureSet& set = WorldTextures[static_cast<size_t>(MathUtils::Indexed(index, static_cast<int>(WorldTextures.size())))];
  auto fragile = engine::Texture::Load("Base/Texture/Fragile1");
  set.SetTexture(MaterialName::Fragile, fragile);
  if (engine::Material* material = Registered(MaterialName::Fragile)) material->SetMainTexture(fragile);
  auto background = engine::Texture::Load("Base/Texture/Background1");
  set.SetTexture(MaterialName::Background, background);
  if (engine::Material* material = Registered(MaterialName::Background)) {
    // These are the two inputs that StartSmartLerping blends between; with the same picture in
    // both, the blend amount makes no difference.
    material->SetTexture("_MainTex", background);
    material->SetTexture("_AltTex", background);
  }
}

namespace {

// The kind whose downloaded files a material shows in downloaded-content mode; none for the others.
std::optional<MaterialManager::TextureIdx> DownloadedKindOf(MaterialName material) {
  using K = MaterialManager::TextureIdx;
  using M = MaterialName;
  switch (material) {
    case M::General: return K::General;
    case M::Fragile: case M::Midground: return K::Fragile;
    case M::FragileActive: case M::Finish: return K::FragileActive;
    case M::Mover: return K::Mover;
    case M::MoverAuto: return K::MoverAuto;
    case M::Enemy: case M::BallTrail: case M::Pickup: case M::Laser: case M::Portal: case M::Particle: return K::Enemy;
    case M::Background: return K::Background;
    default: return std::nullopt;
  }
}

}  // namespace

// The designer's theme number starts at 1 and the sets at 0, so theme number 12 reads index 11.
// Built-in pictures, or no live manager, are answered from the loaded sets; downloaded-content
// mode goes to the kind's file entries. There a material without a downloaded kind, such as
// BallQuad, gives null, as does a kind with no entries.
std::shared_ptr<engine::Texture> MaterialManager::GetTextureByLevelNumber(int levelNumber, MaterialName materialName) {
  const int theme = LevelDesigner::GetStartingThemeNumberFor(levelNumber) - 1;
  const MaterialManager* live = m_materialManager;
  if (!live || !live->IsReadVxr()) {
    const TextureSet* set = SetAt(theme);
    return set ? (*set)[materialName] : nullptr;
  }
  const auto kind = DownloadedKindOf(materialName);
  if (!kind) return nullptr;
  const auto& entries = live->worldTextureFiles[static_cast<size_t>(*kind)];
  if (entries.empty()) return nullptr;
  return DownloadedTextures::Current().Load(ParseTextureEntry(entries[static_cast<size_t>(MathUtils::Indexed(theme, static_cast<int>(entries.size())))]));
}

std::array<std::vector<std::string>, MaterialManager::kTextureKinds> MaterialManager::DefaultWorldTextures() {
  // The cast below turns this class's kind index into a world_textures::Kind, so the two
  // enumerations need the same length and the same order. The assertion checks only the length.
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
  // Worlds count from 1 and the list from 0: world 1 becomes entry 0, which is the levelNumber - 1
  // that ImageTools reads.
  for (int world = 1; world <= world_textures::kWorlds; ++world) {
    pictures.push_back(thumbnails ? world_textures::ThumbnailPath(world) : world_textures::ShowPath(world));
  }
  return pictures;
}

// Works in stages: it chooses the mode, parses the file entries into names and sizes, then builds
// the sets. The parsing has to come before the building, since the streamed slots are created with
// the sizes found there.
void MaterialManager::SetupTextures() {
  WorldTextures.clear();
  const auto background = static_cast<size_t>(TextureIdx::Background);
  // The Background lists alone decide on streamed mode: there must be as many file entries as
  // packaged paths, and at least one. Three of each turn it on; three paths with no file entries,
  // or two empty lists, do not.
  if (worldTextures[background].size() == worldTextureFiles[background].size() && !worldTextureFiles[background].empty()) {
    bWorkInSpecTexture = true;
  }
  for (int kind = 0; kind < kTextureKinds; ++kind) {
    auto& names = textuenamelist[static_cast<size_t>(kind)];
    names.clear();
    // One size serves a whole kind because its slot textures are created once and each later theme
    // is decoded into them.
    textuewidthlist[static_cast<size_t>(kind)] = textueheightlist[static_cast<size_t>(kind)] = 0;
    for (const std::string& text : worldTextureFiles[static_cast<size_t>(kind)]) {
      // The kind's size is that of its last entry with a usable size.
      const TextureEntry entry = ParseTextureEntry(text);
      // The path is added whatever the entry holds, so that index i in names keeps standing for
      // theme i.
      names.push_back(entry.path);
      if (entry.HasSize()) {
        textuewidthlist[static_cast<size_t>(kind)] = entry.width;
        textueheightlist[static_cast<size_t>(kind)] = entry.height;
      }
    }
  }
  // The world cards' downloaded pictures, one entry per world.
  m_worldShowVxrPaths.assign(world_textures::kWorlds, TextureEntry{});
  m_worldThumbnailVxrPaths.assign(world_textures::kWorlds, TextureEntry{});
  for (size_t i = 0; i < strWorldShowTextures.size() && i < m_worldShowVxrPaths.size(); ++i) {
    m_worldShowVxrPaths[i] = ParseTextureEntry(strWorldShowTextures[i]);
    if (i < strWorldThumbnailTextures.size()) m_worldThumbnailVxrPaths[i] = ParseTextureEntry(strWorldThumbnailTextures[i]);
  }
  // The General list sets the number of texture sets in both modes. If it is empty, WorldTextures
  // stays empty, SetAt returns null and the texture switches do nothing.
  const auto& generals = worldTextures[static_cast<size_t>(TextureIdx::General)];
  if (bWorkInSpecTexture) {
    // Two slots of empty textures, one per kind; every set from 2 on is slot 1 again.
    std::array<std::array<std::shared_ptr<engine::Texture>, kTextureKinds>, 2> slots;
    for (int slot = 0; slot < 2; ++slot) {
      for (int kind = 0; kind < kTextureKinds; ++kind) {
        slots[static_cast<size_t>(slot)][static_cast<size_t>(kind)] = std::make_shared<engine::Texture>(
            textuewidthlist[static_cast<size_t>(kind)], textueheightlist[static_cast<size_t>(kind)],
            fmt::format("slot{0} {1}", slot, world_textures::kKindNames[static_cast<size_t>(kind)]));
      }
    }
    for (size_t i = 0; i < generals.size(); ++i) {
      std::array<std::shared_ptr<engine::Texture>, 15> textures;
      for (size_t p = 0; p < texturedMaterials.size(); ++p) {
        textures[p] = slots[std::min<size_t>(i, 1)][static_cast<size_t>(texturedMaterials[p].kind)];
      }
      WorldTextures.emplace_back(textures);
    }
    return;
  }
  for (size_t i = 0; i < generals.size(); ++i) {
    // Textures are loaded once per kind and then dealt out to the positions, so materials of one
    // kind receive the same pointer and the TextureSet stores it once. A kind without paths stays
    // null.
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
  // Null means the material was not registered, for example because its asset was not found at
  // setup. Callers test for it, so one missing asset costs only its own effect. The registry keeps
  // ownership of the material.
  return Materials.ContainsKey(name) ? Materials.Item(name).get() : nullptr;
}

const ColorSet& MaterialManager::ThemeAt(int themeIndex) {
  // Theme indexes start at 0 and wrap over the catalogue, so index 75 gives entry 0 again, which
  // is theme number 1.
  return *colorSets()[static_cast<size_t>(MathUtils::Indexed(themeIndex, color_sets::Count))];
}

const ColorSet& MaterialManager::StartingTheme(int worldNum) {
  // worldNum counts from 1 while the designer's lookup takes an index, so world 1 asks for index
  // 0. NextStartingTheme already has an index and passes it unchanged.
  return ThemeAt(LevelDesigner::GetStartingThemeIndexFor(worldNum - 1));
}

const ColorSet& MaterialManager::CurrentTheme() { return ThemeAt(LevelDesigner::CurrentWorldThemeIndex()); }

const ColorSet& MaterialManager::NextStartingTheme() {
  return ThemeAt(LevelDesigner::GetStartingThemeIndexFor(NextWorld::Current().Index()));
}

// Each value is computed afresh from the two themes and not from what the materials hold, so
// repeated calls do not build up error. Passing one theme twice, as EndRecolor does, sets that
// theme itself.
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
  // The pickup wears a different shader at each tier and so takes different properties: three
  // colours at High, but at Low a single colour from PickupSpec together with the enemies'
  // specular and gloss values. At Pour it gets none of them.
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
  // At Pour the enemies have the unlit shader, so their specular and gloss are left out, and the
  // midground's fog colour is not written either.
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

// This is the part of a theme that MenuEndRecolor applies without the ball, pickup and enemy
// properties. The camera, the score text and each material may be absent and are then skipped.
void MaterialManager::ApplySceneColors(const ColorSet& from, const ColorSet& to, float weight) {
  auto color = [&](const SmartColorPtr& a, const SmartColorPtr& b) { return SmartColor::GetBlended(a->Get(), b->Get(), weight); };
  if (engine::Camera* camera = engine::Camera::Main()) camera->backgroundColor = color(from.Camera, to.Camera);
  engine::RenderSettings::SetFogColor(color(from.ForegroundFog, to.ForegroundFog));
  // Fog distances blend as whole numbers, truncated toward zero.
  engine::RenderSettings::SetFogStartDistance(static_cast<float>(MathUtils::Lerp(from.FogStart, to.FogStart, weight)));
  // For example, an end distance going from 40 to 55 reaches 47.5 at weight 0.5 and is set as 47.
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

// Passing null keeps the score text given by an earlier call, because the longer form replaces it
// only when it receives one.
void MaterialManager::Initialize(int startingColorNum) { Initialize(startingColorNum, nullptr); }

void MaterialManager::Initialize(int startingColorNum, engine::TextMesh* scoreText) {
  if (!isSetup) Debuger::LogWarning("MTMN: ERROR: Attempt to Initialize() MaterialManager BEFORE it was setup in this scene");
  // Theme number 1 becomes index 0. This has to be set before EndRecolor, which reads it to choose
  // both the textures and the colours.
  currentColorNum = startingColorNum - 1;
  if (scoreText) score = scoreText;
  EndRecolor(true);
  if (engine::Material* ball = Registered(MaterialName::Ball)) ball->SetFloat("_Ammount", 0.0f);
}

// Only records the target; the colours move when Recolor is called. If a recolour from 3 to 4 is
// interrupted by a request for 5, the new blend starts from 4. Otherwise lastColorNum stays as it
// was, normally the theme EndRecolor settled on.
int MaterialManager::StartRecolorTo(int newColorNum) {
  if (transitioning) lastColorNum = currentColorNum;
  currentColorNum = newColorNum;
  transitioning = true;
  return newColorNum;
}

// Settles on the current theme: textures first, then its colours at full weight. With bStart false
// the textures go through ApplyTexture, which in streamed mode shows the slot decoded ahead.
// Making lastColorNum equal to the current theme gives the next StartRecolorTo its starting point.
void MaterialManager::EndRecolor(bool bStart) {
  lastColorNum = currentColorNum;
  if (!WorldTextures.empty()) {
    const int t = MathUtils::Indexed(currentColorNum, static_cast<int>(WorldTextures.size()));
    if (bWorkInSpecTexture && bStart) {
      // A run start decodes the next theme into slot 0 and the current one into slot 1, which shows.
      NativeTexturePlugin::TexClear();
      // The flag is used up by one start. That start skips both decodes, yet texSwitch and curText
      // are still set as if slot 1 held theme t, so whoever sets the flag must have the slots
      // filled already.
      if (bIgnoreApplyTexture) {
        bIgnoreApplyTexture = false;
      } else {
        // The order matters because each load also binds its slot to the materials. The current
        // theme has to come second so that slot 1 is the one left showing, in agreement with
        // texSwitch below.
        LoadAndApplyTexture(LevelDesigner::NextWorldThemeIndex(), 0, false);
        LoadAndApplyTexture(t, 1, false);
      }
      texSwitch = 1;
      curText = t;
    } else {
      ApplyTexture(t);
    }
  }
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

// Takes world indexes and turns each into its starting theme. The start point set here holds when
// no recolour is running; during one, StartRecolorTo replaces it with the theme that was being
// approached.
int MaterialManager::StartSmartRecolor(int currentkey, int key) {
  lastColorNum = LevelDesigner::GetStartingThemeIndexFor(currentkey);
  StartRecolorTo(LevelDesigner::GetStartingThemeIndexFor(key));
  return currentColorNum;
}

// Prepares a blend between two worlds' background and midground pictures, starting at amount 0;
// UpdateLerping then moves it and EndLerping restores the normal shaders. Colours are not handled
// here but by the recolour methods.
void MaterialManager::StartSmartLerping(int firstWorldIndex, int secondWorldIndex, bool) {
  int ta = LevelDesigner::GetStartingThemeIndexFor(firstWorldIndex);
  int tb = LevelDesigner::GetStartingThemeIndexFor(secondWorldIndex);
  Debuger::Log(fmt::format("secondWorldIndex = {0}firstTextureIndex = {1}secondTextureIndex = {2}", secondWorldIndex, ta, tb));
  // World 33 shows the picture of the set after its own.
  if (secondWorldIndex == 33) {
    if (ta == 51) ta = 52;
    if (tb == 51) tb = 52;
  }
  if (bWorkInSpecTexture) {
    // The first world goes into slot 0 and the second into slot 1, matching the sets chosen below.
    // The second load binds last, so slot 1 counts as showing and texSwitch is 1.
    LoadAndApplyTexture(ta, 0, true);
    LoadAndApplyTexture(tb, 1, true);
    texSwitch = 1;
    curText = tb;
  }
  engine::Material* background = Registered(MaterialName::Background);
  engine::Material* midground = Registered(MaterialName::Midground);
  if (background && backgroundShader.Alternate) background->SetShader(backgroundShader.Alternate);
  if (midground && midgroundShader.Alternate) midground->SetShader(midgroundShader.Alternate);
  UpdateLerping(0.0f);
  // Streamed pictures sit in sets 0 and 1 whatever their theme, whereas packaged ones are found
  // under the theme index itself.
  const TextureSet* first = SetAt(bWorkInSpecTexture ? 0 : ta);
  const TextureSet* second = SetAt(bWorkInSpecTexture ? 1 : tb);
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

// Both materials get the same amount so that they blend in step. The string has to match the
// shader's own property name, so its spelling must stay as it is.
void MaterialManager::UpdateLerping(float lerpPercent) {
  for (MaterialName name : {MaterialName::Background, MaterialName::Midground}) {
    if (engine::Material* material = Registered(name)) material->SetFloat("_Ammount", lerpPercent);
  }
}

// Ends a recolour without switching textures and without repainting the ball, pickups or enemies.
// The midground's fog colour is set separately because ApplySceneColors does not cover it.
void MaterialManager::MenuEndRecolor() {
  lastColorNum = currentColorNum;
  const ColorSet& theme = ThemeAt(currentColorNum);
  ApplySceneColors(theme, theme, 1.0f);
  if (engine::Material* midground = Registered(MaterialName::Midground)) midground->SetColor("_ColorF", theme.BackgroundFog->Get());
  transitioning = false;
}

// Without an index only the shaders go back, and the main textures stay as the blend left them. A
// given index names a texture set, so in streamed mode 0 means slot 0 and 1 means slot 1.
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

// The colour lasts until the next ApplyThemeProperties, which writes the theme's BallDiff to the
// same property. currentBallColor is not changed here.
void MaterialManager::setBallColor(const engine::Color& color) {
  if (engine::Material* ball = Registered(MaterialName::Ball)) ball->SetColor("_ColorD", color);
}

// Changes only the ball quad's picture, taking it from any set by wrapped index. currentBallIndex
// keeps its value, and the next SwitchTexture binds the quad again if it is among the textured
// materials.
void MaterialManager::SetBallIndex(int i) {
  const TextureSet* set = SetAt(i);
  engine::Material* quad = Registered(MaterialName::BallQuad);
  if (set && quad) quad->SetMainTexture((*set)[MaterialName::BallQuad]);
}
