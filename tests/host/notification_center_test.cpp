// Notifications: matching by name and object, and observers or observed objects that go away.
#include "host/kit/notification_center.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Records the name of each notification it receives. As a kit::Object, its destruction is
// something the centre reacts to, as the tests below show.
struct Recorder : kit::Object {
  std::vector<std::string> seen;
  void note(const kit::Notification& n) { seen.push_back(n.name); }
};

TEST(NotificationCenter, MatchesByNameAndObject) {
  kit::Object a;
  kit::Object b;
  struct Case {
    const char* label;
    std::string_view name;  // registered
    kit::Object* object;    // registered
    int calls;              // for the posts below
  };
  // An empty name or a null object matches anything. Traced against the three posts (Edit,a),
  // (Edit,b), (Close,a): "any name, object" matches (Edit,a) and (Close,a) for 2, "anything"
  // matches all 3, and "other name" matches none.
  const Case cases[] = {
      {"name and object", "Edit", &a, 1}, {"name, any object", "Edit", nullptr, 2},
      {"any name, object", "", &a, 2},    {"anything", "", nullptr, 3},
      {"other object", "Edit", &b, 1},    {"other name", "Other", nullptr, 0}};
  for (const Case& c : cases) {
    // A fresh centre for each case, so registrations from earlier cases add no calls.
    kit::NotificationCenter centre;
    Recorder r;
    centre.addObserver(&r, &Recorder::note, c.name, c.object);
    centre.post("Edit", &a);
    centre.post("Edit", &b);
    centre.post("Close", &a);
    EXPECT_EQ(static_cast<int>(r.seen.size()), c.calls) << c.label;
  }
}

TEST(NotificationCenter, HandlersRunInTheOrderTheyWereAdded) {
  kit::NotificationCenter centre;
  std::vector<int> order;
  Recorder first;
  Recorder second;
  // second is registered before first, so it must run first, whatever the objects' declaration
  // order.
  centre.addObserver(
      &second, [&](const kit::Notification&) { order.push_back(2); }, "N", nullptr);
  centre.addObserver(
      &first, [&](const kit::Notification&) { order.push_back(1); }, "N", nullptr);
  centre.post("N", nullptr);
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

// Pins a call into a dead panel: an observer that is destroyed must never be called again.
TEST(NotificationCenter, ADestroyedObserverIsNeverCalled) {
  kit::Object field;
  int calls = 0;
  auto observer = std::make_unique<Recorder>();
  // Uses the shared default centre, so a registration left behind here would also reach later
  // tests.
  kit::NotificationCenter::defaultCenter().addObserver(
      observer.get(), [&calls](const kit::Notification&) { ++calls; },
      kit::NSControlTextDidEndEditingNotification, &field);
  // Destroying the observer must drop its registration before the post below.
  observer.reset();
  kit::NotificationCenter::defaultCenter().post(kit::NSControlTextDidEndEditingNotification,
                                                &field);
  EXPECT_EQ(calls, 0);
}

// Pins a stale match: a new object at a dead object's address must not inherit its observers.
TEST(NotificationCenter, ADestroyedObservedObjectTakesItsRegistrationsAlong) {
  kit::NotificationCenter centre;
  Recorder r;
  auto field = std::make_unique<kit::Object>();
  centre.addObserver(&r, &Recorder::note, "End", field.get());
  EXPECT_EQ(centre.observationCount(&r), 1);
  // Destroying the observed object drops every registration that names it, so a later object at
  // the same address matches nothing.
  field.reset();
  EXPECT_EQ(centre.observationCount(&r), 0);
}

TEST(NotificationCenter, AHandlerThatDestroysALaterObserverStopsItsCall) {
  kit::NotificationCenter centre;
  auto later = std::make_unique<Recorder>();
  Recorder killer;
  // This handler runs first and destroys later in the middle of the post, so later's handler must
  // be skipped in that same post.
  centre.addObserver(
      &killer, [&later](const kit::Notification&) { later.reset(); }, "N", nullptr);
  int laterCalls = 0;
  centre.addObserver(
      later.get(), [&laterCalls](const kit::Notification&) { ++laterCalls; }, "N", nullptr);
  centre.post("N", nullptr);
  EXPECT_EQ(laterCalls, 0);
}

TEST(NotificationCenter, RemoveObserverBySpecificRegistrationOrAll) {
  kit::NotificationCenter centre;
  Recorder r;
  kit::Object a;
  centre.addObserver(&r, &Recorder::note, "A", &a);
  centre.addObserver(&r, &Recorder::note, "B", nullptr);
  // A null object in removal matches any object, so the "A" registration for object a goes as
  // well.
  centre.removeObserver(&r, "A", nullptr);
  centre.post("A", &a);
  // Only "B" arrives, because its registration was for any object.
  centre.post("B", &a);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"B"}));
  // The one-argument form removes every remaining registration of r.
  centre.removeObserver(&r);
  centre.post("B", &a);
  EXPECT_EQ(r.seen.size(), 1u);
}

TEST(NotificationCenter, AHandlerDeclaredInABaseClassServesTheDerivedObserver) {
  struct Panel : Recorder {};
  kit::NotificationCenter centre;
  Panel panel;
  // A handler that is a member of the base class is accepted for an observer of the derived type.
  centre.addObserver(&panel, &Recorder::note, "N", nullptr);
  centre.post("N", nullptr);
  EXPECT_EQ(panel.seen, (std::vector<std::string>{"N"}));
}

TEST(NotificationCenter, NullObserverOrEmptyHandlerAddsNothing) {
  kit::NotificationCenter centre;
  Recorder r;
  // A null observer and an empty handler are both ignored, so nothing is counted and posting finds
  // no handler to call.
  centre.addObserver(
      nullptr, [](const kit::Notification&) {}, "N", nullptr);
  centre.addObserver(&r, kit::NotificationHandler{}, "N", nullptr);
  EXPECT_EQ(centre.observationCount(&r), 0);
  EXPECT_NO_THROW(centre.post("N", nullptr));
}

}  // namespace
