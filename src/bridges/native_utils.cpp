/*
 * Passes calls and messages between the game and its Android side, which on a desktop is played by
 * a table of functions kept by method name. A typed call checks the enable switch, finds its
 * function through Invoke and turns a missing or mismatched answer into a default. Messages go the
 * other way: Receive finds a handler by name, which parses the text and mostly acts through
 * BridgeGame. The answer table, share log and last feedback form are static, so the scene's
 * component and the process-wide fallback share them. Both directions meet in showDialog, whose
 * desktop answer calls CallDialog.
 */
#include "bridges/native_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/kept_component.h"
#include "app/core/whole_number.h"
#include "bridges/ad_utils.h"
#include "bridges/bridge_game.h"
#include "bridges/cloud_utils.h"
#include "bridges/orbix_sdk_script.h"
#include "engine/device/device.h"
#include "engine/platform/url_opener.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"

namespace {

constexpr bool kDevelopmentBuild =
#ifdef NDEBUG
    false;
#else
    true;
#endif

// Not an owner: the scene owns the component. OnEnable registers it here and the destructor clears
// it, so that Instance() does not hand out a destroyed object.
NativeUtils* s_instance = nullptr;

// The bridge settings of the package; an empty object when they are missing.
nlohmann::json BridgeSettings() {
  auto& resources = engine::Resources::Instance();
  auto asset = resources.Exists(NativeUtils::kSettingsPath) ? resources.Load<engine::DataAsset>(NativeUtils::kSettingsPath)
                                                            : nullptr;
  // Returned by value, so a caller must keep the result in a local while it uses iterators into
  // it, as VersionCode and PrizeLimit do. Data that is not an object is treated like a missing
  // file.
  if (asset && asset->Data().is_object()) return asset->Data();
  return nlohmann::json::object();
}

std::string VersionCode() {
  const nlohmann::json settings = BridgeSettings();
  auto it = settings.find("versionCode");
  if (it != settings.end() && it->is_string()) return it->get<std::string>();
  Debuger::LogError("NTUT: ERROR: the bridge setting \"versionCode\" is missing or not a text; the version code is empty");
  return {};
}

// A random id for this installation: 32 hexadecimal digits from the system's random source. It is never
// derived from the machine, so it tells nothing about the device.
std::string MakeResumeUserId() {
  std::random_device source;
  std::string id;
  // The zero padding keeps the length fixed: a draw of 0x2a gives "0000002a", so four draws give
  // 32 digits whatever their values.
  for (int i = 0; i < 4; ++i) id += fmt::format("{0:08x}", static_cast<std::uint32_t>(source()));
  return id;
}

// Kept in the game's preferences; without the game's side it is made anew at each ask.
std::string ResumeUserId() {
  const BridgeGame& game = BridgeGame::Current();
  std::string id = game.StoredText(NativeUtils::kResumeUserIdKey);
  // An empty text counts as no id yet. The new id is stored before it is returned, so that later
  // asks read the same one back.
  if (id.empty()) {
    id = MakeResumeUserId();
    game.StoreText(NativeUtils::kResumeUserIdKey, id);
  }
  return id;
}

// What the Android side reports as the system language: "cn" and "tw" for the two Chinese scripts, else
// the language's name in lower case.
std::string SystemLanguageCode() {
  switch (engine::Device::Language()) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified: return "cn";
    case engine::SystemLanguage::ChineseTraditional: return "tw";
    default: break;
  }
  std::string name = engine::Device::LanguageName();
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char may hold for bytes outside ASCII.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

// Null both when the argument is absent and when it is a number, so handlers need a single check.
// The pointer leads into args and is good no longer than args is.
const std::string* TextArg(const NativeUtils::JavaArgs& args, size_t i) {
  return i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
}

// An unknown amount is answered as 1, the same value Call_long gives when it has no answer.
// Arguments after the folder are ignored.
std::int64_t FreeBytes(const NativeUtils::JavaArgs& args) {
  const std::string* folder = TextArg(args, 0);
  if (!folder) return 1;
  std::error_code ec;
  std::filesystem::path path = *folder;
  // The folder may not exist yet; its nearest existing parent is on the same storage.
  while (!path.empty() && !std::filesystem::exists(path, ec)) path = path.parent_path();
  // A relative path with no existing part shrinks to an empty one, for example "save/slot" to
  // "save" to "", and the working directory's storage is then measured. The error code overloads
  // keep a failed query from throwing.
  const auto space = std::filesystem::space(path.empty() ? "." : path, ec);
  return ec ? 1 : static_cast<std::int64_t>(space.available);
}

using Table = std::map<std::string, NativeUtils::JavaMethod, std::less<>>;

// Grows by one entry per accepted share and is emptied by ResetAnswers. Being a function's static,
// it is made at first use and does not depend on initialisation order between files.
std::vector<std::vector<std::string>>& ShareLog() {
  static std::vector<std::vector<std::string>> shares;
  return shares;
}

// Builds a fresh table at each call, so ResetAnswers can drop every replaced entry by assigning a
// new one. Methods without a result answer R(), the empty kind, which Typed accepts without an
// error.
Table DesktopAnswers() {
  using R = NativeUtils::JavaResult;
  using A = NativeUtils::JavaArgs;
  Table t;
  t["checkSelfPermission"] = [](const A&) { return R(true); };
  t["getBuildConfig"] = [](const A&) { return R(kDevelopmentBuild); };
  t["getDevice"] = [](const A&) { return R(std::string("Desktop")); };
  t["getSystemLanguage"] = [](const A&) { return R(SystemLanguageCode()); };
  t["getResumeUserId"] = [](const A&) { return R(ResumeUserId()); };
  t["getVersionCode"] = [](const A&) { return R(VersionCode()); };
  t["getMCC"] = [](const A&) { return R(std::string()); };
  t["getPathMemory"] = [](const A& args) { return R(FreeBytes(args)); };
  t["showDialog"] = [](const A& args) {
    const std::string* title = TextArg(args, 0);
    const std::string* content = TextArg(args, 1);
    const std::string* button = TextArg(args, 2);
    const std::string* id = TextArg(args, 3);
    if (!title || !content || !button || !id) {
      Debuger::LogError("NTUT: ERROR: showDialog wants a title, a content, a button text and an id");
      return R();
    }
    Debuger::LogFormat("NTUT: dialog \"{0}\": {1} [{2}]", *title, *content, *button);
    // The dialog is answered inside the call, before showDialog returns, so whatever the answer
    // relies on must be in place before the dialog is asked for.
    NativeUtils::CallDialog(*id);
    return R();
  };
  // Each link answers whether the desktop opened it, so that the screen that asked can tell the player.
  t["openFeedback"] = [](const A& args) {
    const std::string* address = TextArg(args, 0);
    const bool opened = address && engine::OpenUrl(*address);
    if (!opened) Debuger::LogError("NTUT: ERROR: the feedback page was not opened");
    return R(opened);
  };
  t["openApp"] = [](const A& args) {
    const std::string* package = TextArg(args, 0);
    Debuger::LogFormat("NTUT: open app {0}", package ? *package : std::string());
    return R();
  };
  t["jumpToLottery"] = [](const A& args) {
    const std::string* address = TextArg(args, 0);
    const std::string* snapshot = TextArg(args, 1);
    Debuger::LogFormat("NTUT: lottery page {0} with {1}", address ? *address : std::string(),
                       snapshot ? *snapshot : std::string());
    return R();
  };
  t["onResultPageClickAd"] = [](const A& args) {
    const std::string* app = TextArg(args, 0);
    Debuger::LogFormat("NTUT: recommended app {0}", app ? *app : std::string());
    return R();
  };
  // The home-page notice's links: a desktop has neither web view nor store, so each opens in the browser
  // (https only); no package is installed.
  for (const char* link : {"startWebView", "jumpToGp", "jumpToBrowser"}) {
    // The link is captured by value: it is a pointer to a string literal, which outlives the loop,
    // whereas a reference to the loop variable would dangle once the table is built.
    t[link] = [link](const A& args) {
      const std::string* address = TextArg(args, 0);
      const bool opened = address && engine::OpenUrl(*address);
      if (!opened) Debuger::LogFormat("NTUT: {0} did not open its address", link);
      return R(opened);
    };
  }
  t["isInstalled"] = [](const A& args) {
    const std::string* package = TextArg(args, 0);
    Debuger::LogFormat("NTUT: is {0} installed", package ? *package : std::string());
    return R(false);
  };
  // The leaderboard's share: the desktop has no share sheet, so the call is logged and recorded.
  t["clickShareBtn"] = [](const A& args) {
    std::vector<std::string> texts;
    for (const NativeUtils::JavaArg& arg : args) {
      // An argument is either a number or a text, so the std::get for a string cannot throw once
      // int is ruled out. The number 3 is recorded as "3".
      texts.push_back(std::holds_alternative<int>(arg) ? std::to_string(std::get<int>(arg)) : std::get<std::string>(arg));
    }
    if (texts.size() != 6) {
      Debuger::LogError("NTUT: ERROR: clickShareBtn wants six arguments");
      return R();
    }
    Debuger::LogFormat("NTUT: share \"{0}\" with the picture {1}", texts[2], texts[4]);
    // Moved last, because the log line above still reads the title and the picture path from
    // texts.
    ShareLog().push_back(std::move(texts));
    return R();
  };
  return t;
}

// The one live table, filled at first use. SetMethod and ResetAnswers change it in place, so a
// replaced answer holds for later calls through any NativeUtils object.
Table& Answers() {
  static Table table = DesktopAnswers();
  return table;
}

// Empty until the first feedback message, and empty again after one that could not be read.
std::optional<NativeUtils::FeedbackForm>& FeedbackSlot() {
  static std::optional<NativeUtils::FeedbackForm> form;
  return form;
}

engine::Routine FinishFeedback() { co_await engine::WaitForNextFrame(); }

// The whole text as a decimal integer (an optional sign, digits only, within an int); none otherwise.
std::optional<int> IntOf(std::string_view text) { return WholeNumber::Int(text, WholeNumber::kPlusSkipped); }

const BridgeGame& Game() { return BridgeGame::Current(); }

using Handler = void (*)(std::string_view argument);

// The messages of the Android side, by name.
const std::map<std::string, Handler, std::less<>>& Messages() {
  // The transparent std::less<> lets Receive search with a string_view without building a string.
  // The handlers are plain function pointers, so these lambdas cannot capture anything.
  static const std::map<std::string, Handler, std::less<>> messages = {
      {"sendPrize", [](std::string_view a) { NativeUtils::sendPrize(a); }},
      {"jumpToLevel", [](std::string_view a) { NativeUtils::jumpToLevel(a); }},
      {"setAddPropNumberData",
       [](std::string_view a) {
         Debuger::Log(fmt::format("setAddPropNumberData----->{0}", a));
         Game().SetLotteryPropNumbers(a);
       }},
      {"setLevelData",
       [](std::string_view a) {
         Debuger::Log(fmt::format("setLevelData----->{0}", a));
         Game().SetLotteryLevels(a);
       }},
      {"showAd",
       [](std::string_view a) {
         // An empty optional never equals a number, so a text that is not an integer shows no ad,
         // just like the number of another scene.
         if (IntOf(a) == static_cast<int>(ADUtils::AD_SENCE::SCENCE_LOTTERY)) {
           ADUtils::showAd(ADUtils::AD_SENCE::SCENCE_LOTTERY, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
         }
       }},
      {"SharePicture", [](std::string_view a) { OrbixSDKScript::GMSystemShareCallback(a); }},
      {"CallDialog", [](std::string_view a) { NativeUtils::CallDialog(a); }},
      {"SendFeedbackMessage", [](std::string_view a) { NativeUtils::SendFeedbackMessage(a); }},
      // Asked by the Android side; their answers are computed and not returned.
      {"getProps",
       [](std::string_view) {
         (void)Game().LotteryPropNumbers();
       }},
      {"getProp",
       [](std::string_view a) {
         if (auto id = IntOf(a)) (void)Game().PropCount(*id);
       }},
      {"canShowAd", [](std::string_view) {}},
      {"reportGamePlaying", [](std::string_view) {}},
      {"RefreshCloudConfig", [](std::string_view) {}},
      {"HideGifIcon", [](std::string_view) {}},
      {"GetWebLotteryNum", [](std::string_view) {}},
      {"GetDevicePlatform", [](std::string_view) {}},
      {"GetClientGameUserName", [](std::string_view) {}},
  };
  return messages;
}

}  // namespace

// The fallback is a separate object whose OnEnable is not run here, so its m_AndroidObject stays
// empty. Members set on it, such as the notification mark, do not carry over to a component
// enabled later.
NativeUtils& NativeUtils::Instance() {
  if (s_instance) return *s_instance;
  static NativeUtils processWide;
  return processWide;
}

NativeUtils::~NativeUtils() {
  // Only the registered instance clears the pointer; destroying a surplus component must leave the
  // first one in place.
  if (s_instance == this) s_instance = nullptr;
}

void NativeUtils::OnEnable() {
  // A component that is not kept stops here, before it touches the helper object or the stored id.
  if (!KeepFirstComponent(this, s_instance)) return;
  // The desktop's helper object is the answer table; the installation's id is made on the first start.
  m_AndroidObject = {kJavaHelperClass, "desktop"};
  (void)ResumeUserId();
}

void NativeUtils::ResetAnswers() {
  Answers() = DesktopAnswers();
  ShareLog().clear();
}

const std::vector<std::vector<std::string>>& NativeUtils::ShareCalls() { return ShareLog(); }

void NativeUtils::SetAnswer(std::string_view method, std::string value) {
  SetMethod(method, [value = std::move(value)](const JavaArgs&) { return JavaResult(value); });
}

void NativeUtils::SetAnswer(std::string_view method, bool value) {
  SetMethod(method, [value](const JavaArgs&) { return JavaResult(value); });
}

void NativeUtils::SetMethod(std::string_view method, JavaMethod answer) {
  Answers().insert_or_assign(std::string(method), std::move(answer));
}

// An unknown method is logged here and answered with the empty kind, which lets Typed fall back to
// the default without logging a second time.
NativeUtils::JavaResult NativeUtils::Invoke(std::string_view method, const JavaArgs& args) {
  auto it = Answers().find(method);
  if (it == Answers().end()) {
    Debuger::LogErrorFormat("NTUT: ERROR: the native side has no method \"{0}\"", method);
    return {};
  }
  return it->second(args);
}

namespace {
// The kind must match exactly, with no conversion between numbers: a method that answers the int 5
// to Call_long is logged as another kind, and the caller gets 1.
template <class T>
T Typed(const NativeUtils::JavaResult& result, std::string_view method, T fallback) {
  if (const T* value = std::get_if<T>(&result)) return *value;
  if (!std::holds_alternative<std::monostate>(result)) {
    Debuger::LogErrorFormat("NTUT: ERROR: the native method \"{0}\" answers another kind of value", method);
  }
  return fallback;
}
}  // namespace

bool NativeUtils::Call_bool(std::string_view method, const JavaArgs& args) {
  // Tested before Invoke, so while the bridge is off the answer's side effects, such as opening a
  // link or recording a share, do not happen either. The other call operations do the same with
  // their own defaults.
  if (!m_IsEnable) return false;
  return Typed<bool>(Invoke(method, args), method, false);
}

std::string NativeUtils::Call_string(std::string_view method, const JavaArgs& args) {
  if (!m_IsEnable) return {};
  return Typed<std::string>(Invoke(method, args), method, {});
}

std::int64_t NativeUtils::Call_long(std::string_view method, const JavaArgs& args) {
  if (!m_IsEnable) return 1;
  return Typed<std::int64_t>(Invoke(method, args), method, 1);
}

int NativeUtils::Call_int(std::string_view method, const JavaArgs& args) {
  if (!m_IsEnable) return 0;
  return Typed<int>(Invoke(method, args), method, 0);
}

float NativeUtils::Call_float(std::string_view method, const JavaArgs& args) {
  if (!m_IsEnable) return 0.0f;
  return Typed<float>(Invoke(method, args), method, 0.0f);
}

void NativeUtils::Call(std::string_view method, const JavaArgs& args) {
  if (!m_IsEnable) return;
  (void)Invoke(method, args);
}

// True says that the name is known, not that the message did anything: "sendPrize" with an
// unreadable text logs an error and still answers true.
bool NativeUtils::Receive(std::string_view method, std::string_view argument) {
  auto it = Messages().find(method);
  if (it == Messages().end()) {
    Debuger::LogWarning(fmt::format("NTUT: the Android side's message \"{0}\" is unknown; ignored", method));
    return false;
  }
  it->second(argument);
  return true;
}

int NativeUtils::PrizeLimit() {
  const nlohmann::json settings = BridgeSettings();
  auto it = settings.find("prizeLimit");
  if (it == settings.end()) return kDefaultPrizeLimit;
  // The type is tested first because get would throw on a text. The upper bound of 1000000 keeps
  // the cast to int below within range. A missing setting gives the default silently, while 0, 2.5
  // or "50" in quotes is logged first.
  if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > 1000000) {
    Debuger::LogError(fmt::format("NTUT: ERROR: the bridge setting \"prizeLimit\" wants a whole number from 1; keeping {0}",
                                  kDefaultPrizeLimit));
    return kDefaultPrizeLimit;
  }
  return static_cast<int>(it->get<long long>());
}

