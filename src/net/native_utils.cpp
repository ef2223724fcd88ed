#include "net/native_utils.h"

#include "app/core/debuger.h"

namespace {

constexpr bool kDevelopmentBuild =
#ifdef NDEBUG
    false;
#else
    true;
#endif

}  // namespace

NativeUtils& NativeUtils::Instance() {
  static NativeUtils* instance = new NativeUtils();
  return *instance;
}

NativeUtils::NativeUtils() { ResetAnswers(); }

void NativeUtils::ResetAnswers() {
  m_answers.clear();
  m_answers.emplace("getDevice", std::string("Desktop"));
  m_answers.emplace("getBuildConfig", kDevelopmentBuild);
}

void NativeUtils::SetAnswer(std::string_view method, std::string value) {
  m_answers.insert_or_assign(std::string(method), std::move(value));
}

void NativeUtils::SetAnswer(std::string_view method, bool value) {
  m_answers.insert_or_assign(std::string(method), value);
}

std::string NativeUtils::Call_string(std::string_view method) {
  auto it = m_answers.find(method);
  if (it != m_answers.end()) {
    if (const std::string* text = std::get_if<std::string>(&it->second)) return *text;
  }
  Debuger::LogError("NTUT: ERROR: the native side has no text method \"" + std::string(method) + "\"");
  return {};
}

bool NativeUtils::Call_bool(std::string_view method) {
  auto it = m_answers.find(method);
  if (it != m_answers.end()) {
    if (const bool* value = std::get_if<bool>(&it->second)) return *value;
  }
  Debuger::LogError("NTUT: ERROR: the native side has no truth method \"" + std::string(method) + "\"");
  return false;
}
