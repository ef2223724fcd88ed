#pragma once
// The ball skins' data module, registered as "BallDataModule".

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"

class BallManager : public PlainDataModule {
 public:
  BallManager() : PlainDataModule(DataNames::BallDataModule) {}
};
