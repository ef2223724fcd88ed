/*
 * Takes a typed code, sends it to the configured server and grants the props the reply lists.
 * RedeemClick checks the preconditions, opens the busy view and starts SendGet, which waits for
 * the answer, has ReadReply check it and only then hands out prizes. m_requestRunning spans the
 * whole routine and blocks a second request. The address, the escaping and the reply check are
 * static functions that need no open dialog.
 */
#include "ui/store/redeem_view_module.h"

#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/screen_access.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/native_utils.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/device/device.h"
#include "engine/net/http_client.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"
#include "save/json_reply.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"

namespace {

constexpr const char* kServerSettings = "Settings/servers";

}  // namespace

std::string RedeemViewModule::GetName() const { return ViewsName::RedeemViewModule; }

void RedeemViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void RedeemViewModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Type() == LocalMessageType::CC_REFRESH_LANGUAGE) SetTexts();
}

engine::GameObject* RedeemViewModule::OnCreate() {
  ViewPool* pool = Views().GetViewPool();
  // The tree belongs to the view pool, so nothing is instantiated here; without a pool or a root
  // the creation fails with null.
  engine::GameObject* root = pool ? pool->m_Dialog_RedeemViewModule.Get() : nullptr;
  if (!root) return nullptr;
  m_gameobject = root;
  const auto widgets = ScreenWidgets::Of(root);
  CloseUISprite = widgets.Find("close");
  RedeemButtonUISprite = widgets.Find("RedeemButton_bg");
  RedeemButtonUILabel = widgets.Find<engine::UILabel>("Label_click");
  TitleUILabel = widgets.Find<engine::UILabel>("Label_Title");
  RedeemUIInput = widgets.Find<engine::UIInput>("Input");
  if (engine::GameObject* b = RedeemButtonUISprite.Get()) ViewTools::subscribeButtonEvent(b, [this] { RedeemClick(); });
  if (engine::GameObject* b = CloseUISprite.Get()) ViewTools::subscribeButtonEvent(b, [this] { CloseClick(); });
  return root;
}

void RedeemViewModule::OnOpen() { SetTexts(); }

void RedeemViewModule::SetTexts() {
  // A language event can also lead here, so nothing is written until OnCreate has found the root.
  if (!m_gameobject) return;
  LanguageManager::SetUILabelText(119, TitleUILabel);
  LanguageManager::SetUILabelText(118, RedeemButtonUILabel);
}

void RedeemViewModule::CloseClick() { Views().CloseView(ViewsName::RedeemViewModule); }

std::string RedeemViewModule::ServerAddress() {
  std::string address = s_serverOverride;
  if (address.empty()) {
    auto& resources = engine::Resources::Instance();
    auto asset = resources.Exists(kServerSettings) ? resources.Load<engine::DataAsset>(kServerSettings) : nullptr;
    // A missing asset, a root that is no object and a value that is no string all leave the
    // address empty, which is logged below and returned as an empty string.
    if (asset && asset->Data().is_object()) {
      auto it = asset->Data().find("redeemServer");
      if (it != asset->Data().end() && it->is_string()) address = it->get<std::string>();
    }
  }
  if (address.empty()) Debuger::LogErrorFormat("RDMV: ERROR: the server settings {0} have no \"redeemServer\"", kServerSettings);
  while (!address.empty() && address.back() == '/') address.pop_back();
  // Trailing slashes are stripped because kPath begins with its own.
  return address;
}

std::string RedeemViewModule::EscapeCode(std::string_view code) {
  std::string json;
  for (char c : code) {
    // Plain char may be signed; without the cast, bytes from 0x80 up would be negative and be
    // taken for control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      json += fmt::format("\\u{:04x}", byte);  // a control character is no valid JSON text on its own
    } else {
      json += c;
    }
  }
  std::string out;
  for (char c : json) {
    const auto byte = static_cast<unsigned char>(c);
    // These are the characters a URL may carry unescaped. Everything else is encoded byte by byte,
    // so a plus sign becomes %2B and a two-byte UTF-8 letter becomes two escapes.
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '_' || c == '.' || c == '~';
    out += unreserved ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return out;
}

std::string RedeemViewModule::RequestUrl(std::string_view code) {
  // The fixed parts are already percent-encoded JSON: for the code AB12 the data parameter decodes
  // to {"c":"AB12"}. Only the code itself goes through EscapeCode.
  return ServerAddress() + kPath + "?protocol_ver=" + PROTOCOL_VER + "&data=%7B%22c%22:%22" + EscapeCode(code) + "%22%7D";
}

