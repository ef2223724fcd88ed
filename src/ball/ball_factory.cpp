// The ball factory: which skin dresses the run's ball, and building a skin or a preview from its row of
// the ball table.

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "ball/ball.h"
#include "ball/ball_manager.h"
#include "ball/ball_run_services.h"
#include "ball/display_ball.h"
#include "ball/skins/plain_skins.h"
#include "ball/skins/shield_skins.h"
#include "bridges/resources_manager.h"
#include "data/local_model_manager.h"
#include "engine/resources/asset.h"
#include "engine/templates/instantiate.h"
#include "runstate/run_state.h"
#include "save/encode_config.h"
#include "util/math/parse_utils.h"

namespace {

using Quality = DeviceQualityChecker::Quality;
using BallType = BallManager::BallType;

// Picks the class alone; the ball, quality, model and table row are filled in by CreateBall, and
// the skin is not ready before that.
std::unique_ptr<BallBase> MakeSkin(BallType type) {
  switch (type) {
    case BallType::DefaultBall:
      return std::make_unique<DefaultBall>();
    case BallType::ShieldBall:
      return std::make_unique<ShieldBall>();
    case BallType::Basketball:
      return std::make_unique<Basketball>();
    case BallType::MummyBall:
      return std::make_unique<MummyBall>();
    case BallType::EyeBall:
      return std::make_unique<EyeBall>();
    case BallType::MechanicsBall:
      return std::make_unique<MechanicsBall>();
    case BallType::SnowBall:
      return std::make_unique<SnowBall>();
    case BallType::SoundBall:
      return std::make_unique<SoundBall>();
    case BallType::FloatBall:
      return std::make_unique<FloatingBall>();
    case BallType::ClownBall:
      return std::make_unique<ClownBall>();
    case BallType::FootBall:
      return std::make_unique<Football>();
    case BallType::SongBall:
      return std::make_unique<SongBall>();
    case BallType::NanguaBall:
      return std::make_unique<NanguaBall>();
  }
  // Reached only by a value outside the enumerators, such as a cast integer. The switch has no
  // default label, so a compiler can warn when a new skin is added without a case.
  return std::make_unique<DefaultBall>();
}

// The skin's template built under parent at local zero with the world's identity rotation; null (logged)
// when the row's path holds no template.
engine::GameObject* BuildTemplate(const Balls_ballsTable& row, engine::Transform* parent) {
  auto asset = ResourcesManager::Load<engine::TemplateAsset>(row.path);
  if (!asset) {
    Debuger::LogError(fmt::format("BLMN: ERROR: no ball template at \"{0}\" for ball {1}", row.path, row.id));
    return nullptr;
  }
  engine::InstantiateOptions options;
  options.parent = parent;
  engine::GameObject* instance = engine::Instantiate(*asset, options);
  if (!instance) return nullptr;
  instance->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
  // The rotation is set in world space after parenting, so a turned parent does not turn the
  // model. The first component of the quaternion is w.
  instance->GetTransform()->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  return instance;
}

// Returns a copy, so the caller can keep it apart from the table. When the row is missing the copy
// still carries the id asked for, which keeps later log lines meaningful.
Balls_ballsTable RowOrDefault(BallType type) {
  const Balls_ballsTable* row =
      Singleton<LocalModelManager>::GetSingleton().GetBalls_ballsTableModelInstance().GetElementById(static_cast<int>(type));
  if (row) return *row;
  Debuger::LogError(fmt::format("BLMN: ERROR: the ball table has no row {0}", static_cast<int>(type)));
  Balls_ballsTable empty;
  empty.id = static_cast<int>(type);
  return empty;
}

}  // namespace

