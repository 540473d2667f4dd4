// A fixture for Brevand's settings panels: the shared panel fixture with Brevand's bundle.
#pragma once

#include "tests/support/panel_fixture.h"

namespace pdtest {

class PanelFixture : public PluginPanelFixture {
 protected:
  PanelFixture() : PluginPanelFixture("Brevand") {}
};

}  // namespace pdtest
