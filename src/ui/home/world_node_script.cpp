/*
 * Fills in and animates the widgets of a home world card, and fades a world picture out. A card
 * gathers its child objects by name once, and its setters then look a widget up by name and do
 * nothing when it is absent. OnEnable ties both music buttons to PlayMusicSide, whose disk and
 * note animations StopMusicAnim puts back to their start. DisplayGrid works apart from the cards:
 * while m_isGo is set, Update counts m_time down and ApplyAmount passes the value on to the
 * picture.
 */
#include "ui/home/world_node_script.h"

#include <fmt/format.h>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_atlas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "run/music_player.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/user_settings.h"

namespace {

// Accepts null, so a lookup result can be passed straight in. An object already in the wanted
// state is left untouched, which avoids switching it again on repeated refreshes.
void Show(engine::GameObject* object, bool active) {
  if (object && object->ActiveSelf() != active) engine::UITools::SetActive(object, active);
}

// Passes a null object through as a null component, so callers need a single check after a chained
// Widget lookup.
template <class T>
T* Get(engine::GameObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

// Render queues of the picture renderer, its first child, and the front renderer.
constexpr int kPictureBackQueue = 2000;
constexpr int kPictureQueue = 2001;
constexpr int kFrontQueue = 2002;

// Sets the queue on the renderer's shared material; an object without a renderer or a material is
// left as it is.
void SetQueue(engine::GameObject* object, int queue) {
  if (auto* renderer = Get<engine::Renderer>(object)) {
    if (auto material = renderer->GetSharedMaterial()) material->SetRenderQueue(queue);
  }
}

}  // namespace

void WorldNodeScript::Awake() { Find(); }

// Runs its search once per component: m_found is set first, and both Awake and OnEnable may call
// it. Objects added under the card or renamed after that are not picked up.
void WorldNodeScript::Find() {
  if (m_found) return;
  m_found = true;
  for (const auto& [name, object] : engine::CollectObjectsByName(GetGameObject())) m_widgets.emplace_back(name, object);
}

// Linear search that returns the first entry with the name, or null. Before Find has run the list
// is empty, so every setter is then without effect.
engine::GameObject* WorldNodeScript::Widget(const std::string& name) const {
  for (const auto& [widgetName, object] : m_widgets) {
    if (widgetName == name) return object.Get();
  }
  return nullptr;
}

engine::UILabel* WorldNodeScript::Label(const std::string& name) const { return Get<engine::UILabel>(Widget(name)); }

// Find is called here too, so the lookups below have their list even if Awake has not filled it.
// The handlers capture this component and read musicPlayIndex only when clicked, so the index may
// be changed after binding.
void WorldNodeScript::OnEnable() {
  Find();
  if (auto* button = Get<engine::UIButton>(Widget("MusicButtonRecommend"))) {
    button->SetOnClick([this] { OnMusicPlayBtnClick(); });
  }
  if (auto* button = Get<engine::UIButton>(Widget("MusicButtonNotRecommend"))) {
    button->SetOnClick([this] { OnMusicPlayNotRecommendBtnClick(); });
  }
  if (engine::GameObject* picture = Widget("Picture")) {
    SetQueue(picture, kPictureQueue);
    // The back picture gets its queue only when "Picture" exists as well; the front renderer below
    // is set independently of both.
    SetQueue(Widget("PictureBack"), kPictureBackQueue);
  }
  SetQueue(Widget("Front"), kFrontQueue);
}

void WorldNodeScript::SetTexture(std::shared_ptr<engine::UIImage> texture) {
  // Kept even when the card has no picture widget, so Texture() reports what was last given.
  m_texture = texture;
  engine::GameObject* picture = Widget("Picture");
  if (auto* widget = Get<engine::UITexture>(picture)) widget->SetTexture(texture);
}

// Also makes the name visible, unlike the other text setters, which leave the active state alone.
void WorldNodeScript::SetLevelName(const std::string& text, int fontSize) {
  engine::GameObject* object = Widget("LevelName");
  auto* label = Get<engine::UILabel>(object);
  if (!label) return;
  Show(object, true);
  label->SetText(text);
  label->SetFontSize(fontSize);
}

void WorldNodeScript::SetLevelNameColor(const engine::Color&, const engine::Color&) {
  if (auto* label = Label("LevelName")) label->SetColor({1, 1, 1, 1});
}

void WorldNodeScript::setFlag(const engine::Color&, const std::string& text) {
  if (auto* label = Label("Flag")) label->SetText(text);
}

void WorldNodeScript::SetScore(int score) {
  if (auto* label = Label("Score")) label->SetText(fmt::format("{0}%", score));
}

void WorldNodeScript::SetDiamond(const std::string& diamonds, const std::string& max) {
  if (auto* label = Label("Diamond")) {
    // The text must be set before PrintedSize is read below, since the icon's place depends on the
    // width of the new count.
    label->SetText(diamonds);
    // The gem icon stands just left of the count, however many digits it has (the count ends at its
    // right edge), so that no count runs into it.
    if (engine::GameObject* icon = Widget("DiamondSprite")) {
      constexpr float kGap = 10.0f, kIconHalfWidth = 26.0f;
      const engine::Vector3 at = label->GetTransform()->LocalPosition();
      const engine::Vector3 was = icon->GetTransform()->LocalPosition();
      // The printed width, the gap and half the icon are taken off the label's x. With the label
      // at x 100 and a count 40 wide, the icon's centre goes to 100 - 40 - 10 - 26 = 24. Both
      // positions are local, so the label and icon need parents with the same origin and scale.
      icon->GetTransform()->SetLocalPosition({at.x - label->PrintedSize().x - kGap - kIconHalfWidth, was.y, was.z});
    }
  }
  if (auto* label = Label("DiamondMax")) label->SetText("/" + max);
}

// Places the countdown anchor and shows the earned crowns. With max 0 the anchor stands at y -200
// and the crowns are hidden; with current 2 and max 3 it stands at -220, "Clown0" and "Clown1"
// show and "Clown2" does not. Without the crown container nothing changes, the anchor included.
void WorldNodeScript::SetCrownNum(int current, int max) {
  engine::GameObject* container = Widget("ClownContainer");
  if (!container) return;
  engine::GameObject* anchor = Widget("TimeShow");
  auto* anchorTween = Get<engine::TweenPosition>(anchor);
  // Placed in the card's own space: a position in the world would put the anchor of a card that is not in
  // view at the screen's centre, away from its card, and in the UI root's scaled units.
  const float y = max < 1 ? -200.0f : -220.0f;
  if (anchor) anchor->GetTransform()->SetLocalPosition({0, y, 0});
  // The tween's ends move along with the anchor, 10 units apart; with its old ends a running tween
  // would pull the anchor back to the former height.
  if (anchorTween) {
    anchorTween->from = {0, y, 0};
    anchorTween->to = {0, y + 10, 0};
  }
  if (max < 1) {
    Show(container, false);
    return;
  }
  Show(container, true);
  // There are three crown widgets, so a current above 3 shows all three and one of 0 or less shows
  // none.
  for (int i = 0; i < 3; ++i) Show(Widget(fmt::format("Clown{0}", i)), i < current);
}

void WorldNodeScript::SetCrownColorByWorld(int level) {
  if (!Widget("ClownContainer")) return;
  for (int i = 0; i < 3; ++i) {
    if (auto* back = Get<engine::UISprite>(Widget(fmt::format("ClownBack{0}", i)))) {
      back->SetColor(DiamondCrownUtil::GetCrownBackColorByWorld(level));
    }
    if (auto* crown = Get<engine::UISprite>(Widget(fmt::format("Clown{0}", i)))) {
      crown->SetColor(DiamondCrownUtil::GetCrownFrontColorByWorld(level));
    }
  }
}

void WorldNodeScript::setRewardLevel(bool show) { Show(Widget("RewardIcon"), show); }

void WorldNodeScript::SetNewIconActive(bool show, bool) { Show(Widget("NewIcon"), show); }

void WorldNodeScript::SetLevelPageLabel(int key, int count) {
  if (auto* label = Label("PageLabel")) label->SetText(fmt::format("{0}/{1}", key, count));
}

void WorldNodeScript::SetLevelPageLabelActive(bool show) { Show(Widget("PageLabel"), show); }

void WorldNodeScript::setLockState(bool active) {
  Show(Widget("Lock"), active);
  Show(Widget("LockBg"), active);
}

// Shows or hides the lock, shifts the level name and, when locking, plays a pulse once: the scale
// tween first, then the alpha tween from its finish callback.
void WorldNodeScript::SetLockActive(bool active) {
  setLockState(active);
  engine::GameObject* pulse = Widget("LockPulse");
  auto* scale = Get<engine::TweenScale>(pulse);
  auto* alpha = Get<engine::TweenAlpha>(pulse);
  if (engine::GameObject* name = Widget("LevelName")) {
    const engine::Vector3 at = name->GetTransform()->LocalPosition();
    // The name is centred while locked and 20 units left otherwise. The x is absolute, so repeated
    // calls do not add up; y is kept and z becomes 0.
    name->GetTransform()->SetLocalPosition({active ? 0.0f : -20.0f, at.y, 0});
  }
  if (!active) {
    if (scale) scale->SetEnabled(false);
    if (alpha) alpha->SetEnabled(false);
    return;
  }
  // The alpha tween is started only by the scale tween's end, so without a scale tween there is no
  // pulse at all.
  if (!scale) return;
  scale->from = {1, 1, 1};
  scale->to = {1.2f, 1.2f, 1};
  scale->SetDuration(0.5f);
  scale->SetStyle(engine::UITweener::Style::Once);
  // Captures the alpha tween found in this call, which may be null; the rewind lets it play again
  // on a later lock.
  scale->SetOnFinished([alpha] {
    if (!alpha) return;
    alpha->ResetToBeginning();
    alpha->PlayForward();
  });
  // Rewound before playing so that a second lock shows the whole pulse instead of staying at the
  // end of the first.
  scale->ResetToBeginning();
  scale->PlayForward();
}

void WorldNodeScript::setCountDownActive(bool active) {
  engine::GameObject* countDown = Widget("CountDown");
  Show(countDown, active);
  auto* tween = Get<engine::TweenPosition>(countDown);
  if (!tween) return;
  if (active) {
    tween->PlayForward();
  } else {
    // Rewinding on hide makes the next showing slide in from the start; disabling comes last so
    // the tween stays stopped.
    tween->ResetToBeginning();
    tween->SetEnabled(false);
  }
}

void WorldNodeScript::SetCountDownText(const std::string& text) {
  if (auto* label = Label("CountDownTime")) label->SetText(text);
}

void WorldNodeScript::SetWindowActive(WindowState state) {
  // Both window states hide the front renderer; within this class only SetFrontRendererActive
  // shows it again.
  if (state == WindowState::PERFECT || state == WindowState::DAFAULE) Show(Widget("Front"), false);
  m_windowState = state;
}

void WorldNodeScript::SetFrontRendererActive(bool active) { Show(Widget("Front"), active); }

// Takes only the height from the anchor, in world space, so the two may have different parents; x
// and z stay the label's own. The scale is copied as a local value.
void WorldNodeScript::PlaceLabelAt(const char* anchorName) {
  engine::GameObject* label = Widget("PageLabel");
  engine::GameObject* anchor = Widget(anchorName);
  if (!label || !anchor) return;
  engine::Vector3 at = label->GetTransform()->Position();
  at.y = anchor->GetTransform()->Position().y;
  label->GetTransform()->SetPosition(at);
  label->GetTransform()->SetLocalScale(anchor->GetTransform()->LocalScale());
}

// Chooses one banner from the two settings. Recommend with Try shows "BannerMusicRecommend" and
// its disk and button, Recommend with NotTry shows "BannerNoRecommend", and NotRecommend shows its
// music banner and disk only with Try. Each branch also switches off the other side's widgets,
// because cards can change from one state to another.
void WorldNodeScript::UpdateUITransform(TryMusicType musicTry, RecommendVideoType recommendation) {
  const bool tryMusic = musicTry == TryMusicType::Try;
  if (recommendation == RecommendVideoType::NotRecommend) {
    PlaceLabelAt("PageAnchorNorm");
    Show(Widget("BannerMusicRecommend"), false);
    Show(Widget("BannerNoRecommend"), false);
    Show(Widget("BannerMusicNotRecommend"), tryMusic);
    SetRecommendMusicDisk(false);
    SetSingleMusicDisk(tryMusic);
  } else if (recommendation == RecommendVideoType::Recommend) {
    PlaceLabelAt("PageAnchorMusic");
    Show(Widget("BannerMusicRecommend"), tryMusic);
    Show(Widget("BannerNoRecommend"), !tryMusic);
    Show(Widget("BannerMusicNotRecommend"), false);
    SetRecommendMusicDisk(tryMusic);
    SetSingleMusicDisk(false);
  }
}

void WorldNodeScript::SetSingleMusicDisk(bool active) { Show(Widget("DiskNotRecommend"), active); }

void WorldNodeScript::SetRecommendMusicDisk(bool active) {
  Show(Widget("MusicButtonRecommend"), active);
  Show(Widget("DiskRecommend"), active);
}

// Stops and rewinds the disks and notes of both sides, so the caller need not know which was
// playing. The music itself is not touched here.
void WorldNodeScript::StopMusicAnim() {
  for (const char* side : {"Recommend", "NotRecommend"}) {
    engine::GameObject* notes = Widget(std::string("Notes") + side);
    // Hiding the notes also lets PlayMusicSide start them again, since it does so only for hidden
    // notes.
    Show(notes, false);
    std::vector<engine::UITweener*> tweens = engine::UITweener::OfObject(Widget(std::string("Disk") + side), -1, false);
    for (engine::UITweener* tween : engine::UITweener::OfObject(notes, -1, false)) tweens.push_back(tween);
    for (engine::UITweener* tween : tweens) {
      tween->SetEnabled(false);
      tween->ResetToBeginning();
      // Disabled again after the rewind, so the tween ends up stopped whatever the rewind does to
      // its enabled state.
      tween->SetEnabled(false);
    }
  }
}

void WorldNodeScript::PlayMusicSide(bool recommended) {
  // With music switched off the click ends here, so no disk turns without sound.
  if (UserSettings::IsMusicOff()) return;
  MusicPlayer::PlaySceneTryMusic(musicPlayIndex);
  const std::string side = recommended ? "Recommend" : "NotRecommend";
  for (engine::UITweener* tween : engine::UITweener::OfObject(Widget("Disk" + side), -1, false)) tween->PlayForward();
  engine::GameObject* notes = Widget("Notes" + side);
  // Notes already showing are left alone, so a repeated click does not start their tweens again.
  if (notes && !notes->ActiveSelf()) {
    Show(notes, true);
    for (engine::UITweener* tween : engine::UITweener::OfObject(notes, -1, false)) tween->PlayForward();
  }
}

void WorldNodeScript::OnMusicPlayBtnClick() { PlayMusicSide(true); }
void WorldNodeScript::OnMusicPlayNotRecommendBtnClick() { PlayMusicSide(false); }

void DisplayGrid::SetName(const std::string& name) {
  auto* sprite = engine::UITools::FindChild(GetGameObject(), "Name") ? engine::UITools::FindChild(GetGameObject(), "Name")->GetComponent<engine::UISprite>() : nullptr;
  if (!sprite) return;
  sprite->SetSpriteName(name);
  // Must follow the sprite name, because the pixel size is that of the newly chosen sprite.
  sprite->MakePixelPerfect();
}

void DisplayGrid::SetTexture(std::shared_ptr<engine::UIImage> texture, int) {
  engine::GameObject* picture = engine::UITools::FindChild(GetGameObject(), "Picture");
  if (auto* widget = picture ? picture->GetComponent<engine::UITexture>() : nullptr) widget->SetTexture(texture);
  if (auto* renderer = picture ? picture->GetComponent<engine::Renderer>() : nullptr) {
    if (auto material = renderer->GetSharedMaterial()) material->SetRenderQueue(kPictureQueue);
  }
}

// Writes the amount both to the renderer's material and to the texture widget's alpha, so a
// picture drawn either way fades. m_amount is stored even without a picture.
void DisplayGrid::ApplyAmount(float amount) {
  m_amount = amount;
  engine::GameObject* picture = engine::UITools::FindChild(GetGameObject(), "Picture");
  if (auto* renderer = picture ? picture->GetComponent<engine::Renderer>() : nullptr) {
    if (engine::Material* material = renderer->GetMaterial()) material->SetFloat("_Ammount", amount);
  }
  if (auto* widget = picture ? picture->GetComponent<engine::UITexture>() : nullptr) widget->SetAlpha(amount);
}

// Needed before another Play: a finished wipe leaves m_time at 0, and Play alone does not refill
// it. The finish callback is kept.
void DisplayGrid::ResetToBeginning() {
  m_isGo = false;
  m_time = 1.0f;
  ApplyAmount(1.0f);
}

// At the default speed of 0.6 a wipe from 1 to 0 takes about 1.67 seconds.
void DisplayGrid::Update() {
  if (!m_isGo) return;
  m_time -= engine::Time::DeltaTime() * m_speed;
  if (m_time <= 0.0f) {
    m_time = 0.0f;
    // Runs before the final amount is applied. If the callback calls ResetToBeginning, m_time is 1
    // again and the line below applies 1; a Play made inside it is undone by the clearing of
    // m_isGo.
    if (m_onFinished) m_onFinished();
    m_isGo = false;
  }
  if (m_time >= 0.0f) ApplyAmount(m_time);
}
