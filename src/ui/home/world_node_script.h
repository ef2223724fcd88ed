#pragma once
// The widgets behind the home carousel's world cards and the world-picture wipe of the next-level
// transition.
//
// WorldNodeScript is the component on a world card (template "Prefab/UI/worldNode2"). It finds its widgets
// by child name when it is first enabled: "LevelName", "Score", "Diamond", "DiamondMax", "DiamondSprite",
// "Lock" (its first child "LockPulse" carries the pulse's scale and alpha tweens, its second "LockBg" the
// lock's background), "Picture" (the world picture, a texture widget; a renderer there gets the picture as
// "_MainTex" and render queues 2001, 2000 for its first child), "Front" (queue 2002), "Flag",
// "RewardIcon", "NewIcon", the banners "BannerMusicRecommend", "BannerNoRecommend",
// "BannerMusicNotRecommend", the music buttons "MusicButtonRecommend" and "MusicButtonNotRecommend" with
// their disks "DiskRecommend" / "DiskNotRecommend" (rotation tweens) and notes "NotesRecommend" /
// "NotesNotRecommend" (alpha and position tweens), "PageLabel" with the anchors "PageAnchorNorm" and
// "PageAnchorMusic", "CountDown" (a sprite with a position tween) and "CountDownTime", the crowns
// "ClownContainer" with "Clown0".."Clown2" and "ClownBack0".."ClownBack2", and "TimeShow" (the countdown
// anchor, with a position tween). Every widget is optional; a missing one is skipped.
//
// DisplayGrid wipes a world picture away: "_Ammount" of the picture material runs from 1 to 0 at 0.6 per
// second once Play is called, then the finish callback runs once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
class UIImage;
class UILabel;
class UISprite;
class UITexture;
class UITweener;
class TweenPosition;
class TweenScale;
class TweenAlpha;
}  // namespace engine

struct VideoRecommendItem;

// The colours of a level's name (the cards draw names white and keep these for later screens).
struct SkinColors {
  engine::Color m_levelName{1, 1, 1, 1};
  engine::Color m_levelNameDisabled{0.5f, 0.5f, 0.5f, 1};
  engine::Color m_levelNameEffect{1, 1, 1, 1};
  engine::Color m_levelNameEffectDisabled{0, 0, 0, 1};
  engine::Color m_wroldFront{0.5f, 0.5f, 0.5f, 1};
};

// A level's name label: its font size and the text id of the name.
struct SkinFonts {
  int m_levelNameFontSize = 70;
  int m_levelNameLanguageID = 511;
};

class WorldNodeScript : public engine::Component {
 public:
  enum class WindowState : int { PERFECT = 0, DAFAULE = 1 };
  enum class TryMusicType : int { NotTry = 0, Try = 1 };
  enum class RecommendVideoType : int { Recommend = 0, NotRecommend = 1 };

  // The payload of CC_REFRESHSHOWWORLDNODE_STATE: a card window to switch.
  struct WorldNodeStateData {
    WorldNodeStateData(int levelNumber, WindowState state) : m_levelNumber(levelNumber), m_state(state) {}
    int m_levelNumber;
    WindowState m_state;
    float m_Progress = 0.0f;
  };

  int levelNumber = 0;
  int musicPlayIndex = 1;
  WindowState m_windowState = WindowState::PERFECT;

  void Awake() override;
  void OnEnable() override;

  void SetTexture(std::shared_ptr<engine::UIImage> texture);
  const std::shared_ptr<engine::UIImage>& Texture() const { return m_texture; }
  void SetLevelName(const std::string& text, int fontSize);
  void SetLevelNameColor(const engine::Color& color, const engine::Color& effect);
  void setFlag(const engine::Color& color, const std::string& text);
  void SetScore(int score);
  void SetDiamond(const std::string& diamonds, const std::string& max);
  void SetCrownNum(int current, int max);
  void SetCrownColorByWorld(int level);
  void setRewardLevel(bool show);
  void SetNewIconActive(bool show, bool isCrownLevel);
  void SetLevelPageLabel(int key, int count);
  void SetLevelPageLabelActive(bool show);
  void SetLockActive(bool active);
  void setLockState(bool active);
  void setCountDownActive(bool active);
  void SetCountDownText(const std::string& text);
  void SetWindowActive(WindowState state);
  // Kept without a caller: one of the handlers WorldNodeScript offers; no button or event reaches it yet.
  void SetFrontRendererActive(bool active);
  void UpdateUITransform(TryMusicType musicTry, RecommendVideoType recommendation);
  void SetSingleMusicDisk(bool active);
  void SetRecommendMusicDisk(bool active);
  void StopMusicAnim();
  void SetColorScore(const engine::Color&) {}
  void SetColorDiamond(const engine::Color&) {}
  void SetColorDiamondSprite(const engine::Color&) {}
  void SetRecommendText(const std::string&) {}
  void SetRecommendInfo(const VideoRecommendItem*) {}
  void OnMusicPlayBtnClick();
  void OnMusicPlayNotRecommendBtnClick();

  // Read by tests and by the screens.
  engine::GameObject* Widget(const std::string& name) const;
  engine::UILabel* Label(const std::string& name) const;

 private:
  void Find();
  void PlayMusicSide(bool recommended);
  void PlaceLabelAt(const char* anchor);
  bool m_found = false;
  std::shared_ptr<engine::UIImage> m_texture;
  std::vector<std::pair<std::string, engine::Handle<engine::GameObject>>> m_widgets;
};

class DisplayGrid : public engine::Component {
 public:
  using OnFinished = std::function<void()>;

  OnFinished m_onFinished;
  float m_time = 1.0f;
  float m_speed = 0.6f;
  bool m_isGo = false;

  // The title sprite shows "WorldTitle" + level (pixel-sized); the picture gets the texture.
  void SetName(const std::string& name);
  void SetTexture(std::shared_ptr<engine::UIImage> texture, int depth);
  void SetFinished(OnFinished callback) { m_onFinished = std::move(callback); }
  void Play() { m_isGo = true; }
  void ResetToBeginning();
  // The wipe value the picture shows ("_Ammount").
  float Amount() const { return m_amount; }
  void Update() override;

 private:
  void ApplyAmount(float amount);
  float m_amount = 1.0f;
};
