// The host's own numbered cursors, which tools make current by number.
#pragma once

#include "host/kit/export.h"

// Makes the host's cursor `number` current; the platform's cursor record then reports it as
// "host:<number>".
PD_API void SetIDCursor(long number);
