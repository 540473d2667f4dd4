// The probe plug-in's own exports beside the entry functions: a value kept in a static of the
// plug-in, so that tests can show that two loaded bundles keep two separate values.
#pragma once

#include "host/sdk/entry.h"

// host: never; tests and the probe's own entry functions only.
PD_EXPORT void ProbeSetValue(long value);
PD_EXPORT long ProbeValue();
