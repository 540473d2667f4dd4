// Loading and storing the door and window settings blocks (filled in with the settings table).
#include "ostrana/settings_blocks.h"

void CPortaDefaults::GetDefaultsFromPlist() {}
void CPortaDefaults::SetDefaultsToPlist() const {}
void CFinestraDefaults::GetDefaultsFromPlist() {}
void CFinestraDefaults::SetDefaultsToPlist() const {}
