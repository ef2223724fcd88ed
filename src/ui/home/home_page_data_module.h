#pragma once
// HomePageDataModule ("HomePageDataModule"): the home-page notice's current record and its persisted
// counters, read and written through the preference gate on every use. It hears no event.

#include <string>

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"
#include "ui/home/home_page.h"

class HomePageDataModule : public PlainDataModule {
 public:
  static constexpr const char* kCurrentHomePageIDKey = "CurrentHomePageID";
  static constexpr const char* kClickHomePageIconCountKey = "ClickHomePageIconCount";
  static constexpr const char* kShowHomePageIconCountKey = "ShowHomePageIconCount";

  HomePageDataModule() : PlainDataModule(DataNames::HomePageDataModule) {}

  // The notice text last handed over and the record read from it.
  static inline std::string JsonTest;
  static inline HomePage CurrentHomePage;
  // A record exists and read without fault.
  static bool IsJsonSuccess() { return !JsonTest.empty() && CurrentHomePage.m_isSuccess; }

  // The id of the notice whose icon was last displayed ("" at first).
  static std::string CurrentHomePageID();
  static void SetCurrentHomePageID(const std::string& id);
  // Clicks on and displays of the current notice (0 at first).
  static int ClickHomePageIconCount();
  static void SetClickHomePageIconCount(int count);
  static int ShowHomePageIconCount();
  static void SetShowHomePageIconCount(int count);
};
