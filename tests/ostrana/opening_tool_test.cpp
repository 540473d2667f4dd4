// The door and window tools driven as the host drives them: their click counts, the side step's
// exchange and quadrant, the commit that cuts the wall as one undo step, and the runs that must
// change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "foundation/finite_shape.h"
#include "host/kit/log.h"
#include "host/kit/sound.h"
#include "ostrana/builders/piece_list.h"
#include "ostrana/opening_placement.h"
#include "ostrana/openings/finestra_delegate.h"
#include "ostrana/openings/porta_delegate.h"
#include "ostrana/settings.h"
#include "ostrana/shared_distances.h"
#include "tests/support/tool_run.h"

namespace pdtest {
namespace {

using Pt = PDTPoint<double>;
using Line = PDTLine<double>;

// Wall line 1 along v = 0 and wall line 2 along v = 500, both from h = 0 to 2000.
const Line kWall1(Pt(0, 0), Pt(0, 2000));
const Line kWall2(Pt(500, 0), Pt(500, 2000));

// The clicks of a run: the two walls, the jambs (one click at a fixed width), the side, the label.
const Pt kOnWall1(0, 100);
const Pt kOnWall2(500, 100);
const Pt kJamb1(0, 200);
const Pt kJamb2(0, 1000);
const Pt kInside(100, 900);  // between the wall's middle and wall line 1, on the p2 side

class OpeningToolTest : public PluginToolTest {
 protected:
  OpeningToolTest() : PluginToolTest("Ostrana") {}

  void SetUp() override {
    PluginToolTest::SetUp();
    ResetDistanze();
    ResetNumbase();
    resetSettings();
  }

  // Every door and window setting back to its default, widths 800 drawing units.
  void resetSettings() {
    CPortaDefaults().SetDefaultsToPlist();
    CFinestraDefaults().SetDefaultsToPlist();
    SetLarghezza1(800);
    SetLarghezzaF(800);
  }

  // A run of `delegate` in a drawing at `scale` (grid step 10) holding the two walls.
  template <class Delegate>
  void start(double scale = 1.0, const Line& wall1 = kWall1, const Line& wall2 = kWall2,
             const PDAttributeRec& look1 = PDAttributeRec(),
             const PDAttributeRec& look2 = PDAttributeRec()) {
    run_ = std::make_unique<ToolRun>(std::make_unique<Delegate>(), scale);
    PDUnitRecord units = run_->db().EffectiveUnits();
    units.SetGridSize(100, 10);
    run_->db().SetEffectiveUnits(units);
    for (const auto& [wall, look] : {std::pair(wall1, look1), std::pair(wall2, look2)}) {
      PDObject line(kLineObj);
      line.SetLine(wall);
      line.SetAttributes(look);
      run_->db().AddObject(line);
    }
  }
  const OpeningTool& flow() {
    if (auto* porta = dynamic_cast<PortaDelegate*>(&run_->delegate())) {
      return porta->flow();
    }
    return dynamic_cast<FinestraDelegate&>(run_->delegate()).flow();
  }
  PDToolDriver& driver() { return run_->driver(); }
  void click(const Pt& p) {
    driver().move(p);
    driver().click(p);
  }