std::optional<std::vector<RedeemViewModule::Prize>> RedeemViewModule::ReadReply(std::string_view body, std::string& why) {
  const auto reply = json_reply::Parse(body, why);
  if (!reply) return std::nullopt;
  // A field that is absent compares unequal to the expected text, so it is refused just like a
  // wrong value.
  if (json_reply::Text(*reply, "res_code") != "0" || json_reply::Text(*reply, "protocol_ver") != PROTOCOL_VER) {
    why = "refused";
    return std::nullopt;
  }
  const auto data = reply->find("data");
  if (data == reply->end() || json_reply::Text(*data, "state") != "1") {
    why = "not redeemed";
    return std::nullopt;
  }
  const auto props = data->find("prop");
  if (props == data->end() || !props->is_array()) {
    why = "no prop list";
    return std::nullopt;
  }
  std::vector<Prize> prizes;
  for (const auto& item : *props) {
    const auto idText = json_reply::Text(item, "id");
    const auto countText = json_reply::Text(item, "count");
    // The upper bound is the largest 32-bit int, so the cast to int below loses nothing.
    const auto id = idText ? json_reply::ParseInteger(*idText, 0, 2147483647) : std::nullopt;
    const auto count = countText ? json_reply::ParseInteger(*countText, 1, kMaxPrizeCount) : std::nullopt;
    if (!id || !count) {
      // The number in the message is the prop's one-based place in the list: with two props
      // accepted, the third is reported as 3.
      why = fmt::format("prop {0} has no id or a count outside 1 to {1}", prizes.size() + 1, kMaxPrizeCount);
      return std::nullopt;
    }
    const int propId = static_cast<int>(*id);
    const int propCount = static_cast<int>(*count);
    if (!PropUtil::getItem(propId)) {
      why = fmt::format("prop {0} names the unknown id {1}", prizes.size() + 1, propId);
      return std::nullopt;
    }
    prizes.push_back({propId, propCount});
  }
  // An empty list is an accepted reply as well, so it yields an empty vector, not nullopt.
  return prizes;
}

void RedeemViewModule::RedeemClick() {
  // The checks run from cheapest to last needed: a running request, then the network, then the
  // input. An empty code returns silently, before the busy view is opened.
  if (m_requestRunning) return;
  if (engine::Device::Reachability() == engine::NetworkReachability::NotReachable) {
    auto& texts = Singleton<LanguageManager>::GetSingleton();
    ViewTools::ShowYesDialog(texts.GetInfoByID(TextId::NoNetwork), texts.GetInfoByID(TextId::NoticeOk), nullptr, false);
    return;
  }
  const std::string code = RedeemUIInput ? RedeemUIInput->Value() : std::string();
  if (code.empty()) return;
  Views().OpenView(ViewsName::ProcessViewModule);
  CoroutineManager::CreateCoroutine(CoroutineManagerType::REDEEM_CODE, SendGet(RequestUrl(code)));
}

// The url is taken by value so that the coroutine frame owns it.
engine::Routine RedeemViewModule::SendGet(std::string url) {
  // Clears the running mark and abandons the request however the routine ends (stopped with its slot too).
  struct Running {
    // Refers to the module's own member, so the module must outlive the routine.
    bool& flag;
    engine::net::HttpClient::Id id = 0;
    ~Running() {
      flag = false;
      // An id of 0 means there is nothing to cancel. Alive is asked first because the client may
      // be gone by the time the routine is destroyed.
      if (id && engine::net::HttpClient::Alive()) engine::net::HttpClient::Instance().Cancel(id);
    }
  };
  m_requestRunning = true;
  Running running{m_requestRunning};
  // Shared with the callback, so an answer arriving after the routine was stopped still has valid
  // storage to write to.
  auto reply = std::make_shared<std::optional<engine::net::HttpResponse>>();
  engine::net::HttpRequest request;
  request.url = std::move(url);
  running.id = engine::net::HttpClient::Instance().Send(std::move(request),
                                                         [reply](const engine::net::HttpResponse& r) { *reply = r; });
  // The predicate holds a plain pointer: the routine's own reference keeps the reply alive.
  const std::optional<engine::net::HttpResponse>* answer = reply.get();
  co_await engine::WaitUntil([answer] { return answer->has_value(); });
  // The request has finished, so the destructor must only clear the flag and not cancel.
  running.id = 0;
  const engine::net::HttpResponse& www = **reply;
  Debuger::LogFormat("RDMV: redeem reply: error \"{0}\", {1} bytes", www.error, www.body.size());
  bool granted = false;
  if (www.Ok()) {
    std::string why;
    if (const auto prizes = ReadReply(www.Text(), why)) {
      const PlayerPrefences::Batch together;  // every prize of the code
      // The fields are joined by bars: prop 5 with a count of 3 is sent as "1|5|3".
      for (const Prize& prize : *prizes) NativeUtils::sendPrize(fmt::format("1|{0}|{1}", prize.id, prize.count));
      granted = true;
    } else {
      Debuger::LogFormat("RDMV: the code was not redeemed: {0}", why);
    }
  }
  Views().CloseView(ViewsName::ProcessViewModule);
  // After a failure the dialog stays open, so the player can correct the code and try again.
  if (granted) Views().CloseView(ViewsName::RedeemViewModule);
}
