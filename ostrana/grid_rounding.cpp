// The drawing grid that placement rounds to, and the Command key.
#include "ostrana/grid_rounding.h"

#include <cmath>

#include "host/kit/events.h"
#include "host/sdk/drawing.h"

double GridStep(const PDDB* db) {
  return db != nullptr ? db->EffectiveUnits().GridSize().second : 0.0;
}

bool UsableGridStep(double g) {
  return std::isfinite(g) && g > 0;
}

double GridRound(double x, double g) {
  if (!UsableGridStep(g)) {
    return x;
  }
  const double q = x / g;
  if (!std::isfinite(q)) {
    return x;
  }
  // The largest double below one half: with 0.5 itself, q just below a half would round up.
  // Kept as a double throughout, so no quotient is too large to truncate.
  return g * std::trunc(q + std::copysign(0.49999999999999994, q));
}

bool CommandKeyDown() {
  return (kit::modifierFlags() & kit::kCommandKeyMask) != 0;
}