  // The drawing's lines (the walls or their pieces) and groups.
  std::vector<Line> lines() {
    std::vector<Line> out;
    for (const PDObject& o : run_->db().Objects()) {
      if (o.ObjectType() == kLineObj) {
        out.push_back(o.Line());
      }
    }
    return out;
  }
  int groups() {
    int count = 0;
    for (const PDObject& o : run_->db().Objects()) {
      count += o.ObjectType() == kGroupObj ? 1 : 0;
    }
    return count;
  }
  // The middle of the committed size label, or NaN when there is none.
  Pt labelMiddle() {
    for (const PDObject& o : run_->db().Objects()) {
      if (o.ObjectType() != kGroupObj) {
        continue;
      }
      for (const PDObject& piece : *o.GroupList()) {
        if (piece.ObjectType() == kTextObj) {
          return piece.TextData().Bounds().MidPt();
        }
      }
    }
    const double nan = std::nan("");
    return Pt(nan, nan);
  }
  // The ends of the wall pieces along the wall line at v, that lie between its two ends: where
  // the line was cut.
  std::vector<double> cutsAt(double v) {
    std::vector<double> hs;
    for (const Line& l : lines()) {
      for (const Pt& p : {l.first, l.second}) {
        if (std::abs(p.v - v) < 1e-6 && p.h > 1e-6 && p.h < 2000 - 1e-6) {
          hs.push_back(p.h);
        }
      }
    }
    std::sort(hs.begin(), hs.end());
    return hs;
  }
  int cues(const std::string& name) const {
    int count = 0;
    for (const kit::PlayedSound& sound : audio_.played()) {
      count += sound.name == name ? 1 : 0;
    }
    for (const std::string& line : log_.lines()) {
      count += line.ends_with(name + ".aiff") ? 1 : 0;
    }
    return count;
  }
  void expectUnchanged() {
    EXPECT_TRUE(driver().committed().empty());
    EXPECT_EQ(groups(), 0);
    const std::vector<Line> now = lines();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0], kWall1);
    EXPECT_EQ(now[1], kWall2);
  }

  std::unique_ptr<ToolRun> run_;
  kit::LogCapture log_;
  kit::AudioCapture audio_;
};

// One settings case and the clicks that complete it, ending with an insert.
struct CountCase {
  const char* what;
  bool window;
  std::function<void()> settings;
  int clicks;
};

std::vector<CountCase> CountCases() {
  return {
      // Door: a hinged door drawn closed needs no side click; a swing angle or a splay does.
      {"door closed", false, [] { SetTipoPorta(1); }, 4},
      {"door closed, label", false, [] { SetTipoPorta(1), SetTipoMezzeria(2); }, 6},
      {"door swing", false, [] { SetTipoPorta(1), SetAngolo(1.5); }, 5},
      {"door swing, label", false, [] { SetTipoPorta(1), SetAngolo(1.5), SetTipoMezzeria(2); }, 6},
      {"door pocket", false, [] { SetTipoPorta(3); }, 5},
      {"bare opening", false, [] { SetTipoPorta(0); }, 4},
      {"bare opening, splay", false, [] { SetTipoPorta(0), SetTipoSguincio(1); }, 5},
      {"door closed, fixed", false, [] { SetTipoPorta(1), SetTipoInserimento(1); }, 3},
      {"door swing, fixed", false, [] { SetTipoPorta(1), SetAngolo(1.5), SetTipoInserimento(1); },
       4},
      {"door swing, label, fixed", false,
       [] { SetTipoPorta(1), SetAngolo(1.5), SetTipoMezzeria(2), SetTipoInserimento(1); }, 5},
      // Any insertion mode other than 0 is a fixed width (a stored 2 once never ended the run).
      {"door swing, mode 2", false, [] { SetTipoPorta(1), SetAngolo(1.5), SetTipoInserimento(2); },
       4},
      // Window: one more click for a splay, six (five) with a size label, splay or not.
      {"window", true, [] {}, 4},
      {"window, splay", true, [] { SetTipoSguincioF(1); }, 5},
      {"window, label", true, [] { SetTipoMezzeriaF(2); }, 6},
      {"window, splay, label", true, [] { SetTipoSguincioF(1), SetTipoMezzeriaF(2); }, 6},
      {"window, fixed", true, [] { SetTipoInserimentoF(1); }, 3},
      {"window, splay, fixed", true, [] { SetTipoSguincioF(1), SetTipoInserimentoF(1); }, 4},
      {"window, label, fixed", true, [] { SetTipoMezzeriaF(2), SetTipoInserimentoF(1); }, 5},
      {"window, splay, label, mode 3", true,
       [] { SetTipoSguincioF(1), SetTipoMezzeriaF(2), SetTipoInserimentoF(3); }, 5},
  };
}

