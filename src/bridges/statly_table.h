/*
 * Defines each table name once as a compile-time C string, then gathers the same constants into
 * All as string views, so that one name can be used directly or the whole set walked or searched.
 * It holds no changing state and no functions; everything is fixed when the program is built. A
 * new table takes three edits that have to agree: its constant, its entry in All and the written
 * size of that array.
 */
#pragma once
// The names of the analytics report tables: a report line is one of these names and a query text of
// key=value pairs joined by "&", which the calling screens and services build.

#include <array>
#include <string_view>

// A holder of static constants, so no instance is needed. Static constexpr members are implicitly
// inline since C++17, which lets many sources include the header without a separate definition.
// The constants have to stay above All, because its initializer can only use members already
// declared.
class StatlyTable {
 public:
  // The constants are plain const char*, so == between two of them compares addresses; wrap one in
  // std::string_view to compare text, as the entries of All already do. This text is also the
  // beginning of LEVELNUM2's, so a prefix test for it matches both tables.
  static constexpr const char* QUILLMARCH_GAMES_LEVELNUM = "quillmarch_games_levelnum";
  static constexpr const char* QUILLMARCH_GAMES_SCORE = "quillmarch_games_score";
  static constexpr const char* QUILLMARCH_GAMES_DIAMOND = "quillmarch_games_diamond";
  static constexpr const char* QUILLMARCH_GAMES_COMPLETE = "quillmarch_games_complete";
  static constexpr const char* QUILLMARCH_GAMES_NEIGOU = "quillmarch_games_neigou";
  static constexpr const char* QUILLMARCH_GAMES_CHOOSELEVEL = "quillmarch_games_chooselevel";
  static constexpr const char* QUILLMARCH_GAMES_ADS = "quillmarch_games_ads";
  static constexpr const char* QUILLMARCH_GAMES_SHOPENTER = "quillmarch_games_shopenter";
  // The text has "sheild" here and in the next name but "shield" in LEVELSHIELD, so a search for
  // one spelling misses the other.
  static constexpr const char* QUILLMARCH_GAMES_SHEILDOWN = "quillmarch_games_sheildown";
  static constexpr const char* QUILLMARCH_GAMES_SHEILDUSE = "quillmarch_games_sheilduse";
  static constexpr const char* QUILLMARCH_GAMES_LEVELSHIELD = "quillmarch_games_levelshield";
  static constexpr const char* QUILLMARCH_GAMES_LOADSDCARD = "quillmarch_games_loadsdcard";
  static constexpr const char* QUILLMARCH_GAMES_DATABASE = "quillmarch_games_database";
  static constexpr const char* QUILLMARCH_GAMES_UNLOCK = "quillmarch_games_unlock";
  static constexpr const char* QUILLMARCH_GAMES_UNLOCKBONUS = "quillmarch_games_unlockbonus";
  static constexpr const char* QUILLMARCH_GAMES_RESULT = "quillmarch_games_result";
  static constexpr const char* QUILLMARCH_GAMES_UPDATE = "quillmarch_games_update";
  static constexpr const char* QUILLMARCH_GAMES_RESTORE = "quillmarch_games_restore";
  static constexpr const char* QUILLMARCH_GAMES_LEVELNUM2 = "quillmarch_games_levelnum2";
  static constexpr const char* QUILLMARCH_GAMES_PRIZELEVEL = "quillmarch_games_prizelevel";
  static constexpr const char* QUILLMARCH_GAMES_BGMUSE = "quillmarch_games_bgmuse";
  static constexpr const char* QUILLMARCH_GAMES_BACKUPDATA = "quillmarch_games_backupdata";
  static constexpr const char* QUILLMARCH_GAMES_SHAREDATA = "quillmarch_games_sharedata";
  static constexpr const char* QUILLMARCH_GAMES_MAILBOX = "quillmarch_games_mailbox";
  static constexpr const char* QUILLMARCH_GAMES_CROWN = "quillmarch_games_crown";
  static constexpr const char* QUILLMARCH_GAMES_LEVELSOURCE = "quillmarch_games_levelsource";
  static constexpr const char* QUILLMARCH_GAMES_POPS = "quillmarch_games_pops";
  static constexpr const char* QUILLMARCH_GAMES_LEVELLIST = "quillmarch_games_levellist";
  static constexpr const char* QUILLMARCH_GAMES_DAYSCORE = "quillmarch_games_dayscore";
  static constexpr const char* QUILLMARCH_GAMES_ROLE = "quillmarch_games_role";
  static constexpr const char* QUILLMARCH_GAMES_CHECKBUY = "quillmarch_games_checkbuy";
  // The one table without "_games_" in its name.
  static constexpr const char* QUILLMARCH_GAMES_RESOURCEVALUE = "quillmarch_resourcevalue";
  static constexpr const char* QUILLMARCH_GAMES_ACTIVITY = "quillmarch_games_activity";
  static constexpr const char* QUILLMARCH_GAMES_NATIVEAD = "quillmarch_games_nativead";
  static constexpr const char* QUILLMARCH_GAMES_ROLECHIPS = "quillmarch_games_rolechips";
  // Differs from ACTIVITY only by the final digit, yet is a separate table: index 35 in All,
  // against 32.
  static constexpr const char* QUILLMARCH_GAMES_ACTIVITY1 = "quillmarch_games_activity1";
  static constexpr const char* QUILLMARCH_GAMES_GEMUSE = "quillmarch_games_gemuse";
  // The last entry, index 37 of All, whose size of 38 is written by hand. A 39th initializer
  // without a larger size does not compile, but a larger size without a new initializer does, and
  // leaves an empty view at the end.
  static constexpr const char* QUILLMARCH_GAMES_GEMOWN = "quillmarch_games_gemown";

