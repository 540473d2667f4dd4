// Ostrana's cursors: each method's image and hot spot from the built bundle, the setters by their
// own names, the cursor kept after the first load, and a missing image logged on every call.
#include "ostrana/cursor/cursor_ot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/kit/bundle.h"
#include "host/kit/cursor.h"
#include "host/kit/log.h"
#include "tests/support/built_bundle.h"
#include "tests/support/fresh_process.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kIdentifier = "com.zentak.Ostrana";

struct CursorCase {
  const char* setter;
  void (*set)();
  kit::Cursor* (*method)();
  const char* image;
  double hotX, hotY;
};

// The nine cursors as the tools know them: the setter's own name, the image as stored.
const CursorCase kCursors[] = {
    {"SetFissoCursor", SetFissoCursor, ZentakCursor::fissoCursor, "FissoCursor", 8, 8},
    {"SetIntrattivoCursor", SetIntrattivoCursor, ZentakCursor::interattivoCursor,
     "InterattivoCursor", 8, 8},
    {"SetHandPositioningCursor", SetHandPositioningCursor, ZentakCursor::handPositioningCursor,
     "HandPositioningCursor", 8, 3},
    {"SetParallel1Cursor", SetParallel1Cursor, ZentakCursor::parallel1Cursor, "Parallel1Cursor", 8,
     8},
    {"SetParallel2Cursor", SetParallel2Cursor, ZentakCursor::parallel2Cursor, "Parallel2Cursor", 8,
     8},
    {"SetParallel3Cursor", SetParallel3Cursor, ZentakCursor::parallel3Cursor, "Parallel3Cursor", 8,
     8},
    {"SetParallel4Cursor", SetParallel4Cursor, ZentakCursor::parallel4Cursor, "Parallel4Cursor", 8,
     8},
    {"SetParallelInterattivaCursor", SetParallelInterattivaCursor,
     ZentakCursor::parallelInterattivaCursor, "ParelleInterattivaCursor", 8, 8},
    {"SetHammerCursor", SetHammerCursor, ZentakCursor::hammerCursor, "HammerCursor", 3, 8},
};

class OstranaCursorTest : public testing::Test {
 protected:
  void SetUp() override {
    bundle_ = pdtest::builtBundle("Ostrana");
    ASSERT_NE(bundle_, nullptr);
    ASSERT_EQ(kit::Bundle::withIdentifier(kIdentifier), bundle_);
    kit::setHostCursor(0);  // start from a cursor none of the setters makes
  }

  kit::Bundle* bundle_ = nullptr;
};

TEST_F(OstranaCursorTest, EveryCursorImageLoadsFromTheBuiltBundleWithItsHotSpot) {
  kit::LogCapture log;
  for (const CursorCase& c : kCursors) {
    SCOPED_TRACE(c.image);
    kit::Cursor* cursor = c.method();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->name(), c.image);
    EXPECT_EQ(cursor->image().path(), bundle_->resourcePath() + "/" + c.image + ".pdf");
    EXPECT_DOUBLE_EQ(cursor->image().size().width, 16.0);
    EXPECT_DOUBLE_EQ(cursor->image().size().height, 16.0);
    EXPECT_DOUBLE_EQ(cursor->hotSpot().x, c.hotX);
    EXPECT_DOUBLE_EQ(cursor->hotSpot().y, c.hotY);
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(OstranaCursorTest, EachSetterMakesItsOwnMethodsCursorCurrent) {
  for (const CursorCase& c : kCursors) {
    SCOPED_TRACE(c.setter);
    kit::setHostCursor(0);
    c.set();
    ASSERT_NE(c.method(), nullptr);
    EXPECT_EQ(kit::currentCursor(), c.method());
    EXPECT_EQ(kit::currentCursorName(), c.image);
  }
}

TEST_F(OstranaCursorTest, NewCursorReadsThePlugInsOwnBundleAndLogsAMissingImageByItsPath) {
  kit::LogCapture log;
  auto cursor = NewCursor("HammerCursor", 1, 2);
  ASSERT_NE(cursor, nullptr);
  EXPECT_NE(cursor.get(), ZentakCursor::hammerCursor());  // a fresh cursor every call
  EXPECT_EQ(cursor->image().path(), bundle_->resourcePath() + "/HammerCursor.pdf");
  EXPECT_DOUBLE_EQ(cursor->hotSpot().x, 1.0);
  EXPECT_DOUBLE_EQ(cursor->hotSpot().y, 2.0);
  EXPECT_TRUE(log.lines().empty());

  EXPECT_EQ(NewCursor("NoSuchCursor", 8, 8), nullptr);
  EXPECT_EQ(NewCursorTIFF("NoSuchCursor", 8, 8), nullptr);
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{
                "Image did not load: " + bundle_->resourcePath() + "/NoSuchCursor.pdf",
                "Image did not load: " + bundle_->resourcePath() + "/NoSuchCursor.tiff"}));
}

