/*
 * Stores the displayed notice's id and its two counters in PlayerPrefences, where an unset id
 * reads as "" and an unset counter as 0.
 */
#include "ui/home/home_page_data_module.h"

#include "save/player_prefences.h"

std::string HomePageDataModule::CurrentHomePageID() { return PlayerPrefences::GetString(kCurrentHomePageIDKey, ""); }
void HomePageDataModule::SetCurrentHomePageID(const std::string& id) { PlayerPrefences::SetString(kCurrentHomePageIDKey, id); }
int HomePageDataModule::ClickHomePageIconCount() { return PlayerPrefences::GetInt(kClickHomePageIconCountKey, 0); }
// Stores the count as given; adding one or going back to 0 is the caller's work.
void HomePageDataModule::SetClickHomePageIconCount(int count) { PlayerPrefences::SetInt(kClickHomePageIconCountKey, count); }
int HomePageDataModule::ShowHomePageIconCount() { return PlayerPrefences::GetInt(kShowHomePageIconCountKey, 0); }
void HomePageDataModule::SetShowHomePageIconCount(int count) { PlayerPrefences::SetInt(kShowHomePageIconCountKey, count); }
