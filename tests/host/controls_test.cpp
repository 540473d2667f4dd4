// Headless controls: values, selection out of range, what a user's click or choice does, and
// the key-view chain.
#include <gtest/gtest.h>

#include <limits>

#include "host/kit/box.h"
#include "host/kit/button.h"
#include "host/kit/notification_center.h"
#include "host/kit/pop_up_button.h"
#include "host/kit/segmented_control.h"
#include "host/kit/slider.h"
#include "host/kit/text_field.h"
#include "host/kit/window.h"

namespace {

// Counts the actions a control sends.
struct ActionCount {
  // Number of times the handler ran; each case compares it with 0 or 1 to show whether an action
  // was sent.
  int sent = 0;
  // Sender from the latest call, so a test can check that the control passes itself.
  kit::Object* lastSender = nullptr;
  // The lambda captures this, so each send updates the counters of this object.
  kit::Control::ActionHandler handler() {
    return [this](kit::Object* sender) {
      ++sent;
      lastSender = sender;
    };
  }
};

// Indices 0 and 2 fall inside the three items, so the title is the index plus one: 2 gives "3".
// Index 3, negatives and huge values select nothing, so both index readers return -1 and the title
// is empty.
TEST(PopUpButton, SelectingByIndexNeverThrowsAndOutOfRangeSelectsNothing) {
  struct Case {
    long index;
    long selected;
  };
  const Case cases[] = {{0, 0}, {2, 2}, {3, -1}, {-1, -1}, {-56, -1}, {1000000, -1}};
  for (const Case& c : cases) {
    kit::PopUpButton popUp;
    popUp.addItemsWithTitles({"1", "2", "3"});
    EXPECT_NO_THROW(popUp.selectItemAtIndex(c.index));
    EXPECT_EQ(popUp.indexOfSelectedItem(), c.selected) << c.index;
    EXPECT_EQ(popUp.intValue(), c.selected) << c.index;
    EXPECT_EQ(popUp.titleOfSelectedItem(), c.selected < 0 ? "" : std::to_string(c.selected + 1));
  }
}

// userInput takes the item's index as text, not its title, so "2" picks the third item, "c". It
// returns false, keeps index 0 (the selection after the items are added) and sends no action for
// non-numeric text, an index past the end, a negative index or a disabled pop-up.
TEST(PopUpButton, AUserChoiceSelectsAndSendsOnlyWhenItCan) {
  struct Case {
    const char* input;
    bool enabled;
    bool accepted;
    long selected;
  };
  const Case cases[] = {{"2", true, true, 2},
                        {"Top", true, false, 0},
                        {"3", true, false, 0},
                        {"1", false, false, 0},
                        {"-1", true, false, 0}};
  for (const Case& c : cases) {
    kit::PopUpButton popUp;
    popUp.addItemsWithTitles({"a", "b", "c"});
    ActionCount count;
    popUp.setAction("menuChange:", count.handler());
    popUp.setEnabled(c.enabled);
    EXPECT_EQ(popUp.userInput(c.input), c.accepted) << c.input;
    EXPECT_EQ(popUp.indexOfSelectedItem(), c.selected) << c.input;
    EXPECT_EQ(count.sent, c.accepted ? 1 : 0) << c.input;
  }
}

// Checkbox and Toggle flip between 0 and 1, Radio always ends at 1, and Push stays at 0. The
// handler reads the state through the sender, so the click must change the state before the action
// is sent.
TEST(Button, AClickChangesTheStateByTypeThenSendsTheAction) {
  struct Case {
    kit::ButtonType type;
    int before;
    int after;
  };
  const Case cases[] = {{kit::ButtonType::Checkbox, 0, 1}, {kit::ButtonType::Checkbox, 1, 0},
                        {kit::ButtonType::Toggle, 1, 0},   {kit::ButtonType::Radio, 1, 1},
                        {kit::ButtonType::Radio, 0, 1},    {kit::ButtonType::Push, 0, 0}};
  for (const Case& c : cases) {
    kit::Button button(c.type);
    button.setState(c.before);
    int stateSeen = -1;
    button.setAction("btnLineVisibleChange:", [&](kit::Object* sender) {
      stateSeen = static_cast<kit::Button*>(sender)->state();
    });
    EXPECT_TRUE(button.userClick());
    EXPECT_EQ(button.state(), c.after);
    EXPECT_EQ(stateSeen, c.after) << "the action sees the new state";
  }
}

// Any nonzero value, 5 or -1 alike, sets state 1 and only 0 clears it; integerValue reads back
// that state, not the value passed in.
TEST(Button, IntValueSetsTheStateAndIntegerValueReadsIt) {
  struct Case {
    int set;
    int state;
  };
  for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{5, 1}, Case{-1, 1}}) {
    kit::Button box(kit::ButtonType::Checkbox);
    box.setIntValue(c.set);
    EXPECT_EQ(box.state(), c.state) << c.set;
    EXPECT_EQ(box.integerValue(), c.state) << c.set;
  }
}

