#pragma once
// The keeper of the world's look. Everything in the world draws with a small set of shared master materials
// (tiles, enemies, pickups, scenery, the ball, the background, the HUD plates); this component registers
// them under their `MaterialName` once, gives them the shaders of the device's tier, and recolours them
// with the colour themes. It is one component on one process-long scene object; all its state is static.
//
// The registry `Materials` is the door the rest of the game reads: `Materials[MaterialName::Enemy]` is the
// shared material every enemy draws with. It is the track's own registry of master materials
// (track/master_materials.h), which the tiles read without knowing the look.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collections/smart_dict.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "render/look/color_set.h"
#include "render/look/texture_entry.h"
#include "track/master_materials.h"
#include "track/material_name.h"

namespace engine {
class PropertyIO;
}

// The normal and the alternate shader of a material that cross-fades.
struct ShaderPair {
  std::shared_ptr<engine::Shader> Normal;
  std::shared_ptr<engine::Shader> Alternate;
  const std::shared_ptr<engine::Shader>& Get(bool usingAlternate) const { return usingAlternate ? Alternate : Normal; }
};

class MaterialManager : public engine::Component {
 public:
  using MaterialRegistry = MasterMaterials::Registry;

  // The one live instance; null until the component is enabled.
  static inline MaterialManager* m_materialManager = nullptr;
  // Set-up has run; the loading controller clears it to repeat set-up after a content check.
  static inline bool isSetup = false;
  // The master-material registry, no duplicate keys. `LaserSafe` is never registered: looking it up logs
  // the registry's missing-key warning and answers no material.
  static inline MaterialRegistry& Materials = MasterMaterials::Materials;

  // The master materials in the order set-up registers them (every `MaterialName` but `LaserSafe`).
  static constexpr MaterialName kSetupOrder[] = {
      MaterialName::General,       MaterialName::Fragile,       MaterialName::FragileActive,
      MaterialName::Mover,         MaterialName::MoverAuto,     MaterialName::Enemy,
      MaterialName::Midground,     MaterialName::Background,    MaterialName::Pickup,
      MaterialName::Finish,        MaterialName::Laser,         MaterialName::Portal,
      MaterialName::Particle,      MaterialName::HudForeground, MaterialName::HudBackground,
      MaterialName::InGameHud,     MaterialName::MenuOverlay,   MaterialName::NextWorldReveal,
      MaterialName::Ball,          MaterialName::BallQuad,      MaterialName::BallTrail,
      MaterialName::BallInner,     MaterialName::Props,         MaterialName::DisplayDefaultBall,
  };

  // The registry built from the material assets "Materials/<name>" of the package, each under the
  // `MaterialName` of the same spelling, in set-up order. An asset that is missing is logged by the
  // engine and left out. Without a scene object (tests, tools) this is the whole set-up.
  static MaterialRegistry RegistryFromAssets() {
    MaterialRegistry registry(false);
    for (MaterialName name : kSetupOrder) {
      if (auto material = engine::Material::Find(material_names::Name(name))) registry.Add(name, material);
    }
    return registry;
  }

  // ---- scene configuration: the material asset registered under each name -----------------------------
  std::string generalMasterMaterial = "General";
  std::string fragileMasterMaterial = "Fragile";
  std::string fragileActiveMasterMaterial = "FragileActive";
  std::string moverMasterMaterial = "Mover";
  std::string moverAutoMasterMaterial = "MoverAuto";
  std::string enemyMasterMaterial = "Enemy";
  std::string ballMaterial = "Ball";
  std::string ballQuadMaterial = "BallQuad";
  std::string ballTrailMaterial = "BallTrail";
  std::string ballInnerMaterial = "BallInner";
  std::string pickupMaterial = "Pickup";
  std::string laserMaterial = "Laser";
  std::string portalMaterial = "Portal";
  std::string particleMaterial = "Particle";
  std::string finishMaterial = "Finish";
  std::string midgroundMaterial = "Midground";
  std::string backgroundMaterial = "Background";
  std::string hudForegroundMaterial = "HudForeground";
  std::string hudBackgroundMaterial = "HudBackground";
  std::string inGameHudMaterial = "InGameHud";
  std::string menuOverlayMaterial = "MenuOverlay";
  std::string nextWorldRevealMaterial = "NextWorldReveal";
  std::string propMaterial = "Props";
  std::string displayDefaultBallMaterial = "DisplayDefaultBall";

