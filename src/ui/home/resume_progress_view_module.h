#pragma once
// The progress-restore screen ("ResumeProgressViewModule"), opened by name from the settings.

#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"

class ResumeProgressViewModule : public PlainViewModule {
 public:
  ResumeProgressViewModule() : PlainViewModule(ViewsName::ResumeProgressViewModule) {}
};