// With the maximum at 100 and the minimum left at 0, 150 clamps to 100 and -3 to 0. intValue
// truncates, so 99.99 reads 99 and 0.4 reads 0.
TEST(Slider, ValuesStayInRangeAndIntValueTruncates) {
  struct Case {
    double set;
    double value;
    int intValue;
  };
  const Case cases[] = {
      {37.5, 37.5, 37}, {99.99, 99.99, 99}, {150, 100, 100}, {-3, 0, 0}, {0.4, 0.4, 0}};
  for (const Case& c : cases) {
    kit::Slider slider;
    slider.setMaxValue(100);
    slider.setFloatValue(static_cast<float>(c.set));
    // The value goes in as a float, so 99.99 comes back only to within about 1e-5.
    EXPECT_NEAR(slider.doubleValue(), c.value, 1e-5) << c.set;
    EXPECT_EQ(slider.intValue(), c.intValue) << c.set;
  }
}

// Only the leading number counts, so "12 cm" reads 12 and "abc" reads 0, and -2.7 truncates toward
// zero to -2. 99999999999 is past the int range, so intValue clamps to its maximum while the
// 64-bit integerValue holds it exactly. A number past both ranges clamps each reader to its
// minimum.
TEST(Control, IntegerReadersTruncateTowardZeroAndClampInsteadOfOverflowing) {
  struct Case {
    const char* text;
    int intValue;
    std::int64_t integerValue;
  };
  const Case cases[] = {{"7.9", 7, 7},
                        {"-2.7", -2, -2},
                        {"12 cm", 12, 12},
                        {"abc", 0, 0},
                        {"1e400", 1, 1},  // the leading number only
                        {"99999999999", std::numeric_limits<int>::max(), 99999999999},
                        {"-99999999999999999999999", std::numeric_limits<int>::min(),
                         std::numeric_limits<std::int64_t>::min()}};
  for (const Case& c : cases) {
    kit::TextField field;
    field.setStringValue(c.text);
    EXPECT_EQ(field.intValue(), c.intValue) << c.text;
    EXPECT_EQ(field.integerValue(), c.integerValue) << c.text;
  }
}

// With two segments only 0 and 1 are valid; 2 and -1 leave selectedSegment at -1 without throwing.
TEST(SegmentedControl, OutOfRangeSelectsNoSegment) {
  struct Case {
    long segment;
    long selected;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, -1}, Case{-1, -1}}) {
    kit::SegmentedControl control;
    control.setSegmentCount(2);
    EXPECT_NO_THROW(control.setSelectedSegment(c.segment));
    EXPECT_EQ(control.selectedSegment(), c.selected) << c.segment;
  }
}

// userInput finds the segment by its label, "Fixed" at index 1. userSelectSegment(3) is past the
// three segments, so it returns false, keeps segment 1 and sends nothing, which leaves the count
// at one.
TEST(SegmentedControl, AUserClickSelectsAndSends) {
  kit::SegmentedControl control;
  control.setSegmentCount(3);
  control.setLabel("Fixed", 1);
  ActionCount count;
  control.setAction("interactiveChange:", count.handler());
  EXPECT_TRUE(control.userInput("Fixed"));
  EXPECT_EQ(control.selectedSegment(), 1);
  EXPECT_FALSE(control.userSelectSegment(3));
  EXPECT_EQ(control.selectedSegment(), 1);
  EXPECT_EQ(count.sent, 1);
  EXPECT_EQ(count.lastSender, &control);
}

