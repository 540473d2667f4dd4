// A palette tool driven through pdhost's script commands: choosing it, clicks, moves, modifier
// keys, and what dump, save and --trace show of it. The probe tool leaves a trace of every call.
#include <gtest/gtest.h>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

const std::string kProbeTool = std::string(PD_TEST_BUNDLES_DIR) + "/ProbeTool.bundle";

// The bundle and --out come first, then any extra flags, and the script file last. The script is
// always named s.session, which the error test relies on when it looks for "s.session:N:".
PdhostRun play(const TempDir& dir, const std::string& script, std::vector<std::string> extra = {}) {
  std::vector<std::string> args = {"--bundle", kProbeTool, "--out", (dir.path() / "out").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(dir.write("s.session", script).string());
  return runPdhost(dir, args);
}

TEST(ToolSessionTest, ListsThePaletteWithNamesIdentifiersAndIcons) {
  TempDir dir;
  const PdhostRun run = play(dir, "palette\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The whole palette listing is pinned: its name, identifier and place, then each tool's name and
  // identifier, with "icon missing" for each.
  EXPECT_EQ(run.out,
            "palette \"Probe Tools\" 6F2C1A90-4B7E-4D3A-FFFF-100000000020 at top 32 left 44\n"
            "  group 0\n"
            "    \"Probe Line Tool\" 6F2C1A90-4B7E-4D3A-FFFF-000000000021 icon missing\n"
            "    \"Probe Cut Tool\" 6F2C1A90-4B7E-4D3A-FFFF-000000000022 icon missing\n");
}

TEST(ToolSessionTest, ClicksMovesAndKeysReachTheToolAndDumpShowsTheirTraces) {
  TempDir dir;
  const PdhostRun run = play(dir,
                             "drawing units cm scale 50\n"
                             "tool \"Probe Line Tool\"\n"
                             "click 10 20\n"
                             "move 60 20.5\n"
                             "echo preview\n"
                             "dump preview\n"
                             "echo guides\n"
                             "dump guides\n"
                             "dump cursor\n"
                             "key down shift option\n"
                             "key up shift\n"
                             "click 110 20\n"
                             "echo drawing\n"
                             "dump\n"
                             "echo sounds\n"
                             "dump sounds\n"
                             "dump sounds\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // While the line is in progress it is previewed with width 1; the committed line has width 2.
  // The cue appears only once although dump sounds runs twice, so the second dump prints nothing.
  EXPECT_EQ(run.out,
            "preview\n"
            "2 line a=10,20 b=60,20.5 pen=#000000 width=1 fill=none\n"
            "guides\n"
            "guide a=10,20 b=10,70\n"
            "host:602\n"
            "drawing\n"
            "2 line a=10,20 b=110,20 pen=#000000 width=2 fill=none\n"
            "sounds\n"
            "Insert Obj Sound\n");
  // 655360 is 131072 + 524288. The later log test shows 131072 for shift alone, so the first line
  // holds shift and option together, and the second holds what is left after shift is released.
  const std::vector<std::string> flags = {"ProbeTool: flags 655360", "ProbeTool: flags 524288"};
  EXPECT_EQ(linesStartingWith(run.log, "ProbeTool: flags"), flags) << run.log;
}

// The palette lists this identifier in capitals, so the lowercase spelling here shows that
// matching ignores case.
TEST(ToolSessionTest, AToolIsFoundByItsIdentifierInAnyCase) {
  TempDir dir;
  const PdhostRun run = play(dir,
                             "drawing\n"
                             "tool 6f2c1a90-4b7e-4d3a-ffff-000000000021\n"
                             "click 0 0\nclick 5 0\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "2 line a=0,0 b=5,0 pen=#000000 width=2 fill=none\n");
}

// With --trace, one committed line gives exactly one cursor line and one cue line in the log.
TEST(ToolSessionTest, TraceLogsCursorsAndCues) {
  TempDir dir;
  const PdhostRun run =
      play(dir, "drawing\ntool \"Probe Line Tool\"\nclick 0 0\nclick 5 0\n", {"--trace"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(linesStartingWith(run.log, "pdhost: cursor host:602").size(), 1u) << run.log;
  EXPECT_EQ(linesStartingWith(run.log, "pdhost: sound Insert Obj Sound").size(), 1u) << run.log;
}

// With --sound, both cues are still recorded and listed by dump sounds.
TEST(ToolSessionTest, SoundPlaysOnTheDeviceAndIsStillRecorded) {
  TempDir dir;
  const PdhostRun run = play(dir,
                             "drawing\ntool \"Probe Line Tool\"\n"
                             "click 0 0\nclick 5 0\nclick 0 0\nclick 5 5\ndump sounds\n",
                             {"--sound"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Insert Obj Sound\nInsert Obj Sound\n");
  // Where no device opens (as on a build machine) one line says so, however many cues play.
  EXPECT_LE(linesStartingWith(run.log, "pdhost: no sound device opened").size(), 1u) << run.log;
}

// The shift press is logged to the --log file as 131072. After the log command, the release goes
// to later.log as 0, under --out, and its logs folder is made on the way.
TEST(ToolSessionTest, TheLogCommandSendsLaterLinesToItsFile) {
  TempDir dir;
  const PdhostRun run = play(dir,
                             "drawing\ntool \"Probe Line Tool\"\nkey down shift\n"
                             "log logs/later.log\nkey up shift\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(linesStartingWith(run.log, "ProbeTool: flags"),
            std::vector<std::string>{"ProbeTool: flags 131072"});
  EXPECT_EQ(fileText(dir.path() / "out" / "logs" / "later.log"), "ProbeTool: flags 0\n");
}

TEST(ToolSessionTest, SavesThePreviewOverTheDrawing) {
  TempDir dir;
  // The third click starts a second line, and the move gives its preview. Only the --preview saves
  // add the "# preview" and "# guides" sections after the drawing; the canvas sets the page, so
  // the SVG is 200 wide.
  const PdhostRun run = play(dir,
                             "drawing canvas 0 0 200 100\n"
                             "tool \"Probe Line Tool\"\n"
                             "click 10 20\nclick 110 20\nclick 10 50\nmove 30 50\n"
                             "save plan.txt --preview\nsave plan.svg --preview\nsave plan.pdf\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(fileText(dir.path() / "out" / "plan.txt"),
            "2 line a=10,20 b=110,20 pen=#000000 width=2 fill=none\n"
            "# preview\n"
            "2 line a=10,50 b=30,50 pen=#000000 width=1 fill=none\n"
            "# guides\n"
            "guide a=10,50 b=10,100\n");
  const std::string svg = fileText(dir.path() / "out" / "plan.svg");
  EXPECT_NE(svg.find("width=\"200"), std::string::npos);  // the canvas is the page
  EXPECT_EQ(fileText(dir.path() / "out" / "plan.pdf").substr(0, 4), "%PDF");
}

// One failing script: the line number in s.session where it must stop, and a part of the message
// it must give.
struct BadLine {
  const char* script;
  int line;
  const char* message;
};

// Makes googletest print a case as its quoted script, so a failing parameter shows which script it
// was.
void PrintTo(const BadLine& c, std::ostream* os) {
  *os << testing::PrintToString(std::string(c.script));
}

class ToolSessionErrorTest : public testing::TestWithParam<BadLine> {};

TEST_P(ToolSessionErrorTest, StopsNamingTheLine) {
  TempDir dir;
  const PdhostRun run = play(dir, GetParam().script);
  // Each bad line must end the run with status exactly 1 and name s.session, its line number and
  // the reason.
  EXPECT_EQ(run.status, 1);
  const std::string where = "s.session:" + std::to_string(GetParam().line) + ": ";
  EXPECT_NE(run.err.find(where), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ToolSessionErrorTest,
    testing::Values(
        BadLine{"drawing\nclick 1 2\n", 2, "no tool is chosen"},
        BadLine{"tool \"Probe Line Tool\"\nclick 1 2\n", 2, "no drawing"},
        BadLine{"drawing\ntool Nowhere\n", 2, "no palette tool"},
        BadLine{"line 0 0 1 1\n", 1, "no drawing"},
        BadLine{"drawing\nline 0 0 1 x\n", 2, "bad number \"x\""},
        BadLine{"drawing\nline 0 0 1 1 width -1\n", 2, "negative"},
        BadLine{"drawing\nrect 0 0 1 1 fill red\n", 2, "bad colour"},
        BadLine{"drawing units yards\n", 1, "expected mm|cm|m|in|ftin"},
        BadLine{"drawing scale 0\n", 1, "greater than 0"},
        BadLine{"drawing canvas 0 0 0 10\n", 1, "canvas"},
        // Regression: an SVG "infpt" wide and a PDF with an infinite page.
        BadLine{"drawing canvas -1e308 0 1e308 10\n", 1, "finite width and height"},
        BadLine{"drawing canvas 0 -1e308 10 1e308\n", 1, "finite width and height"},
        BadLine{"drawing\nkey down ctrl\n", 2, "expected shift|option|command"},
        BadLine{"drawing\nsave plan.bmp\n", 2, "use .svg, .png, .pdf or .txt"},
        BadLine{"drawing\ndump everything\n", 2, "bad argument"},
        BadLine{"drawing\nsave /proc/nowhere/plan.svg\n", 2, "cannot make the folder"},
        BadLine{"drawing\ntool \"Probe Cut Tool\"\ntype 5\n", 3, "no tool run is going on"},
        BadLine{"drawing\ntool \"Probe Line Tool\"\nclick 0 0\ntype 5\n", 4, "no numeric entry"},
        BadLine{"drawing\nline 0 0 9 0\ntool \"Probe Cut Tool\"\nclick 1 0\n"
                "type ten\n",
                5, "\"ten\" is not a value of field 1"},
        BadLine{"drawing\ntool \"Probe Cut Tool\"\nclick 1 0\ntype 5 9\n", 4,
                "there is no field 9"},
        BadLine{"drawing\ntool \"Probe Cut Tool\"\nlock maybe\n", 3, "expected on|off"},
        BadLine{"drawing\ntool \"Probe Cut Tool\"\nenter now\n", 3, "wrong number of arguments"},
        BadLine{"drawing\ntool \"Probe Cut Tool\"\nescape 1\n", 3, "wrong number of arguments"},
        BadLine{"drawing\ndump field\n", 2, "bad argument"},
        BadLine{"drawing\nundo\n", 2, "nothing to undo"},
        BadLine{"drawing grid 0 10\n", 1, "not a length greater than 0"},
        BadLine{"drawing grid 1000 0\n", 1, "1 to 1000 divisions"},
        BadLine{"drawing\nsnap yes\n", 2, "expected on|off"},
        BadLine{"drawing\npoly 0 0 1\n", 2, "at least two points"},
        BadLine{"drawing\nrrect 0 0 9 9 -1\n", 2, "must not be negative"},
        BadLine{"drawing\noval 0 0 9\n", 2, "wrong number of arguments"},
        BadLine{"drawing\narc 0 0 9 9 0 x\n", 2, "bad number \"x\""},
        BadLine{"drawing\nclose\n", 2, "no panel is open"},
        BadLine{"drawing\npick 1\n", 2, "wrong number of arguments"},
        BadLine{"drawing\ndim 0 0 1 1 sideways\n", 2, "bad argument"}));

}  // namespace
}  // namespace pdtest
