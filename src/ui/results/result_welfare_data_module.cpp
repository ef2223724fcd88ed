/*
 * Decides whether the welfare pop-up may open and supplies its texts and limits. The constructor
 * brings the stored day and count up to date and takes the remote limit; after that, CurrentFacts
 * gathers the conditions and ShouldPopUp judges them. The count lives in EncodeConfig as text,
 * where the pop-up's view raises it at each opening and ShownToday reads it back.
 */
#include "ui/results/result_welfare_data_module.h"

#include "app/core/date_time_tool.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/screen_access.h"
#include "bridges/ad_utils.h"
#include "bridges/cloud_utils.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "save/encode_config.h"
#include "util/math/parse_utils.h"

namespace {
using Key = EncodeConfig::Key;

}  // namespace

ResultWelfareDataModule::ResultWelfareDataModule() {
  const std::string today = DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd");
  const std::string stored = EncodeConfig::GetConfigUnecode(Key::KEY_RESULT_WELFARE_DATE, "");
  // Days are compared as text for equality, so a clock set back also starts a new count, not just
  // a later day.
  if (stored.empty() || stored != today) {
    EncodeConfig::SetConfigUnecode(Key::KEY_RESULT_WELFARE_DATE, today);
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_RESULT_WELFARE_NUM, "0");
  }
  // The limit is read once here, so a remote value that changes later has no effect on this
  // instance.
  mShowNumPerDay = LimitFrom(CloudUtils::GameCloudValue(CloudUtils::KEY_RESULT_WELFARE_SHOW_NUM, "2"));
}

std::string ResultWelfareDataModule::GetName() const { return DataNames::ResultWelfareDataModule; }

std::string ResultWelfareDataModule::TitleMain() const { return Text(TextId::WelfareTitle); }
std::string ResultWelfareDataModule::TitleSub() const { return Text(TextId::WelfareSubtitle); }
std::string ResultWelfareDataModule::LabelGet() const { return Text(TextId::Claim); }

int ResultWelfareDataModule::LimitFrom(const std::string& remoteText) {
  // A parsed 0 is kept and does not become the default; it stops the pop-up, since no count is
  // below it.
  return ParseUtils::ParseWholeInt(remoteText).value_or(kDefaultShowNumPerDay);
}

int ResultWelfareDataModule::ShownToday() {
  return ParseUtils::ParseWholeInt(EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_RESULT_WELFARE_NUM, "0")).value_or(0);
}

bool ResultWelfareDataModule::CanShowByNum() {
  auto* data =
      Singleton<DataModuleManager>::GetSingleton().GetDataModule<ResultWelfareDataModule>(DataNames::ResultWelfareDataModule);
  // The comparison is strict because the count rises on opening: with a limit of 2, counts 0 and 1
  // pass and 2 does not.
  return ShownToday() < (data ? data->mShowNumPerDay : kDefaultShowNumPerDay);
}

bool ResultWelfareDataModule::ShouldPopUp(const WaitFacts& facts) {
  // Judges the given facts alone and queries nothing, so it can be tried with made-up values. Only
  // the exact text "0" switches the pop-up off; an empty or other text leaves it on.
  return facts.online && facts.canShowWelfare && !facts.videoReady && facts.imageReady && facts.remoteSwitch != "0" &&
         facts.underDailyLimit;
}

ResultWelfareDataModule::WaitFacts ResultWelfareDataModule::CurrentFacts(bool canShowWelfare) {
  WaitFacts facts;
  facts.online = ADUtils::HasInternet();
  facts.canShowWelfare = canShowWelfare;
  // Video and image are asked for under different scenes: a ready video blocks the pop-up, while a
  // ready image is required for it.
  facts.videoReady = ADUtils::adCanShow(ADUtils::AD_SENCE::SCENCE_RESULT_WELFARE, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  facts.imageReady = ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_RESULT_WELFARE_IMAGE, ADUtils::AD_TYPE::TYPE_AD_IMAGE);
  facts.remoteSwitch = CloudUtils::Get_Cloud_Result_Welfare_Switch();
  facts.underDailyLimit = CanShowByNum();
  return facts;
}
