/*
 * Downloads a list of games and their pictures, then rotates the pictures on one widget. OnEnable
 * starts GetData, which sends its requests through Get and waits on m_replied while the reply
 * callback fills the reply fields. Once pictures are in, GetData raises finishedLoadingData and
 * shouldCheck, and Update starts ChangeIcon for one picture at a time. The list and the pictures
 * share one set of reply fields, so requests must run one after another.
 */
#include "ui/home/data_controller.h"

#include <nlohmann/json.hpp>

#include "app/core/debuger.h"
#include "engine/net/http_client.h"
#include "engine/platform/url_opener.h"
#include "engine/render/texture.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/templates/property_io.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprite.h"

void DataController::Properties(engine::PropertyIO& io) {
  io.Field("JsonURL", JsonURL);
  io.Field("isHome", isHome);
  io.Field("slots", slots);
}

void DataController::Awake() {
  gameSprite = GetComponent<engine::UITexture>();
  if (!gameSprite) {
    const auto textures = GetComponentsInChildren<engine::UITexture>(true);
    if (!textures.empty()) gameSprite = textures.front();
  }
}

void DataController::Start() {
  if (auto* button = GetComponent<engine::UIButton>()) {
    engine::Handle<DataController> self(this);
    button->AddOnClick([self] {
      if (DataController* me = self.Get()) me->ClickedAd();
    });
  }
}

// The old routines are stopped before the lists are cleared, because a suspended GetData holds a
// reference into allRoundData and must not resume on an emptied list. Setting m_displayed to -1
// makes clicks do nothing until the first picture shows.
void DataController::OnEnable() {
  CancelRequest();
  StopAllRoutines();
  gameIndex = 0;
  m_displayed = -1;
  finishedLoadingData = false;
  shouldCheck = false;
  allRoundData.clear();
  mySprite.clear();
  if (engine::UITexture* widget = gameSprite.Get()) widget->SetTexture(nullptr);
  StartRoutine(GetData());
}

void DataController::OnDisable() {
  CancelRequest();
  StopAllRoutines();
}

void DataController::OnDestroy() { CancelRequest(); }

// m_request is 0 when nothing is in flight, so a second call from OnDestroy after OnDisable does
// nothing. Alive is asked before Instance, so that teardown does not reach for a client that is
// gone.
void DataController::CancelRequest() {
  if (m_request != 0 && engine::net::HttpClient::Alive()) engine::net::HttpClient::Instance().Cancel(m_request);
  m_request = 0;
}

std::string DataController::ListAddress() const {
  if (!JsonURL.empty()) return JsonURL;
  auto& resources = engine::Resources::Instance();
  if (!resources.Exists(kSettingsPath)) return {};
  auto asset = resources.Load<engine::DataAsset>(kSettingsPath);
  if (!asset || !asset->Data().is_object()) return {};
  const auto it = asset->Data().find(kSettingKey);
  if (it == asset->Data().end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_array() && !it->empty() && it->front().is_string()) return it->front().get<std::string>();
  return {};
}

// Set m_wantPicture before calling, since the callback reads it to choose between text and
// picture. Clearing m_replied here keeps the next wait from ending on the previous reply.
void DataController::Get(const std::string& url) {
  m_replied = false;
  m_replyOk = false;
  m_replyText.clear();
  m_replyPicture.reset();
  engine::net::HttpRequest request;
  request.url = url;
  engine::Handle<DataController> self(this);
  m_request = engine::net::HttpClient::Instance().Send(std::move(request), [self](const engine::net::HttpResponse& reply) {
    DataController* me = self.Get();
    if (!me) return;
    me->m_request = 0;
    me->m_replied = true;
    me->m_replyOk = reply.Ok() && reply.status >= 200 && reply.status < 300;
    if (!me->m_replyOk) {
      Debuger::LogWarningFormat("DTCT: the request for {0} failed: {1}", reply.url, reply.error.empty() ? std::to_string(reply.status) : reply.error);
      return;
    }
    if (!me->m_wantPicture) {
      me->m_replyText = reply.Text();
      return;
    }
    std::string why;
    auto texture = reply.Picture(&why);
    // A 200 reply whose body gives no picture still counts as failed, so GetData stops just as it
    // does after a 404.
    if (!texture) {
      Debuger::LogWarningFormat("DTCT: the picture at {0} is refused: {1}", reply.url, why);
      me->m_replyOk = false;
      return;
    }
    me->m_replyPicture = engine::UIImage::FromTexture(*texture);
  });
}

