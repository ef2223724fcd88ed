/*
 * Exercises the event bus: observers subscribe under an integer id, a dispatch hands the event to
 * that id's observers in order, and each call leaves "name:id" in a shared journal that the tests
 * compare. Many tests change the subscriptions from inside a handler to pin down how the running
 * walk reacts. Others cover throwing handlers, typed payloads and the singleton holder. The bus is
 * given plain pointers, so the fixture owns the recorders and keeps them alive through every
 * dispatch.
 */
#include "app/core/event_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/singleton.h"
#include "support/log_capture.h"

namespace {

// An observer that records every call in a shared journal and may run an action from inside its handler.
class Recorder : public EventObserver {
 public:
  Recorder(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}
  void HandleEvent(const EventObject& e) override {
    // Written before the action runs, so the entries of a nested dispatch follow the entry of the
    // handler that started it, and a handler that throws has still left its mark.
    m_journal.push_back(m_name + ":" + std::to_string(e.m_eventId));
    // Calling an empty std::function would throw, and most recorders have no action.
    if (action) action(e);
  }
  std::function<void(const EventObject&)> action;

 private:
  std::string m_name;
  std::vector<std::string>& m_journal;
};

// GoogleTest builds a new fixture object for each test, so the bus, the journal and the recorders
// start empty every time.
class EventSystemTest : public ::testing::Test {
 protected:
  static constexpr int kId = static_cast<int>(LocalMessageType::CC_PROP_REFRESH);

  // Each recorder has its own heap allocation, so the returned reference and the pointers given to
  // the bus stay valid when the vector grows.
  Recorder& Make(const std::string& name) {
    m_observers.push_back(std::make_unique<Recorder>(name, journal));
    return *m_observers.back();
  }
  void Dispatch(int id = kId) { bus.DispatchEvent(EventObject(id)); }

  EventSystem bus;
  std::vector<std::string> journal;

