// The host's handle that a plug-in receives at initialisation: through it the plug-in finds its
// own bundle.
#pragma once

#include "host/kit/export.h"

namespace kit {
class Bundle;
}

class PD_API PDExternal {
 public:
  explicit PDExternal(kit::Bundle* bundle) : bundle_(bundle) {}

  // The plug-in's bundle, or nullptr. The host may answer differently over time (tests use
  // setBundle); bundles live until the process ends.
  kit::Bundle* bundle() const { return bundle_; }
  void setBundle(kit::Bundle* bundle) { bundle_ = bundle; }

 private:
  kit::Bundle* bundle_;
};
