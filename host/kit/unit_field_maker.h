// The hook through which the nib loader makes unit-aware number fields: the field holds the host's
// unit record, a type the kit does not know, so the layer that defines the field sets the maker.
#pragma once

#include <memory>

#include "host/kit/control.h"

namespace kit {

// Makes the field of a nib's "validating-text-field" for a unit type the loader has checked
// (kUnitTypeCount to kUnitTypeAngle, unit_text.h).
using UnitFieldMaker = std::unique_ptr<Control> (*)(int unitType);

// Set once, while the host library loads, by the layer that defines the field.
void setUnitFieldMaker(UnitFieldMaker maker);
// nullptr while none is set.
UnitFieldMaker unitFieldMaker();

}  // namespace kit
