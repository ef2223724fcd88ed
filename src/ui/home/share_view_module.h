#pragma once
// The share card ("ShareViewModule"), opened by the result screen's share button: it lays out a card of the
// level just played (title picture for levels below 11, else its name with the crowns won; the per cent
// reached and the gems), captures the screen at the end of that frame into "Screenshot.png" in the capture
// folder (persistent data folder + "/Share/"), offers the file to the share sheet with the product name as
// subject and the store address as text, and closes one frame later (5 s at the latest). Its tree is built
// from "Prefab/UI/ShareUI" at every opening and destroyed at closing. The back key does nothing on it.
//
// A capture that cannot be written is logged ("ScreenCaptrueError:"); no share sheet is asked for then,
// and the card closes all the same. The global board uses the same capture (ShareScreenCapture) with its
// own file name and a completion that learns whether the file was written; that capture opens no share
// sheet and closes nothing.

#include <functional>
#include <string>

#include "app/framework/module.h"
#include "engine/routines/routine.h"
#include "engine/scene/handle.h"

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine

class ShareViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/ShareUI";
  static constexpr const char* ResultSharePicName = "Screenshot.png";
  static constexpr const char* LeaderboardSharePicName = "Leaderboard_Screenshot.png";
  static constexpr const char* RESULT_FAIL = "0";
  static constexpr const char* RESULT_SUCCESS = "1";
  static constexpr const char* RESULT_CANCEL = "2";
  // Frames a capture waits for the drawing to serve it before it counts as failed.
  static constexpr int kCaptureFrames = 3;
  static constexpr float kCloseSeconds = 5.0f;

  // The completion of a capture: whether the file was written.
  using OnFinish = std::function<void(bool written)>;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  // Lays the card out for the level of the last run and starts the result capture.
  void Share();
  // Starts a capture into the capture folder under `fileName`; usable while the card is closed.
  static void ShareScreenCapture(const std::string& fileName, OnFinish callback);
  static engine::Routine OnScreenCapture(std::string fileName, OnFinish callback);
  static engine::Routine close(bool wait);
  void clear();

  // The capture folder and the path of a capture in it.
  static std::string ShareFolder();
  static std::string SharePath(const std::string& fileName);
  // The gems of the run as the card writes them: a blank before a single digit.
  static std::string GemsText(int gems);

  engine::Handle<engine::GameObject> m_gameobject, crownContainer, crowns[3];
  engine::Handle<engine::UISprite> diamondSprite, levelTitle;
  engine::Handle<engine::UITexture> worldPicture, background;
  engine::Handle<engine::UILabel> nameLabel, currentDiamond, currentDiamondMax, currentScore;
};
