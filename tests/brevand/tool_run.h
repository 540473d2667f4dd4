// A Brevand tool driven as the host drives it: the shared tool run with Brevand's bundle.
#pragma once

#include "tests/support/tool_run.h"

namespace pdtest {

// The Brevand bundle as the host registers it when loading; every tool test needs its cursors
// and cues.
inline kit::Bundle* brevandBundle() {
  return builtBundle("Brevand");
}

// A clean start for every Brevand tool test.
class ToolTest : public PluginToolTest {
 protected:
  ToolTest() : PluginToolTest("Brevand") {}
};

}  // namespace pdtest
