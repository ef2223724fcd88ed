#pragma once
// The home screen ("LoginViewModule") with its world carousel. Key 0 of the carousel is the home page;
// positive and negative keys are its two sides. It hears CC_REFRESH_LOGINKEY (a MoveInfo: moves to
// m_key), CC_LOGINVIEW_REFRESH_SELECTTYPE (how level selection was entered) and CC_REFRESH_COMEONWORLD (a
// level to enter: its level-select view loads it).

#include <string>

#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"
#include "app/widgets/dialog_yes_view_module.h"
#include "ui/home/select_view.h"

// One move of the carousel.
struct MoveInfo {
  MoveInfo(int key, bool isSmooth, float duration, bool isEsc)
      : m_key(key), m_isSmooth(isSmooth), m_duration(duration), m_isEsc(isEsc) {}
  int m_key;
  bool m_isSmooth;
  float m_duration;  // seconds
  bool m_isEsc;
};

class LoginViewModule : public PlainViewModule {
 public:
  enum class SelectType : int { DefaultIn = 1, ListIn = 2, LevelSetIn = 3 };
  // The level the home page's Play button enters.
  static constexpr int kPlayLevel = 1;

  // True while the home screen is open.
  static inline bool& mIsOpenLoginView = DialogYesViewModule::s_homeScreenOpen;

  int m_currentKey = 0;
  SelectType m_selectType = SelectType::DefaultIn;
  SelectView m_selectView;
  // The level the carousel moves to at the next opening; -1 when unset.
  int m_NextToLevel = -1;

  LoginViewModule() : PlainViewModule(ViewsName::LoginViewModule) {}

  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  // The scene's pre-built home tree (the view pool's login tree), or a bare object when the scene has none.
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  // The carousel key of a level; 0 when it is not on the carousel.
  int getIndexByLevelNumber(int level) const;
  void MoveToRight(float duration);
};
