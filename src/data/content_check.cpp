/*
 * Reads seventeen content tables through the caller's lookup and checks them singly and against
 * each other, collecting each problem as a line of text. CheckContent first loads the tables into
 * a Checker, then builds id sets and small lookup maps, and walks the rows in groups: levels,
 * props and unlocks, balls and rewards, texts and languages. A fault does not stop the run, so one
 * call reports as much as it can, and a broken table can cause follow-up faults in the tables that
 * refer to it. An empty result means that no check found anything.
 */
#include "data/content_check.h"

#include <fmt/format.h>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "data/language_type.h"
#include "data/local_model_manager.h"
#include "data/table_color.h"
#include "data/table_compiler.h"

namespace data {
namespace {

template <class Row>
using Rows = std::vector<std::unique_ptr<Row>>;

// Gathers the faults of one run. It keeps a reference to the lookup, which therefore has to
// outlive it.
class Checker {
 public:
  explicit Checker(const TableFileLookup& lookup) : m_lookup(lookup) {}

  template <class Row>
  Rows<Row> Load() {
    // Returned even when the table is missing or damaged, so the later checks run on whatever was
    // read. With Prop_gift missing, for example, each product whose gift_id is not -1 is reported
    // too.
    Rows<Row> rows;
    const TableBytes bytes = m_lookup(Row::data_file);
    if (!bytes) {
      Fault(Row::data_file, "the table is missing");
      return rows;
    }
    // A failed read keeps the rows decoded before the damage; the fault gives their number.
    if (!ReadRows<Row>(bytes, Row::data_file, rows)) {
      Fault(Row::data_file, fmt::format("the table file is damaged ({0} whole rows)", rows.size()));
    }
    std::set<int32_t> seen;
    for (const auto& row : rows) {
      // Both rows of a repeated id stay in the list and go through the later checks; the Ids sets
      // hold the id once.
      if (!seen.insert(row->id).second) Fault(Row::data_file, fmt::format("id {0} occurs twice", row->id));
    }
    return rows;
  }

  void Fault(const std::string& table, const std::string& what) { m_faults.push_back(fmt::format("{0}: {1}", table, what)); }
  template <class Row>
  void Fault(const Row& row, const std::string& what) {
    Fault(Row::data_file, fmt::format("row {0}: {1}", row.id, what));
  }

  // Moves the list out, so it belongs at the very end of a run.
  std::vector<std::string> TakeFaults() { return std::move(m_faults); }

