// The HUD's operations that the run itself does not call: the end-of-run buttons, the 3D pause display,
// the next-world states, the sliding parts and a few helpers.

#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "ball/finish_manager.h"
#include "data/language_manager.h"
#include "data/localizer.h"
#include "engine/render/material.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "run/game_hud.h"
#include "util/scene/float_anim.h"

namespace {

// The pause display's title: language text 59.
constexpr int kPausedTitleTextId = 59;

}  // namespace

// The part's x at this moment becomes its resting place, so it must already stand there when the
// object is made.
GameHud::SlidingPart::SlidingPart(engine::Transform* part, float distance) : partTransform(part), slideDistance(distance) {
  if (part) startX = part->LocalPosition().x;
}

// The position is worked out from startX each time and not from the present x, so repeated calls
// do not add up. The delay compresses the range: with a delay of 0.5, percent 0 enters the easing
// at 0.5, percent 0.5 at 0.75 and percent 1 at 1. Only x changes; y and z keep what others have
// set.
void GameHud::SlidingPart::Slide(float slidePercent) {
  engine::Transform* t = partTransform.Get();
  if (!t) return;
  const float eased = FloatAnim::Smooth(slideDelay + (1.0f - slideDelay) * slidePercent);
  engine::Vector3 p = t->LocalPosition();
  p.x = startX + (1.0f - eased) * slideDistance;
  t->SetLocalPosition(p);
}

std::string GameHud::GetProgress() { return std::to_string(FinishManager::ProgressPercentage); }

void GameHud::ShowButton(ButtonUtils::Name name, bool show) {
  if (!buttons.ContainsKey(name)) return;
  ButtonUtils::ButtonPtr button = buttons.Item(name);
  if (!button) return;
  if (show) {
    button->ShowDepressed();
  } else {
    button->Hide();
  }
}

void GameHud::ShowButtons(bool showPlay, bool showNext, bool showGetLives, bool showBack) {
  ShowButton(ButtonUtils::Name::Play, showPlay);
  ShowButton(ButtonUtils::Name::Next, showNext);
  ShowButton(ButtonUtils::Name::GetLives, showGetLives);
  ShowButton(ButtonUtils::Name::Back, showBack);
}

// The state becomes GameplayPaused even when there is no frame or title to show. HidePause is the
// counterpart that returns it to Gameplay.
void GameHud::ShowPause() {
  if (engine::TextMesh* title = pausedTitle.Get()) {
    title->SetText(Localizer::GetTermCapitalized(Singleton<LanguageManager>::GetSingleton().GetInfoByID(kPausedTitleTextId)));
  }
  if (paused) paused->Show();
  state = State::GameplayPaused;
}

// The caller owns the timer, starts it at the total and calls this once per frame. With a total of
// 2 s and 0.5 s left after the step, the result is 0.75. The finished case returns before the
// division, so a timer started at a total of 0 gives 1.
float GameHud::GetAnimPercent(float& animationTimer, float totalAnimationTime, bool& isAnimationDone) {
  animationTimer -= engine::Time::SmoothDeltaTime();
  isAnimationDone = animationTimer <= 0.0f;
  if (isAnimationDone) return 1.0f;
  return 1.0f - animationTimer / totalAnimationTime;
}

// The text before the first dot must be a number in full once the prefix is out. "iPhone OS 12"
// has no dot, so all of "12" is taken and gives 12; "Mac 10.4" leaves "Mac 10", which does not
// parse and gives 0.
int GameHud::GetiPhoneiOSVersion(std::string_view operatingSystem) {
  constexpr std::string_view prefix = "iPhone OS ";
  std::string rest;
  // Every occurrence of the prefix goes, as a replace would take it out.
  for (size_t i = 0; i < operatingSystem.size();) {
    // Near the end substr returns fewer characters than the prefix has, so the comparison fails
    // and the rest is copied one by one.
    if (operatingSystem.substr(i, prefix.size()) == prefix) {
      i += prefix.size();
    } else {
      rest += operatingSystem[i++];
    }
  }
  const std::string major = rest.substr(0, rest.find('.'));
  double value = 0.0;
  const char* first = major.data();
  const char* last = major.data() + major.size();
  while (first < last && *first == ' ') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  // Requiring end to reach last turns down trailing text such as "9 beta". from_chars also accepts
  // "inf" and "nan", and converting those to int would be undefined, hence the finite test.
  if (error != std::errc() || end != last || !std::isfinite(value)) return 0;
  return static_cast<int>(std::floor(value));
}

bool GameHud::EndsWith(std::string_view text, std::string_view query) {
  if (text.empty() || query.empty()) return false;
  // The length test must stay first: with a longer query the unsigned subtraction would wrap round
  // and substr would throw.
  return text.size() >= query.size() && text.substr(text.size() - query.size()) == query;
}

void GameHud::LoadTextureNativePNG(const std::string& resourceFilePath, engine::Material* targetMaterial) {
  if (!targetMaterial) return;
  targetMaterial->SetMainTexture(engine::Texture::Load(resourceFilePath));
}

void GameHud::LoadTextureNativeBytes(const std::string& resourceFilePath, engine::Material* targetMaterial) {
  engine::Resources& resources = engine::Resources::Instance();
  // Existence is checked before loading, so an absent resource takes the logged path below.
  std::shared_ptr<engine::Asset> asset = resources.Exists(resourceFilePath) ? resources.LoadAsset(resourceFilePath) : nullptr;
  if (!asset) {
    // Logged even when there is no material, whose name then appears as "null".
    Debuger::LogFaultFormat("Game Hud: Error: Unable to find texture to load as bytes from path {0} into material {1}",
                            resourceFilePath, targetMaterial ? targetMaterial->Name() : std::string("null"));
    return;
  }
  std::shared_ptr<engine::Texture> texture = engine::Texture::FromEncoded(asset->Bytes(), resourceFilePath);
  // If decoding gives no texture, the material keeps the one it has.
  if (!texture || !targetMaterial) return;
  texture->Apply();
  targetMaterial->SetMainTexture(std::move(texture));
}