TEST_F(OpeningToolTest, EachSettingCaseCompletesAtItsClickCountWithOneInsert) {
  for (const CountCase& c : CountCases()) {
    SCOPED_TRACE(c.what);
    resetSettings();
    c.settings();
    c.window ? start<FinestraDelegate>() : start<PortaDelegate>();
    const bool fixed = c.window ? GetTipoInserimentoF() != 0 : GetTipoInserimento() != 0;
    std::vector<Pt> clicks = {kOnWall1, kOnWall2, kJamb1};
    if (!fixed) {
      clicks.push_back(kJamb2);
    }
    clicks.insert(clicks.end(), {kInside, kInside});
    for (int k = 0; k < c.clicks; ++k) {
      ASSERT_EQ(groups(), 0) << "inserted early, before click " << k + 1;
      click(clicks[static_cast<size_t>(k)]);
    }
    EXPECT_FALSE(driver().running());
    EXPECT_EQ(groups(), 3);
    EXPECT_EQ(lines().size(), 4u) << "the four wall pieces";
  }
}

TEST_F(OpeningToolTest, TheCommitCutsBothWallsAtTheJambsAsOneUndoStep) {
  SetTipoPorta(1);
  start<PortaDelegate>();
  for (const Pt& p : {kOnWall1, kOnWall2, kJamb1, kJamb2}) {
    click(p);
  }
  ASSERT_FALSE(driver().running());
  const std::vector<Line> pieces = lines();
  ASSERT_EQ(pieces.size(), 4u);
  for (const Line& want : {Line(Pt(0, 0), Pt(0, 200)), Line(Pt(0, 1000), Pt(0, 2000)),
                           Line(Pt(500, 0), Pt(500, 200)), Line(Pt(500, 1000), Pt(500, 2000))}) {
    EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(),
                            [&](const Line& l) {
                              return (l.first.Distance(want.first) < 1e-9 &&
                                      l.second.Distance(want.second) < 1e-9) ||
                                     (l.first.Distance(want.second) < 1e-9 &&
                                      l.second.Distance(want.first) < 1e-9);
                            }),
              1)
        << want;
  }
  EXPECT_EQ(groups(), 3);
  EXPECT_EQ(driver().committed().size(), 7u) << "each piece once";
  ASSERT_TRUE(run_->db().Undo());
  const std::vector<Line> walls = lines();
  ASSERT_EQ(run_->db().Objects().size(), 2u);
  EXPECT_EQ(walls[0], kWall1);
  EXPECT_EQ(walls[1], kWall2);
}

TEST_F(OpeningToolTest, TheSideStepExchangesThePairsOncePerWallLineWithTheSwitchCue) {
  SetTipoPorta(0);
  SetTipoSguincio(1);
  SetA(50);
  SetB(50);
  SetC(50);
  SetTipoInserimento(1);
  start<PortaDelegate>();
  for (const Pt& p : {kOnWall1, kOnWall2, kJamb1}) {
    click(p);
  }
  EXPECT_FALSE(flow().lineeInvertite());
  driver().move(Pt(500, 600));
  EXPECT_TRUE(flow().lineeInvertite());
  EXPECT_EQ(cues("Switch Sound"), 1);
  driver().move(Pt(499, 650));
  driver().move(Pt(300, 650));
  EXPECT_TRUE(flow().lineeInvertite());
  EXPECT_EQ(cues("Switch Sound"), 1);
  driver().move(Pt(0, 600));
  EXPECT_FALSE(flow().lineeInvertite());
  EXPECT_EQ(cues("Switch Sound"), 2);
  // Committed after touching wall line 2: it keeps the jambs, the splay widens toward line 1.
  driver().move(Pt(500, 600));
  driver().click(Pt(500, 600));
  ASSERT_FALSE(driver().running());
  EXPECT_EQ(cutsAt(500), (std::vector<double>{200, 1000}));
  const std::vector<double> wide = cutsAt(0);
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_LT(wide[0], 200);
  EXPECT_GT(wide[1], 1000);
}

