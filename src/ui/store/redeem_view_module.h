#pragma once
// The redeem dialog ("RedeemViewModule"): the player types a gift code and receives the props the code
// server assigns to it. Its tree is the scene's pre-built m_Dialog_RedeemViewModule of the view pool;
// closing only moves it out of sight. Widgets by name: "close", "RedeemButton_bg", "Label_click" (text
// 118), "Label_Title" (text 119) and the one-line input "Input".
//
// A tap sends one GET to "/vqserver/get/req" on the configured code server ("redeemServer" of the server
// settings) with the query "protocol_ver=200027&data=%7B%22c%22:%22<code>%22%7D", the code JSON-escaped and
// percent-encoded. The whole reply is checked before anything is granted: res_code "0", protocol_ver
// "200027", data.state "1", and every prop a known id with a count of 1 to kMaxPrizeCount; a reply failing
// any check grants nothing. Props go through the prize path NativeUtils::sendPrize. While a request runs a
// second tap is ignored; the busy spinner closes with every outcome and the dialog closes on success. The
// code is never logged.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/framework/module.h"
#include "engine/routines/routine.h"
#include "engine/scene/handle.h"

namespace engine {
class UIInput;
class UILabel;
class UISprite;
}  // namespace engine

class RedeemViewModule : public ViewModule {
 public:
  static constexpr const char* PROTOCOL_VER = "200027";
  static constexpr const char* kPath = "/vqserver/get/req";
  static constexpr int kMaxPrizeCount = 99;

  struct Prize {
    int id, count;
  };

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override {}

  void RedeemClick();
  void CloseClick();
  engine::Routine SendGet(std::string url);
  bool IsRequestRunning() const { return m_requestRunning; }

  // The request address for a code.
  static std::string RequestUrl(std::string_view code);
  // The code as it goes into the query: JSON-escaped, then percent-encoded.
  static std::string EscapeCode(std::string_view code);
  // The props of an accepted reply, or nothing (why set) when the reply is refused or does not read.
  static std::optional<std::vector<Prize>> ReadReply(std::string_view body, std::string& why);

  // The code server's address; an override set here (tests, a desktop launcher) wins.
  static std::string ServerAddress();
  static inline std::string s_serverOverride;

  engine::Handle<engine::GameObject> m_gameobject;
  engine::Handle<engine::GameObject> CloseUISprite, RedeemButtonUISprite;
  engine::Handle<engine::UILabel> RedeemButtonUILabel, TitleUILabel;
  engine::Handle<engine::UIInput> RedeemUIInput;

 private:
  void SetTexts();
  bool m_requestRunning = false;
};
