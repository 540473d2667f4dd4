// The offset tool's stored preset index: whatever the store holds, it reads as a 16-bit slot.
#include <gtest/gtest.h>

#include <string>

#include "ostrana/settings.h"
#include "ostrana/settings_table.h"
#include "tests/support/defaults_home.h"

namespace {

// Regression: a stored index beyond the int range was cast straight to int (undefined); it now
// saturates first, then keeps the low 16 bits.
TEST(GetCurDistIndex, SaturatesAStoredValueThenKeepsItsLow16Bits) {
  pdtest::DefaultsHome home;
  struct Case {
    double stored;
    short slot;
  } const cases[] = {
      {3, 3},     {-2, -2},   {70000, 4464},  // 70000 − 65536
      {3.9, 3},   {1e12, -1},                 // INT32_MAX: 0x7FFFFFFF
      {-1e12, 0},                             // INT32_MIN: 0x80000000
  };
  for (const Case& c : cases) {
    myPreferences.setDouble(c.stored, kEquidistanceCurDistIndexKey);
    EXPECT_EQ(GetCurDistIndex(), c.slot) << c.stored;
  }
  myPreferences.setObject(kit::Value(std::string("many")), kEquidistanceCurDistIndexKey);
  EXPECT_EQ(GetCurDistIndex(), 0);
}

}  // namespace