 private:
  const TableFileLookup& m_lookup;
  std::vector<std::string> m_faults;
};

template <class Row>
std::set<int32_t> Ids(const Rows<Row>& rows) {
  std::set<int32_t> ids;
  for (const auto& row : rows) ids.insert(row->id);
  return ids;
}

bool IsWorld(int32_t n) { return n >= 1 && n <= kWorldCount; }

// Splits "4-9-17" (or "5,9") into its numbers; false when a part is not a decimal integer.
bool ParseNumberList(std::string_view text, char separator, std::vector<int32_t>& numbers) {
  if (text.empty()) return false;
  // For "4-9-17" the parts start at 0, 2 and 4, and the missing separator after 17 ends the loop
  // with true. A trailing separator, as in "4-", puts start at the end of the text, which substr
  // still allows, and leaves an empty last part to parse.
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    int32_t value = 0;
    if (!ParseInt32(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), value)) {
      return false;
    }
    // Numbers are appended as they are read, so after a failure the caller still holds those
    // before the bad part: "4-x-9" leaves just 4.
    numbers.push_back(value);
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

}  // namespace

std::vector<std::string> CheckContent(const TableFileLookup& lookup) {
  Checker check(lookup);

  const auto texts = check.Load<Language_languagetable>();
  const auto logograms = check.Load<Language_logogramtable>();
  const auto attributes = check.Load<Levels_LevelAttribute>();
  const auto levels = check.Load<Levels_levelTable>();
  const auto experience = check.Load<Levels_LevelExperience>();
  const auto lists = check.Load<Levels_LevelList>();
  const auto unlimited = check.Load<Levels_LevelUnlimited>();
  const auto props = check.Load<Prop_prop>();
  const auto unlocks = check.Load<Prop_unlock>();
  const auto tokens = check.Load<Prop_tokensproduct>();
  const auto products = check.Load<Prop_product>();
  const auto gifts = check.Load<Prop_gift>();
  const auto balls = check.Load<Balls_ballsTable>();
  const auto messages = check.Load<Balls_ballMessage>();
  const auto rewards = check.Load<Activity_reward>();
  const auto countries = check.Load<CountryList_country>();
  const auto errors = check.Load<Error_errorTable>();

  // Built before the lambdas below, which capture these sets by reference.
  const auto textIds = Ids(texts);
  const auto propIds = Ids(props);
  const auto productIds = Ids(products);
  const auto giftIds = Ids(gifts);

  const auto needText = [&](const auto& row, int32_t id, const char* column, bool noneAllowed) {
    // -1 stands for "no text" only where the caller allows it; elsewhere it is looked up like any
    // other id and reported if absent.
    if (noneAllowed && id == -1) return;
    if (!textIds.contains(id)) check.Fault(row, fmt::format("{0} names text {1}, which Language_languagetable lacks", column, id));
  };
  const auto needProp = [&](const auto& row, int32_t id, const char* column) {
    // For props, -1 is accepted in every column as "no prop".
    if (id == -1) return;
    if (!propIds.contains(id)) check.Fault(row, fmt::format("{0} names prop {1}, which Prop_prop lacks", column, id));
  };
  const auto needColor = [&](const auto& row, const std::string& text, const char* column) {
    // Receives the parsed colour and is then dropped; only the success of the parse counts.
    engine::Color color;
    if (!ParseTableColor(text, color)) check.Fault(row, fmt::format("{0} '{1}' is not an RRGGBBAA colour", column, text));
  };
  const auto needWorld = [&](const auto& row, int32_t n, const char* column) {
    // The column argument is just a label in the message, so list columns pass a phrase:
    // "levelNumber lists 0 is no world 1..".
    if (!IsWorld(n)) check.Fault(row, fmt::format("{0} {1} is no world 1..{2}", column, n, kWorldCount));
  };

  // Levels.
  if (!Ids(attributes).contains(1)) check.Fault(Levels_LevelAttribute::data_file, "the row with id 1 (the first world) is missing");
  // The row's world is its level column, not its id, here and in the other tables that check
  // level.
  for (const auto& row : attributes) {
    needWorld(*row, row->level, "level");
    needColor(*row, row->levelName, "levelName");
    needColor(*row, row->Disabled, "Disabled");
    needColor(*row, row->levelNameEffect, "levelNameEffect");
    needColor(*row, row->EffectDisabled, "EffectDisabled");
    needColor(*row, row->wroldFront, "wroldFront");
    needText(*row, row->LanguageID, "LanguageID", false);
    if (row->levelType < 0 || row->levelType > 2) check.Fault(*row, fmt::format("levelType {0} is not 0, 1 or 2", row->levelType));
    if (row->LevelDifficulty < 1 || row->LevelDifficulty > 6) {
      check.Fault(*row, fmt::format("LevelDifficulty {0} is not 1..6", row->LevelDifficulty));
    }
    if (row->HideLanguage != -1 && !IsInterfaceLanguage(row->HideLanguage)) {
      check.Fault(*row, fmt::format("HideLanguage {0} is not -1 or a language 0..11", row->HideLanguage));
    }
  }
  const auto levelIds = Ids(levels);
  // Together with the range check below and the duplicate check in Load, this demands exactly one
  // row for each world.
  for (int n = 1; n <= kWorldCount; ++n) {
    if (!levelIds.contains(n)) check.Fault(Levels_levelTable::data_file, fmt::format("world {0} has no row", n));
  }
  for (const auto& row : levels) needWorld(*row, row->id, "id");
  // Filled while the trial rows are checked and used again further down, when the unlock rows are
  // matched against them.
  std::set<int32_t> trialWorlds;
  for (const auto& row : experience) {
    needWorld(*row, row->level, "level");
    // Load compares ids only, so two rows with different ids for one world have to be caught here.
    if (!trialWorlds.insert(row->level).second) check.Fault(*row, fmt::format("world {0} has a second trial row", row->level));
    if (!productIds.contains(row->product_id)) check.Fault(*row, fmt::format("product_id {0} names no Prop_product row", row->product_id));
    // Written as a negated range so that NaN fails too: its comparisons are all false, and the
    // form "<= 0 or > 1" would let it through. 0 is refused and 1 accepted.
    if (!(row->experience_progress > 0.0f && row->experience_progress <= 1.0f)) check.Fault(*row, "experience_progress is not a fraction in (0, 1]");
    needColor(*row, row->title_color, "title_color");
    needColor(*row, row->sub_title_color, "sub_title_color");
  }
  for (const auto& row : lists) {
    std::vector<int32_t> worlds;
    // A malformed list is reported once, and the numbers read before the bad part still get their
    // world check below.
    if (!ParseNumberList(row->levelNumber, '-', worlds)) {
      check.Fault(*row, fmt::format("levelNumber '{0}' is not world numbers joined by '-'", row->levelNumber));
    }
    for (const int32_t n : worlds) needWorld(*row, n, "levelNumber lists");
  }
  std::set<int32_t> unlimitedWorlds;
  for (const auto& row : unlimited) {
    needWorld(*row, row->levelNumber, "levelNumber");
    if (!unlimitedWorlds.insert(row->levelNumber).second) check.Fault(*row, fmt::format("world {0} has a second pass", row->levelNumber));
  }

  // Props, products and unlocks.
  for (const auto& row : props) {
    if (row->key.empty()) check.Fault(*row, "key is empty");
    if (row->back_up_key.empty()) check.Fault(*row, "back_up_key is empty");
  }
  for (const auto& row : unlocks) {
    needWorld(*row, row->id, "id");
    if (row->name.empty()) check.Fault(*row, "name (the lock-state key) is empty");
    if (row->unlock_type < 1 || row->unlock_type > 7) check.Fault(*row, fmt::format("unlock_type {0} is not 1..7", row->unlock_type));
    // unlock_level has to name a world for types 1 and 3 only; for the other types its value is
    // not checked.
    if (row->unlock_type == 1 || row->unlock_type == 3) needWorld(*row, row->unlock_level, "unlock_level");
    needProp(*row, row->unlock_prop, "unlock_prop");
  }
  // A trial world (unlock type 4, played on tickets and unlocked with level fragments) needs its trial row for
  // its screen, and a trial row belongs to such a world: any other world would never show or end its trial.
  constexpr int32_t kTicketsUnlock = 4;
  // Maps a world to its unlock type so that the trial rows, which are keyed by world, can be
  // checked in the opposite direction.
  std::map<int32_t, int32_t> unlockTypeOfWorld;
  for (const auto& row : unlocks) unlockTypeOfWorld[row->id] = row->unlock_type;
  for (const auto& row : unlocks) {
    // First direction: an unlock row of type 4 without a trial row.
    if (row->unlock_type == kTicketsUnlock && !trialWorlds.contains(row->id)) {
      check.Fault(*row, fmt::format("world {0} unlocks with tickets but has no trial row in Levels_LevelExperience", row->id));
    }
  }
  for (const auto& row : experience) {
    const auto type = unlockTypeOfWorld.find(row->level);
    // Second direction: a trial row whose world has another type or no unlock row at all. The
    // end() test comes first because type->second may not be read without a match.
    if (type == unlockTypeOfWorld.end() || type->second != kTicketsUnlock) {
      check.Fault(*row, fmt::format("the trial row's world {0} does not unlock with tickets (unlock_type 4)", row->level));
    }
  }
  for (const auto& row : unlocks) {
    if (row->id == kNewPlayerWorld) {
      check.Fault(*row, fmt::format("world {0} is where a new player starts, so it has no unlock row", kNewPlayerWorld));
    }
  }
  // Each level keeps its lock state under its row's name: two rows of one name would share a lock.
  std::map<std::string, int32_t> lockKeys;
  for (const auto& row : unlocks) {
    // emplace leaves an existing entry alone, so each later row is compared with the first holder
    // of the name: if rows 3, 5 and 8 share one, 5 and 8 both name row 3.
    const auto [at, fresh] = lockKeys.emplace(row->name, row->id);
    if (!fresh) check.Fault(*row, fmt::format("name '{0}' is also the lock-state key of row {1}", row->name, at->second));
  }
  // The home carousel leaves out the worlds reached through the level list (isopen 2) only when they are
  // hide-list worlds, and it shows no reward world at all.
  std::map<int32_t, int32_t> typeOfWorld;
  // Collects the type by world for the isopen check below, so this loop has to run first.
  for (const auto& row : attributes) {
    typeOfWorld[row->level] = row->levelType;
    if (row->levelType == 1) check.Fault(*row, fmt::format("world {0} is a reward world (levelType 1), which no list shows", row->level));
  }
  for (const auto& row : levels) {
    if (row->isopen != 2) continue;
    const auto it = typeOfWorld.find(row->id);
    // A world without a Levels_LevelAttribute row fails as well, since its type cannot be shown to
    // be 2.
    if (it == typeOfWorld.end() || it->second != 2) {
      check.Fault(*row, "isopen 2 keeps the world in the level list, but its Levels_LevelAttribute levelType is not 2 (hide list)");
    }
  }
  for (const auto& row : tokens) {
    // A price of 0 passes.
    if (row->count < 0) check.Fault(*row, "count (a price) is negative");
  }
  for (const auto& row : products) {
    // A product needs a prop or a gift. With gift_id -1 the prop has to be there; with another
    // gift_id the gift must exist and prop_id may be -1. The needProp call below ignores -1, so a
    // product that grants nothing is reported once.
    if (row->gift_id == -1) {
      if (row->prop_id == -1) check.Fault(*row, "grants nothing: prop_id and gift_id are both -1");
    } else if (!giftIds.contains(row->gift_id)) {
      check.Fault(*row, fmt::format("gift_id {0} names no Prop_gift row", row->gift_id));
    }
    needProp(*row, row->prop_id, "prop_id");
  }
  for (const auto& row : gifts) {
    needProp(*row, row->prop_1, "prop_1");
    needProp(*row, row->prop_2, "prop_2");
    needProp(*row, row->prop_3, "prop_3");
    needProp(*row, row->prop_4, "prop_4");
    needProp(*row, row->prop_5, "prop_5");
  }

  // Balls, roles, tower, errors.
  const auto ballIds = Ids(balls);
  for (int n = 1; n <= kBallCount; ++n) {
    if (!ballIds.contains(n)) check.Fault(Balls_ballsTable::data_file, fmt::format("ball type {0} has no row", n));
  }
  // Maps each world to the first ball that lists it, so that a second claim can name the earlier
  // ball.
  std::map<int32_t, int32_t> ballOfWorld;
  for (const auto& row : balls) {
    needProp(*row, row->prop_id, "prop_id");
    int32_t percent = 0;
    // The column is text, so it is parsed before the range test; percent is compared only after a
    // successful parse.
    if (!ParseInt32(row->probability, percent) || percent < 0 || percent > 100) {
      check.Fault(*row, fmt::format("probability '{0}' is not a per cent 0..100", row->probability));
    }
    // "-1" means the ball lists no worlds. It has to be tested before the split, which would
    // otherwise end in a fault for a valid row.
    if (row->level_num == "-1") continue;
    std::vector<int32_t> worlds;
    if (!ParseNumberList(row->level_num, ',', worlds)) {
      check.Fault(*row, fmt::format("level_num '{0}' is not \"-1\" or world numbers joined by ','", row->level_num));
    }
    for (const int32_t n : worlds) {
      needWorld(*row, n, "level_num lists");
      // A repeat inside one row is caught too: "5,5" fails on its second 5 and names the row's own
      // ball.
      const auto [it, fresh] = ballOfWorld.emplace(n, row->id);
      if (!fresh) check.Fault(*row, fmt::format("world {0} is already in the level_num of ball {1}", n, it->second));
    }
  }
  std::set<int32_t> roleBalls;
  std::map<int32_t, int32_t> roleOfSortId;
  for (const auto& row : messages) {
    // Rows are matched to balls by balltype, not by their own id.
    if (!ballIds.contains(row->balltype)) check.Fault(*row, fmt::format("balltype {0} names no ball", row->balltype));
    if (!roleBalls.insert(row->balltype).second) check.Fault(*row, fmt::format("ball {0} has a second entry", row->balltype));
    // The role gallery orders its roles by sortid, so two roles may not share a place.
    const auto [place, freshPlace] = roleOfSortId.emplace(row->sortid, row->balltype);
    if (!freshPlace) {
      check.Fault(*row, fmt::format("sortid {0} is also the place of ball {1}", row->sortid, place->second));
    }
    needText(*row, row->languageid, "languageid", true);
    needText(*row, row->sublanguageid, "sublanguageid", true);
  }
  // Every ball type is a role of the gallery, with the trial key its icon reads.
  for (int n = 1; n <= kBallCount; ++n) {
    // With the second-entry check above, this requires one role row for each ball type.
    if (!roleBalls.contains(n)) check.Fault(Balls_ballMessage::data_file, fmt::format("ball type {0} has no role row", n));
  }
  for (const auto& row : balls) {
    if (row->testkey.empty()) check.Fault(*row, "testkey is empty; the trial counter needs a preference key");
  }
  // The tower is six floors of two rows each (the half-way reward, then the finish reward); a floor is a run
  // of consecutive rows of one level.
  std::vector<std::pair<int32_t, int>> floors;
  // Each entry is (level, rows so far) for one run, so the order of the rows in the table matters.
  // Levels 4, 4, 9, 9 give (4, 2) and (9, 2), while 4, 9, 4 gives three floors of one row each.
  for (const auto& row : rewards) {
    if (floors.empty() || floors.back().first != row->level) floors.emplace_back(row->level, 0);
    // Counts the current row before testing it, so the third and each further row of a run is
    // reported. Neighbouring floors of the same level would merge into one run: 4, 4, 4, 4 is a
    // single floor with two faults. floors.size() is the current floor's number, counted from 1.
    if (++floors.back().second > 2) check.Fault(*row, fmt::format("floor {0} has more than two rows", floors.size()));
  }
  for (size_t i = 0; i < floors.size(); ++i) {
    // A short floor can be seen only after the whole walk, because until then another row might
    // still extend the last run.
    if (floors[i].second < 2) {
      check.Fault(Activity_reward::data_file, fmt::format("floor {0} (level {1}) has one row; a floor needs its half-way and its finish reward",
                                                          i + 1, floors[i].first));
    }
  }
  if (floors.size() != 6) {
    check.Fault(Activity_reward::data_file, fmt::format("the tower has {0} floors; it needs six", floors.size()));
  }
  for (const auto& row : rewards) needWorld(*row, row->level, "level");
  for (const auto& row : countries) {
    if (row->code.empty()) check.Fault(*row, "code is empty");
  }
  const auto errorIds = Ids(errors);
  // These two ids must be present; other rows of the table are optional but get the text checks
  // below.
  for (const int32_t id : {1000, 1001}) {
    if (!errorIds.contains(id)) check.Fault(Error_errorTable::data_file, fmt::format("the dialog {0} is missing", id));
  }
  for (const auto& row : errors) {
    needText(*row, row->titleId, "titleId", false);
    needText(*row, row->contentId, "contentId", false);
    needText(*row, row->yesId, "yesId", false);
  }

  // Languages: every translation keeps the placeholders of its English text, so callers can fill them in
  // any language.
  const auto placeholders = [](const std::string& text) {
    // A multiset ignores order but counts repeats: "{0} of {1}" matches "{1}: {0}", while "{0}
    // {0}" does not match "{0}".
    std::multiset<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
      const std::size_t close = text.find('}', open);
      // With no closing brace after this point, no later opening brace can have one either, so the
      // scan ends and the loose brace is not counted.
      if (close == std::string::npos) break;
      found.insert(text.substr(open, close - open + 1));
    }
    return found;
  };
  for (const auto& row : texts) {
    const auto english = placeholders(row->english);
// Expands to one (column name, cell address) pair per language, so a language added to
// TR_LANGUAGES is checked here without further edits. The pointers refer into the row, which
// outlives the array.
#define TR_LANGUAGE_CELL(X, Name, column, code, pickerName, tableName, localisation) std::pair{#column, &row->column},
    const std::pair<const char*, const std::string*> cells[] = {TR_LANGUAGES(TR_LANGUAGE_CELL, _)};
#undef TR_LANGUAGE_CELL
    for (const auto& [column, cell] : cells) {
      if (placeholders(*cell) != english) check.Fault(*row, fmt::format("{0} does not keep the placeholders of its English text", column));
    }
  }

