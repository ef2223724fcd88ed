#pragma once
// Main3DDataModule ("Main3DDataModule"): the role data of an older 3D role page, kept for its fixed role
// list and page layout. The game registers no such module and never makes one; the role gallery's data is
// RoleFragCollectDataModule. Were it registered, it would count run starts (event 5), take the result
// screen's role (event 57) and read its opening from an OpenMain3DEventData with event 62.

#include <map>
#include <string>

#include "app/framework/module.h"
#include "ball/ball_manager.h"
#include "engine/math/types.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class RoleFragCollectDataModule;

class Main3DDataModule : public DataModule {
 public:
  enum class eMain3DType : int { None = 0, MainUI = 1, ResultUI = 2 };

  struct BallMessage {
    int mTitleID = -1;
    int mSubTitleID = -1;
    std::string mAltasRoleName;
    int mSortID = 0;
  };

  struct OpenMain3DEventData {
    eMain3DType mOpenType = eMain3DType::MainUI;
    BallManager::BallType mBallType = BallManager::BallType::DefaultBall;
  };

  Main3DDataModule();

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;

  // The equipped ball (KEY_CURRENT_USER_BALL, defaulting to the newest owned ball).
  static BallManager::BallType UseType();
  // A returning player, or a new one after more than 15 level entries.
  bool IsCanShowWhenBallTestOver() const;
  // Sets the camera's viewport to the screen rectangle between the two placement points, as the UI camera
  // sees them in the UI root's space.
  void Adapt3DCameraRect(engine::Camera& camera, const engine::Camera& uiCamera, const engine::Transform& uiRoot) const;
  // The role data of the gallery.
  static RoleFragCollectDataModule* GetRoleFragData();

  std::map<BallManager::BallType, BallMessage> mDicMessage;
  int mEnterLevelNum = 1;
  eMain3DType mOpenType = eMain3DType::MainUI;
  BallManager::BallType mResultCenterType = BallManager::BallType::DefaultBall;
  BallManager::BallType mCenterType = BallManager::BallType::DefaultBall;
  engine::Vector3 mFocusScale{1.6666665f, 1.6666665f, 1.0f};
  engine::Vector3 mNormalScale{1.0f, 1.0f, 1.0f};
  engine::Vector3 m3DCameraBottomLeft{-316.0f, -27.0f, 0.0f};
  engine::Vector3 m3DCameraTopRight{316.0f, 307.0f, 0.0f};
  engine::Vector3 mThreeDCameraStartPos{10000.0f, 0.0f, 0.0f};
  engine::Vector3 mOneBtnPos{0.0f, -136.0f, 0.0f};
  engine::Vector3 mTwoBtnPos1{0.0f, -83.0f, 0.0f};
  engine::Vector3 mTwoBtnPos2{0.0f, -197.0f, 0.0f};
};