  // Every table, in the order above.
  static constexpr std::array<std::string_view, 38> All = {
      QUILLMARCH_GAMES_LEVELNUM,
      QUILLMARCH_GAMES_SCORE,
      QUILLMARCH_GAMES_DIAMOND,
      QUILLMARCH_GAMES_COMPLETE,
      QUILLMARCH_GAMES_NEIGOU,
      QUILLMARCH_GAMES_CHOOSELEVEL,
      QUILLMARCH_GAMES_ADS,
      QUILLMARCH_GAMES_SHOPENTER,
      QUILLMARCH_GAMES_SHEILDOWN,
      QUILLMARCH_GAMES_SHEILDUSE,
      QUILLMARCH_GAMES_LEVELSHIELD,
      QUILLMARCH_GAMES_LOADSDCARD,
      QUILLMARCH_GAMES_DATABASE,
      QUILLMARCH_GAMES_UNLOCK,
      QUILLMARCH_GAMES_UNLOCKBONUS,
      QUILLMARCH_GAMES_RESULT,
      QUILLMARCH_GAMES_UPDATE,
      QUILLMARCH_GAMES_RESTORE,
      QUILLMARCH_GAMES_LEVELNUM2,
      QUILLMARCH_GAMES_PRIZELEVEL,
      QUILLMARCH_GAMES_BGMUSE,
      QUILLMARCH_GAMES_BACKUPDATA,
      QUILLMARCH_GAMES_SHAREDATA,
      QUILLMARCH_GAMES_MAILBOX,
      QUILLMARCH_GAMES_CROWN,
      QUILLMARCH_GAMES_LEVELSOURCE,
      QUILLMARCH_GAMES_POPS,
      QUILLMARCH_GAMES_LEVELLIST,
      QUILLMARCH_GAMES_DAYSCORE,
      QUILLMARCH_GAMES_ROLE,
      QUILLMARCH_GAMES_CHECKBUY,
      QUILLMARCH_GAMES_RESOURCEVALUE,
      QUILLMARCH_GAMES_ACTIVITY,
      QUILLMARCH_GAMES_NATIVEAD,
      QUILLMARCH_GAMES_ROLECHIPS,
      QUILLMARCH_GAMES_ACTIVITY1,
      QUILLMARCH_GAMES_GEMUSE,
      QUILLMARCH_GAMES_GEMOWN,
  };
};
