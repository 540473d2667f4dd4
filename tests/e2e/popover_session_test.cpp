// The door and window options popovers through pdhost: the example session saves both previews,
// save-view draws the preview as the screen shows it, and its misuse stops the script.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

const std::string kOstrana = std::string(PD_BUNDLES_DIR) + "/Ostrana.bundle";

// The pixels of a PNG file, 0xAARRGGBB; empty when it does not read.
std::vector<std::uint32_t> pixelsOf(const std::filesystem::path& file) {
  // cairo_image_surface_create_from_png reports a missing or unreadable file through an error
  // surface rather than a null pointer, so the status check decides whether any pixels are copied.
  // The destroy below runs in both cases.
  cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
  std::vector<std::uint32_t> pixels;
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    // Flushing finishes any pending drawing on the surface before its memory is read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < height; ++y) {
      // Rows lie stride bytes apart, and stride can be wider than width times four. Only the first
      // width pixels of each row are copied, so the result holds exactly width times height values
      // in row order.
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      pixels.insert(pixels.end(), row, row + width);
    }
  }
  cairo_surface_destroy(surface);
  return pixels;
}

// Counts the pixels whose red, green and blue are not all 255, ignoring the alpha byte. For
// example, 0xFFFFFFFF and 0x00FFFFFF count as blank, while 0xFF808080 counts as inked. An empty
// vector gives 0.
long inkedPixels(const std::vector<std::uint32_t>& pixels) {
  long inked = 0;
  for (std::uint32_t pixel : pixels) {
    inked += (pixel & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
  }
  return inked;
}

TEST(PopoverSessionTest, ExampleSavesADoorAndAWindowPreviewAndStoresTheBlocks) {
  TempDir dir;
  const PdhostRun run = runPdhost(dir, {"--bundle", kOstrana, "--out", dir.path().string(),
                                        PD_SOURCE_DIR "/examples/popovers.session"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Each preview must carry more than 500 non-white pixels. A missing file reads as no pixels and
  // so fails here too.
  for (const char* name : {"door-preview.png", "window-preview.png"}) {
    EXPECT_GT(inkedPixels(pixelsOf(dir.path() / name)), 500) << name;
  }
  // The stored leaf counts are found anywhere in standard output as whole lines of key, kind and
  // value, so their order does not matter.
  EXPECT_NE(run.out.find("ZTK-OT-DoorNbrLeaf int 2\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("ZTK-OT-WindowNbrLeaf int 3\n"), std::string::npos) << run.out;
}

TEST(PopoverSessionTest, WindowPreviewChangesWithTheLeafCount) {
  TempDir dir;
  // The same popover is saved twice with only the leaf count changed between the two saves, so any
  // difference between the pictures comes from openingsNbr.
  const auto session = dir.write("leaves.session",
                                 "drawing units mm scale 50\n"
                                 "popover Window\n"
                                 "set openingsNbr 1\n"
                                 "save-view drawingArea one.png\n"
                                 "set openingsNbr 4\n"
                                 "save-view drawingArea four.png\n");
  const PdhostRun run =
      runPdhost(dir, {"--bundle", kOstrana, "--out", dir.path().string(), session.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::uint32_t> one = pixelsOf(dir.path() / "one.png");
  const std::vector<std::uint32_t> four = pixelsOf(dir.path() / "four.png");
  EXPECT_GT(inkedPixels(one), 500);
  // The sizes must match first; otherwise comparing the two vectors would only show that the view
  // changed size, not that the drawing did.
  ASSERT_EQ(one.size(), four.size());
  EXPECT_NE(one, four);
}

TEST(PopoverSessionTest, APopoverShownBeforeAnyDrawingDrawsABlankPreview) {
  TempDir dir;
  const auto session = dir.write("nodrawing.session",
                                 "popover Door\n"
                                 "set typeLibro click\n"
                                 "save-view drawingArea blank.png\n");
  const PdhostRun run =
      runPdhost(dir, {"--bundle", kOstrana, "--out", dir.path().string(), session.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::uint32_t> pixels = pixelsOf(dir.path() / "blank.png");
  // An unreadable file also gives no pixels and so zero inked pixels. This check makes the zero
  // below mean a real, all-white picture.
  EXPECT_FALSE(pixels.empty());
  EXPECT_EQ(inkedPixels(pixels), 0);
}

TEST(PopoverSessionTest, SaveViewMisuseStopsTheScriptWithTheReason) {
  struct Case {
    const char* script;
    const char* message;
  };
  // Each script runs in a fresh folder. The last case leaves out the file name, and its message is
  // matched only by the command name.
  const Case cases[] = {
      {"save-view drawingArea x.png\n", "no panel is open"},
      {"drawing\npopover Door\nsave-view nothing x.png\n", "has no view \"nothing\""},
      {"drawing\npopover Door\nsave-view drawingArea x.bmp\n", "cannot save a view as \".bmp\""},
      {"drawing\npopover Door\nsave-view drawingArea\n", "save-view"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const auto session = dir.write("misuse.session", c.script);
    const PdhostRun run =
        runPdhost(dir, {"--bundle", kOstrana, "--out", dir.path().string(), session.string()});
    // Any non-zero status passes; only the reason in standard error is pinned.
    EXPECT_NE(run.status, 0) << c.script;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << run.err;
  }
}

// Text a unit field does not read leaves it as it was, as for a user, and the script goes on;
// pdhost says so in one line. A disabled field takes no typing: that stops the script.
TEST(PopoverSessionTest, AUnitFieldThatKeepsItsValueIsReportedAndTheScriptGoesOn) {
  TempDir dir;
  const auto session = dir.write("refused.session",
                                 "drawing units mm scale 50\n"
                                 "popover Door\n"
                                 "set slantRetto click\n"
                                 "set aValue \"100 mm\"\n"
                                 "set aValue \"abc\"\n"
                                 "set bValue \"20 mm\"\n"
                                 "close\n"
                                 "prefs get ZTK-OT-DoorSlantA\n"
                                 "prefs get ZTK-OT-DoorSlantB\n");
  const PdhostRun run =
      runPdhost(dir, {"--bundle", kOstrana, "--out", dir.path().string(), session.string()});
  // The refused "abc" does not stop the run. Exactly one "set:" line reports it, and aValue keeps
  // its 100 mm. The stored values are in points: 20 mm is 20 / 25.4 × 72 = 56.69, and 100 mm gives
  // 283.46.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(linesStartingWith(run.out, "set:"),
            std::vector<std::string>{"set: the field aValue kept \"100 mm\", it does not read "
                                     "\"abc\""});
  EXPECT_NE(run.out.find("ZTK-OT-DoorSlantB real 56.69"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("ZTK-OT-DoorSlantA real 283.46"), std::string::npos) << run.out;

  // After slantNone the field takes no typing at all. Unlike the refused text above, this stops
  // the script with status 1 and prints no "set:" report.
  const auto disabled = dir.write("disabled.session",
                                  "drawing units mm scale 50\n"
                                  "popover Door\n"
                                  "set slantNone click\n"
                                  "set aValue \"abc\"\n");
  const PdhostRun stopped =
      runPdhost(dir, {"--bundle", kOstrana, "--out", dir.path().string(), disabled.string()});
  EXPECT_EQ(stopped.status, 1);
  EXPECT_NE(stopped.err.find("does not take \"abc\""), std::string::npos) << stopped.err;
  EXPECT_TRUE(linesStartingWith(stopped.out, "set:").empty());
}

// A copy of the Ostrana bundle whose door popover nib is 50,000 views deep, as a damaged file
// can be: pdhost refuses the panel with one log line and stops the script, where it crashed.
TEST(PopoverSessionTest, ANibNestedTooDeepIsRefusedWithoutACrash) {
  TempDir dir;
  const std::filesystem::path bundle = dir.path() / "Ostrana.bundle";
  std::filesystem::copy(kOstrana, bundle, std::filesystem::copy_options::recursive);
  // The view under the outlet holds 50,000 nested empty views, then their 50,000 closing tags, so
  // the text stays well-formed while its depth goes far beyond 512.
  std::string nib = R"(<nib owner="PortaPopoverViewController"><view outlet="view">)";
  for (int i = 0; i < 50000; ++i) {
    nib += "<view>";
  }
  for (int i = 0; i < 50000; ++i) {
    nib += "</view>";
  }
  nib += "</view></nib>";
  const std::filesystem::path nibFile =
      bundle / "Contents" / "Resources" / "PortaPopoverViewController.nib";
  // Requiring the file first makes the test fail if the bundle's layout moves, rather than quietly
  // adding an unused nib beside the real one.
  ASSERT_TRUE(std::filesystem::exists(nibFile));
  std::filesystem::remove(nibFile);
  // The path is relative to dir, so this writes the deep nib into the copied bundle, not into the
  // original.
  dir.write("Ostrana.bundle/Contents/Resources/PortaPopoverViewController.nib", nib);
  const auto session = dir.write("deep.session", "drawing\npopover Door\n");
  const PdhostRun run = runPdhost(dir, {"--bundle", bundle.string(), session.string()});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("did not load"), std::string::npos) << run.err;
  // The nib must be reported exactly once, naming the 512 limit.
  EXPECT_EQ(linesStartingWith(run.log, "Could not load nib").size(), 1u) << run.log;
  EXPECT_NE(run.log.find("Could not load nib \"PortaPopoverViewController\": its objects nest more "
                         "than 512 deep"),
            std::string::npos)
      << run.log;
}

}  // namespace
}  // namespace pdtest
