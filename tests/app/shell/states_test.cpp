// The state container: the new state is entered before the old one is left, activating the current state
// changes nothing, and the lookups by name and type.

#include "app/states/state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both hooks write to the one vector the test owns, so the order of its entries is the order of
// the container's calls.
class TraceState : public State {
 public:
  TraceState(std::string name, std::vector<std::string>& trace, StateContainer& container)
      : m_name(std::move(name)), m_trace(trace), m_container(container) {}
  void OnEnter() override {
    // Asking the container during the call shows whether the old state is still current at that
    // moment; the first activation finds null and is written as "none".
    State* current = m_container.CurrentState();
    m_trace.push_back(m_name + ".enter while " + (current ? current->GetName() : "none"));
  }
  void OnExit() override { m_trace.push_back(m_name + ".exit"); }
  std::string GetName() const override { return m_name; }
  void HandleEvent(const EventObject&) override {}

 private:
  std::string m_name;
  std::vector<std::string>& m_trace;
  StateContainer& m_container;
};

// Behaves just like its base; it exists only as a type that a registered TraceState is not.
class OtherState : public TraceState {
  using TraceState::TraceState;
};

TEST(StateContainerTest, TheNewStateIsEnteredBeforeTheOldOneIsLeft) {
  StateContainer states;
  std::vector<std::string> trace;
  states.RegisterState(std::make_shared<TraceState>("MenuState", trace, states));
  states.RegisterState(std::make_shared<TraceState>("GameState", trace, states));
  states.ActiveState("MenuState");
  states.ActiveState("GameState");
  states.ActiveState("GameState");  // already current: nothing
  states.ActiveState("Unknown");
  // The whole vector is compared, so an entry added by the repeated activation or by the unknown
  // name would fail here.
  EXPECT_EQ(trace, (std::vector<std::string>{"MenuState.enter while none", "GameState.enter while MenuState",
                                             "MenuState.exit"}));
  // The unknown name must also leave GameState current.
  EXPECT_TRUE(states.Equals(std::string("GameState")));
  EXPECT_FALSE(states.Equals(std::string("MenuState")));
}

TEST(StateContainerTest, LookupsAnswerNullForUnknownNamesAndOtherTypes) {
  StateContainer states;
  std::vector<std::string> trace;
  // With nothing registered there is no current state to compare with, and the answer must still
  // be false.
  EXPECT_FALSE(states.Equals(std::string("Nothing")));
  states.RegisterState(std::make_shared<TraceState>("MenuState", trace, states));
  EXPECT_FALSE(states.Equals(std::string("MenuState")));  // registered, not current
  EXPECT_NE(states.GetState<TraceState>("MenuState"), nullptr);
  // The name matches but the object is no OtherState, so the lookup yields null rather than a
  // wrongly cast pointer.
  EXPECT_EQ(states.GetState<OtherState>("MenuState"), nullptr);
  EXPECT_EQ(states.GetState<TraceState>("Nothing"), nullptr);
}

}  // namespace
