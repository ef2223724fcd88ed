/*
 * Turns the notice JSON into a HomePage record or refuses it with a logged reason. FromJson reads
 * in stages: the first group of keys, the two show times, the second group, then the checks on the
 * id and the icon's file name. ReadFields and ReadTime report a fault through the shared text
 * "why", and the first fault ends the reading with m_isSuccess false, keeping the fields filled so
 * far. Callers must look at m_isSuccess before using the record.
 */
#include "ui/home/home_page.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "app/core/debuger.h"

namespace {

using Field = std::pair<const char*, std::string HomePage::*>;

// Reads the keys the raw text names; false (why set) when one of them is missing from the object.
bool ReadFields(const std::string& raw, const nlohmann::json& data, std::initializer_list<Field> fields, HomePage& page,
                std::string& why) {
  // A key absent from the raw text is optional and its field stays empty. The search is by
  // substring over the whole text, so "messeng_icon_click" also names "messeng_icon", and a key
  // found only inside a nested object counts as named but missing.
  for (const auto& [key, field] : fields) {
    if (raw.find(key) == std::string::npos) continue;
    const auto it = data.find(key);
    if (it == data.end()) {
      why = fmt::format("the key {0} is named but missing", key);
      return false;
    }
    // A value that is no string is kept as its JSON text: 3 becomes "3", true becomes "true". The
    // replace handler keeps dump from throwing on bad UTF-8.
    page.*field = it->is_string() ? it->get<std::string>()
                                  : it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return true;
}

std::optional<DateTime> ReadTime(const std::string& text, const char* which, std::string& why) {
  auto time = DateTimeTool::StringToDateTime(text, HomePage::kTimePattern);
  if (!time) why = fmt::format("the {0} time \"{1}\" is not {2}", which, text, HomePage::kTimePattern);
  return time;
}

}  // namespace

// Empty text is refused without a log line; every other refusal goes through fail, which logs the
// reason and returns a copy of the partly filled page.
HomePage HomePage::FromJson(const std::string& json) {
  HomePage page;
  std::string why;
  auto fail = [&page, &why]() {
    page.m_isSuccess = false;
    Debuger::LogWarning(fmt::format("HOME: the home-page notice is refused: {0}", why));
    return page;
  };
  if (json.empty()) {
    page.m_isSuccess = false;
    return page;
  }
  // With exceptions off, broken text gives a discarded value, which is no object either, so the
  // one test below catches both cases.
  const nlohmann::json data = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!data.is_object()) {
    why = "it is not a JSON object";
    return fail();
  }
  if (!ReadFields(json, data,
                  {{"messeng_show_id", &HomePage::messeng_show_id},
                   {"messeng_show_type", &HomePage::messeng_show_type},
                   {"messeng_icon", &HomePage::messeng_icon},
                   {"messeng_jump_to", &HomePage::messeng_jump_to},
                   {"messeng_start_time", &HomePage::messeng_start_time},
                   {"messeng_stop_time", &HomePage::messeng_stop_time}},
                  page, why))
    return fail();
  const auto start = ReadTime(page.messeng_start_time, "start", why);
  if (!start) return fail();
  const auto stop = ReadTime(page.messeng_stop_time, "stop", why);
  if (!stop) return fail();
  page.m_start = *start;
  page.m_stop = *stop;
  Debuger::LogFormat("HOME: notice window {0} to {1}", DateTimeTool::DateTimeToString(*start, DateTimeTool::DefaultPattern),
                     DateTimeTool::DateTimeToString(*stop, DateTimeTool::DefaultPattern));
  // Read after the times, so a bad time leaves these five fields empty.
  if (!ReadFields(json, data,
                  {{"messeng_reddot_show", &HomePage::messeng_reddot_show},
                   {"messeng_icon_click", &HomePage::messeng_icon_click},
                   {"messeng_icon_show", &HomePage::messeng_icon_show},
                   {"messeng_new_show", &HomePage::messeng_new_show},
                   {"messeng_package_name", &HomePage::messeng_package_name}},
                  page, why))
    return fail();
  // An id whose key was absent is still empty here and is refused, which makes the id required;
  // the same goes for the icon below.
  if (!IsPlainName(page.messeng_show_id)) {
    why = "its id is no plain name";
    return fail();
  }
  if (!IsPlainName(FileNameOf(page.messeng_icon))) {
    why = "its icon has no plain file name";
    return fail();
  }
  return page;
}

// The query is cut before the last slash is sought, as it may hold slashes itself:
// "a/pic.png?v=1/2" becomes "a/pic.png", then "pic.png". An address ending in "/" gives an empty
// name.
std::string HomePage::FileNameOf(std::string_view address) {
  const std::size_t cut = address.find_first_of("?#");
  if (cut != std::string_view::npos) address = address.substr(0, cut);
  const std::size_t slash = address.find_last_of('/');
  return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

// The cast to unsigned lets UTF-8 bytes from 0x80 up pass; as signed chars they would be negative
// and count as below 0x20. The last test refuses ".." anywhere, so "a..b" fails too.
bool HomePage::IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return name.find("..") == std::string_view::npos;
}
