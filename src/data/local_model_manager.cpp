/*
 * Generates the body of each getter that LocalModelManager declares, one macro line per table, so
 * they share a single create-on-first-use pattern and differ in name alone.
 */
#include "data/local_model_manager.h"

// Each getter: create the model (which loads its table) on the first call, then answer the stored one.
#define TR_MODEL_GETTER(Row)                                                          \
  Row##Model& LocalModelManager::Get##Row##ModelInstance() {                          \
    if (!Row##ModelInstance) Row##ModelInstance = std::make_unique<Row##Model>();     \
    return *Row##ModelInstance;                                                       \
  }

// The argument is pasted into three names: Levels_LevelAttribute yields the type
// Levels_LevelAttributeModel, the getter GetLevels_LevelAttributeModelInstance and the member
// Levels_LevelAttributeModelInstance. The header must spell them the same way.
TR_MODEL_GETTER(Levels_LevelAttribute)
TR_MODEL_GETTER(Levels_levelTable)
TR_MODEL_GETTER(Levels_LevelExperience)
TR_MODEL_GETTER(Levels_LevelList)
TR_MODEL_GETTER(Levels_LevelUnlimited)
TR_MODEL_GETTER(Prop_prop)
TR_MODEL_GETTER(Prop_unlock)
TR_MODEL_GETTER(Prop_tokensproduct)
TR_MODEL_GETTER(Prop_product)
TR_MODEL_GETTER(Prop_gift)
TR_MODEL_GETTER(Prop_cnproduct)
TR_MODEL_GETTER(Balls_ballsTable)
TR_MODEL_GETTER(Balls_ballMessage)
TR_MODEL_GETTER(Activity_reward)
TR_MODEL_GETTER(CountryList_country)
TR_MODEL_GETTER(Error_errorTable)
TR_MODEL_GETTER(Language_languagetable)
TR_MODEL_GETTER(LanguageCn_languagetable)
TR_MODEL_GETTER(Language_logogramtable)

#undef TR_MODEL_GETTER

