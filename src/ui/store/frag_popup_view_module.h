#pragma once
// FragPopupViewModule ("FragPopUpViewModule"): the pop-up that announces the role fragments a level's
// milestones have just given and leads on to the role gallery. It hears CC_LEVEL_ADD_FRAG_NUM_CURRENT
// after every milestone grant (also one of 0) and keeps the amount; opened, its title is text 310 with that
// amount and its button text 262. Its button closes it, and closing opens the gallery (open type
// FragPopupUI, the equipped ball first). No screen opens it yet. Its tree comes from "Prefab/UI/FragPopupUI"
// at each opening and is destroyed at each closing.
//
// FragPopupMono, on the pop-up's root, runs the pop-up's bar over 2 s from the fill the last run's gain
// started from to the fill of its per cent (40 %, 70 % or a finish), showing each milestone mark as the
// fill reaches it. Template properties: "spriteProgress" (a filled sprite), "spriteReach40",
// "spriteReach70", "spriteReach100" (the marks).

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class PropertyIO;
class UIBasicSprite;
}  // namespace engine

class RoleFragCollectDataModule;

class FragPopupViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/FragPopupUI";

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnClickGet();

  const ScreenWidgets& Widgets() const { return m_w; }

  int mFragAddNum = 0;
  RoleFragCollectDataModule* mData = nullptr;

 private:
  ScreenWidgets m_w;
};

class FragPopupMono : public engine::Component {
 public:
  static constexpr float kTotalTime = 2.0f;

  engine::Handle<engine::UIBasicSprite> mSpriteProgress;
  engine::Handle<engine::GameObject> mSpriteReach40;
  engine::Handle<engine::GameObject> mSpriteReach70;
  engine::Handle<engine::GameObject> mSpriteReach100;

  float mProgress = 0.0f;
  int mCurrentNum = 0;
  int mFinalNum = 0;
  float mCurrentProgress = 0.0f;
  float mFinalProgress = 0.0f;
  float mCurrentTime = 0.0f;
  float mTotalTime = kTotalTime;
  bool mAniFinished = false;

  void Start() override;
  void Update() override;
  void Properties(engine::PropertyIO& io);

 private:
  void SetFill(float fill);
  // The marks the fill has reached: the finish at a full bar, else 70 % from 0.7, else 40 % from 0.4.
  void ShowReached(float fill);
};
