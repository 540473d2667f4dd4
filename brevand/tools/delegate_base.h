// What every Brevand tool delegate shares: the suite's logged lifetime and Option flag, and the
// click rules by which it tells the host that it has all its input.
#pragma once

#include "brevand/tools/tool_traits.h"
#include "foundation/tool_delegate_base.h"

class DelegateBase : public ToolDelegateBase {
 public:
  ~DelegateBase() override = default;

 protected:
  using ToolDelegateBase::ToolDelegateBase;

  // One-click: done once the primary button is up. Two-click: done at the second point.
  bool isDoneBy(ClickKind clicks) const;
};
