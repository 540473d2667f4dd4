// The offset example session played by pdhost: each kind the offset tool takes, offset by 20 on
// the chosen side, with the switches set through the preferences, and an open path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

// The drawing's listing after the session: the ten sources, then one offset of each pick.
const std::vector<std::string> kOffsets = {
    // The line, 20 below.
    "2 line a=40,100 b=200,100 pen=#000000 width=1.5 fill=none",
    // The rectangle outward, sharp; outward, smooth (corner radius d); inward.
    "4 rect rect=240,30,380,140 rot=0 pen=#000000 width=1.5 fill=none",
    "6 roundrect rect=410,30,550,140 radius=20 rot=0 pen=#000000 width=1.5 fill=none",
    "4 rect rect=610,60,690,120 rot=0 pen=#000000 width=1.5 fill=none",
    // The rounded rectangle of radius 15 outward (15 + 20), then inward past its corner.
    "6 roundrect rect=30,190,220,330 radius=35 rot=0 pen=#000000 width=1.5 fill=none",
    "4 rect rect=70,230,180,290 rot=0 pen=#000000 width=1.5 fill=none",
    // The oval and the arc outward, the arc over the same angles.
    "9 oval rect=250,190,440,330 rot=0 pen=#000000 width=1.5 fill=none",
    "8 arc rect=470,180,670,380 start=-90 sweep=180 rot=0 pen=#000000 width=1.5 fill=none",
    // The comb outward: its slot, narrower than twice the distance, crosses itself into a loop;
    // with intersection removal on the true offset is the rectangle round it.
    "11 polygon closed points=9 20,370 240,370 240,520 120,520 120,460 140,460 140,520 20,520 "
    "20,370 pen=#000000 width=1.5 fill=none",
    "11 polygon closed points=5 280,370 500,370 500,520 280,520 280,370 pen=#000000 width=1.5 "
    "fill=none",
    // The open L on its inner side: 20 below its first side, up to its return's end circle.
    "11 polygon open points=2 560,440 680.635083,440 pen=#000000 width=1.5 fill=none",
};

TEST(OffsetSessionTest, EachKindIsOffsetByTheDistanceOnTheChosenSide) {
  TempDir dir;
  const std::string session = std::string(PD_SOURCE_DIR) + "/examples/offset.session";
  const std::filesystem::path out = dir.path() / "out";
  const PdhostRun run = runPdhost(dir, {"--bundle", std::string(PD_BUNDLES_DIR) + "/Ostrana.bundle",
                                        "--out", out.string(), session});
  ASSERT_EQ(run.status, 0) << run.err << run.log;
  std::vector<std::string> objects = linesStartingWith(run.out, "");
  ASSERT_EQ(objects.size(), 10 + kOffsets.size()) << run.out;
  EXPECT_EQ(std::vector<std::string>(objects.begin() + 10, objects.end()), kOffsets) << run.out;
  for (const char* file : {"offset.png", "offset.svg", "offset.txt"}) {
    EXPECT_GT(std::filesystem::file_size(out / file), 0u) << file;
  }
}

}  // namespace
}  // namespace pdtest