// GCC 12 in Release reports a false -Wrestrict inside std::string's assignment of the one-letter "1" below
// (the text and the string cannot overlap); silenced for this function only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
// Starts from the stored choice, lets the current level's own ball replace it, and lets climbing
// replace both. The result also stays in m_currentBallType.
std::unique_ptr<BallBase> BallManager::CreateBall(Quality quality, Ball& ball) {
  m_currentBallType = StoredBallType();
  for (const auto& [levelText, ballId] : GetLevel2BallDic()) {
    int levelNumber = 0;
    if (!ParseUtils::CanParseToInt(levelText, &levelNumber) || levelNumber != RunView::WorldNum()) continue;
    BallWithLevel& record = GetBallInItsLevel();
    const auto it = record.ballDic.find(ballId);
    // Only a missing entry or "0" lets the ball be handed out; any other text counts as already
    // given, and the stored choice stands.
    if (it != record.ballDic.end() && it->second != "0") continue;
    int id = 0;
    const auto type = ParseUtils::CanParseToInt(ballId, &id) ? TypeOf(id) : std::nullopt;
    if (!type) continue;
    m_currentBallType = *type;
    // Marked and saved before the trial test below, so the level hands its ball out once whatever
    // that test answers.
    record.ballDic[ballId] = "1";
    EncodeConfig::setConfig(EncodeConfig::Key::KEY_BALL_TAG, record.ToJson());
    const BallTestType test = IsCanTestBall(m_currentBallType);
    // With any other answer this build still wears the level's ball, but the stored choice is
    // untouched and the next build goes back to it. The key is written directly because
    // CC_CHANGE_BALL would ask the run's ball to rebuild during this very build.
    if (test == BallTestType::OWN || test == BallTestType::CAN_TEST) {
      EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_USER_BALL,
                                     std::to_string(static_cast<int>(m_currentBallType)));
    }
  }
  // Comes last so that it overrides the choice for this build only; what was saved above remains
  // saved.
  if (BallRunServices::Current().IsClimbing()) m_currentBallType = BallType::DefaultBall;
  return CreateBall(m_currentBallType, quality, ball);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// A missing template does not stop the build: the skin is still returned, with a null
// m_ballObject. This overload leaves m_currentBallType alone, so a caller that needs it current
// must set it.
std::unique_ptr<BallBase> BallManager::CreateBall(BallType type, Quality quality, Ball& ball) {
  const Balls_ballsTable row = RowOrDefault(type);
  std::unique_ptr<BallBase> skin = MakeSkin(type);
  engine::GameObject* instance = BuildTemplate(row, ball.DisplayGroup ? ball.DisplayGroup->GetTransform() : nullptr);
  skin->m_ball = &ball;
  skin->m_quality = quality;
  skin->m_ballObject = instance;
  skin->m_data.m_type = type;
  skin->m_data.m_ballData = row;
  return skin;
}

// The preview follows the stored choice alone, without the level and climbing rules of a run, but
// it does overwrite m_currentBallType.
DisplayBall* BallManager::CreateBall(Quality quality, DisplayBallMono& mono) {
  m_currentBallType = StoredBallType();
  return CreateBall(m_currentBallType, quality, mono);
}

DisplayBall* BallManager::CreateBall(BallType type, Quality quality, DisplayBallMono& mono) {
  const Balls_ballsTable row = RowOrDefault(type);
  engine::GameObject* instance = BuildTemplate(row, mono.mGroup.Get());
  // The holder owns the preview and the returned pointer only borrows it. The next build on the
  // same holder replaces the object, so the pointer must not be kept past that.
  mono.mDisplayBall = MakeDisplayBall(type, instance, quality);
  DisplayBall* preview = mono.mDisplayBall.get();
  preview->mRotateSpeed = row.rotationspeed;
  if (instance) {
    const auto hide = [](const engine::Handle<engine::Transform>& t) {
      // Variants are moved far out of view rather than switched off; one the model lacks is
      // skipped.
      if (t) t->SetLocalPosition(engine::Vector3(-100000.0f, 0.0f, 0.0f));
    };
    // Each quality keeps one variant by hiding the other two: Pour keeps the quad, Low the
    // low-poly model and High the high-poly one.
    switch (quality) {
      case Quality::Pour:
        hide(preview->mGeoLowPoly);
        hide(preview->mGeoHighPoly);
        break;
      case Quality::Low:
        hide(preview->mGeoQuad);
        hide(preview->mGeoHighPoly);
        break;
      case Quality::High:
        hide(preview->mGeoQuad);
        hide(preview->mGeoLowPoly);
        break;
    }
  }
  return preview;
}