 private:
  // Declared after the journal and therefore destroyed before it, since the recorders hold a
  // reference to it.
  std::vector<std::unique_ptr<Recorder>> m_observers;
};

using Journal = std::vector<std::string>;

TEST_F(EventSystemTest, DeliversInSubscriptionOrderOnlyToTheDispatchedId) {
  Recorder& a = Make("a");
  Recorder& b = Make("b");
  Recorder& c = Make("c");
  // Subscribed in the opposite order to their creation, so the expected "b, a" can only come from
  // the subscription order.
  bus.SubscribeEvent(kId, &b);
  bus.SubscribeEvent(kId, &a);
  bus.SubscribeEvent(kId + 1, &c);
  Dispatch();
  EXPECT_EQ(journal, (Journal{"b:19", "a:19"}));
}

TEST_F(EventSystemTest, AnIdNobodySubscribedToDoesNothing) {
  Dispatch(42);
  EXPECT_TRUE(journal.empty());
  // Dispatching to an unknown id must not leave an empty list behind.
  EXPECT_FALSE(bus.ContainsKey(42));
}

TEST_F(EventSystemTest, NullObserverIsSkipped) {
  Recorder& a = Make("a");
  bus.SubscribeEvent(kId, nullptr);
  bus.SubscribeEvent(kId, &a);
  Dispatch();
  EXPECT_EQ(journal, (Journal{"a:19"}));
}

TEST_F(EventSystemTest, DoubleSubscriptionCallsTwiceAndOneUnsubscribeRemovesOne) {
  Recorder& a = Make("a");
  Recorder& b = Make("b");
  bus.SubscribeEvent(kId, &a);
  bus.SubscribeEvent(kId, &b);
  bus.SubscribeEvent(kId, &a);
  Dispatch();
  EXPECT_EQ(journal, (Journal{"a:19", "b:19", "a:19"}));

  journal.clear();
  // Of the places a, b, a the first one goes, which leaves b, a; removing the last would have left
  // a, b.
  bus.UnSubscribeEvent(kId, &a);
  Dispatch();
  EXPECT_EQ(journal, (Journal{"b:19", "a:19"}));

  // Unsubscribing something absent, or from an id without a list, changes nothing.
  Recorder& stranger = Make("x");
  bus.UnSubscribeEvent(kId, &stranger);
  bus.UnSubscribeEvent(77, &a);
  journal.clear();
  Dispatch();
  EXPECT_EQ(journal, (Journal{"b:19", "a:19"}));
}

TEST_F(EventSystemTest, ObserverSubscribedDuringDispatchReceivesTheSameEvent) {
  Recorder& a = Make("a");
  Recorder& late = Make("late");
  a.action = [&](const EventObject&) {
    // The recorder has already written its own entry, so the size is 1 only in a's first call and
    // late is subscribed once. It lands at the end of the list being walked and is still reached.
    if (journal.size() == 1) bus.SubscribeEvent(kId, &late);
  };
  bus.SubscribeEvent(kId, &a);
  Dispatch();
  EXPECT_EQ(journal, (Journal{"a:19", "late:19"}));
}

TEST_F(EventSystemTest, SubscribingToAnotherIdDuringDispatchKeepsTheWalkIntact) {
  // New ids add lists to the registry while this id's list is being walked.
  Recorder& a = Make("a");
  Recorder& b = Make("b");
  a.action = [&](const EventObject&) {
    // A hundred new ids make the registry grow, so whatever the running dispatch holds on to for
    // its own list must survive that growth.
    for (int id = 100; id < 200; ++id) bus.SubscribeEvent(id, &b);
  };
  bus.SubscribeEvent(kId, &a);
  bus.SubscribeEvent(kId, &b);
  Dispatch();
  EXPECT_EQ(journal, (Journal{"a:19", "b:19"}));
}

// Who unsubscribes whom from inside a's handler, with the order a, b, c subscribed; the journal of that
// dispatch and of the next one.
struct UnsubscribeCase {
  const char* name;
  const char* who;  // the observer removed from inside a's handler
  // Both journals are full expected contents, since the test clears the journal between the two
  // dispatches.
  Journal during;
  Journal next;
};

class UnsubscribeDuringDispatch : public EventSystemTest, public ::testing::WithParamInterface<UnsubscribeCase> {};

TEST_P(UnsubscribeDuringDispatch, NoStillSubscribedObserverIsSkipped) {
  const UnsubscribeCase& c = GetParam();
  Recorder& a = Make("a");
  Recorder& b = Make("b");
  Recorder& cc = Make("c");
  // The cases are built before any recorder exists, so they carry a name that is looked up here.
  std::map<std::string, Recorder*> byName{{"a", &a}, {"b", &b}, {"c", &cc}};
  // Limits the removal to the first dispatch; the second one then shows the list as it was left.
  bool once = true;
  a.action = [&](const EventObject&) {
    if (once) bus.UnSubscribeEvent(kId, byName.at(c.who));
    once = false;
  };
  bus.SubscribeEvent(kId, &a);
  bus.SubscribeEvent(kId, &b);
  bus.SubscribeEvent(kId, &cc);
  Dispatch();
  EXPECT_EQ(journal, c.during);
  journal.clear();
  Dispatch();
  EXPECT_EQ(journal, c.next);
}

// In "Itself", removing a moves b into place 0 while the walk stands there, so simply stepping on
// to place 1 would skip b. In the other two cases the removed observer has not been reached yet
// and must not be called any more. The last argument turns each case's name into the test's
// suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnsubscribeDuringDispatch,
    ::testing::Values(UnsubscribeCase{"Itself", "a", {"a:19", "b:19", "c:19"}, {"b:19", "c:19"}},
                      UnsubscribeCase{"TheNextOne", "b", {"a:19", "c:19"}, {"a:19", "c:19"}},
                      UnsubscribeCase{"TheLastOne", "c", {"a:19", "b:19"}, {"a:19", "b:19"}}),
    [](const ::testing::TestParamInfo<UnsubscribeCase>& param) { return std::string(param.param.name); });

