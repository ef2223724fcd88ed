#pragma once
// What the game reached in a run, as a few lines of text: the active state, the menu's phase, the screens
// that are open (in the order they were registered) and the game time that passed. The play command
// prints them after a run without a window, so that such a run says what happened.
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> DescribeRun();

// A screen's name as a player would say it ("the home screen"), by its registered name; null for a name that
// has none.
const char* PlainScreenName(std::string_view key);
