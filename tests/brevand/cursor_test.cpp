// Brevand's cursors: the table of images and hot spots, the setters, the cache, and a missing
// image that is logged and retried.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "brevand/cursor/cursor_setters.h"
#include "brevand/cursor/zentak_cursor.h"
#include "host/kit/bundle.h"
#include "host/kit/cursor.h"
#include "host/kit/log.h"
#include "tests/support/fresh_process.h"

namespace {

namespace fs = std::filesystem;

// Path to the built bundle, joined at compile time from the PD_BUNDLES_DIR macro; SetUp loads it,
// and each scenario copies its Info.plist and resources into a fresh folder.
const char* const kBrevandBundle = PD_BUNDLES_DIR "/Brevand.bundle";

// Before every test the fixture loads Brevand's bundle and checks that it is the one registered
// under Brevand's identifier, so every cursor image the tests expect resolves inside
// `bundle_->resourcePath()`.
class ZentakCursorTest : public testing::Test {
 protected:
  // The ASSERTs end SetUp on failure, so no test body runs against a bundle that failed to load or
  // against another bundle holding the same identifier.
  void SetUp() override {
    bundle_ = kit::Bundle::load(kBrevandBundle);
    ASSERT_NE(bundle_, nullptr);
    ASSERT_EQ(kit::Bundle::withIdentifier("com.zentak.Brevand"), bundle_);
    kit::setHostCursor(0);  // start from a cursor none of the setters makes
  }

