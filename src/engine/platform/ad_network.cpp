/*
 * Plays the part of an ad network out of one shared state: requests queue their outcomes, and
 * Update hands them to the listener later, so a request returns before its outcome arrives. A
 * desktop video is a clock in that state, which Update advances; the overlay displays it, offers
 * Skip and calls Update itself. Init has to come first, since a request for an uninitialised unit
 * returns without any event. Availability changes bypass the queue and reach the listener straight
 * from Update.
 */
#include "engine/platform/ad_network.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/ui_atlas.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"

namespace engine {

namespace {

constexpr int kOverlayDepth = 30000;  // above every screen of the game

// The full-window cover of a desktop video: a dark field, the seconds left, a bar that fills and Skip.
class AdVideoOverlay : public Component {
 public:
  Handle<UILabel> seconds;
  Handle<UISprite> bar;
  int barWidth = 0;
  void Update() override {
    AdNetwork::Update();
    // The Update above may just have finished the video and closed this overlay, leaving nothing
    // to draw.
    if (!AdNetwork::ShowingVideo()) return;
    const double left = AdNetwork::VideoSecondsLeft();
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when no time is left.
    if (UILabel* label = seconds.Get()) label->SetText(fmt::format("{0}", static_cast<int>(std::ceil(left))));
    if (UISprite* fill = bar.Get()) {
      // The lower bound avoids dividing by zero when the video length is set to 0. With 2.5 of 5
      // seconds left, a barWidth of 560 gives a fill of 280.
      const double total = std::max(AdNetwork::VideoSeconds(), 1e-6);
      fill->SetWidth(std::max(1, static_cast<int>(barWidth * (1.0 - left / total))));
    }
  }
};

Handle<GameObject>& Overlay() {
  static Handle<GameObject> overlay;
  return overlay;
}

UISprite* AddSprite(GameObject* parent, const char* name, const char* shape, int width, int height, Color color,
                    int depth, Vector3 position) {
  GameObject* object = GameObject::Create(name, parent->GetTransform());
  object->SetLayer(parent->Layer());
  object->GetTransform()->SetLocalPosition(position);
  auto* sprite = object->AddComponent<UISprite>();
  sprite->SetAtlas(UIAtlas::Builtin());
  sprite->SetSpriteName(shape);
  if (std::string_view(shape) == "round") sprite->SetType(UISprite::Type::Sliced);
  sprite->SetSize(width, height);
  sprite->SetColor(color);
  sprite->SetDepth(depth);
  return sprite;
}

UILabel* AddLabel(GameObject* parent, const char* name, std::string text, int size, int depth, Vector3 position) {
  GameObject* object = GameObject::Create(name, parent->GetTransform());
  object->SetLayer(parent->Layer());
  object->GetTransform()->SetLocalPosition(position);
  auto* label = object->AddComponent<UILabel>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetBold(true);
  label->SetDepth(depth);
  return label;
}

}  // namespace

AdNetwork::Data& AdNetwork::State() {
  static Data data;
  return data;
}

void AdNetwork::SetDesktopTiming(double readySeconds, double videoSeconds) {
  // A new ready time leaves a wait already under way as it is, since readyAt is computed at Init
  // and when a video finishes. The video length is read live: a showing video 4 seconds in ends at
  // the next Update if this becomes 3.
  State().readySeconds = std::max(0.0, readySeconds);
  State().videoSeconds = std::max(0.0, videoSeconds);
}

bool AdNetwork::Init(std::string_view appKey, Unit unit) {
  if (appKey.empty()) {
    LogWarning("ads: no application key; the ad unit is not initialised");
    return false;
  }
  Data& s = State();
  s.units[static_cast<int>(unit)] = true;
  if (unit == Unit::RewardedVideo) {
    // Initialising the video unit again restarts the wait, and availability is announced afresh
    // once it is over.
    s.readyAt = Time::UnscaledTime() + s.readySeconds;
    s.announcedAvailable = false;
  }
  if (unit == Unit::Banner) {
    Queue([] {
      // The listener is looked up when the event runs, not when it is queued, so one set after
      // Init still hears of the failure.
      if (State().listener.bannerLoadFailed) State().listener.bannerLoadFailed("no banner on this device");
    });
  }
  return true;
}

bool AdNetwork::IsInitialized(Unit unit) { return State().units[static_cast<int>(unit)]; }

bool AdNetwork::IsRewardedVideoAvailable() {
  const Data& s = State();
  if (!s.units[static_cast<int>(Unit::RewardedVideo)] || s.showing) return false;
  switch (s.answer) {
    case Answer::Desktop: return Time::UnscaledTime() >= s.readyAt;
    case Answer::NeverReady: return false;
    // Scripted videos ignore readyAt and are available as soon as the unit is initialised.
    // FailedToShow counts as available too, because its failure comes at the show.
    case Answer::Completed:
    case Answer::ClosedEarly:
    case Answer::FailedToShow: return true;
  }
  return false;
}

void AdNetwork::NoticeAvailability() {
  Data& s = State();
  const bool available = IsRewardedVideoAvailable();
  if (available == s.announcedAvailable) return;
  // Recorded before the call, so a handler that leads back here does not get the same change
  // twice.
  s.announcedAvailable = available;
  if (s.listener.videoAvailabilityChanged) s.listener.videoAvailabilityChanged(available);
}

void AdNetwork::LoadInterstitial() {
  if (!IsInitialized(Unit::Interstitial)) return;
  Queue([] {
    if (State().listener.interstitialLoadFailed) State().listener.interstitialLoadFailed("no interstitial on this device");
  });
}

void AdNetwork::ShowInterstitial(std::string_view) {
  if (!IsInitialized(Unit::Interstitial)) return;
  Queue([] {
    if (State().listener.interstitialShowFailed) State().listener.interstitialShowFailed("no interstitial is ready");
  });
}

void AdNetwork::ShowRewardedVideo(std::string_view placement) {
  Data& s = State();
  if (!IsInitialized(Unit::RewardedVideo)) return;
  auto failed = [](std::string error) {
    return [error = std::move(error)] {
      if (State().listener.videoShowFailed) State().listener.videoShowFailed(error);
    };
  };
  // Also turns away a second show while a desktop video is in view; the running video is not
  // disturbed.
  if (!IsRewardedVideoAvailable()) {
    Queue(failed("no video is ready"));
    return;
  }
  s.placement = std::string(placement);
  // Takes a pointer to a Listener member, so the handler is fetched at delivery and skipped if
  // unset by then.
  auto event = [](std::function<void()> Listener::*handler) {
    return [handler] {
      if (State().listener.*handler) (State().listener.*handler)();
    };
  };
  switch (s.answer) {
    case Answer::Desktop:
      s.showing = true;
      s.shownFor = 0;
      // Starts the clock at this moment; a value left from an earlier video would count the time
      // in between as watched.
      s.lastUpdate = Time::UnscaledTime();
      Queue(event(&Listener::videoOpened));
      Queue(event(&Listener::videoStarted));
      OpenOverlay();
      break;
    case Answer::Completed:
      Queue(event(&Listener::videoOpened));
      Queue(event(&Listener::videoStarted));
      Queue(event(&Listener::videoEnded));
      // The placement is copied into the event, so a later show with another name cannot change
      // which one is rewarded.
      Queue([placement = s.placement] {
        if (State().listener.videoRewarded) State().listener.videoRewarded(placement);
      });
      Queue(event(&Listener::videoClosed));
      break;
    case Answer::ClosedEarly:
      Queue(event(&Listener::videoOpened));
      Queue(event(&Listener::videoStarted));
      Queue(event(&Listener::videoClosed));
      break;
    case Answer::FailedToShow:
    case Answer::NeverReady:
      Queue(failed("the video failed to show"));
      break;
  }
}

void AdNetwork::Update() {
  Data& s = State();
  if (s.showing) {
    const double now = Time::UnscaledTime();
    if (!s.paused && s.lastUpdate >= 0) s.shownFor += std::max(0.0, now - s.lastUpdate);
    // Moves on while paused too, so the pause is not added on resume: 2 seconds watched, then a
    // pause of 10, still leaves 2 watched.
    s.lastUpdate = now;
    // Finishing before the queue is emptied below delivers the end, reward and close events in
    // this same Update.
    if (s.shownFor >= s.videoSeconds) FinishVideo(true);
  }
  NoticeAvailability();
  // Events queued by the handlers run at the next Update. Most frames have none: nothing is made then.
  if (s.queue.empty()) return;
  std::deque<std::function<void()>> due;
  // Handlers may push into s.queue, which would invalidate the iterators of a loop running over
  // it, so the loop runs over a local deque.
  due.swap(s.queue);
  for (auto& event : due) event();
}

double AdNetwork::VideoSecondsLeft() {
  const Data& s = State();
  return s.showing ? std::max(0.0, s.videoSeconds - s.shownFor) : 0.0;
}

void AdNetwork::SkipVideo() {
  // A further Skip after the video has finished does nothing, so the close event is not queued
  // twice.
  if (State().showing) FinishVideo(false);
}

void AdNetwork::FinishVideo(bool rewarded) {
  Data& s = State();
  s.showing = false;
  // The wait counts from the close, watched or skipped: closing at 20.0 with a ready time of 3
  // makes the next video ready at 23.0.
  s.readyAt = Time::UnscaledTime() + s.readySeconds;
  CloseOverlay();
  if (rewarded) {
    Queue([] {
      if (State().listener.videoEnded) State().listener.videoEnded();
    });
    Queue([placement = s.placement] {
      if (State().listener.videoRewarded) State().listener.videoRewarded(placement);
    });
  }
  Queue([] {
    if (State().listener.videoClosed) State().listener.videoClosed();
  });
}

void AdNetwork::OpenOverlay() {
  CloseOverlay();
  UIRoot* root = UIRoot::First();
  if (!root) return;  // no interface to cover: the video still counts down
  GameObject* overlay = GameObject::Create("AdVideoOverlay", root->GetGameObject()->GetTransform());
  overlay->SetLayer(root->GetGameObject()->Layer());
  overlay->AddComponent<UIPanel>()->SetDepth(kOverlayDepth);
  const float height = root->ActiveHeight();
  // Width follows the view's proportions: an active height of 1280 in a 720 by 1280 view gives
  // 720. The 8 extra units on the cover outweigh the fraction lost in the casts.
  const float width = height * root->ViewSize().x / std::max(1.0f, root->ViewSize().y);
  AddSprite(overlay, "Cover", "white", static_cast<int>(width) + 8, static_cast<int>(height) + 8, {0.03f, 0.03f, 0.05f, 0.96f},
            0, {0, 0, 0});
  AddLabel(overlay, "Title", "Video", 64, 2, {0, 220, 0});
  auto* component = overlay->AddComponent<AdVideoOverlay>();
  component->seconds = AddLabel(overlay, "Seconds", fmt::format("{0}", static_cast<int>(std::ceil(State().videoSeconds))),
                                160, 2, {0, 0, 0});
  component->barWidth = 560;
  AddSprite(overlay, "BarBack", "round", 600, 40, {1, 1, 1, 0.15f}, 1, {0, -180, 0});
  UISprite* bar = AddSprite(overlay, "Bar", "round", 1, 28, {1.0f, 0.78f, 0.25f, 1}, 2, {-280, -180, 0});
  // Pivoted at its left edge, the bar grows rightwards from -280 and ends at 280 when 560 wide, 20
  // inside each end of the 600-wide back. Changing barWidth means moving the bar's start as well.
  bar->SetPivot(UIPivot::Left);
  component->bar = bar;
  UISprite* skip = AddSprite(overlay, "SkipButton", "round", 300, 110, {1, 1, 1, 0.2f}, 3, {0, -420, 0});
  skip->GetGameObject()->AddComponent<UIBoxCollider>();
  skip->GetGameObject()->AddComponent<UIButton>()->AddOnClick([] { AdNetwork::SkipVideo(); });
  AddLabel(skip->GetGameObject(), "SkipLabel", "Skip", 52, 4, {0, 0, 0});
  Overlay() = overlay;
}

void AdNetwork::CloseOverlay() {
  if (GameObject* overlay = Overlay().Get()) Object::Destroy(overlay);
  Overlay() = nullptr;
}

void AdNetwork::Reset() {
  // The overlay's handle is kept outside Data, so replacing the state would not close it. Queued
  // events are dropped undelivered, along with the listener, the consent and the initialised
  // units.
  CloseOverlay();
  State() = Data{};
}

}  // namespace engine