// The observer hears only this field's end-editing notification. The recorded order shows the
// notification is posted before the action runs, and the typed text is the field's value
// afterwards.
TEST(TextField, TypingPostsEndOfEditingBeforeTheAction) {
  kit::TextField field;
  std::vector<std::string> order;
  kit::Object observer;
  kit::NotificationCenter::defaultCenter().addObserver(
      &observer, [&](const kit::Notification& n) { order.push_back(n.name); },
      kit::NSControlTextDidEndEditingNotification, &field);
  field.setAction("widthChange:", [&](kit::Object*) { order.push_back("widthChange:"); });

  EXPECT_TRUE(field.userType("120"));

  EXPECT_EQ(order,
            (std::vector<std::string>{"NSControlTextDidEndEditingNotification", "widthChange:"}));
  EXPECT_EQ(field.stringValue(), "120");
}

// Both cases make the field non-editable, so typing is refused even while it is enabled: the text
// stays and no action is sent.
TEST(TextField, ADisabledOrReadOnlyFieldIgnoresTyping) {
  for (bool enabled : {false, true}) {
    kit::TextField field;
    field.setStringValue("before");
    field.setEnabled(enabled);
    field.setEditable(false);
    ActionCount count;
    field.setAction("x:", count.handler());
    EXPECT_FALSE(field.userType("after"));
    EXPECT_EQ(field.stringValue(), "before");
    EXPECT_EQ(count.sent, 0);
  }
}

// The fields form the loop a, b, c, a. Once b is disabled, Tab from c reaches a, Tab from a passes
// over b to c, and b can no longer become first responder.
TEST(KeyViewChain, ALoopOfFieldsTabsRoundAndSkipsWhatCannotTakeTheKeyboard) {
  kit::Window window;
  auto* a = static_cast<kit::TextField*>(
      window.contentView()->addSubview(std::make_unique<kit::TextField>()));
  auto* b = static_cast<kit::TextField*>(
      window.contentView()->addSubview(std::make_unique<kit::TextField>()));
  auto* c = static_cast<kit::TextField*>(
      window.contentView()->addSubview(std::make_unique<kit::TextField>()));
  a->setNextKeyView(b);
  b->setNextKeyView(c);
  c->setNextKeyView(a);

  ASSERT_TRUE(window.makeFirstResponder(a));
  ASSERT_TRUE(window.selectNextKeyView());
  EXPECT_EQ(window.firstResponder(), b);
  b->setEnabled(false);
  ASSERT_TRUE(window.makeFirstResponder(c));
  ASSERT_TRUE(window.selectNextKeyView());
  EXPECT_EQ(window.firstResponder(), a);
  ASSERT_TRUE(window.selectNextKeyView()) << "b is disabled: Tab goes on to c";
  EXPECT_EQ(window.firstResponder(), c);
  EXPECT_FALSE(window.makeFirstResponder(b));
}

// Pins a dangling pointer: a field that dies must not stay the next key view of another.
TEST(KeyViewChain, AViewThatDiesLeavesTheChain) {
  kit::TextField a;
  auto b = std::make_unique<kit::TextField>();
  a.setNextKeyView(b.get());
  b->setNextKeyView(&a);
  // After this reset a's next key view reads null, and the search for a valid view finds nothing
  // rather than going on through b.
  b.reset();
  EXPECT_EQ(a.nextKeyView(), nullptr);
  EXPECT_EQ(a.nextValidKeyView(), nullptr);
}

// The chain a, b, c, b never returns to a. Since b is hidden and c cannot be edited, the search
// from a meets b, then c, then b again, and must stop with null there.
TEST(KeyViewChain, AChainThatLoopsElsewhereEndsTheSearch) {
  kit::TextField a;
  kit::TextField b;
  kit::TextField c;
  a.setNextKeyView(&b);
  b.setNextKeyView(&c);
  c.setNextKeyView(&b);
  b.setHidden(true);
  c.setEditable(false);
  EXPECT_EQ(a.nextValidKeyView(), nullptr);
}

// The content view's superview is the box itself, and its width equals the box's 100, so a button
// added there lands inside the box.
TEST(Box, ItsControlsLiveInTheContentView) {
  kit::Box box(kit::Rect{0, 0, 100, 50});
  box.contentView()->addSubview(std::make_unique<kit::Button>());
  EXPECT_EQ(box.contentView()->superview(), &box);
  EXPECT_EQ(box.contentView()->subviews().size(), 1u);
  EXPECT_EQ(box.contentView()->frame().width, 100);
}

}  // namespace
