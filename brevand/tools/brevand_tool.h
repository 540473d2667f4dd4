// The shape of every Brevand tool delegate class, written once: the tool's row in the tool table
// gives its class name and traits, its number gives its settings panel, and the class logs its
// construction and destruction by that name. A tool's own class holds only what differs.
#pragma once

#include <type_traits>

#include "brevand/panels/panel_classes.h"
#include "brevand/tools/elevation_tool.h"
#include "brevand/tools/tool_table.h"
#include "foundation/tool_delegate_base.h"
#include "foundation/with_panels.h"

// The delegate of tool `Number` (01 to 32) on `Base`: ElevationToolDelegate (or one of its
// anchored forms) for tools 02 to 32, ToolDelegateBase for the origins tool, which runs its own
// steps. The settings panel and the popover are two instances of the tool's panel class.
template <int Number, class Base = ElevationToolDelegate>
class BrevandToolDelegate
    : public WithPanelAndPopover<ToolPanelOf<Number>, ToolPanelOf<Number>, Base> {
  using Panels = WithPanelAndPopover<ToolPanelOf<Number>, ToolPanelOf<Number>, Base>;
  static_assert((Number == 1) != std::is_base_of_v<ElevationToolDelegate, Base>,
                "tools 02 to 32 run the common steps; the origins tool runs its own");

 public:
  static constexpr int kNumber = Number;

  // Logs "<className>::~<className>()" first thing, before the panels go.
  ~BrevandToolDelegate() override { this->logDestruction(); }

 protected:
  // The base logs "<className>::<className>()".
  BrevandToolDelegate() : Panels(baseArgument()) {}

 private:
  static auto baseArgument() {
    const ToolTraits& traits = BrevandToolNumbered(Number).traits;
    if constexpr (std::is_base_of_v<ElevationToolDelegate, Base>) {
      return traits;
    } else {
      return traits.className;
    }
  }
};
