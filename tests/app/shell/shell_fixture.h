/*
 * Gives shell tests a scene whose frames they run by hand, with process-wide services swapped in
 * SetUp and put back in TearDown. Time moves only through the frame helpers, which advance the
 * clock and then run the loop. Bus events can be recorded beside this, and registered screens are
 * shared between tests.
 */
#pragma once
// A fresh scene on a manual clock with a memory preference store, the screen registry cleared of what
// earlier tests opened, and a recorder of bus events.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "engine/app/frame_loop.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace shell_test {

class EventLog : public EventObserver {
 public:
  // The loop reads m_ids because the parameter, which also hides the public member ids, has been
  // moved from.
  explicit EventLog(std::vector<LocalMessageType> ids) : m_ids(std::move(ids)) {
    for (auto id : m_ids) Singleton<EventSystem>::GetSingleton().SubscribeEvent(id, this);
  }
  ~EventLog() override {
    for (auto id : m_ids) Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(id, this);
  }
  // Both lists grow together, so payloads[i] belongs to ids[i].
  void HandleEvent(const EventObject& e) override {
    ids.push_back(e.Type());
    payloads.push_back(e.m_eventObject);
  }
  int Count(LocalMessageType id) const {
    int n = 0;
    for (auto i : ids) n += i == id;
    return n;
  }
  std::vector<LocalMessageType> ids;
  std::vector<std::any> payloads;

 private:
  std::vector<LocalMessageType> m_ids;
};

// Screens hear the bus for the whole process once registered, so a test program registers each screen
// once and later tests reuse it.
template <class T, class... Args>
std::shared_ptr<T> RegisteredView(const std::string& name, Args&&... args) {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  // A reused screen ignores the arguments and keeps its earlier state. A screen of another type
  // under this name fails the cast, and a new one is registered.
  if (auto existing = std::dynamic_pointer_cast<T>(views.GetViewModule(name))) return existing;
  auto view = std::make_shared<T>(std::forward<Args>(args)...);
  views.RegisterViewModule(view, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
  return view;
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    m_previousPrefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    m_clock = std::make_shared<engine::ManualClock>();
    m_previousClock = engine::Clock::Install(m_clock);
    m_scene = std::make_unique<engine::Scene>("Test");
    engine::Scene::SetActive(m_scene.get());
    m_loop = std::make_unique<engine::FrameLoop>(*m_scene);
  }
  void TearDown() override {
    // Screens close while the scene and loop still stand; the loop goes before the scene it was
    // built on.
    Singleton<ViewModuleManager>::GetSingleton().CloseAllView();
    m_loop.reset();
    m_scene.reset();
    engine::Scene::SetActive(nullptr);
    engine::Clock::Install(m_previousClock);
    engine::SetPrefs(std::move(m_previousPrefs));
    engine::Time::Reset();
  }
  void Frame(float dt = 1.0f / 60.0f) {
    m_clock->Advance(dt);
    m_loop->RunFrame(dt);
  }
  void Seconds(float s, float dt = 1.0f / 60.0f) {
    // Rounds up to whole frames: 0.05 s in steps of 0.02 runs three, 0.06 s in all. The step must
    // be positive or the loop does not end.
    for (float t = 0; t < s; t += dt) Frame(dt);
  }

  std::shared_ptr<engine::ManualClock> m_clock;
  std::shared_ptr<engine::Clock> m_previousClock;
  std::unique_ptr<engine::PrefStore> m_previousPrefs;
  std::unique_ptr<engine::Scene> m_scene;
  std::unique_ptr<engine::FrameLoop> m_loop;
};

}  // namespace shell_test
