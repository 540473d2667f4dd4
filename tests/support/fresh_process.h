// Scenarios that need a process of their own: no statics filled yet, no bundle registered.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "tests/support/temp_dir.h"

namespace pdtest {

// A scenario gets a fresh temporary folder and returns "" when it held, else the first thing
// that went wrong.
using FreshProcessScenario = std::string (*)(const std::filesystem::path& folder);

// Runs `scenario` and ends the process: status 0 when it held, else 1 after saying why on
// stderr, which the death test shows.
[[noreturn]] inline void runScenarioAndExit(FreshProcessScenario scenario) {
  std::string failure;
  {
    TempDir dir;
    failure = scenario(dir.path());
  }
  std::cerr << failure;
  std::exit(failure.empty() ? 0 : 1);
}

// Base of the tests that run scenarios: the "threadsafe" death-test style re-executes the test
// program for each scenario, so the child starts with nothing of the parent's state.
class FreshProcessTest : public testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Runs a test's own steps (a callable, usually a lambda over the fixture) in a fresh copy of the
// test program, for a test that needs what the process holds only before its first use (a
// plug-in's kept timer, window or menu items) while others in the same program fill it. The
// fixture is built afresh in the copy; every check inside counts, and a failed one fails the test.
template <typename Steps>
void RunInFreshProcess(Steps steps) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        steps();
        // No teardown: the copy ends here, with the fixture and its workers still alive.
        std::fflush(nullptr);
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace pdtest

// Expects `scenario` to hold in a fresh copy of the test program.
#define PD_EXPECT_SCENARIO_HOLDS(scenario) \
  EXPECT_EXIT(pdtest::runScenarioAndExit(scenario), testing::ExitedWithCode(0), "")

// Inside a scenario: returns `what` as the failure unless `condition` holds.
#define PD_CHECK_OR_RETURN(condition, what) \
  if (!(condition)) {                       \
    return what;                            \
  }