void NativeUtils::sendPrize(std::string_view prize) {
  int numbers[3] = {0, 0, 0};
  size_t start = 0;
  int parts = 0;
  bool readable = true;
  while (readable) {
    const size_t bar = prize.find('|', start);
    const std::string_view part = prize.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    // A fourth part is refused without being parsed, which also keeps numbers[parts] inside the
    // array. With "0|5|3|" the empty text after the last bar counts as that fourth part, so the
    // prize is refused.
    const std::optional<int> number = parts == 3 ? std::nullopt : IntOf(part);
    if (number) {
      numbers[parts] = *number;
    } else {
      readable = false;
    }
    // Counted even when the part was unreadable, so "1|2|x" also reaches three parts; that is why
    // the check below tests both readable and parts.
    ++parts;
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  if (!readable || parts != 3) {
    Debuger::LogErrorFormat("NTUT: ERROR: a prize must be three numbers joined by \"|\", not \"{0}\"", prize);
    return;
  }
  const int scene = numbers[0], id = numbers[1], count = numbers[2];
  Debuger::LogFormat("sendPrize --->Prize_Scence={0},Prize_ID={1}Prize_Count={2}", scene, id, count);
  const int limit = PrizeLimit();
  // With the default limit, "0|5|99" passes and "0|5|100" or "0|5|0" does not. An excessive count
  // is refused whole, not cut down to the limit.
  if (count < 1 || count > limit) {
    Debuger::LogErrorFormat("NTUT: ERROR: a prize grants 1 to {0} of a prop, not {1}; prop {2} not granted", limit, count, id);
    return;
  }
  if (!Game().KnowsProp(id)) {
    Debuger::LogErrorFormat("NTUT: ERROR: prop {0} is not in the inventory; the prize is not granted", id);
    return;
  }
  // Reached after the format, count and inventory checks, so a refused prize leaves the inventory
  // as it was. The scene number is just logged and plays no part in the grant.
  Game().AddProp(id, count);
}

void NativeUtils::CallDialog(std::string_view id) {
  Game().AnswerDialog(id);
}

bool NativeUtils::IsTallScreen() {
  const int width = engine::Device::ScreenWidth();
  // Whole-number division means the height must be at least twice the width: 1080 by 2400 gives 2
  // and is tall, 1080 by 1920 gives 1 and is not. The width test comes first to avoid dividing by
  // zero.
  return width > 0 && engine::Device::ScreenHeight() / width > 1;
}

void NativeUtils::InsideDownload(bool) { (void)CloudUtils::Get_Cloud_KEY_PAUSE_NEITUI_DOWNLOAD(); }

void NativeUtils::jumpToLevel(std::string_view text) {
  const std::optional<int> level = IntOf(text);
  if (level == 999) {
    Game().OpenStore();
    return;
  }
  if (level == 998) return;  // the lottery page does not exist in this build
  // 999 and 998 have been taken out by now, so they are not mistaken for levels. An unreadable
  // text is passed on as an empty optional, not dropped.
  Game().ShowLevelOnHome(level);
}

std::optional<NativeUtils::FeedbackForm> NativeUtils::BuildFeedbackForm(std::string_view text) {
  // With exceptions switched off, malformed text comes back as a discarded value, so a bad message
  // ends in the log line below and not in a throw.
  const nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Debuger::LogErrorFormat("NTUT: ERROR: the feedback message is not a JSON object: {0}", text);
    return std::nullopt;
  }
  // A missing or null key gives an empty text, so the form keeps all its fields. Other kinds are
  // written as JSON: a version sent as the number 12 becomes "12".
  auto field = [&json](const char* key) -> std::string {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
  };
  FeedbackForm form = {{"app_id", "34"}, {"chanel", "0"}, {"type", "feedback"}};
  for (const char* key : {"model", "sysversion", "uuid", "version", "contact"}) form.emplace_back(key, field(key));
  // The language comes from the game and not from the message; the content is read from a key with
  // another name, "feedback_msg".
  form.emplace_back("syslang", Game().LanguageName());
  form.emplace_back("content", field("feedback_msg"));
  return form;
}

void NativeUtils::SendFeedbackMessage(std::string_view json) {
  if (json.empty()) return;
  // An empty message leaves the previous form in place, but an unreadable one replaces it with
  // none.
  FeedbackSlot() = BuildFeedbackForm(json);
  // The form goes nowhere: the routine only marks the end of the sending after a frame.
  CoroutineManager::CreateCoroutine(CoroutineManagerType::FEEDBACK, FinishFeedback());
}

const std::optional<NativeUtils::FeedbackForm>& NativeUtils::LastFeedbackForm() { return FeedbackSlot(); }
