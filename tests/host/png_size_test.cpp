// A PNG's long side stops at 8192 pixels: a larger page is drawn at a lower resolution, with a
// log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "host/kit/log.h"
#include "host/render/renderer.h"
#include "tests/support/temp_dir.h"

namespace render {
namespace {

PDObject shape(int type, const PDTRect<double>& rect) {
  PDObject o(type);
  o.SetDataRect(rect);
  return o;
}

// The width and height of a PNG file, from its header.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  const auto word = [&header](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  return {word(16), word(20)};
}

// Regression: a 9000-unit square at two pixels per unit made a 16384-pixel picture (seconds,
// a gigabyte); the long side now stops at 8192 pixels, the drawing scaled down to fit.
TEST(PngSizeTest, APngIsCappedAtEightThousandPixelsOnItsLongSide) {
  pdtest::TempDir dir;
  Picture picture;
  // A strip keeps the picture cheap; only its long side matters.
  picture.page = PDTRect<double>(0, 0, 9000, 45);
  picture.objects.Append(shape(kRectObj, {0, 0, 9000, 9000}));
  kit::LogCapture log;
  std::string error;
  ASSERT_TRUE(renderToFile(picture, dir.path() / "big.png", error, 2.0)) << error;
  EXPECT_EQ(pngSize(dir.path() / "big.png"), std::make_pair(8192, 41));
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"pdhost: a picture of 18000 by 90 pixels is too large; "
                                     "big.png is drawn at 8192 by 41"});
  // Within the cap nothing is scaled and nothing is logged.
  log.clear();
  picture.page = PDTRect<double>(0, 0, 4000, 10);
  ASSERT_TRUE(renderToFile(picture, dir.path() / "wide.png", error, 2.0)) << error;
  EXPECT_EQ(pngSize(dir.path() / "wide.png"), std::make_pair(8000, 20));
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace render