TEST_F(EventSystemTest, UnsubscribingAnEarlierObserverDoesNotShiftTheWalk) {
  Recorder& a = Make("a");
  Recorder& b = Make("b");
  Recorder& c = Make("c");
  // When b runs at place 1, removing a moves c from place 2 to place 1; a walk that went on to
  // place 2 would miss c.
  b.action = [&](const EventObject&) { bus.UnSubscribeEvent(kId, &a); };
  bus.SubscribeEvent(kId, &a);
  bus.SubscribeEvent(kId, &b);
  bus.SubscribeEvent(kId, &c);
  Dispatch();
  EXPECT_EQ(journal, (Journal{"a:19", "b:19", "c:19"}));
  EXPECT_EQ(bus.Find(kId)->Observers(), (std::vector<EventObserver*>{&b, &c}));
}

TEST_F(EventSystemTest, ResubscribingDuringDispatchCallsAgainAtTheEnd) {
  Recorder& a = Make("a");
  Recorder& b = Make("b");
  bool once = true;
  a.action = [&](const EventObject&) {
    if (!once) return;
    // Without this guard a would append itself again on every call and the dispatch would never
    // end.
    once = false;
    bus.UnSubscribeEvent(kId, &a);
    // The list is now b, a, so the walk goes on with b and then meets a a second time.
    bus.SubscribeEvent(kId, &a);
  };
  bus.SubscribeEvent(kId, &a);
  bus.SubscribeEvent(kId, &b);
  Dispatch();
  EXPECT_EQ(journal, (Journal{"a:19", "b:19", "a:19"}));
  EXPECT_EQ(bus.Find(kId)->Count(), 2);
}

TEST_F(EventSystemTest, NestedDispatchRunsToItsEndFirst) {
  const int other = kId + 1;
  Recorder& a = Make("a");
  Recorder& b = Make("b");
  Recorder& inner = Make("inner");
  int depth = 0;
  a.action = [&](const EventObject& e) {
    if (e.m_eventId == kId) Dispatch(other);
    // A nested dispatch of the same id that also unsubscribes: the outer walk must still reach b once.
    if (e.m_eventId == kId && depth++ == 0) {
      // Removes inner from kId only. Its subscription to the other id stays, which is why
      // "inner:20" appears twice and "inner:19" never.
      bus.UnSubscribeEvent(kId, &inner);
      Dispatch(kId);
    }
  };
  bus.SubscribeEvent(kId, &a);
  bus.SubscribeEvent(kId, &inner);
  bus.SubscribeEvent(kId, &b);
  bus.SubscribeEvent(other, &inner);
  Dispatch();
  // The outer a:19 sends 20 (inner:20), then dispatches 19 again. That nested run gives a:19,
  // inner:20, b:19, and only then does the outer walk go on to its own b:19.
  EXPECT_EQ(journal, (Journal{"a:19", "inner:20", "a:19", "inner:20", "b:19", "b:19"}));
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  testing_support::LogCapture log;
  Recorder& a = Make("a");
  Recorder& b = Make("b");
  a.action = [](const EventObject&) { throw std::runtime_error("broken handler"); };
  bus.SubscribeEvent(kId, &a);
  bus.SubscribeEvent(kId, &b);
  EXPECT_NO_THROW(Dispatch());
  EXPECT_EQ(journal, (Journal{"a:19", "b:19"}));
  // The exception's own message must reach the log, and only once.
  EXPECT_EQ(log.Count("broken handler"), 1u);
}