TEST_F(OpeningToolTest, TheSideStepsMouseChoosesTheQuadrant) {
  SetTipoPorta(1);
  SetAngolo(1.5);
  start<PortaDelegate>();
  for (const Pt& p : {kOnWall1, kOnWall2, kJamb1, kJamb2}) {
    click(p);
  }
  // p1 (0, 200), p2 (0, 1000) on wall line 1; the wall's middle at v 250, the opening's at h 600.
  const struct {
    Pt mouse;
    int posizione;
  } cases[] = {{Pt(100, 900), 1}, {Pt(100, 300), 0}, {Pt(400, 300), 2}, {Pt(400, 900), 3}};
  for (const auto& c : cases) {
    driver().move(c.mouse);
    EXPECT_EQ(flow().posizione(), c.posizione) << c.mouse;
  }
  driver().move(Pt(250, 600));  // on both mid lines: the quadrant stays
  EXPECT_EQ(flow().posizione(), 3);
}

TEST_F(OpeningToolTest, TheLabelStepsMouseChoosesTheLabelSide) {
  SetTipoPorta(1);
  SetTipoMezzeria(2);
  start<PortaDelegate>();
  for (const Pt& p : {kOnWall1, kOnWall2, kJamb1, kJamb2, kInside}) {
    click(p);
  }
  ASSERT_TRUE(driver().running());
  // The label goes to the face of the wall the mouse is on, across the wall's middle line.
  driver().move(Pt(100, 600));
  EXPECT_FALSE(flow().lato1());
  driver().move(Pt(400, 600));
  EXPECT_TRUE(flow().lato1());
  driver().click(Pt(400, 600));
  EXPECT_FALSE(driver().running());
  EXPECT_EQ(groups(), 3);
  EXPECT_FALSE(flow().lato1()) << "cleared by the commit";
}

// Fault: the click was tested against p1's side while the label stands at the end of the centre
// line that the builder's frame picks, so whenever that frame turned over the label landed across
// the wall from the click. Each way of turning it over, with the label clicked beyond either face.
TEST_F(OpeningToolTest, TheSizeLabelStandsBeyondTheFaceClicked) {
  struct Way {
    const char* what;
    bool wall2First;     // the face at v 500 picked first
    bool fromW2;         // a fixed width measured from wall line 1's far end
    bool jambsBackward;  // the second jamb clicked toward the wall line's first end
    bool exchanged;      // a splay, its side chosen on wall line 2
  };
  const Way ways[] = {
      {"as drawn", false, false, false, false},
      {"wall line 2 picked first", true, false, false, false},
      {"fixed width from the far end", false, true, false, false},
      {"second jamb toward the first end", false, false, true, false},
      {"faces exchanged for a splay", false, false, false, true},
  };
  for (const bool window : {false, true}) {
    for (const Way& way : ways) {
      for (const double labelV : {-300.0, 800.0}) {
        SCOPED_TRACE(testing::Message() << (window ? "window, " : "door, ") << way.what
                                        << ", label clicked at v " << labelV);
        resetSettings();
        ResetNumbase();
        if (window) {
          SetTipoMezzeriaF(2);
          SetTipoInserimentoF(way.fromW2 ? 1 : 0);
          SetTipoSguincioF(way.exchanged ? 1 : 0);
          SetAF(50), SetBF(50), SetCF(50);
          start<FinestraDelegate>();
        } else {
          SetTipoPorta(1);
          SetTipoMezzeria(2);
          SetTipoInserimento(way.fromW2 ? 1 : 0);
          SetTipoSguincio(way.exchanged ? 1 : 0);
          SetA(50), SetB(50), SetC(50);
          start<PortaDelegate>();
        }
        const double face = way.wall2First ? 500 : 0;  // wall line 1
        click(way.wall2First ? kOnWall2 : kOnWall1);
        click(way.wall2First ? kOnWall1 : kOnWall2);
        if (way.fromW2) {
          driver().move(Pt(face, 2100));
          click(Pt(face, 1000));
        } else {
          click(Pt(face, way.jambsBackward ? 1000 : 200));
          click(Pt(face, way.jambsBackward ? 200 : 1000));
        }
        click(way.exchanged ? Pt(500 - face, 600) : kInside);
        EXPECT_EQ(flow().lineeInvertite(), way.exchanged);
        click(Pt(labelV, 600));
        ASSERT_FALSE(driver().running());
        const Pt label = labelMiddle();
        if (labelV < 0) {
          EXPECT_LT(label.v, 0);
        } else {
          EXPECT_GT(label.v, 500);
        }
      }
    }
  }
}