  void Properties(engine::PropertyIO& io);

  // The first enabled instance becomes the live one, survives scene changes and sets up; a second one
  // destroys its own object.
  void OnEnable() override;
  // The live instance leaves with its object (the end of the process, or a test's scene).
  void OnDestroy() override;
  // The one-time set-up; nothing while `isSetup` is true. A repeated set-up builds a new registry over
  // the same material assets.
  void TrySetup();
  // The material asset configured for a name; "" for `LaserSafe`.
  const std::string& MaterialAssetFor(MaterialName name) const;

  // ---- shaders by tier ------------------------------------------------------------------------------------
  std::string unlitShader = "Brindlefox/Unlit";
  std::string unlitBallQuadShader = "Brindlefox/UnlitBallQuad";
  std::string litBallGeoShader = "Brindlefox/LitBall";
  std::string litPickupShader = "Brindlefox/LitPickup";
  std::string litEnemyShader = "Brindlefox/LitEnemy";
  std::string fullPickupShader = "Brindlefox/FullPickup";
  std::string transparentShader = "Brindlefox/Transparent";
  std::string backgroundShaderNormal = "Brindlefox/Background";
  std::string backgroundShaderLerped = "Brindlefox/BackgroundLerped";
  std::string midgroundShaderNormal = "Brindlefox/Midground";
  std::string midgroundShaderLerped = "Brindlefox/MidgroundLerped";
  std::string fullBallInnerShader = "Brindlefox/FullBallInner";
  std::string basicBallInnerShader = "Brindlefox/BasicBallInner";

  // Reads the tier again and gives the master materials its shaders (the settings screen, after the player
  // changes the rendering quality).
  void ResetByQuality();
  // Gives every material of the shader table the shader of the tier; what the tier leaves unchanged keeps
  // what an earlier tier gave it.
  void ApplyShaderTable();

  // ---- world textures ------------------------------------------------------------------------------------
  // The eight texture kinds.
  enum class TextureIdx : int { BallQuad = 0, General = 1, Fragile = 2, FragileActive = 3, Mover = 4, MoverAuto = 5, Enemy = 6, Background = 7 };
  static constexpr int kTextureKinds = 8;
  // The materials that show world textures, each with the kind it shows; a texture set holds one texture
  // per position.
  struct TexturedMaterial {
    MaterialName material;
    TextureIdx kind;
  };
  static constexpr std::array<TexturedMaterial, 15> texturedMaterials = {{
      {MaterialName::BallQuad, TextureIdx::BallQuad},   {MaterialName::BallTrail, TextureIdx::Enemy},
      {MaterialName::Pickup, TextureIdx::Fragile},      {MaterialName::General, TextureIdx::General},
      {MaterialName::Fragile, TextureIdx::Fragile},     {MaterialName::FragileActive, TextureIdx::FragileActive},
      {MaterialName::Mover, TextureIdx::Mover},         {MaterialName::MoverAuto, TextureIdx::MoverAuto},
      {MaterialName::Enemy, TextureIdx::Enemy},         {MaterialName::Laser, TextureIdx::Enemy},
      {MaterialName::Portal, TextureIdx::Enemy},        {MaterialName::Particle, TextureIdx::Enemy},
      {MaterialName::Finish, TextureIdx::FragileActive}, {MaterialName::Midground, TextureIdx::Fragile},
      {MaterialName::Background, TextureIdx::Background},
  }};

  // One theme's textures: each distinct texture stored once, and per position which stored texture it
  // shows, so replacing a texture replaces it at every position that showed it.
  class TextureSet {
   public:
    TextureSet() = default;
    explicit TextureSet(const std::array<std::shared_ptr<engine::Texture>, 15>& textures);
    // The texture a material shows; none for a material outside the textured list.
    std::shared_ptr<engine::Texture> operator[](MaterialName material) const;
    void SetTexture(MaterialName material, std::shared_ptr<engine::Texture> texture);
    int StoredCount() const { return static_cast<int>(m_stored.size()); }

   private:
    std::vector<std::shared_ptr<engine::Texture>> m_stored;
    std::array<int, 15> m_position{};
  };

  // Per kind, one built-in texture per theme index; per world, the level-select picture and its thumbnail.
  // They default to the textures the content tool draws; the scene object may list others.
  std::array<std::vector<std::string>, kTextureKinds> worldTextures = DefaultWorldTextures();
  std::vector<std::string> WorldShowTextures = DefaultWorldPictures(false);
  std::vector<std::string> WorldThumbnailTextures = DefaultWorldPictures(true);
  static std::array<std::vector<std::string>, kTextureKinds> DefaultWorldTextures();
  static std::vector<std::string> DefaultWorldPictures(bool thumbnails);

