// The nib loader's maker of unit-aware number fields.
#include "host/kit/unit_field_maker.h"

namespace kit {
namespace {

// Constant-initialised, so a maker set by another file's static initialiser is never reset.
constinit UnitFieldMaker gMaker = nullptr;

}  // namespace

void setUnitFieldMaker(UnitFieldMaker maker) {
  gMaker = maker;
}

UnitFieldMaker unitFieldMaker() {
  return gMaker;
}

}  // namespace kit