  // Read only for `resourcePath()`, to build the exact image paths and log lines the tests compare
  // against.
  kit::Bundle* bundle_ = nullptr;
};

// The 63 images in the methods' fixed order.
const std::vector<std::string> kImagesInOrder = {"PiantaCursor",
                                                 "ProspettoCursor",
                                                 "DumpCursor",
                                                 "BottomCursor",
                                                 "MiddleCursor",
                                                 "TopCursor",
                                                 "LeftCursor",
                                                 "CenterCursor",
                                                 "RightCursor",
                                                 "RectBottomCenterCursor",
                                                 "RectBottomLeftCursor",
                                                 "RectBottomRightCursor",
                                                 "RectMiddleCenterCursor",
                                                 "RectMiddleLeftCursor",
                                                 "RectMiddleRightCursor",
                                                 "RectTopCenterCursor",
                                                 "RectTopLeftCursor",
                                                 "RectTopRightCursor",
                                                 "PolyRegCentroBottomLato",
                                                 "PolyRegCentroTopLato",
                                                 "PolyRegCentroVertexDX",
                                                 "PolyRegCentroVertexSX",
                                                 "PolyRegBottomLato",
                                                 "PolyRegBottomVertex1",
                                                 "PolyRegTopLato",
                                                 "PolyRegTopVertex1",
                                                 "PolyRegBottomVertex2SX",
                                                 "PolyRegBottomVertex2DX",
                                                 "PolyRegTopVertex2SX",
                                                 "PolyRegTopVertex2DX",
                                                 "CerchioBottomCursor",
                                                 "CerchioCenterCursor",
                                                 "CerchioTopCursor",
                                                 "CerchioLeftCursor",
                                                 "CerchioRightCursor",
                                                 "ArcoUpBottomCursor",
                                                 "ArcoUpTopCursor",
                                                 "ArcoDwTopCursor",
                                                 "ArcoDwBottomCursor",
                                                 "ArcoFUpBottomLeftCursor",
                                                 "ArcoFUpBottomCenterCursor",
                                                 "ArcoFUpBottomRightCursor",
                                                 "ArcoFUpTopCursor",
                                                 "ArcoFDwTopLeftCursor",
                                                 "ArcoFDwTopCenterCursor",
                                                 "ArcoFDwTopRightCursor",
                                                 "ArcoFDwBottomCursor",
                                                 "SettoreUpBottomCursor",
                                                 "SettoreUpTopCursor",
                                                 "SettoreDwTopCursor",
                                                 "SettoreDwBottomCursor",
                                                 "SettoreFissoCentro1Cursor",
                                                 "SettoreFissoCentro2Cursor",
                                                 "SettoreFissoCentro3Cursor",
                                                 "SettoreFissoCentro4Cursor",
                                                 "SettoreFissoEstremo1Cursor",
                                                 "SettoreFissoEstremo2Cursor",
                                                 "SettoreFissoEstremo3Cursor",
                                                 "SettoreFissoEstremo4Cursor",
                                                 "SettoreFissoEstremo5Cursor",
                                                 "SettoreFissoEstremo6Cursor",
                                                 "SettoreFissoEstremo7Cursor",
                                                 "SettoreFissoEstremo8Cursor"};

// Hot spot each image should get: PiantaCursor and ProspettoCursor give (7, 7), DumpCursor gives
// (8, 9), and each of the other 60 names in kImagesInOrder falls through to (5, 10). For example,
// "TopCursor" fails both comparisons and returns {5, 10}.
kit::HotSpot expectedHotSpot(const std::string& image) {
  if (image == "PiantaCursor" || image == "ProspettoCursor") {
    return {7, 7};
  }
  return image == "DumpCursor" ? kit::HotSpot{8, 9} : kit::HotSpot{5, 10};
}

// Walks positions 0 to kCount - 1 and checks each cursor's name, its image file, its 16-point
// width and its hot spot against the table. It then checks that both neighbours of that range give
// null and that no load wrote to the log.
TEST_F(ZentakCursorTest, EveryCursorLoadsItsImageFromTheBundleWithItsHotSpot) {
  kit::LogCapture log;
  // Stops the test before the loop if the count differs from the table's 63 names, so indexing
  // kImagesInOrder by i cannot run past its end.
  ASSERT_EQ(ZentakCursor::kCount, static_cast<int>(kImagesInOrder.size()));
  for (int i = 0; i < ZentakCursor::kCount; ++i) {
    const std::string& image = kImagesInOrder[static_cast<std::size_t>(i)];
    kit::Cursor* cursor = ZentakCursor::cursorAtPosition(i);
    ASSERT_NE(cursor, nullptr) << image;
    EXPECT_EQ(cursor->name(), image) << "position " << i;
    // The image must come from the loaded bundle's resource folder as "<name>.pdf". For position 2
    // that is resourcePath() + "/DumpCursor.pdf".
    EXPECT_EQ(cursor->image().path(), bundle_->resourcePath() + "/" + image + ".pdf");
    EXPECT_DOUBLE_EQ(cursor->image().size().width, 16.0) << image;
    EXPECT_DOUBLE_EQ(cursor->hotSpot().x, expectedHotSpot(image).x) << image;
    EXPECT_DOUBLE_EQ(cursor->hotSpot().y, expectedHotSpot(image).y) << image;
  }
  // One below the first position and one past the last: both ends must return null rather than a
  // neighbouring cursor.
  EXPECT_EQ(ZentakCursor::cursorAtPosition(-1), nullptr);
  EXPECT_EQ(ZentakCursor::cursorAtPosition(ZentakCursor::kCount), nullptr);
  // An empty log shows that none of the 63 images failed to load.
  EXPECT_TRUE(log.lines().empty());
}

// One row per setter: its name as text for failure messages, the free setter function, and the
// ZentakCursor static method whose cursor that setter must make current.
struct SetterCase {
  const char* setter;
  void (*set)();
  kit::Cursor* (*method)();
};

// Builds a row from two bare names. `#setter` turns the setter's name into the message string, and
// the two `&` take the addresses of the free function and of the static method.
#define CASE(setter, method)                \
  SetterCase {                              \
#setter, &setter, &ZentakCursor::method \
  }
// 68 rows: one for each of the 63 methods, plus the five Ellisse setters, each paired with the
// Cerchio method of the same position (top, bottom, center, left, right).
const SetterCase kSetters[] = {
    CASE(SetPiantaCursor, piantaCursor),
    CASE(SetProspettoCursor, prospettoCursor),
    CASE(SetDumpCursor, dumpCursor),
    CASE(SetBottomCursor, bottomCursor),
    CASE(SetMiddleCursor, middleCursor),
    CASE(SetTopCursor, topCursor),
    CASE(SetLeftCursor, leftCursor),
    CASE(SetCenterCursor, centerCursor),
    CASE(SetRightCursor, rightCursor),
    CASE(SetRectBottomCenterCursor, rectBottomCenterCursor),
    CASE(SetRectBottomLeftCursor, rectBottomLeftCursor),
    CASE(SetRectBottomRightCursor, rectBottomRightCursor),
    CASE(SetRectMiddleCenterCursor, rectMiddleCenterCursor),
    CASE(SetRectMiddleLeftCursor, rectMiddleLeftCursor),
    CASE(SetRectMiddleRightCursor, rectMiddleRightCursor),
    CASE(SetRectTopCenterCursor, rectTopCenterCursor),
    CASE(SetRectTopLeftCursor, rectTopLeftCursor),
    CASE(SetRectTopRightCursor, rectTopRightCursor),
    CASE(SetPolyRegCentroBottomLato, polyRegCentroBottomLato),
    CASE(SetPolyRegCentroTopLato, polyRegCentroTopLato),
    CASE(SetPolyRegCentroVertexDX, polyRegCentroVertexDX),
    CASE(SetPolyRegCentroVertexSX, polyRegCentroVertexSX),
    CASE(SetPolyRegBottomLato, polyRegBottomLato),
    CASE(SetPolyRegBottomVertex1, polyRegBottomVertex1),
    CASE(SetPolyRegTopLato, polyRegTopLato),
    CASE(SetPolyRegTopVertex1, polyRegTopVertex1),
    CASE(SetPolyRegBottomVertex2SX, polyRegBottomVertex2SX),
    CASE(SetPolyRegBottomVertex2DX, polyRegBottomVertex2DX),
    CASE(SetPolyRegTopVertex2SX, polyRegTopVertex2SX),
    CASE(SetPolyRegTopVertex2DX, polyRegTopVertex2DX),
    CASE(SetCerchioBottomCursor, cerchioBottomCursor),
    CASE(SetCerchioCenterCursor, cerchioCenterCursor),
    CASE(SetCerchioTopCursor, cerchioTopCursor),
    CASE(SetCerchioLeftCursor, cerchioLeftCursor),
    CASE(SetCerchioRightCursor, cerchioRightCursor),
    CASE(SetEllisseBottomCursor, cerchioBottomCursor),
    CASE(SetEllisseCenterCursor, cerchioCenterCursor),
    CASE(SetEllisseTopCursor, cerchioTopCursor),
    CASE(SetEllisseLeftCursor, cerchioLeftCursor),
    CASE(SetEllisseRightCursor, cerchioRightCursor),
    CASE(SetArcoUpBottomCursor, arcoUpBottomCursor),
    CASE(SetArcoUpTopCursor, arcoUpTopCursor),
    CASE(SetArcoDwTopCursor, arcoDwTopCursor),
    CASE(SetArcoDwBottomCursor, arcoDwBottomCursor),
    CASE(SetArcoFUpBottomLeftCursor, arcoFUpBottomLeftCursor),
    CASE(SetArcoFUpBottomCenterCursor, arcoFUpBottomCenterCursor),
    CASE(SetArcoFUpBottomRightCursor, arcoFUpBottomRightCursor),
    CASE(SetArcoFUpTopCursor, arcoFUpTopCursor),
    CASE(SetArcoFDwTopLeftCursor, arcoFDwTopLeftCursor),
    CASE(SetArcoFDwTopCenterCursor, arcoFDwTopCenterCursor),
    CASE(SetArcoFDwTopRightCursor, arcoFDwTopRightCursor),
    CASE(SetArcoFDwBottomCursor, arcoFDwBottomCursor),
    CASE(SetSettoreUpBottomCursor, settoreUpBottomCursor),
    CASE(SetSettoreUpTopCursor, settoreUpTopCursor),
    CASE(SetSettoreDwTopCursor, settoreDwTopCursor),
    CASE(SetSettoreDwBottomCursor, settoreDwBottomCursor),
    CASE(SetSettoreFissoCentro1Cursor, settoreFissoCentro1Cursor),
    CASE(SetSettoreFissoCentro2Cursor, settoreFissoCentro2Cursor),
    CASE(SetSettoreFissoCentro3Cursor, settoreFissoCentro3Cursor),
    CASE(SetSettoreFissoCentro4Cursor, settoreFissoCentro4Cursor),
    CASE(SetSettoreFissoEstremo1Cursor, settoreFissoEstremo1Cursor),
    CASE(SetSettoreFissoEstremo2Cursor, settoreFissoEstremo2Cursor),
    CASE(SetSettoreFissoEstremo3Cursor, settoreFissoEstremo3Cursor),
    CASE(SetSettoreFissoEstremo4Cursor, settoreFissoEstremo4Cursor),
    CASE(SetSettoreFissoEstremo5Cursor, settoreFissoEstremo5Cursor),
    CASE(SetSettoreFissoEstremo6Cursor, settoreFissoEstremo6Cursor),
    CASE(SetSettoreFissoEstremo7Cursor, settoreFissoEstremo7Cursor),
    CASE(SetSettoreFissoEstremo8Cursor, settoreFissoEstremo8Cursor),
};
#undef CASE

// Each setter runs after the host cursor is reset to 0, so a setter that left the cursor alone
// fails the pointer check. The name check then ties the current cursor to the method's cursor
// name.
TEST_F(ZentakCursorTest, EachSetterMakesItsMethodsCursorCurrent) {
  for (const SetterCase& c : kSetters) {
    kit::setHostCursor(0);
    c.set();
    // ASSERT rather than EXPECT: a null method result must stop the test before
    // `c.method()->name()` dereferences it.
    ASSERT_NE(c.method(), nullptr) << c.setter;
    EXPECT_EQ(kit::currentCursor(), c.method()) << c.setter;
    EXPECT_EQ(kit::currentCursorName(), c.method()->name()) << c.setter;
  }
}

// Sets the host cursor to 608 between the two setters, so the final pointer match cannot come from
// the Ellisse cursor simply staying current. The Cerchio setter must install the very object the
// Ellisse setter showed.
TEST_F(ZentakCursorTest, TheEllipseSettersShowTheVeryCircleCursors) {
  SetEllisseTopCursor();
  const kit::Cursor* ellipse = kit::currentCursor();
  ASSERT_NE(ellipse, nullptr);
  kit::setHostCursor(608);
  SetCerchioTopCursor();
  EXPECT_EQ(kit::currentCursor(), ellipse);
  EXPECT_EQ(kit::currentCursorName(), "CerchioTopCursor");
}

// Host cursor 608 in between forces the second call to install the cursor again. Getting back the
// same pointer, also returned by rectTopLeftCursor(), shows that the object made on the first call
// is cached and reused. The empty log shows the image loaded on the first try.
TEST_F(ZentakCursorTest, TheFirstCallMakesTheCursorAndLaterCallsReuseIt) {
  kit::LogCapture log;
  SetRectTopLeftCursor();
  const kit::Cursor* first = kit::currentCursor();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(kit::currentCursorName(), "RectTopLeftCursor");
  kit::setHostCursor(608);
  SetRectTopLeftCursor();
  EXPECT_EQ(kit::currentCursor(), first);
  EXPECT_EQ(ZentakCursor::rectTopLeftCursor(), first);
  EXPECT_TRUE(log.lines().empty());
}

// kCursorSettersInOrder is indexed like cursorAtPosition, so setter i must install the cursor at
// position i, for i from 0 to kCount - 1.
TEST_F(ZentakCursorTest, SettersInOrderFollowTheMethodsOrder) {
  for (int i = 0; i < ZentakCursor::kCount; ++i) {
    kCursorSettersInOrder[static_cast<std::size_t>(i)]();
    EXPECT_EQ(kit::currentCursor(), ZentakCursor::cursorAtPosition(i)) << "position " << i;
  }
}

// NewCursor builds the missing image's path inside the bundle's resource folder, logs it and
// returns null. It does so on each call, so a failure is neither cached nor silenced after the
// first time.
TEST_F(ZentakCursorTest, NewCursorLogsTheFullPathOfAMissingImageEachTime) {
  kit::LogCapture log;
  const std::string line = "Image did not load: " + bundle_->resourcePath() + "/NoSuchCursor.pdf";
  EXPECT_EQ(NewCursor("NoSuchCursor", 5, 10), nullptr);
  EXPECT_EQ(NewCursor("NoSuchCursor", 5, 10), nullptr);
  // Exactly two identical lines: one per call, with the full path and nothing else logged.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{line, line}));
}

// Unlike the cached cursors, NewCursor returns a new cursor it hands to the caller, distinct from
// topCursor(). Its hot spot is the (3, 4) passed in, not the table's (5, 10) for TopCursor.
TEST_F(ZentakCursorTest, NewCursorMakesAFreshCursorWithTheHotSpotGiven) {
  auto cursor = NewCursor("TopCursor", 3, 4);
  ASSERT_NE(cursor, nullptr);
  EXPECT_NE(cursor.get(), ZentakCursor::topCursor());
  EXPECT_DOUBLE_EQ(cursor->hotSpot().x, 3.0);
  EXPECT_DOUBLE_EQ(cursor->hotSpot().y, 4.0);
}

// The scenarios below need cursor statics nobody has filled and a Brevand bundle whose
// resources they may change (or none at all): they run in a fresh copy of this test program,
// where a copy of the bundle, if any, is the only one registered under Brevand's identifier.

// Copies the built bundle's Info.plist and resources into `folder`.
fs::path copyOfBrevand(const fs::path& folder) {
  // The bundle's Contents folder is made first because copy_file creates no parent folders. The
  // recursive copy then creates Resources with every image file in it.
  fs::path copy = folder / "Brevand.bundle";
  fs::create_directories(copy / "Contents");
  fs::copy_file(fs::path(kBrevandBundle) / "Contents/Info.plist", copy / "Contents/Info.plist");
  fs::copy(fs::path(kBrevandBundle) / "Contents/Resources", copy / "Contents/Resources",
           fs::copy_options::recursive);
  return copy;
}

// A copy of the bundle without DumpCursor.pdf. Each failed SetDumpCursor call must log the copy's
// full path once and leave the current cursor alone. Once the file is back, the next call must
// load it and keep the result. The scenario returns the empty string once every check has passed.
std::string missingDumpCursor(const fs::path& folder) {
  fs::path copy = copyOfBrevand(folder);
  fs::path image = copy / "Contents/Resources/DumpCursor.pdf";
  // The image is moved next to the bundle copy rather than deleted, so a rename puts it back
  // unchanged for the retry.
  fs::path aside = folder / "DumpCursor.pdf";
  fs::rename(image, aside);
  kit::Bundle* bundle = kit::Bundle::load(copy);
  // Without this check the setters could resolve the identifier to another bundle and find the
  // image there.
  PD_CHECK_OR_RETURN(bundle && kit::Bundle::withIdentifier("com.zentak.Brevand") == bundle,
                     "the copy is not the bundle found by identifier");
  const std::string line = "Image did not load: " + bundle->resourcePath() + "/DumpCursor.pdf";

  // A cursor from this same family, made current first, so the checks can tell "unchanged" from
  // "replaced".
  SetPiantaCursor();
  const kit::Cursor* before = kit::currentCursor();
  // Logging is captured only after PiantaCursor loaded, so every counted line comes from the
  // DumpCursor attempts.
  kit::LogCapture log;
  for (int call = 1; call <= 2; ++call) {
    SetDumpCursor();
    // The count must equal the call number, 1 then 2: each failed load logs exactly once, and the
    // failure is not remembered in a way that skips later attempts.
    PD_CHECK_OR_RETURN(log.count(line) == call, "expected one log line per call: " + line);
    PD_CHECK_OR_RETURN(kit::currentCursor() == before, "the current cursor changed");
    PD_CHECK_OR_RETURN(kit::currentCursorName() == "PiantaCursor", "the cursor name changed");
  }
  // With the file back, the third call must succeed: the name switches, the current cursor is the
  // one dumpCursor() now returns, and the log still holds only the two lines from before.
  fs::rename(aside, image);
  SetDumpCursor();
  PD_CHECK_OR_RETURN(kit::currentCursorName() == "DumpCursor",
                     "the restored image was not retried");
  PD_CHECK_OR_RETURN(kit::currentCursor() == ZentakCursor::dumpCursor(), "the retry was not kept");
  PD_CHECK_OR_RETURN(log.lines().size() == 2u, "the successful load logged");
  return "";
}

// Writes a tiny little-endian TIFF: a 10-byte header, a two-entry directory built by the loop, and
// four zero bytes ending it. Each string is built with an explicit length because the literals
// contain '\0', which would otherwise end them early. That gives 10 + 2 × 12 + 4 = 38 bytes. The
// side is stored in a single byte, so 16 and 32 fit.
std::string tiffOfSize(int side) {
  std::string s("II*\0\x08\0\0\0\x02\0", 10);
  for (char tag : {'\x00', '\x01'}) {  // 256 ImageWidth, 257 ImageLength, as SHORT values
    s += std::string(1, tag) + std::string("\x01\x03\0\x01\0\0\0", 7);
    s += std::string(1, static_cast<char>(side)) + std::string("\0\0\0", 3);
  }
  return s + std::string("\0\0\0\0", 4);
}

// Hand has both a normal and a double-resolution file, Plain has only the normal one, and Absent
// has none. NewCursorTIFF must add the "@2X" form when present, accept its absence silently, and
// log only a missing base file.
std::string tiffCursors(const fs::path& folder) {
  fs::path copy = copyOfBrevand(folder);
  fs::path resources = copy / "Contents/Resources";
  // Each temporary ofstream is closed at the end of its statement, so the files are complete
  // before the bundle is loaded. Binary mode keeps the bytes unaltered.
  std::ofstream(resources / "Hand.tiff", std::ios::binary) << tiffOfSize(16);
  std::ofstream(resources / "Hand@2X.tiff", std::ios::binary) << tiffOfSize(32);
  std::ofstream(resources / "Plain.tiff", std::ios::binary) << tiffOfSize(16);
  kit::Bundle* bundle = kit::Bundle::load(copy);
  PD_CHECK_OR_RETURN(bundle && kit::Bundle::withIdentifier("com.zentak.Brevand") == bundle,
                     "the copy is not the bundle found by identifier");
  // Captured after the load, so only the three NewCursorTIFF calls can add lines.
  kit::LogCapture log;

  auto hand = NewCursorTIFF("Hand", 2, 3);
  PD_CHECK_OR_RETURN(hand && hand->image().representations().size() == 2u,
                     "the double-resolution form was not added");
  PD_CHECK_OR_RETURN(hand->image().representations()[1].size.width == 32.0, "wrong second form");
  PD_CHECK_OR_RETURN(hand->hotSpot().x == 2.0 && hand->hotSpot().y == 3.0, "wrong hot spot");

  auto plain = NewCursorTIFF("Plain", 5, 10);
  PD_CHECK_OR_RETURN(plain && plain->image().representations().size() == 1u,
                     "a cursor without its double-resolution file was refused");
  PD_CHECK_OR_RETURN(log.lines().empty(), "a missing double-resolution file was logged");

  // The only line expected in the whole scenario comes from this call, and it names the missing
  // file with its ".tiff" extension.
  PD_CHECK_OR_RETURN(NewCursorTIFF("Absent", 5, 10) == nullptr, "a missing TIFF made a cursor");
  PD_CHECK_OR_RETURN(
      log.lines() == std::vector<std::string>{"Image did not load: " + bundle->resourcePath() +
                                              "/Absent.tiff"},
      "a missing TIFF was not logged with its path");
  return "";
}

// The first call is the only one that reads the image: once made, the cursor no longer needs its
// file, and nothing is logged however often it is set.
std::string loadedOnce(const fs::path& folder) {
  fs::path copy = copyOfBrevand(folder);
  kit::Bundle* bundle = kit::Bundle::load(copy);
  PD_CHECK_OR_RETURN(bundle && kit::Bundle::withIdentifier("com.zentak.Brevand") == bundle,
                     "the copy is not the bundle found by identifier");
  kit::LogCapture log;
  // A host cursor no setter makes, so the first call visibly changes the current cursor.
  kit::setHostCursor(608);
  SetRectTopLeftCursor();
  const kit::Cursor* first = kit::currentCursor();
  PD_CHECK_OR_RETURN(first != nullptr && kit::currentCursorName() == "RectTopLeftCursor",
                     "the first call did not make the cursor current");
  PD_CHECK_OR_RETURN(first->image().path() == bundle->resourcePath() + "/RectTopLeftCursor.pdf",
                     "the cursor was not made from the bundle's image");
  // With the image gone, any further read would fail and log. Three reuses of the same pointer
  // with an empty log therefore show that later calls never touch the file.
  fs::remove(copy / "Contents/Resources/RectTopLeftCursor.pdf");
  for (int call = 0; call < 3; ++call) {
    kit::setHostCursor(608);
    SetRectTopLeftCursor();
    PD_CHECK_OR_RETURN(kit::currentCursor() == first, "a later call made another cursor");
  }
  PD_CHECK_OR_RETURN(ZentakCursor::rectTopLeftCursor() == first, "the method lost its cursor");
  PD_CHECK_OR_RETURN(log.lines().empty(), "a later call read the image again");
  return "";
}

// Regression: without Brevand's bundle the loader must not fall back to a file of the same name
// in whatever folder the host runs from.
std::string noBundle(const fs::path& folder) {
  // The image is copied into a plain folder that then becomes the working folder, and no bundle
  // has been loaded in this fresh process. A lookup by bare file name relative to the working
  // folder would find it there.
  fs::copy_file(fs::path(kBrevandBundle) / "Contents/Resources/DumpCursor.pdf",
                folder / "DumpCursor.pdf");
  // Saved so the scenario can return the process to the working folder it started in.
  fs::path before = fs::current_path();
  fs::current_path(folder);
  kit::LogCapture log;
  kit::setHostCursor(608);
  for (int call = 1; call <= 2; ++call) {
    SetDumpCursor();
    // Without a bundle, the log line names only "DumpCursor.pdf", with no folder in front, and
    // appears once per call.
    PD_CHECK_OR_RETURN(log.count("Image did not load: DumpCursor.pdf") == call,
                       "expected one log line per call naming the file");
    // The host cursor set before the loop is still current: a failed load changes nothing.
    PD_CHECK_OR_RETURN(kit::currentCursorName() == "host:608", "the cursor changed");
  }
  PD_CHECK_OR_RETURN(NewCursor("DumpCursor", 8, 9) == nullptr,
                     "a cursor was made from the working folder");
  fs::current_path(before);
  // Three lines: two from SetDumpCursor and one from NewCursor, which logs its own failure as
  // well.
  PD_CHECK_OR_RETURN(log.lines().size() == 3u, "expected exactly one line per attempt");
  return "";
}

// Each test below hands one scenario function to PD_EXPECT_SCENARIO_HOLDS. The scenario takes a
// folder to work in and returns an empty string once all its checks pass.
class FreshProcessZentakCursorTest : public pdtest::FreshProcessTest {};

// Runs missingDumpCursor: log once per failed call, keep the current cursor, retry after the file
// returns.
TEST_F(FreshProcessZentakCursorTest, AMissingImageIsLoggedOnEveryCallLeavesTheCursorAndIsRetried) {
  PD_EXPECT_SCENARIO_HOLDS(&missingDumpCursor);
}

// Runs tiffCursors: two forms when the "@2X" file exists, one without it, and null plus a log line
// when the base file is missing.
TEST_F(FreshProcessZentakCursorTest, TiffCursorsTakeTheirDoubleResolutionFormWhenThere) {
  PD_EXPECT_SCENARIO_HOLDS(&tiffCursors);
}

// Runs loadedOnce: the cursor outlives its deleted image file.
TEST_F(FreshProcessZentakCursorTest, TheFirstCallLoadsTheImageAndNoLaterCallReadsItAgain) {
  PD_EXPECT_SCENARIO_HOLDS(&loadedOnce);
}

// Runs noBundle: with no bundle registered, a same-named file in the working folder is never used.
TEST_F(FreshProcessZentakCursorTest, WithoutTheBundleNothingLoadsAndEachCallLogsTheFileName) {
  PD_EXPECT_SCENARIO_HOLDS(&noBundle);
}

}  // namespace