// The scenarios below need cursor statics nobody has filled and an Ostrana bundle whose resources
// they may change: they run in a fresh copy of this test program, where the copy is the only
// bundle registered under Ostrana's identifier.

fs::path copyOfOstrana(const fs::path& folder) {
  const fs::path built = fs::path(PD_BUNDLES_DIR) / "Ostrana.bundle";
  const fs::path copy = folder / "Ostrana.bundle";
  fs::create_directories(copy / "Contents");
  fs::copy_file(built / "Contents/Info.plist", copy / "Contents/Info.plist");
  fs::copy(built / "Contents/Resources", copy / "Contents/Resources", fs::copy_options::recursive);
  return copy;
}

// The first SetHammerCursor reads the image once; later calls reuse the cursor even with the file
// gone, and log nothing.
std::string hammerLoadedOnce(const fs::path& folder) {
  const fs::path copy = copyOfOstrana(folder);
  kit::Bundle* bundle = kit::Bundle::load(copy);
  PD_CHECK_OR_RETURN(bundle && kit::Bundle::withIdentifier(kIdentifier) == bundle,
                     "the copy is not the bundle found by identifier");
  kit::LogCapture log;
  kit::setHostCursor(608);
  SetHammerCursor();
  const kit::Cursor* first = kit::currentCursor();
  PD_CHECK_OR_RETURN(first != nullptr && kit::currentCursorName() == "HammerCursor",
                     "the first call did not make the hammer current");
  PD_CHECK_OR_RETURN(first->image().path() == bundle->resourcePath() + "/HammerCursor.pdf",
                     "the cursor was not made from the bundle's image");
  PD_CHECK_OR_RETURN(first->hotSpot().x == 3.0 && first->hotSpot().y == 8.0,
                     "the hot spot is not 3 right of and 8 below the top-left corner");
  fs::remove(copy / "Contents/Resources/HammerCursor.pdf");
  for (int call = 0; call < 3; ++call) {
    kit::setHostCursor(608);
    SetHammerCursor();
    PD_CHECK_OR_RETURN(kit::currentCursor() == first, "a later call made another cursor");
  }
  PD_CHECK_OR_RETURN(ZentakCursor::hammerCursor() == first, "the method lost its cursor");
  PD_CHECK_OR_RETURN(log.lines().empty(), "a later call read the image again");
  return "";
}

// Without "Parallel3Cursor.pdf" every call logs the full path and leaves the cursor as it was;
// once the image is back the next call makes and keeps the cursor.
std::string missingParallel3(const fs::path& folder) {
  const fs::path copy = copyOfOstrana(folder);
  const fs::path image = copy / "Contents/Resources/Parallel3Cursor.pdf";
  const fs::path aside = folder / "Parallel3Cursor.pdf";
  fs::rename(image, aside);
  kit::Bundle* bundle = kit::Bundle::load(copy);
  PD_CHECK_OR_RETURN(bundle && kit::Bundle::withIdentifier(kIdentifier) == bundle,
                     "the copy is not the bundle found by identifier");
  const std::string line = "Image did not load: " + bundle->resourcePath() + "/Parallel3Cursor.pdf";
  SetParallel2Cursor();
  const kit::Cursor* before = kit::currentCursor();
  kit::LogCapture log;
  for (int call = 1; call <= 2; ++call) {
    SetParallel3Cursor();
    PD_CHECK_OR_RETURN(log.count(line) == call, "expected one log line per call: " + line);
    PD_CHECK_OR_RETURN(kit::currentCursor() == before, "the current cursor changed");
  }
  fs::rename(aside, image);
  SetParallel3Cursor();
  PD_CHECK_OR_RETURN(kit::currentCursorName() == "Parallel3Cursor",
                     "the restored image was not retried");
  PD_CHECK_OR_RETURN(kit::currentCursor() == ZentakCursor::parallel3Cursor(),
                     "the retry was not kept");
  return "";
}

class FreshProcessOstranaCursorTest : public pdtest::FreshProcessTest {};

TEST_F(FreshProcessOstranaCursorTest, TheFirstSetHammerCursorLoadsOnceWithHotSpot3And8) {
  PD_EXPECT_SCENARIO_HOLDS(&hammerLoadedOnce);
}

TEST_F(FreshProcessOstranaCursorTest, AMissingImageIsLoggedOnEveryCallAndLeavesTheCursor) {
  PD_EXPECT_SCENARIO_HOLDS(&missingParallel3);
}

}  // namespace
