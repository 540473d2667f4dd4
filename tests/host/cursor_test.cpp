// Cursors: the current-cursor record, by object and by name, and its observer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/kit/cursor.h"
#include "tests/support/temp_dir.h"

namespace {

// Each test gets its own temporary directory; cursor() writes a 16 by 16 PDF there and loads it as
// the cursor's image. The file name without ".pdf" becomes the cursor's name, and the hot spot
// defaults to (5, 10).
class CursorTest : public testing::Test {
 protected:
  std::unique_ptr<kit::Cursor> cursor(const std::string& name, kit::HotSpot hotSpot = {5, 10}) {
    std::string pdf = "%PDF-1.4\n<< /MediaBox [0 0 16 16] >>\n%%EOF\n";
    auto image = kit::Image::initWithContentsOfFile(dir_.write(name + ".pdf", pdf).string());
    EXPECT_TRUE(image);
    return std::make_unique<kit::Cursor>(*image, hotSpot);
  }

  pdtest::TempDir dir_;
};

class RecordingObserver final : public kit::CursorObserver {
 public:
  // Installs itself as the cursor observer and keeps the one it replaced, which the destructor
  // puts back, so observers nest and none is left installed after its test.
  RecordingObserver() : previous_(kit::setCursorObserver(this)) {}
  ~RecordingObserver() override { kit::setCursorObserver(previous_); }
  void cursorChanged(const std::string& name) override { names.push_back(name); }
  std::vector<std::string> names;

 private:
  kit::CursorObserver* previous_;
};

TEST_F(CursorTest, SetMakesTheCursorCurrentUnderItsImageName) {
  auto arrow = cursor("PiantaCursor", {7, 7});
  arrow->set();
  EXPECT_EQ(kit::currentCursor(), arrow.get());
  EXPECT_EQ(kit::currentCursorName(), "PiantaCursor");
  EXPECT_DOUBLE_EQ(arrow->hotSpot().x, 7.0);
  EXPECT_DOUBLE_EQ(arrow->hotSpot().y, 7.0);
}

// A host cursor empties the kit cursor record and is named "host:" plus its number; setting a kit
// cursor again takes the record back.
TEST_F(CursorTest, AHostCursorReplacesTheKitCursorAndIsNamedByNumber) {
  auto arrow = cursor("DumpCursor");
  arrow->set();
  kit::setHostCursor(608);
  EXPECT_EQ(kit::currentCursor(), nullptr);
  EXPECT_EQ(kit::currentCursorName(), "host:608");
  arrow->set();
  EXPECT_EQ(kit::currentCursor(), arrow.get());
  EXPECT_EQ(kit::currentCursorName(), "DumpCursor");
}

// Host cursor 1 is set before the observer exists, so it is not heard. Repeating the same cursor
// or host number reports nothing, which leaves three names.
TEST_F(CursorTest, TheObserverHearsOfChangesOnly) {
  auto first = cursor("TopCursor");
  auto second = cursor("BottomCursor");
  kit::setHostCursor(1);
  RecordingObserver observer;
  first->set();
  first->set();  // the same cursor again: no change
  second->set();
  kit::setHostCursor(608);
  kit::setHostCursor(608);
  EXPECT_EQ(observer.names, (std::vector<std::string>{"TopCursor", "BottomCursor", "host:608"}));
}

// Regression: the record held the address of a destroyed cursor and handed it out.
TEST_F(CursorTest, DestroyingTheCurrentCursorLeavesNoDanglingCurrentObject) {
  auto doomed = cursor("LeftCursor");
  doomed->set();
  doomed.reset();
  EXPECT_EQ(kit::currentCursor(), nullptr);
  EXPECT_EQ(kit::currentCursorName(), "LeftCursor");  // the screen keeps showing it
}

// Destroying a cursor that is not current leaves the record pointing at the current one.
TEST_F(CursorTest, DestroyingAnotherCursorLeavesTheCurrentOne) {
  auto kept = cursor("RightCursor");
  auto other = cursor("CenterCursor");
  kept->set();
  other.reset();
  EXPECT_EQ(kit::currentCursor(), kept.get());
}

}  // namespace
