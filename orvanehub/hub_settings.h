// The hub's settings of its own: the web addresses it reads and opens and the maker's reverse
// domain, kept in the hub's Info.plist, each address overridable for one run from the
// environment so that tests and demos can point it at a local server.
#pragma once

#include <string>

namespace kit {
class Bundle;
}

enum class HubSetting {
  VersionFile,    // the plain-text file holding the published version ("OVVersionFileURL",
                  // ORVANE_VERSION_URL)
  DownloadPage,   // the page the menu's download command opens ("OVDownloadPageURL",
                  // ORVANE_DOWNLOAD_URL)
  Documentation,  // the online documentation ("OVDocumentationURL", ORVANE_DOCS_URL)
  Installer,      // what the update window's download button opens ("OVInstallerURL",
                  // ORVANE_INSTALLER_URL)
  ReverseDomain,  // the prefix of the last-check key ("OVReverseDomain"; no override)
};

// The setting's value: its environment variable when set and not empty, else the text under its
// key in `bundle`'s Info.plist when that is a text and not empty, else the built-in default (the
// maker's addresses on zentak.example, "com.zentak"). `bundle` may be null. Read anew on every
// call, on the main thread.
std::string HubSettingValue(HubSetting setting, const kit::Bundle* bundle);