// Fault: the second jamb was re-placed from an exchanged pair, putting the jambs on two walls.
TEST_F(OpeningToolTest, ATypedWallDistanceWithASplayKeepsBothJambsOnOneWallLine) {
  SetTipoPorta(0);
  SetTipoSguincio(1);
  start<PortaDelegate>();
  click(kOnWall1);
  click(kOnWall2);
  ASSERT_TRUE(driver().typeIntoField(0, "100"));
  const double typed = distanzaDaMuro;
  click(kJamb1);
  click(kJamb2);
  for (const Pt& m : {Pt(500, 600), Pt(300, 600), Pt(500, 700), Pt(499, 600)}) {
    driver().move(m);
    const OpeningCorners& c = flow().placed();
    EXPECT_NEAR(c.p1.v, 0, 1e-9);
    EXPECT_NEAR(c.p2.v, 0, 1e-9);
    EXPECT_NEAR(c.p1.h, typed, 1e-9);
    EXPECT_NEAR(c.p3.h, typed, 1e-9);
  }
  driver().click(Pt(499, 600));
  ASSERT_FALSE(driver().running());
  const std::vector<double> jambs = cutsAt(500);
  ASSERT_EQ(jambs.size(), 2u);
  EXPECT_NEAR(jambs[0], typed, 1e-9);
  EXPECT_NEAR(jambs[1], flow().placed().p2.h, 1e-9);
}

// Fault: an exchange, quadrant and label side of a cancelled run inverted the next run.
TEST_F(OpeningToolTest, ANewOpeningStartsWithTheSideFlagsCleared) {
  SetTipoPorta(1);
  SetAngolo(1.5);
  SetTipoSguincio(1);
  start<PortaDelegate>();
  for (const Pt& p : {kOnWall1, kOnWall2, kJamb1, kJamb2}) {
    click(p);
  }
  driver().move(Pt(500, 900));
  ASSERT_TRUE(flow().lineeInvertite());
  ASSERT_NE(flow().posizione(), 0);
  driver().escape();
  ASSERT_FALSE(driver().running());
  driver().move(Pt(-300, -300));
  EXPECT_FALSE(flow().lineeInvertite());
  EXPECT_EQ(flow().posizione(), 0);
  EXPECT_FALSE(flow().lato1());
}

// Fault: the commit cut walls that do not face each other, a line picked twice, or a wall
// shorter than the opening; now it changes nothing and sounds the error cue.
TEST_F(OpeningToolTest, TheCommitRefusesAnOpeningOutsideTheFacingStretch) {
  const struct {
    const char* what;
    Line wall2;
    bool fixed;
    bool samePick;
    const char* typed;
  } cases[] = {
      {"side by side", Line(Pt(500, 3000), Pt(500, 5000)), false, false, nullptr},
      {"across", Line(Pt(100, 1500), Pt(900, 1500)), false, false, nullptr},
      {"same line twice", kWall2, false, true, nullptr},
      {"fixed width longer than the wall", Line(Pt(500, 0), Pt(500, 500)), true, false, nullptr},
      {"typed distance beyond wall line 2", Line(Pt(500, 0), Pt(500, 1500)), false, false, "700"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resetSettings();
    SetTipoPorta(1);
    SetTipoInserimento(c.fixed ? 1 : 0);
    start<PortaDelegate>(1.0, kWall1, c.wall2);
    const int before = cues("Error Sound");
    click(kOnWall1);
    click(c.samePick ? Pt(0, 150) : (c.wall2.first + c.wall2.second) / 2.0);
    if (c.typed != nullptr) {
      ASSERT_TRUE(driver().typeIntoField(0, c.typed));
    }
    click(kJamb1);
    if (!c.fixed) {
      click(Pt(0, 100));
    }
    ASSERT_FALSE(driver().running());
    EXPECT_TRUE(driver().committed().empty());
    EXPECT_EQ(groups(), 0);
    EXPECT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines()[0], kWall1);
    EXPECT_GT(cues("Error Sound"), before);
  }
}

