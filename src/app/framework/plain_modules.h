#pragma once
// The smallest screen and data module: a name and nothing else. Modules whose behaviour lives elsewhere
// (or is not written yet) derive from these so that they can be registered, opened, closed and looked up.

#include <string>
#include <utility>

#include "app/framework/module.h"
#include "engine/scene/game_object.h"

class PlainDataModule : public DataModule {
 public:
  explicit PlainDataModule(std::string name) : m_name(std::move(name)) {}
  std::string GetName() const override { return m_name; }
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}

 private:
  std::string m_name;
};

// Its tree is one empty object named after the screen, made at each opening that finds none and kept
// when it closes.
class PlainViewModule : public ViewModule {
 public:
  explicit PlainViewModule(std::string name) : m_name(std::move(name)) {}
  std::string GetName() const override { return m_name; }
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override { return engine::GameObject::Create(m_name); }
  void OnOpen() override {}
  void OnClose() override {}

 private:
  std::string m_name;
};
