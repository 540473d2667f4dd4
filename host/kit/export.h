// The mark of what the host library exports. The library is built with hidden symbols, so every
// class, function and object of its interface (what plug-ins, pdhost, the renderer, tests and
// benchmarks call) carries PD_API; the rest stays inside it.
#pragma once

#define PD_API __attribute__((visibility("default")))