void DataController::LoadGameData() {
  GameData data = GameData::FromJson(jsonString);
  if (static_cast<int>(data.allRoundData.size()) > slots) {
    Debuger::LogWarningFormat("DTCT: the promoted-games list holds {0} games for {1} picture slots; the rest are dropped",
                              data.allRoundData.size(), slots);
    // With slots at 3, a list of 5 keeps its first 3. A negative slots is clamped to 0, which
    // empties the list instead of converting to a huge size.
    data.allRoundData.resize(static_cast<std::size_t>(std::max(slots, 0)));
  }
  allRoundData = std::move(data.allRoundData);
}

engine::Routine DataController::GetData() {
  const std::string address = ListAddress();
  if (address.empty()) co_return;  // no list is configured: the rotator stays empty
  if (!engine::UrlOpener::IsAllowed(address)) {
    Debuger::LogWarningFormat("DTCT: the promoted-games list address is not https; nothing is promoted");
    co_return;
  }
  m_wantPicture = false;
  Get(address);
  co_await engine::WaitUntil([this] { return m_replied; });
  if (!m_replyOk) co_return;
  jsonString = m_replyText;
  LoadGameData();
  std::vector<RoundData> kept;
  for (const RoundData& entry : allRoundData) {
    const std::string& url = isHome ? entry.URLImage : entry.URLImage2;
    if (!engine::UrlOpener::IsAllowed(url)) {
      Debuger::LogWarningFormat("DTCT: the picture address of the promoted game \"{0}\" is not https; the game is skipped",
                                entry.Name);
      continue;
    }
    m_wantPicture = true;
    Get(url);
    co_await engine::WaitUntil([this] { return m_replied; });
    if (!m_replyOk) co_return;  // loading stops here and the rotation never starts
    mySprite.push_back(m_replyPicture);
    // Entry and picture are added together so their indexes match: if B of A, B, C is skipped,
    // both lists hold A, C and index 1 means C in each.
    kept.push_back(entry);
  }
  allRoundData = std::move(kept);
  if (mySprite.empty()) co_return;
  finishedLoadingData = true;
  shouldCheck = true;
}

void DataController::Update() {
  if (finishedLoadingData && shouldCheck) StartRoutine(ChangeIcon());
}

// shouldCheck stays false during the wait, which keeps Update from starting a second routine. With
// 3 pictures gameIndex runs 0, 1, 2, then 3, which wraps to 0 at the next start.
engine::Routine DataController::ChangeIcon() {
  if (!shouldCheck || mySprite.empty()) co_return;
  if (gameIndex >= static_cast<int>(mySprite.size())) gameIndex = 0;
  if (engine::UITexture* widget = gameSprite.Get()) widget->SetTexture(mySprite[static_cast<std::size_t>(gameIndex)]);
  m_displayed = gameIndex;
  shouldCheck = false;
  co_await engine::WaitForSeconds(kShowSeconds);
  ++gameIndex;
  shouldCheck = true;
}

// Uses m_displayed because gameIndex moves on before the next picture is set; the link must belong
// to the picture still on screen.
void DataController::ClickedAd() {
  if (m_displayed < 0 || m_displayed >= static_cast<int>(allRoundData.size())) return;
  const std::string& link = allRoundData[static_cast<std::size_t>(m_displayed)].URLStore;
  if (!engine::OpenUrl(link)) Debuger::LogWarningFormat("DTCT: the store link of \"{0}\" was not opened", allRoundData[static_cast<std::size_t>(m_displayed)].Name);
}