  // Streamed textures: per kind, one file entry "path|width|height" per theme index, the path relative to
  // the downloaded-content folder. When the backdrop lists as many files as built-in textures, the world
  // shows two slots of empty textures decoded from these files instead.
  std::array<std::vector<std::string>, kTextureKinds> worldTextureFiles;
  // Downloaded-content mode: per world, the file entry of its level-select picture and of its thumbnail.
  std::vector<std::string> strWorldShowTextures;
  std::vector<std::string> strWorldThumbnailTextures;
  // Those entries as set-up read them: one per world (53), blank where the scene lists none.
  static inline std::vector<TextureEntry> m_worldShowVxrPaths, m_worldThumbnailVxrPaths;

  // One texture set per theme index.
  static inline std::vector<TextureSet> WorldTextures;
  static inline bool bWorkInSpecTexture = false;
  static inline std::array<std::vector<std::string>, kTextureKinds> textuenamelist;
  static inline std::array<int, kTextureKinds> textuewidthlist{}, textueheightlist{};
  // Streamed mode: the theme index of the last slot load started (-1: none yet), and 1 when the next theme
  // change shows slot 0.
  static inline int curText = -1;
  static inline int texSwitch = 1;
  // The backdrop entry the logo card of the home screen shows.
  static constexpr int kLogoCardBackground = 45;
  // Decodes theme `textureIndex`'s files into slot `pos` now and shows the slot; with `isOnlyBackup` only
  // the scenery's and the backdrop's.
  static void LoadAndApplyTexture(int textureIndex, int pos, bool isOnlyBackup);
  // Starts decoding theme `textureIndex`'s files into slot `pos` over the following render events.
  static void LoadTexturePre(int textureIndex, int pos);
  // Skip the file loads of the next run-start load once (streamed textures only).
  static inline bool bIgnoreApplyTexture = false;

  // Shows texture set `textureIndex` on the textured materials and records it as the ball's index.
  static void ApplyTexture(int textureIndex);
  // Every textured material's main texture from set `pos`.
  static void SwitchTexture(int pos);
  // Puts the packaged fragile and background textures on set `index` and on the Fragile and Background
  // materials (downloaded-content mode, before the content check).
  void SetinitialTextures(int index);
  // The texture a material shows in the starting theme of world number `levelNumber`; in downloaded-content
  // mode the downloaded file of its kind (a theme past a kind's list wraps), none for a material without one.
  static std::shared_ptr<engine::Texture> GetTextureByLevelNumber(int levelNumber, MaterialName materialName);
  // Downloaded-content mode: the scene object has no built-in world pictures.
  // A scene object with no world pictures listed at all is taken as built-in mode without pictures.
  bool IsReadVxr() const { return !WorldShowTextures.empty() && WorldShowTextures.front().empty(); }

  // ---- colour themes and recolouring ---------------------------------------------------------------------
  static const std::array<ColorSetPtr, color_sets::Count>& colorSets() { return color_sets::Catalogue(); }
  static inline int currentColorNum = 0;
  static inline int lastColorNum = 0;
  static inline bool transitioning = false;
  static inline bool usingLitShaders = false, usingGeoBall = false, usingFullShaders = false;
  static inline ShaderPair backgroundShader, midgroundShader;
  static inline engine::Handle<engine::TextMesh> score;

  // Start of the world's look for a run or for the menu; the theme number is 1-based.
  static void Initialize(int startingColorNum);
  static void Initialize(int startingColorNum, engine::TextMesh* scoreText);
  // Begins a recolour toward theme index `newColorNum`; an unfinished one restarts from the theme it was
  // approaching.
  static int StartRecolorTo(int newColorNum);
  // Ends a recolour with the whole theme; `bStart` marks a run start.
  static void EndRecolor(bool bStart);
  // One step of a timed recolour; 1 or more ends it.
  static void Recolor(float transitionPercent);
  // The menu's recolour between the starting themes of two worlds (indexes); answers the new theme.
  static int StartSmartRecolor(int currentkey, int key);
  static void StartSmartLerping(int firstWorldIndex, int secondWorldIndex, bool IsReversed);
  static void UpdateLerping(float lerpPercent);
  static void MenuEndRecolor();
  static void EndLerping(std::optional<int> endingTextureIndex = std::nullopt);

