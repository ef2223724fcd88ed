#pragma once
// The progress-restore dialog ("ResumeProgressViewModule"), opened from the settings. Its tree is built
// from "Prefab/UI/DialogResume" at every opening and destroyed at closing. Widgets by name: labels "Title"
// (text 166), "Message" (167), "ResumeProgressLabel" (174), "FeedbackLabel" (117); buttons
// "ResumeProgress", "Feedback" and "All_close".
//
// The restore button, with a network, closes the dialog, opens the busy indicator and runs the backup
// exchange with the player waiting (SynchronizeDataManager::SyncUserData); its result dialogs close the
// busy indicator. Without a network it shows text 46 and stays open. The feedback button closes the dialog
// and asks the Android side to open the feedback page.

#include <string>

#include "app/framework/module.h"
#include "engine/scene/handle.h"

namespace engine {
class UILabel;
}

class ResumeProgressViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/DialogResume";

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange();

  void ResumeProgress(engine::GameObject* clicked);
  void Feedback(engine::GameObject* clicked);
  void Close(engine::GameObject* clicked);
  void clear();

  // The feedback page's address.
  static std::string FeedbackUrl();

  engine::Handle<engine::GameObject> m_gameobject;
  engine::Handle<engine::UILabel> mTilteLabel, mMessageLabel, mResumeLabel, mFeedBackLabel;
  engine::Handle<engine::GameObject> mResumeButton, mFeedbackButton, mClose;

 private:
  bool m_isOpen = false;
};
