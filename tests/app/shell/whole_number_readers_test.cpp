// The whole-number readers of the run, the save helpers, the replies and the remote settings, each over
// the same texts: what each one takes and what it refuses, so that a reader moved onto another parser
// keeps its own rules.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "net/server_configs.h"
#include "run/end_game_tools.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/json_reply.h"
#include "save/number_format.h"
#include "save/player_prefences.h"
#include "save/type_utils.h"
#include "shell_fixture.h"
#include "util/math/parse_utils.h"

namespace {

using Value = std::optional<int>;
constexpr std::nullopt_t no = std::nullopt;

struct Case {
  std::string text;
  Value written;   // the game's own texts: ParseUtils::ParseWholeInt, the revive limit, the replies' members
  Value entries;   // today's entry count in the encoded store
  Value stored;    // save_format::ParseInt: one leading "+" skipped
  Value typed;     // TypeUtils' typed reads: blanks around, one leading "+" skipped
  Value remote;    // a remote setting: white space around, one leading "+" skipped, 16 bits
};

// clang-format off
const Case kCases[] = {
    // text            written      entries      stored       typed        remote
    {"42",             42,          42,          42,          42,          42},
    {"-7",             -7,          -7,          -7,          -7,          -7},
    {"0",              0,           0,           0,           0,           0},
    {"",               no,          no,          no,          no,          no},
    {" ",              no,          no,          no,          no,          no},
    {" 42",            no,          42,          no,          42,          42},
    {"42 ",            no,          no,          no,          42,          42},
    {"\t42\n",         no,          no,          no,          42,          42},
    {"\v42",           no,          42,          no,          no,          42},
    {"+7",             no,          7,           7,           7,           7},
    {"+-7",            no,          no,          -7,          -7,          -7},
    {"-+7",            no,          no,          no,          no,          no},
    {"++7",            no,          no,          no,          no,          no},
    {"+",              no,          no,          no,          no,          no},
    {"- 7",            no,          no,          no,          no,          no},
    {"4.2",            no,          no,          no,          no,          no},
    {"12abc",          no,          no,          no,          no,          no},
    {"0x10",           no,          no,          no,          no,          no},
    {"32767",          32767,       32767,       32767,       32767,       32767},
    {"32768",          32768,       32768,       32768,       32768,       no},
    {"-32769",         -32769,      -32769,      -32769,      -32769,      no},
    {"2147483647",     INT_MAX,     INT_MAX,     INT_MAX,     INT_MAX,     no},
    {"-2147483648",    INT_MIN,     INT_MIN,     INT_MIN,     INT_MIN,     no},
    // Beyond an int: the entry count was read wrapped round (2147483648 as -2147483648); now it is refused
    // like any other damaged text.
    {"2147483648",     no,          no,          no,          no,          no},
    {"99999999999999999999", no,    no,          no,          no,          no},
};
// clang-format on

class WholeNumberReadersTest : public shell_test::ShellTest {};

TEST_F(WholeNumberReadersTest, EachReaderTakesTheTextsItTookAndRefusesTheRest) {
  constexpr int kFallback = -99;
  for (const Case& c : kCases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(ParseUtils::ParseWholeInt(c.text), c.written);
    EXPECT_EQ(EndGameTools::ParseMaxRevives(c.text), c.written.value_or(EndGameTools::DefaultMaxRevives));
    EXPECT_EQ(json_reply::ParseInteger(c.text, INT_MIN, INT_MAX), c.written ? std::optional<long long>(*c.written) : std::nullopt);

    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, c.text);
    EXPECT_EQ(GameManager::EnterLevelNum(), c.entries.value_or(0)) << "today's entries";

    int stored = kFallback;
    EXPECT_EQ(save_format::ParseInt(c.text, stored), c.stored.has_value()) << "stored";
    if (c.stored) {
      EXPECT_EQ(stored, *c.stored) << "stored";
    }
    EXPECT_EQ(TypeUtils::detail::ParseInt(c.text), c.typed) << "typed";

    PlayerPrefences::SetString(std::string(ServerConfigs::serverVariablePreferencesPrefix) + "probe", c.text);
    EXPECT_EQ(ServerConfigs::GetIntFromPreferences(kFallback, "probe"), c.remote.value_or(kFallback)) << "remote";
  }
}

}  // namespace
