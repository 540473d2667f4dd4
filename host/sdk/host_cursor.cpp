// The host's numbered cursors, recorded by the platform's cursor record.
#include "host/sdk/host_cursor.h"

#include "host/kit/cursor.h"

void SetIDCursor(long number) {
  kit::setHostCursor(number);
}
