/*
 * Lets a test compare the order of lifecycle calls as text: each hook passes its name to Note,
 * which appends to a journal that several recorders may share.
 */
#pragma once
// A component that writes every lifecycle call it gets into a journal as "<label>.<Hook>".

#include <string>

#include "engine/scene/component.h"
#include "support/engine_fixture.h"

namespace engine_test {

class Recorder : public engine::Component {
 public:
  Recorder(Journal* journal, std::string label) : m_journal(journal), m_label(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnGui() override { Note("OnGui"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Note("Quit"); }

  // With the label "a", Note("Awake") appends "a.Awake". Being public, it also lets other code add
  // lines in between.
  void Note(const std::string& what) { m_journal->push_back(m_label + "." + what); }

 protected:
  // Not owned; the journal must outlive the component, since OnDestroy still writes to it.
  Journal* m_journal;
  std::string m_label;
};

}  // namespace engine_test
