#pragma once
// HomePage: the home-page notice record the maker's SDK hands over as JSON; every field is text and starts
// empty. A record is unsuccessful (nothing shows) when the text is empty or no JSON object, when a key named
// anywhere in the text is missing from the object, when a show time is not "yyyyMMdd:HH", or when the id or
// the icon's file name is not one plain name (no separator, no "..", not empty): those two name folders and
// files of the notice cache, which must stay inside it.

#include <optional>
#include <string>
#include <string_view>

#include "app/core/date_time_tool.h"

struct HomePage {
  std::string messeng_show_id, messeng_show_type, messeng_icon, messeng_jump_to, messeng_start_time,
      messeng_stop_time, messeng_reddot_show, messeng_icon_click, messeng_icon_show, messeng_new_show,
      messeng_package_name;
  bool m_isSuccess = true;
  // The show window read from the two times.
  DateTime m_start, m_stop;

  static constexpr std::string_view kTimePattern = "yyyyMMdd:HH";

  // Reads a record; never throws, a fault is logged and leaves the fields not read by then empty.
  static HomePage FromJson(const std::string& json);
  // The last segment of an address (after its last "/", before any "?" or "#").
  static std::string FileNameOf(std::string_view address);
  // One name that stays in its folder: not empty, no "/" or "\", not "." or "..", no control character.
  static bool IsPlainName(std::string_view name);
};
