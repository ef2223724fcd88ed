#pragma once
// The ball, role-fragment, climbing-tower, country and error-dialog tables. A text id names a row of the
// language text table; -1 in a text-id column means no text.

#include "data/table_row.h"

// One row per ball type. `probability` is a decimal per cent; `level_num` lists the worlds, joined by ",",
// in which the ball is put on the player the first time (or "-1" for none).
#define TR_BALLS_BALLSTABLE(C)                                                                          \
  C(Int, id) C(String, note) C(String, path) C(Int, languageid) C(Float, rotationspeed)                \
  C(String, probability) C(Float, duration) C(String, testkey) C(Int, test_type) C(Int, testnum)       \
  C(Int, prop_id) C(Int, sortid) C(String, level_num)
TR_TABLE(Balls_ballsTable, "Balls_ballsTable", TR_BALLS_BALLSTABLE)

// The role-fragment collection, one entry per ball type.
#define TR_BALLS_BALLMESSAGE(C)                                                                     \
  C(Int, id) C(String, note) C(Int, balltype) C(Int, languageid) C(Int, sublanguageid)             \
  C(String, iconname) C(Int, sortid) C(Int, unlocknum)
TR_TABLE(Balls_ballMessage, "Balls_ballMessage", TR_BALLS_BALLMESSAGE)

// The climbing tower: consecutive rows with one `level` form a floor, each row one of its rewards.
#define TR_ACTIVITY_REWARD(C)                                                                        \
  C(Int, id) C(String, note) C(Int, level) C(Int, role_frag) C(Int, level_frag) C(Int, health)      \
  C(Int, shield) C(Int, heart) C(Int, new_role)
TR_TABLE(Activity_reward, "Activity_reward", TR_ACTIVITY_REWARD)

// The countries the player can choose, listed by `code` in file order.
#define TR_COUNTRYLIST_COUNTRY(C) C(Int, id) C(String, note) C(String, code)
TR_TABLE(CountryList_country, "CountryList_country", TR_COUNTRYLIST_COUNTRY)

// Native error dialogs by error id; `count` is how often the dialog may be shown.
#define TR_ERROR_ERRORTABLE(C) \
  C(Int, id) C(String, notes) C(Int, titleId) C(Int, contentId) C(Int, yesId) C(Int, count)
TR_TABLE(Error_errorTable, "Error_errorTable", TR_ERROR_ERRORTABLE)