// Fault: the commit gave all four wall pieces the look of the line carrying the first jamb,
// which the side click exchanges: a black 1.5 face came out blue 0.5.
TEST_F(OpeningToolTest, EachWallPieceKeepsTheLookOfItsOwnLine) {
  PDAttributeRec black;
  black.penWidth = 1.5;
  PDAttributeRec blue;
  blue.penWidth = 0.5;
  blue.penColor = PDColor(0.0, 0.0, 1.0);
  for (const bool window : {false, true}) {
    for (const bool exchanged : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << (window ? "window" : "door") << (exchanged ? ", exchanged" : ""));
      resetSettings();
      SetTipoPorta(0);
      SetTipoSguincio(1);
      SetTipoInserimento(1);
      SetA(50), SetB(50), SetC(50);
      SetTipoSguincioF(1);
      SetTipoInserimentoF(1);
      SetAF(50), SetBF(50), SetCF(50);
      window ? start<FinestraDelegate>(1.0, kWall1, kWall2, black, blue)
             : start<PortaDelegate>(1.0, kWall1, kWall2, black, blue);
      for (const Pt& p : {kOnWall1, kOnWall2, kJamb1}) {
        click(p);
      }
      click(exchanged ? Pt(500, 600) : Pt(0, 600));
      ASSERT_FALSE(driver().running());
      EXPECT_EQ(flow().lineeInvertite(), false) << "cleared by the commit";
      int pieces = 0;
      for (const PDObject& o : run_->db().Objects()) {
        if (o.ObjectType() == kLineObj) {
          ++pieces;
          EXPECT_EQ(o.Attributes(), o.Line().first.v < 250 ? black : blue) << o.Line();
        }
      }
      EXPECT_EQ(pieces, 4);
    }
  }
}

// Fault: two lines that cross, or meet at a corner, were taken as one wall's faces: the window
// cut the second line into pieces far longer than the line and crossing it. Faces a few degrees
// apart, as a tapered wall has, still make a wall.
TEST_F(OpeningToolTest, OnlyTwoFacingNearlyParallelLinesAreCut) {
  const double tan3 = std::tan(3 * std::numbers::pi / 180);
  const double tan5 = std::tan(5 * std::numbers::pi / 180);
  const struct {
    const char* what;
    Line wall2;
    bool cut;
  } cases[] = {
      {"3 degrees apart", Line(Pt(500, 0), Pt(500 + 2000 * tan3, 2000)), true},
      {"5 degrees apart, narrowing", Line(Pt(500, 0), Pt(500 - 2000 * tan5, 2000)), true},
      {"crossing where they face each other", Line(Pt(-100, 0), Pt(300, 2000)), false},
      {"a corner at 80 degrees", Line(Pt(130, 0), Pt(697, 100)), false},
  };
  for (const bool window : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << (window ? "window, " : "door, ") << c.what);
      resetSettings();
      SetTipoPorta(1);
      window ? start<FinestraDelegate>(1.0, kWall1, c.wall2)
             : start<PortaDelegate>(1.0, kWall1, c.wall2);
      const int before = cues("Error Sound");
      for (const Pt& p : {kOnWall1, (c.wall2.first + c.wall2.second) / 2.0, kJamb1, kJamb2}) {
        click(p);
      }
      ASSERT_FALSE(driver().running());
      if (c.cut) {
        EXPECT_EQ(cutsAt(0), (std::vector<double>{200, 1000}));
        EXPECT_EQ(groups(), 3);
        EXPECT_EQ(cues("Error Sound"), before);
      } else {
        EXPECT_TRUE(driver().committed().empty());
        EXPECT_EQ(groups(), 0);
        const std::vector<Line> now = lines();
        ASSERT_EQ(now.size(), 2u);
        EXPECT_EQ(now[0], kWall1);
        EXPECT_EQ(now[1], c.wall2);
        EXPECT_GT(cues("Error Sound"), before);
      }
    }
  }
}