TEST_F(EventSystemTest, WrongPayloadTypeIsLoggedAndIgnoredByThatObserver) {
  testing_support::LogCapture log;
  std::vector<int> seen;
  Recorder& reader = Make("reader");
  reader.action = [&](const EventObject& e) {
    // PayloadAs gives null and logs an error when the type does not match exactly, so the handler
    // only has to test the pointer.
    if (const int* v = e.PayloadAs<int>()) seen.push_back(*v);
  };
  bus.SubscribeEvent(kId, &reader);

  bus.DispatchEvent(EventObject(kId, 7));
  bus.DispatchEvent(EventObject(kId, std::string("seven")));
  // No numeric conversion takes place: a float 7 is as wrong here as the string.
  bus.DispatchEvent(EventObject(kId, 7.0f));
  bus.DispatchEvent(EventObject(kId));
  bus.DispatchEvent(LocalMessageType::CC_PROP_REFRESH, 8);

  EXPECT_EQ(seen, (std::vector<int>{7, 8}));
  // The string, the float and the missing payload make three errors, while the ints 7 and 8 pass.
  ASSERT_EQ(log.Count("EVSY: ERROR: event 19 (CC_PROP_REFRESH) expected a payload of type int"), 3u);
  EXPECT_TRUE(log.Contains("but carries float"));
  EXPECT_TRUE(log.Contains("but carries none"));
}

TEST_F(EventSystemTest, TextPayloadsAlwaysTravelAsStrings) {
  const char* none = nullptr;
  EventObject literal(LocalMessageType::CC_CLOSE_VIEW, "ResultNormalViewModule");
  // A null text becomes an event without a payload, not one with an empty string.
  EventObject null(LocalMessageType::CC_REFRESH_LOADING_TXT, none);
  ASSERT_NE(literal.PayloadIf<std::string>(), nullptr);
  EXPECT_EQ(*literal.PayloadIf<std::string>(), "ResultNormalViewModule");
  EXPECT_FALSE(null.HasPayload());
}

TEST_F(EventSystemTest, OptionalPayloadReadsWithoutLogging) {
  testing_support::LogCapture log;
  EventObject none(LocalMessageType::CC_REFRESH_LOADING_TXT);
  EventObject text(LocalMessageType::CC_REFRESH_LOADING_TXT, std::string("loading"));
  // PayloadIf is the quiet counterpart of PayloadAs, for payloads that may be left out.
  EXPECT_EQ(none.PayloadIf<std::string>(), nullptr);
  ASSERT_NE(text.PayloadIf<std::string>(), nullptr);
  EXPECT_EQ(*text.PayloadIf<std::string>(), "loading");
  EXPECT_TRUE(log.Lines().empty());
}

struct Counted {
  Counted() { ++made; }
  static inline int made = 0;
};

TEST(SingletonTest, AnswersOneInstanceCreatedOnFirstUse) {
  // Zero at this point shows that the instance is not built at program start but by the first
  // GetSingleton call.
  EXPECT_EQ(Counted::made, 0);
  Counted& first = Singleton<Counted>::GetSingleton();
  Counted& second = Singleton<Counted>::GetSingleton();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(Counted::made, 1);
  EXPECT_EQ(&Singleton<EventSystem>::GetSingleton(), &Singleton<EventSystem>::GetSingleton());
}

TEST_F(EventSystemTest, UnsubscribingAllRemovesEveryPlaceOfThatObserverOnEveryId) {
  Recorder& a = Make("a");
  Recorder& b = Make("b");
  bus.SubscribeEvent(kId, &a);
  bus.SubscribeEvent(kId, &b);
  bus.SubscribeEvent(kId, &a);
  bus.SubscribeEvent(kId + 1, &a);
  // The first dispatch removes a from both its places on 19 and from 20, so its second place is
  // not called, the dispatch of 20 finds nobody and the last one reaches only b.
  a.action = [&](const EventObject&) { bus.UnSubscribeAll(&a); };  // also from inside its own handler
  Dispatch();
  Dispatch(kId + 1);
  Dispatch();
  EXPECT_EQ(journal, (Journal{"a:19", "b:19", "b:19"}));
}

}  // namespace
