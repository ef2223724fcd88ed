/*
 * Holds a fixed vocabulary of event names as compile-time text, in two forms over the same
 * literals. The named constants serve code that wants a single event, and the array serves code
 * that has to walk or search the whole set. Nothing here keeps state or needs set-up, so both
 * forms work in constant expressions.
 */
#pragma once
// Further analytics event names, each spelled as its own name. No report uses them yet.

#include <array>
#include <string_view>

class GAEventType {
 public:
  static constexpr const char* INSTANCE = "INSTANCE";
  static constexpr const char* ZINDLEDOWNLOADNUMBER = "ZINDLEDOWNLOADNUMBER";
  static constexpr const char* ZINDLESHOWNUMBER = "ZINDLESHOWNUMBER";
  static constexpr const char* ZINDLECLICKJUMPNUMBER = "ZINDLECLICKJUMPNUMBER";
  static constexpr const char* ZINDLECLICKSKIPNUMBER = "ZINDLECLICKSKIPNUMBER";
  static constexpr const char* ZINDLECLICKOVERTIMENUMBER = "ZINDLECLICKOVERTIMENUMBER";
  static constexpr const char* ZINDLECLICKBACKNUMBER = "ZINDLECLICKBACKNUMBER";
  static constexpr const char* ZINDLESTARTDOWNLOADNUMBER = "ZINDLESTARTDOWNLOADNUMBER";
  static constexpr const char* HOMEPAGESTARTDOWNLOADNUMBER = "HOMEPAGESTARTDOWNLOADNUMBER";
  static constexpr const char* HOMEPAGEDOWNLOADNUMBER = "HOMEPAGEDOWNLOADNUMBER";
  static constexpr const char* HOMEPAGESHOWNUMBER = "HOMEPAGESHOWNUMBER";
  static constexpr const char* HOMEPAGECLICKJUMPNUMBER = "HOMEPAGECLICKJUMPNUMBER";
  static constexpr const char* ADSHOWTIMING = "ADSHOWTIMING";
  static constexpr const char* ADSHOW = "ADSHOW";
  static constexpr const char* VIDEOSHOW = "VIDEOSHOW";
  static constexpr const char* NOBALL = "NOBALL";
  static constexpr const char* CLICKGETTHEBALL = "CLICKGETTHEBALL";
  static constexpr const char* CLICKGETFREE = "CLICKGETFREE";
  static constexpr const char* CLICKGETINFINITE = "CLICKGETINFINITE";
  static constexpr const char* CLICKBUY = "CLICKBUY";
  static constexpr const char* BUYSUCCESS = "BUYSUCCESS";
  static constexpr const char* SHOWFREEBUTTON = "SHOWFREEBUTTON";
  static constexpr const char* LEVELSPROGRESS = "LEVELSPROGRESS";

  // Built from the constants above, so a changed spelling carries over by itself, but a new
  // constant must be added here by hand and the size raised with it. A size too small for the list
  // stops the build; one too large compiles and leaves empty views at the end, one of them if 24
  // stood over these 23 names.
  static constexpr std::array<std::string_view, 23> All = {
      INSTANCE,
      ZINDLEDOWNLOADNUMBER,
      ZINDLESHOWNUMBER,
      ZINDLECLICKJUMPNUMBER,
      ZINDLECLICKSKIPNUMBER,
      ZINDLECLICKOVERTIMENUMBER,
      ZINDLECLICKBACKNUMBER,
      ZINDLESTARTDOWNLOADNUMBER,
      HOMEPAGESTARTDOWNLOADNUMBER,
      HOMEPAGEDOWNLOADNUMBER,
      HOMEPAGESHOWNUMBER,
      HOMEPAGECLICKJUMPNUMBER,
      ADSHOWTIMING,
      ADSHOW,
      VIDEOSHOW,
      NOBALL,
      CLICKGETTHEBALL,
      CLICKGETFREE,
      CLICKGETINFINITE,
      CLICKBUY,
      BUYSUCCESS,
      SHOWFREEBUTTON,
      LEVELSPROGRESS,
  };
};
