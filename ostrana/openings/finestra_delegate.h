// The delegate of the window tool.
#pragma once

#include "ostrana/openings/opening_delegate.h"
#include "ostrana/openings/opening_kinds.h"
#include "ostrana/panels/finestra_view_controller.h"
#include "ostrana/popovers/finestra_popover.h"

// The class name the delegate logs, kept as a named array because a string literal cannot be a
// template argument.
inline constexpr char kFinestraDelegateName[] = "FinestraDelegate";
using FinestraDelegate = OpeningDelegate<FinestraViewController, FinestraPopoverViewController,
                                         kFinestraDelegateName, &MakeFinestraKind>;
