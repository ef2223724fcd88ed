#pragma once
// RewardLevelGuideViewModule ("RewardLevelGuideViewModule"): the guide pop-up of a reward level, opened by
// CC_OPEN_REWARD_LEVEL_GUIDE with the level number when its picture
// ("Pack/Texture/RewardLevelGuide/RewardGuide" + level, from the downloaded bundles in downloaded-content
// mode) exists. It names the level to finish and the level it opens, marks the guide as shown, and its button
// scrolls the home carousel to the level. Nothing in the game sends the event yet. Its tree comes from
// "Prefab/UI/RewardLevelGuideUI" at each opening and is destroyed at each closing.

#include <memory>
#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"

namespace engine {
class UIImage;
}

class RewardLevelGuideViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/RewardLevelGuideUI";
  static constexpr const char* kPicturePrefix = "Pack/Texture/RewardLevelGuide/RewardGuide";

  std::string GetName() const override;
  // CC_OPEN_REWARD_LEVEL_GUIDE (a level number) and CC_REFRESH_LANGUAGE.
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange();
  void closeHandler();
  void guideHandler();
  void clear();

  int m_levelNum = 0;
  std::shared_ptr<engine::UIImage> m_bgTexture;
  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  ScreenWidgets m_w;
};