// Fault: on a wall thinner than the hit tolerance both lines were hit: two exchanges per move
// and the cut of the wrong line.
TEST_F(OpeningToolTest, AThinWallTakesTheNearerLineAndCutsByTheExchange) {
  SetTipoPorta(0);
  SetTipoSguincio(1);
  SetTipoInserimento(1);
  SetA(5);
  SetB(5);
  SetC(5);
  const Line thin(Pt(2, 0), Pt(2, 2000));
  start<PortaDelegate>(1.0, kWall1, thin);
  click(Pt(-2, 100));  // within the tolerance of wall line 1 only
  click(Pt(4, 100));
  click(kJamb1);
  driver().move(Pt(2.8, 600));
  EXPECT_TRUE(flow().lineeInvertite());
  EXPECT_EQ(cues("Switch Sound"), 1);
  driver().move(Pt(2.9, 650));
  EXPECT_EQ(cues("Switch Sound"), 1);
  driver().click(Pt(2.9, 650));
  ASSERT_FALSE(driver().running());
  EXPECT_EQ(cutsAt(2), (std::vector<double>{200, 1000})) << "the touched line keeps the jambs";
  const std::vector<double> wide = cutsAt(0);
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_LT(wide[0], 200);
  EXPECT_GT(wide[1], 1000);
}

// Fault: a scale so small that a length overflows put infinite coordinates in the drawing.
TEST_F(OpeningToolTest, AnInfiniteLengthDrawsNothingAndCommitsNothing) {
  for (const bool window : {false, true}) {
    SCOPED_TRACE(window ? "window" : "door");
    resetSettings();
    SetTipoPorta(1);
    SetTipoSguincio(1);
    SetTipoSguincioF(1);
    window ? start<FinestraDelegate>(1e-310) : start<PortaDelegate>(1e-310);
    const int before = cues("Error Sound");
    for (const Pt& p : {kOnWall1, kOnWall2, kJamb1, kJamb2}) {
      click(p);
    }
    driver().move(kInside);
    for (const PDObject& o : driver().lastPreview()) {
      EXPECT_TRUE(IsFiniteShape(o));
      EXPECT_NE(o.ObjectType(), kGroupObj) << "no symbol drawn";
    }
    click(kInside);
    ASSERT_FALSE(driver().running());
    expectUnchanged();
    EXPECT_GT(cues("Error Sound"), before);
  }
}

// Regression: a door angle of -inf in the settings file refused every hinged door's commit, the
// walls staying uncut; it reads as its default now, and the door goes in closed.
TEST_F(OpeningToolTest, AStoredDoorAngleThatIsNotFiniteReadsAsItsDefault) {
  SetTipoPorta(1);
  SetAngolo(-std::numeric_limits<double>::infinity());
  start<PortaDelegate>();
  for (const Pt& p : {kOnWall1, kOnWall2, kJamb1, kJamb2}) {
    click(p);
  }
  EXPECT_FALSE(driver().running());
  EXPECT_EQ(groups(), 3);
  EXPECT_EQ(lines().size(), 4u) << "the four wall pieces";
  EXPECT_EQ(cues("Error Sound"), 0);
  EXPECT_EQ(GetAngolo(), 0.0);
}

TEST_F(OpeningToolTest, TheWindowsFixedWidthIgnoresTheLeafCount) {
  for (const int leaves : {1, 2, 3}) {
    SCOPED_TRACE(leaves);
    resetSettings();
    SetNumAnteF(leaves);
    SetTipoInserimentoF(1);
    start<FinestraDelegate>();
    for (const Pt& p : {kOnWall1, kOnWall2, kJamb1}) {
      click(p);
    }
    ASSERT_FALSE(driver().running());
    EXPECT_EQ(cutsAt(0), (std::vector<double>{200, 1000}));
  }
}

}  // namespace
}  // namespace pdtest
