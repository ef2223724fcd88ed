#pragma once
// The full-screen tip ("DialogAllScreenTipsViewModule"): text 233 with an OK button (text 30) and an icon
// placed by how level selection was entered on the home screen: from the carousel at (-80, -188), from the
// level list at (-80, -80), otherwise where the template puts it. Template "Prefab/UI/DialogAllScreenTips"
// (tip label "Label_Tips", icon "Leaderboard", OK button "Button_OK" with its label "Label_ok"), built at
// every opening and destroyed at closing.

#include <string>

#include "app/framework/module.h"
#include "engine/scene/handle.h"
#include "ui/home/login_view_module.h"

namespace engine {
class UILabel;
}

class DialogAllScreenTipsViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/DialogAllScreenTips";

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange();

  void SetLeaderboardPostion(LoginViewModule::SelectType type);
  void OnClickOk();

  engine::Handle<engine::GameObject> m_gameobject, icon, okButton;
  engine::Handle<engine::UILabel> tipLabel, okLabel;

 private:
  bool m_isOpen = false;
};