  // Languages.
#define TR_LANGUAGE_CODE(X, Name, column, code, pickerName, tableName, localisation) code,
  // Indexed by typeid below, so the order of TR_LANGUAGES has to follow the language numbers.
  static constexpr const char* kCodes[] = {TR_LANGUAGES(TR_LANGUAGE_CODE, _)};
#undef TR_LANGUAGE_CODE
  std::set<int32_t> languages;
  for (const auto& row : logograms) {
    if (!IsInterfaceLanguage(row->typeid_)) {
      check.Fault(*row, fmt::format("typeid {0} is no language 0..11", row->typeid_));
      // Skips the rest of the row because kCodes may not be indexed with a number outside the
      // languages.
      continue;
    }
    // Ties the id to the language: language 0 has id 1 and language 11 has id 12. Two rows for one
    // language therefore cannot both pass, since they would need the same id, which Load reports.
    if (row->id != row->typeid_ + 1) check.Fault(*row, "id must be typeid + 1");
    if (row->logogram != kCodes[row->typeid_]) check.Fault(*row, fmt::format("logogram '{0}' should be '{1}'", row->logogram, kCodes[row->typeid_]));
    languages.insert(row->typeid_);
  }
  for (int t = 0; t < kLanguageCount; ++t) {
    if (!languages.contains(t)) check.Fault(Language_logogramtable::data_file, fmt::format("language {0} has no row", t));
  }
  // Faults come out in the order they were found, loading faults first.
  return check.TakeFaults();
}

}  // namespace data
