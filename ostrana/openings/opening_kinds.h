// The door's and the window's part of the opening flow: their settings block and builders.
#pragma once

#include <memory>

#include "ostrana/openings/opening_tool.h"

std::unique_ptr<OpeningKind> MakePortaKind();
std::unique_ptr<OpeningKind> MakeFinestraKind();
