// The delegate of the door tool.
#pragma once

#include "ostrana/openings/opening_delegate.h"
#include "ostrana/openings/opening_kinds.h"
#include "ostrana/panels/porta_view_controller.h"
#include "ostrana/popovers/porta_popover.h"

// An array with linkage can be a template argument: the door's panel, popover, name and kind fill
// the shared opening delegate.
inline constexpr char kPortaDelegateName[] = "PortaDelegate";
using PortaDelegate = OpeningDelegate<PortaViewController, PortaPopoverViewController,
                                      kPortaDelegateName, &MakePortaKind>;
