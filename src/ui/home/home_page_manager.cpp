#include "ui/home/home_page_manager.h"

#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/core/debuger.h"

HomePage HomePage::FromJson(const std::string& json) {
  HomePage page;
  if (json.empty()) return page;
  const nlohmann::json data = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!data.is_object()) {
    Debuger::LogWarning("HOME: the home-page notice is not a JSON object; no notice shows");
    page.m_isSuccess = false;
    return page;
  }
  const std::pair<const char*, std::string HomePage::*> fields[] = {
      {"messeng_show_id", &HomePage::messeng_show_id},         {"messeng_show_type", &HomePage::messeng_show_type},
      {"messeng_icon", &HomePage::messeng_icon},               {"messeng_jump_to", &HomePage::messeng_jump_to},
      {"messeng_start_time", &HomePage::messeng_start_time},   {"messeng_stop_time", &HomePage::messeng_stop_time},
      {"messeng_reddot_show", &HomePage::messeng_reddot_show}, {"messeng_icon_click", &HomePage::messeng_icon_click},
      {"messeng_icon_show", &HomePage::messeng_icon_show},     {"messeng_new_show", &HomePage::messeng_new_show},
      {"messeng_package_name", &HomePage::messeng_package_name},
  };
  for (const auto& [key, field] : fields) {
    const auto it = data.find(key);
    if (it == data.end() || it->is_null()) continue;
    page.*field = it->is_string() ? it->get<std::string>()
                                  : it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return page;
}

std::optional<int> HomePage::IntOf(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

void HomePageManager::SetJsonInfo(const std::string& json) {
  m_json = json;
  m_homePage = HomePage::FromJson(json);
}
