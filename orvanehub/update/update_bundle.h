// The bundle that holds the update check's own code, and the installed version it declares.
#pragma once

#include <optional>

#include "host/kit/value.h"

namespace kit {
class Bundle;
}

// The bundle whose code holds the update window controller: its Info.plist gives the installed
// version and the addresses, its resources the messages and the window's nib. Never the
// host's bundle by mistake: only when the code is linked into a program rather than loaded from
// a bundle (the hub's unit tests) does the bundle the host gave (XTNLBundle) stand in. Null when
// there is neither.
kit::Bundle* OVUpdateBundle();

// The installed version as the bundle declares it: "OVUpdateVersion" when present, else
// "CFBundleShortVersionString"; nothing without a bundle or either key. Not checked here: a value
// that is not a text is the caller's to refuse.
std::optional<kit::Value> OVInstalledVersion();
