// The host's own numbered cursors, which tools make current by number.
#pragma once

// Makes the host's cursor `number` current; the platform's cursor record then reports it as
// "host:<number>".
void SetIDCursor(long number);
