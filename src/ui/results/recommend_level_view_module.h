#pragma once
// The recommended-level pop-up ("RecommendLevelViewModule"): today's level with its picture and colours, a
// play button that takes the player to that world on the home screen (entered once for free from there) and
// a close button. It marks itself shown for the day when it opens.

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/views_name.h"

class RecommendLevelDataModule;

class RecommendLevelViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/RecommendLevelUI";
  static constexpr const char* kDefaultPicture = "Base/Texture/default_world";

  int mLevel = 0;
  RecommendLevelDataModule* mData = nullptr;

  std::string GetName() const override { return ViewsName::RecommendLevelViewModule; }
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnClickPlay();
  void OnClickClose();
  const ScreenWidgets& Widgets() const { return m_w; }
  // The picture the pop-up shows for a level: its show picture when its content is here, else its
  // thumbnail; downloaded pictures in downloaded-content mode; the packaged default when none exists.
  static std::string PicturePath(int level, bool contentHere);

 private:
  ScreenWidgets m_w;
};
