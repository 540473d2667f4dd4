// The steps of an opening run by point count, and the count that completes it, for each way the
// rules shorten or lengthen the run.
#include <gtest/gtest.h>

#include <vector>

#include "ostrana/openings/opening_kinds.h"

namespace pdtest {
namespace {

using S = OpeningStep;

struct StepCase {
  const char* name;
  bool fixed;
  int mezzeria;
  bool sideNeeded;
  std::vector<OpeningStep> steps;  // at 0, 1, 2, ... points, up to the completing count
};

// The completing count ends the run: the step at that count shows nothing unless it is the side
// step of a run that needs no side click (the door draws its symbol there as the run ends).
const StepCase kCases[] = {
    {"interactive, no side",
     false,
     0,
     false,
     {S::kPickWalls, S::kPickWalls, S::kPlaceJambs, S::kSecondJamb, S::kChooseSide}},
    {"interactive, side",
     false,
     0,
     true,
     {S::kPickWalls, S::kPickWalls, S::kPlaceJambs, S::kSecondJamb, S::kChooseSide, S::kPastLast}},
    {"interactive, label",
     false,
     2,
     false,
     {S::kPickWalls, S::kPickWalls, S::kPlaceJambs, S::kSecondJamb, S::kChooseSide, S::kPlaceLabel,
      S::kPastLast}},
    {"interactive, centre line without label",
     false,
     1,
     true,
     {S::kPickWalls, S::kPickWalls, S::kPlaceJambs, S::kSecondJamb, S::kChooseSide, S::kPastLast}},
    {"fixed, no side",
     true,
     0,
     false,
     {S::kPickWalls, S::kPickWalls, S::kPlaceJambs, S::kChooseSide}},
    {"fixed, side",
     true,
     0,
     true,
     {S::kPickWalls, S::kPickWalls, S::kPlaceJambs, S::kChooseSide, S::kPastLast}},
    {"fixed, label",
     true,
     2,
     true,
     {S::kPickWalls, S::kPickWalls, S::kPlaceJambs, S::kChooseSide, S::kPlaceLabel, S::kPastLast}},
};

TEST(OpeningStepsTest, EachCountHasItsStepAndTheRunCompletesAfterTheLast) {
  for (const StepCase& c : kCases) {
    OpeningRules rules;
    rules.fixed = c.fixed;
    rules.mezzeria = c.mezzeria;
    rules.sideNeeded = c.sideNeeded;
    for (int n = 0; n < static_cast<int>(c.steps.size()); ++n) {
      EXPECT_EQ(StepAt(rules, n), c.steps[static_cast<size_t>(n)]) << c.name << " at " << n;
    }
    EXPECT_EQ(CompletingCount(rules), static_cast<int>(c.steps.size()) - 1) << c.name;
  }
}

}  // namespace
}  // namespace pdtest
