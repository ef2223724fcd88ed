/*
 * Pairs one getter with one owning pointer per table, matched by name. The pointer is the only
 * state: null means the table has not been asked for, and the getter fills it before it
 * dereferences it. Tables are independent here, so asking for one leaves the other pointers as
 * they were.
 */
#pragma once
// LocalModelManager: the registry of the table models. Each getter creates its model on the first call,
// which loads the table synchronously; the model then lives for the process and is never reloaded.
// Reach it through Singleton<LocalModelManager>::GetSingleton().

#include <memory>

#include "app/core/singleton.h"

#include "data/tables/ball_tables.h"
#include "data/tables/language_tables.h"
#include "data/tables/level_tables.h"
#include "data/tables/prop_tables.h"

// The unique_ptr members make this class non-copyable, so a second registry sharing the same
// models cannot arise by accident.
class LocalModelManager {
 public:
  // The returned reference points into the model the manager owns. Callers must not delete it, and
  // it stays valid only while the matching pointer below keeps that model.
  Levels_LevelAttributeModel& GetLevels_LevelAttributeModelInstance();
  Levels_levelTableModel& GetLevels_levelTableModelInstance();
  Levels_LevelExperienceModel& GetLevels_LevelExperienceModelInstance();
  Levels_LevelListModel& GetLevels_LevelListModelInstance();
  Levels_LevelUnlimitedModel& GetLevels_LevelUnlimitedModelInstance();
  Prop_propModel& GetProp_propModelInstance();
  Prop_unlockModel& GetProp_unlockModelInstance();
  Prop_tokensproductModel& GetProp_tokensproductModelInstance();
  Prop_productModel& GetProp_productModelInstance();
  Prop_giftModel& GetProp_giftModelInstance();
  Prop_cnproductModel& GetProp_cnproductModelInstance();
  Balls_ballsTableModel& GetBalls_ballsTableModelInstance();
  Balls_ballMessageModel& GetBalls_ballMessageModelInstance();
  Activity_rewardModel& GetActivity_rewardModelInstance();
  CountryList_countryModel& GetCountryList_countryModelInstance();
  Error_errorTableModel& GetError_errorTableModelInstance();
  Language_languagetableModel& GetLanguage_languagetableModelInstance();
  LanguageCn_languagetableModel& GetLanguageCn_languagetableModelInstance();
  Language_logogramtableModel& GetLanguage_logogramtableModelInstance();

  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;

 private:
  // Null until the getter of the same name runs. A new table needs a pointer here, a getter above
  // and a macro line in the source file; the macro builds both names from the table's name.
  // Members are destroyed in reverse order of declaration.
  std::unique_ptr<Levels_LevelAttributeModel> Levels_LevelAttributeModelInstance;
  std::unique_ptr<Levels_levelTableModel> Levels_levelTableModelInstance;
  std::unique_ptr<Levels_LevelExperienceModel> Levels_LevelExperienceModelInstance;
  std::unique_ptr<Levels_LevelListModel> Levels_LevelListModelInstance;
  std::unique_ptr<Levels_LevelUnlimitedModel> Levels_LevelUnlimitedModelInstance;
  std::unique_ptr<Prop_propModel> Prop_propModelInstance;
  std::unique_ptr<Prop_unlockModel> Prop_unlockModelInstance;
  std::unique_ptr<Prop_tokensproductModel> Prop_tokensproductModelInstance;
  std::unique_ptr<Prop_productModel> Prop_productModelInstance;
  std::unique_ptr<Prop_giftModel> Prop_giftModelInstance;
  std::unique_ptr<Prop_cnproductModel> Prop_cnproductModelInstance;
  std::unique_ptr<Balls_ballsTableModel> Balls_ballsTableModelInstance;
  std::unique_ptr<Balls_ballMessageModel> Balls_ballMessageModelInstance;
  std::unique_ptr<Activity_rewardModel> Activity_rewardModelInstance;
  std::unique_ptr<CountryList_countryModel> CountryList_countryModelInstance;
  std::unique_ptr<Error_errorTableModel> Error_errorTableModelInstance;
  std::unique_ptr<Language_languagetableModel> Language_languagetableModelInstance;
  std::unique_ptr<LanguageCn_languagetableModel> LanguageCn_languagetableModelInstance;
  std::unique_ptr<Language_logogramtableModel> Language_logogramtableModelInstance;
};
