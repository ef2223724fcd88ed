/*
 * Stands in for the app's native side by looking methods up by name. The text and truth calls read
 * a table of typed answers, while the number call and the plain calls compare the name and
 * argument count directly and act on the desktop. Whatever matches nothing ends in an error log
 * and a fallback value. The static functions go the other way, turning messages from the native
 * side into calls on game singletons and events on the bus.
 */
#include "net/native_utils.h"

#include <filesystem>
#include <system_error>

#include <charconv>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "data/local_model_manager.h"
#include "engine/device/device.h"
#include "engine/platform/url_opener.h"
#include "net/cloud_utils.h"
#include "ui/home/login_view_module.h"
#include "net/record_bridge.h"
#include "save/exception_manager.h"

namespace {

constexpr bool kDevelopmentBuild =
#ifdef NDEBUG
    false;
#else
    true;
#endif

}  // namespace

NativeUtils& NativeUtils::Instance() {
  // Allocated once and never deleted, so the reference stays valid even while other statics are
  // being destroyed at exit.
  static NativeUtils* instance = new NativeUtils();
  return *instance;
}

NativeUtils::NativeUtils() { ResetAnswers(); }

void NativeUtils::ResetAnswers() {
  // Cleared first because emplace leaves an existing key alone, and an answer replaced through
  // SetAnswer would otherwise survive the reset.
  m_answers.clear();
  m_answers.emplace("getDevice", std::string("Desktop"));
  m_answers.emplace("getBuildConfig", kDevelopmentBuild);
  m_answers.emplace("checkSelfPermission", true);
  // The game-server identity: a desktop has no device id, version code or mobile country code, so the
  // requests go out with empty values, as they do while the Android side is disabled.
  m_answers.emplace("getResumeUserId", std::string());
  m_answers.emplace("getVersionCode", std::string());
  m_answers.emplace("getMCC", std::string());
  m_answers.emplace("isInstalled", false);
  m_shareCalls.clear();
}

// Replacing an entry may also change its type, after which only the call for the new type finds
// it. Pass a std::string for text: a bare literal converts to bool first and picks the overload
// below.
void NativeUtils::SetAnswer(std::string_view method, std::string value) {
  m_answers.insert_or_assign(std::string(method), std::move(value));
}

void NativeUtils::SetAnswer(std::string_view method, bool value) {
  m_answers.insert_or_assign(std::string(method), value);
}

std::string NativeUtils::Call_string(std::string_view method) {
  auto it = m_answers.find(method);
  if (it != m_answers.end()) {
    // An entry of the other type counts as unknown: asking for "getBuildConfig" as text logs the
    // error and gives an empty string.
    if (const std::string* text = std::get_if<std::string>(&it->second)) return *text;
  }
  Debuger::LogErrorFormat("NTUT: ERROR: the native side has no text method \"{0}\"", method);
  return {};
}

bool NativeUtils::Call_bool(std::string_view method) {
  auto it = m_answers.find(method);
  if (it != m_answers.end()) {
    if (const bool* value = std::get_if<bool>(&it->second)) return *value;
  }
  Debuger::LogErrorFormat("NTUT: ERROR: the native side has no truth method \"{0}\"", method);
  return false;
}

// The arguments only feed the log line. The answer depends on the method name alone, so every
// package gets the same one.
bool NativeUtils::Call_bool(std::string_view method, const std::vector<std::string>& args) {
  if (method == "isInstalled" && args.size() == 1) Debuger::LogFormat("NTUT: is {0} installed", args[0]);
  return Call_bool(method);
}

std::int64_t NativeUtils::Call_long(std::string_view method, const std::vector<std::string>& args) {
  if (method == "getPathMemory" && !args.empty()) {
    std::error_code ec;
    std::filesystem::path path = args[0];
    // The folder may not exist yet; its nearest existing parent is on the same storage.
    while (!path.empty() && !std::filesystem::exists(path, ec)) path = path.parent_path();
    // A relative path with no existing part ends up empty and is measured at the current folder.
    // space() sets ec afresh, so an error left by exists() does not spoil a good reading.
    const auto space = std::filesystem::space(path.empty() ? "." : path, ec);
    return ec ? 1 : static_cast<std::int64_t>(space.available);
  }
  Debuger::LogErrorFormat("NTUT: ERROR: the native side has no number method \"{0}\"", method);
  return 1;
}

// A known name with the wrong number of arguments matches no branch and falls through to the error
// log, so the indexing inside the branches stays in range.
void NativeUtils::Call(std::string_view method, const std::vector<std::string>& args) {
  if (method == "showDialog" && args.size() == 4) {
    Debuger::LogFormat("NTUT: dialog \"{0}\": {1} [{2}]", args[0], args[1], args[2]);
    // The id is handed over before Call returns, so the caller must be ready for the dialog's
    // answer during its own call.
    CallDialog(args[3]);
    return;
  }
  if (method == "openFeedback" && args.size() == 1) {
    Debuger::LogFormat("NTUT: feedback page {0}", args[0]);
    return;
  }
  if ((method == "startWebView" || method == "jumpToGp" || method == "jumpToBrowser") && args.size() == 1) {
    if (!engine::OpenUrl(args[0])) Debuger::LogFormat("NTUT: {0} did not open its address", method);
    return;
  }
  if (method == "clickShareBtn" && args.size() == 6) {
    Debuger::LogFormat("NTUT: share \"{0}\" with the picture {1}", args[2], args[4]);
    m_shareCalls.push_back(args);
    return;
  }
  Debuger::LogErrorFormat("NTUT: ERROR: the native side has no method \"{0}\"", method);
}

void NativeUtils::sendPrize(std::string_view prize) { RecordBridge::SendPrize(prize); }

void NativeUtils::CallDialog(std::string_view id) { Singleton<ExceptionManager>::GetSingleton().HanleErrorWindow(id); }

bool NativeUtils::IsTallScreen() {
  const int width = engine::Device::ScreenWidth();
  // Whole-number division makes this true only from twice the width: 1920 by 1080 gives 1 and is
  // not tall, 2160 by 1080 gives 2 and is. The width test also prevents a division by zero.
  return width > 0 && engine::Device::ScreenHeight() / width > 1;
}

void NativeUtils::InsideDownload(bool) { (void)CloudUtils::Get_Cloud_KEY_PAUSE_NEITUI_DOWNLOAD(); }

void NativeUtils::jumpToLevel(std::string_view text) {
  auto& bus = Singleton<EventSystem>::GetSingleton();
  int level = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  // The whole text has to be a number that fits an int. "12a" stops early, and an overflowing
  // value sets the error; both then take the path without a table row.
  const bool number = error == std::errc() && end == text.data() + text.size() && !text.empty();
  if (number && level == 999) {
    Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ShoppingViewModule);
    return;
  }
  if (number && level == 998) return;  // the lottery page does not exist in this build
  const auto* row =
      number ? Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(level) : nullptr;
  if (!row) {
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(0, false, 0.3f, false));
    return;
  }
  if (row->isopen == 2) {
    bus.DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY, 0);
    bus.DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LoginViewModule::SelectType::ListIn);
  } else {
    bus.DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LoginViewModule::SelectType::DefaultIn);
  }
  auto* home = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  // Without a home view the key falls back to 0, the same key sent for text that is not a level.
  const int key = home ? home->getIndexByLevelNumber(level) : 0;
  bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(key, false, 0.3f, false));
}
