// The offset's options from the tool's settings, read once per offset.
#include "ostrana/offset/offset_options.h"

#include "host/sdk/host_defaults.h"
#include "ostrana/settings.h"

namespace equidistanza {

OffsetOptions OffsetOptionsFromSettings() {
  OffsetOptions options;
  options.smooth = GetSmussa();
  options.removeLoops = GetDeleteIntersezioni();
  options.tolerance = PDUserDefaults::PolyError();
  return options;
}

}  // namespace equidistanza
