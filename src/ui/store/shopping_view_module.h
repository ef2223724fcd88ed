#pragma once
// The shop screen ("ShoppingViewModule"). While it is shown as a tab of the home screen, the back key
// returns to the home tab instead of closing it.

#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"

class ShoppingViewModule : public PlainViewModule {
 public:
  bool m_isTabOpen = false;
  ShoppingViewModule() : PlainViewModule(ViewsName::ShoppingViewModule) {}
};