  // The ball's look for the props that flash it.
  static inline int currentBallIndex = 0;
  static inline engine::Color currentBallColor{1.0f, 1.0f, 1.0f, 1.0f};
  static void setBallColor(const engine::Color& color);
  static void SetBallIndex(int i);
  static int GetCurrentBallIndex() { return currentBallIndex; }
  static engine::Color GetCurrentBallColor() { return currentBallColor; }

  // ---- colour queries ----------------------------------------------------------------------------------------
  // The theme index of a query: the starting theme of a 1-based world number, the current theme of the world
  // being played, the starting theme of the next world. An index outside the catalogue wraps.
  static const ColorSet& StartingTheme(int worldNum);
  static const ColorSet& CurrentTheme();
  static const ColorSet& NextStartingTheme();
  static const ColorSet& ThemeAt(int themeIndex);

  static engine::Color GetStartingPrimaryColor(int WorldNum) { return StartingTheme(WorldNum).Primary->Get(); }
  static engine::Color GetCurrentPrimaryColor() { return CurrentTheme().Primary->Get(); }
  static engine::Color GetNextStartingPrimaryColor() { return NextStartingTheme().Primary->Get(); }
  static engine::Color GetStartingSecondaryColor(int WorldNum) { return StartingTheme(WorldNum).Secondary->Get(); }
  static engine::Color GetCurrentSecondaryColor() { return CurrentTheme().Secondary->Get(); }
  static engine::Color GetNextStartingSecondaryColor() { return NextStartingTheme().Secondary->Get(); }
  static engine::Color GetStartingGuiLightColor(int WorldNum) { return StartingTheme(WorldNum).GuiLight->Get(); }
  static engine::Color GetCurrentGuiLightColor() { return CurrentTheme().GuiLight->Get(); }
  static engine::Color GetNextStartingGuiLightColor() { return NextStartingTheme().GuiLight->Get(); }
  static engine::Color GetStartingGuiLightAltColor(int WorldNum) { return StartingTheme(WorldNum).GuiLightAlt->Get(); }
  static engine::Color GetNextStartingGuiLightAltColor() { return NextStartingTheme().GuiLightAlt->Get(); }
  static engine::Color GetStartingGuiMidColor(int WorldNum) { return StartingTheme(WorldNum).GuiMid->Get(); }
  static engine::Color GetCurrentGuiMidColor() { return CurrentTheme().GuiMid->Get(); }
  static engine::Color GetNextStartingGuiMidColor() { return NextStartingTheme().GuiMid->Get(); }
  static engine::Color GetStartingGuiMidAltColor(int WorldNum) { return StartingTheme(WorldNum).GuiMidAlt->Get(); }
  static engine::Color GetCurrentGuiMidAltColor() { return CurrentTheme().GuiMidAlt->Get(); }
  static engine::Color GetNextStartingGuiMidAltColor() { return NextStartingTheme().GuiMidAlt->Get(); }
  static engine::Color GetStartingGuiDarkColor(int WorldNum) { return StartingTheme(WorldNum).GuiDark->Get(); }
  static engine::Color GetCurrentGuiDarkColor() { return CurrentTheme().GuiDark->Get(); }
  static engine::Color GetNextStartingGuiDarkColor() { return NextStartingTheme().GuiDark->Get(); }
  static engine::Color GetStartingGuiButtonTextColor(int WorldNum) { return StartingTheme(WorldNum).GuiButtonText->Get(); }
  static engine::Color GetCurrentGuiButtonTextColor() { return CurrentTheme().GuiButtonText->Get(); }
  static engine::Color GetNextStartingGuiButtonTextColor() { return NextStartingTheme().GuiButtonText->Get(); }
  static engine::Color GetStartingGuiRevealColor(int WorldNum) { return StartingTheme(WorldNum).GuiReveal->Get(); }
  static engine::Color GetCurrentGuiRevealColor() { return CurrentTheme().GuiReveal->Get(); }
  static engine::Color GetNextStartingGuiRevealColor() { return NextStartingTheme().GuiReveal->Get(); }
  static engine::Color GetStartingGuiOverlayColor(int WorldNum) { return StartingTheme(WorldNum).GuiOverlay->Get(); }
  static engine::Color GetCurrentGuiOverlayColor() { return CurrentTheme().GuiOverlay->Get(); }
  static engine::Color GetNextStartingGuiOverlayColor() { return NextStartingTheme().GuiOverlay->Get(); }
  static engine::Color GetStartingEnergyHighColor(int WorldNum) { return StartingTheme(WorldNum).EnergyHigh->Get(); }
  static engine::Color GetCurrentEnergyHighColor() { return CurrentTheme().EnergyHigh->Get(); }
  static engine::Color GetNextStartingEnergyHighColor() { return NextStartingTheme().EnergyHigh->Get(); }
  static engine::Color GetStartingEnergyMidHighColor(int WorldNum) { return StartingTheme(WorldNum).EnergyMidHigh->Get(); }
  static engine::Color GetCurrentEnergyMidHighColor() { return CurrentTheme().EnergyMidHigh->Get(); }
  static engine::Color GetNextStartingEnergyMidHighColor() { return NextStartingTheme().EnergyMidHigh->Get(); }
  static engine::Color GetStartingEnergyColor(int WorldNum) { return StartingTheme(WorldNum).Energy->Get(); }
  static engine::Color GetCurrentEnergyColor() { return CurrentTheme().Energy->Get(); }
  static engine::Color GetNextStartingEnergyColor() { return NextStartingTheme().Energy->Get(); }
  static engine::Color GetStartingEnergyMidLowColor(int WorldNum) { return StartingTheme(WorldNum).EnergyMidLow->Get(); }
  static engine::Color GetCurrentEnergyMidLowColor() { return CurrentTheme().EnergyMidLow->Get(); }
  static engine::Color GetNextStartingEnergyMidLowColor() { return NextStartingTheme().EnergyMidLow->Get(); }
  static engine::Color GetStartingEnergyLowColor(int WorldNum) { return StartingTheme(WorldNum).EnergyLow->Get(); }
  static engine::Color GetCurrentEnergyLowColor() { return CurrentTheme().EnergyLow->Get(); }
  static engine::Color GetNextStartingEnergyLowColor() { return NextStartingTheme().EnergyLow->Get(); }
  // The one name outside the pattern: the current theme's GuiLightAlt.
  static engine::Color GetGuiLightAltColor() { return CurrentTheme().GuiLightAlt->Get(); }
  static float GetStartingGuiOverlayAlpha(int WorldNum) { return StartingTheme(WorldNum).GuiOverlayAlpha; }
  static float GetCurrentGuiOverlayAlpha() { return CurrentTheme().GuiOverlayAlpha; }
  static float GetNextStartingGuiOverlayAlpha() { return NextStartingTheme().GuiOverlayAlpha; }
  // The themes' own arrays, not copies.
  using ColorArrayPtr = std::shared_ptr<ColorSet::ColorArray>;
  static ColorArrayPtr GetStartingEnergyColors(int WorldNum) { return StartingTheme(WorldNum).EnergyColors; }
  static ColorArrayPtr GetCurrentEnergyColors() { return CurrentTheme().EnergyColors; }
  static ColorArrayPtr GetNextStartingEnergyColors() { return NextStartingTheme().EnergyColors; }
  static ColorArrayPtr GetStartingEnergyParticleColors(int WorldNum) { return StartingTheme(WorldNum).EnergyParticles; }
  static ColorArrayPtr GetCurrentEnergyParticleColors() { return CurrentTheme().EnergyParticles; }
  static ColorArrayPtr GetNextStartingEnergyParticleColors() { return NextStartingTheme().EnergyParticles; }
  static ColorArrayPtr GetStartingPickupParticleColors(int WorldNum) { return StartingTheme(WorldNum).PickupParticles; }
  static ColorArrayPtr GetCurrentPickupParticleColors() { return CurrentTheme().PickupParticles; }
  static ColorArrayPtr GetNextStartingPickupParticleColors() { return NextStartingTheme().PickupParticles; }

 private:
  // A registered material, or null without a warning (the recolour writes only what exists).
  static engine::Material* Registered(MaterialName name);
  // Writes the theme properties of the tier: `from` blended toward `to` at `weight` (1: `to` alone).
  static void ApplyThemeProperties(const ColorSet& from, const ColorSet& to, float weight);
  // The camera, fog, score and interface plates of the same blend.
  static void ApplySceneColors(const ColorSet& from, const ColorSet& to, float weight);
  // One texture set per entry of the general textures, each from the built-in textures of its kinds.
  void SetupTextures();
};
