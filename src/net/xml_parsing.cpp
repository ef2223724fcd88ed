/*
 * Start either lets the launcher apply what the constants already hold or starts LoadLinks, a
 * routine that sends one request and polls a shared reply slot frame by frame. The body then goes
 * to ReadDocument, which builds records without touching any component, and the last record goes
 * to Apply, which filters the address through IsContentAddress before writing. Every exit of
 * LoadLinks calls UpdateConstants, because the launcher depends on that call even when nothing was
 * copied; a new early return needs it too.
 */
#include "net/xml_parsing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "app/core/constants.h"
#include "app/core/debuger.h"
#include "engine/net/http_client.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/templates/property_io.h"
#include "net/network_settings.h"
#include "net/server_configs.h"

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 become where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A missing asset or a setting of the wrong shape gives an empty list, and IsContentAddress then
// refuses every address. Entries that are not strings are skipped, and the rest are lowered to
// match the lowered host they are compared with.
std::vector<std::string> ContentHosts() {
  std::vector<std::string> hosts;
  auto& resources = engine::Resources::Instance();
  auto asset = resources.Exists(NetworkSettings::kPath) ? resources.Load<engine::DataAsset>(NetworkSettings::kPath) : nullptr;
  if (!asset || !asset->Data().is_object()) return hosts;
  auto it = asset->Data().find("contentHosts");
  if (it == asset->Data().end() || !it->is_array()) return hosts;
  for (const auto& host : *it) {
    if (host.is_string()) hosts.push_back(Lower(host.get<std::string>()));
  }
  return hosts;
}

}  // namespace

void XMLParsing::Properties(engine::PropertyIO& io) {
  io.Field("gameLaunger", gameLaunger);
  io.Field("constants", constants);
}

bool XMLParsing::IsContentAddress(const std::string& url) {
  if (Lower(url.substr(0, 8)) != "https://") return false;
  // The prefix test above guarantees the 8 characters skipped here. If "Host:443/a" follows the
  // prefix, the slash is at 16 and 16 - 8 takes "Host:443". With no delimiter, npos - 8 is still
  // larger than any string, so substr takes the rest.
  std::string host = url.substr(8, url.find_first_of("/?#", 8) - 8);
  if (host.find('@') != std::string::npos) return false;  // no credentials in a content address
  // The port plays no part in the match: "Host:443" becomes "Host".
  if (auto colon = host.rfind(':'); colon != std::string::npos) host.resize(colon);
  const auto hosts = ContentHosts();
  // Names are compared whole, so an entry for a domain does not cover its subdomains.
  return std::find(hosts.begin(), hosts.end(), Lower(host)) != hosts.end();
}

std::optional<std::vector<XMLParsing::Links>> XMLParsing::ReadDocument(const std::string& text, std::string* why) {
  // Lets each check leave with a single return; `why` may be null, and the reason is then dropped.
  auto fail = [why](std::string reason) -> std::optional<std::vector<Links>> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_string(text.c_str());
  if (!parsed) return fail(fmt::format("the document is no XML: {0} at byte {1}", parsed.description(), parsed.offset));
  std::vector<Links> records;
  int index = 0;
  // The path starts at the document root, so LINKS elements elsewhere are ignored. Well-formed XML
  // without a match returns an empty vector, not nullopt, and the caller has to test for that.
  for (const pugi::xpath_node& node : doc.select_nodes("DATA/LINKS")) {
    const pugi::xml_node links = node.node();
    for (const char* child : {"DATA_URL", "ADI", "USE_NEW_URI", "MGS", "REWARDID"}) {
      if (!links.child(child)) return fail(fmt::format("LINKS {0} has no {1}", index, child));
    }
    Links record;
    record.dataURL = links.child("DATA_URL").text().as_string();
    const std::string adi = links.child("ADI").text().as_string();
    const char* end = adi.data() + adi.size();
    // The number must fill the whole text: "30" and "1.5" pass, "30s" stops before the end, and "
    // 30" fails because from_chars skips no leading space.
    auto [at, ec] = std::from_chars(adi.data(), end, record.AdsInterval);
    if (adi.empty() || ec != std::errc() || at != end) return fail(fmt::format("LINKS {0} has an ADI that is no number: \"{1}\"", index, adi));
    record.UseNewURI = links.child("USE_NEW_URI").text().as_string();
    record.MoreGames = links.child("MGS").text().as_string();
    record.RewardID = links.child("REWARDID").text().as_string();
    records.push_back(std::move(record));
    ++index;
  }
  return records;
}

void XMLParsing::Apply(const Links& links, Constants& c) {
  // A refused address holds back nothing else: the four fields below are still written, next to
  // the old address.
  if (IsContentAddress(links.dataURL)) {
    c.dataURL = links.dataURL;
  } else {
    Debuger::LogError(fmt::format("XMLParsing: the data address {0} is not https on a content host; keeping {1}", links.dataURL, c.dataURL));
  }
  c.AdsInterval = links.AdsInterval;
  c.UseNewURI = links.UseNewURI;
  c.MoreGames = links.MoreGames;
  c.RewardID = links.RewardID;
}

void XMLParsing::UpdateConstants() {
  // The handle refers to a plain component, so the cast finds out whether it can apply constants.
  // An empty handle or a component of another kind makes this a silent no-op.
  if (auto* launcher = dynamic_cast<ConstantsApplier*>(gameLaunger.Get())) launcher->UpdateConstants();
}

void XMLParsing::Start() {
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
  if (!ServerConfigs::HasInternet()) {
    UpdateConstants();
    return;
  }
  StartRoutine(LoadLinks());
}

engine::Routine XMLParsing::LoadLinks() {
  Constants* c = constants.Get();
  if (!c) {
    Debuger::LogError("XMLParsing: no constants object; the launcher applies its own values");
    UpdateConstants();
    co_return;
  }
  NetworkSettings::Apply();
  // The callback owns a share of the slot, so a reply that arrives after the routine's frame is
  // gone still writes to live memory.
  auto reply = std::make_shared<std::optional<engine::net::HttpResponse>>();
  engine::net::HttpRequest request;
  request.url = c->xmlLink;
  engine::net::HttpClient::Instance().Send(std::move(request), [reply](const engine::net::HttpResponse& r) { *reply = r; });
  while (!reply->has_value()) co_await engine::WaitForNextFrame();
  const engine::net::HttpResponse& www = **reply;
  if (!www.Ok()) {
    UpdateConstants();
    Debuger::Log(fmt::format("Something is wrong : {0}", www.error));
    co_return;
  }
  mydownloadString = www.Text();
  if (mydownloadString.empty()) {
    UpdateConstants();
    co_return;
  }
  std::string why;
  auto records = ReadDocument(mydownloadString, &why);
  // The handle is read again because frames have passed since the first Get and the object may be
  // gone. The empty test must come before back(), which is undefined on an empty vector.
  if (!records) {
    Debuger::LogError(fmt::format("XMLParsing: the links document is not used: {0}", why));
  } else if (c = constants.Get(); c && !records->empty()) {
    Apply(records->back(), *c);
  }
  UpdateConstants();
}
