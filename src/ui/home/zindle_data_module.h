#pragma once
// ZindleDataModule ("ZindleDataModule"): whether the native side has reported its cross-promotion page hidden.
// The native bridge sets it (OrbixSDKScript::HandleHideZindleActivity); while it is set the loading controller
// does not ask for that page again. It lives for the process and is not stored.

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"

class ZindleDataModule : public PlainDataModule {
 public:
  ZindleDataModule() : PlainDataModule(DataNames::ZindleDataModule) {}
  bool IsShow() const { return m_isShow; }
  void IsShow(bool value) { m_isShow = value; }

 private:
  bool m_isShow = false;
};
