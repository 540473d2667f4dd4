// Ostrana's settings: the door and window blocks loaded and stored whole, the offset presets and
// switches, damaged integers, and the flush-line and sill code.
#include "ostrana/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "tests/support/defaults_home.h"

namespace {

// The domain Brevand and Ostrana share.
constexpr const char* kSuiteDomain = "com.zentak.Orvane";
// 100 mm in drawing units, as stored.
constexpr double k100 = 283.46456692913387;

// Members are built in declaration order, so home_ is in place before domain_ opens the shared
// domain. Because the code under test stores to that same domain, the tests can read and write its
// keys directly through domain_.
class OstranaSettingsTest : public testing::Test {
 protected:
  pdtest::DefaultsHome home_;
  // Another view of the shared domain, as Brevand or a panel has it.
  kit::UserDefaults domain_{kSuiteDomain};
};

// Every door key with the value a fresh domain gets, in field order.
const std::pair<const char*, kit::Value> kDoorDefaults[] = {
    {"ZTK-OT-DoorType", kit::Value(0)},
    {"ZTK-OT-DoorWallDistance", kit::Value(0.0)},
    {"ZTK-OT-DoorTypeInsertion", kit::Value(0)},
    {"ZTK-OT-DoorNbrLeaf", kit::Value(1)},
    {"ZTK-OT-DoorDim1", kit::Value(2267.716535433071)},
    {"ZTK-OT-DoorDim2", kit::Value(2267.716535433071)},
    {"ZTK-OT-DoorSlantType", kit::Value(0)},
    {"ZTK-OT-DoorSlantA", kit::Value(k100)},
    {"ZTK-OT-DoorSlantB", kit::Value(k100)},
    {"ZTK-OT-DoorSlantC", kit::Value(k100)},
    {"ZTK-OT-DoorHalfType", kit::Value(0)},
    {"ZTK-OT-DoorHalfHeight", kit::Value(5952.755905511811)},
    {"ZTK-OT-DoorBribeType", kit::Value(0)},
    {"ZTK-OT-DoorBribeWidth", kit::Value(141.73228346456693)},
    {"ZTK-OT-DoorThresholdType", kit::Value(0)},
    {"ZTK-OT-DoorThresholdWidth", kit::Value(85.03937007874015)},
    {"ZTK-OT-DoorWidthType", kit::Value(2)},
    {"ZTK-OT-DoorWidth", kit::Value(141.73228346456693)},
    {"ZTK-OT-DoorArch", kit::Value(0)},
    {"ZTK-OT-DoorAngle", kit::Value(0.0)},
};

// Keys are compared exactly as written. A row here must match the stored spelling letter for
// letter, "ZTK-OT-WindowBribeWidthe" included, or expectStoredExactly reports it both as a missing
// value and as an unknown key.
const std::pair<const char*, kit::Value> kWindowDefaults[] = {
    {"ZTK-OT-WindowType", kit::Value(0)},
    {"ZTK-OT-WindowWallDistance", kit::Value(0.0)},
    {"ZTK-OT-WindowWidth", kit::Value(2267.716535433071)},
    {"ZTK-OT-WindowNbrLeaf", kit::Value(1)},
    {"ZTK-OT-WindowSlantType", kit::Value(0)},
    {"ZTK-OT-WindowSlantA", kit::Value(k100)},
    {"ZTK-OT-WindowSlantB", kit::Value(k100)},
    {"ZTK-OT-WindowSlantC", kit::Value(k100)},
    {"ZTK-OT-WindowHalfType", kit::Value(0)},
    {"ZTK-OT-WindowHeight", kit::Value(5952.755905511811)},
    {"ZTK-OT-WindowBribeType", kit::Value(0)},
    {"ZTK-OT-WindowBribeWidthe", kit::Value(141.73228346456693)},
    {"ZTK-OT-WindowThresholdType", kit::Value(0)},
    {"ZTK-OT-WindowThresholdWidth", kit::Value(85.03937007874015)},
    {"ZTK-OT-WindowGlassWidth", kit::Value(56.69291338582677)},
    {"ZTK-OT-WindowSize", kit::Value(141.73228346456693)},
};

// The check runs both ways. The first loop requires each table key to hold its table value. The
// second loop requires each key in the domain to appear in the table. So a load that wrote all
// twenty door keys plus one extra would still fail, on the extra key alone.
template <class Table>
void expectStoredExactly(const kit::UserDefaults& domain, const Table& table) {
  const kit::Value::Dictionary stored = domain.dictionaryRepresentation();
  std::set<std::string> keys;
  for (const auto& [key, value] : table) {
    keys.insert(key);
    EXPECT_EQ(domain.objectForKey(key), value) << key;
  }
  for (const auto& [key, value] : stored) {
    EXPECT_TRUE(keys.contains(key)) << "a key of its own invention: " << key;
  }
}

// TipoPorta starts at 4, not its default. After the first load the struct must still equal a
// default-constructed one, which shows the load overwrites that field instead of keeping it. The
// same load must leave exactly the twenty default keys in the domain.
TEST_F(OstranaSettingsTest, TheFirstDoorBlockLoadStoresAllTwentyKeysWithTheirDefaults) {
  // The count guards the table itself: a dropped row would otherwise let expectStoredExactly pass
  // while checking fewer keys.
  ASSERT_EQ(std::size(kDoorDefaults), 20u);
  EXPECT_EQ(myPreferences.domainName(), kSuiteDomain);
  CPortaDefaults door;
  door.TipoPorta = 4;  // every field is read, none kept
  door.GetDefaultsFromPlist();
  expectStoredExactly(domain_, kDoorDefaults);
  EXPECT_EQ(domain_.objectForKey("ZTK-OT-DoorWidthType"), kit::Value(2));
  EXPECT_EQ(domain_.objectForKey("ZTK-OT-DoorNbrLeaf"), kit::Value(1));
  EXPECT_EQ(door, CPortaDefaults());
}

// The window block follows the door test: sixteen keys, and a loaded struct equal to the defaults.
TEST_F(OstranaSettingsTest, TheFirstWindowBlockLoadStoresAllSixteenKeysWithTheirDefaults) {
  ASSERT_EQ(std::size(kWindowDefaults), 16u);
  CFinestraDefaults window;
  window.GetDefaultsFromPlist();
  expectStoredExactly(domain_, kWindowDefaults);
  EXPECT_EQ(window, CFinestraDefaults());
}

// This is a round trip. The stored block must make exactly twenty keys. Loading it into a new
// object must give an equal struct, and the free getters must read the same keys.
TEST_F(OstranaSettingsTest, AStoredDoorBlockLoadsBackEqualAndItsSettersSeeIt) {
  CPortaDefaults door;
  door.TipoPorta = 3;
  door.DistanzaMuro = 56.25;
  door.NumAnte = 2;
  door.Larghezza2 = 1000.5;
  door.TipoSoglia = 21;
  door.TipoSpessorePorta = 1;
  door.SpessorePorta = 0.0;
  door.Angolo = -0.75;
  door.SetDefaultsToPlist();
  EXPECT_EQ(domain_.dictionaryRepresentation().size(), 20u);

  CPortaDefaults loaded;
  loaded.GetDefaultsFromPlist();
  EXPECT_EQ(loaded, door);
  EXPECT_EQ(GetTipoSoglia(), 21);
  EXPECT_EQ(GetAngolo(), -0.75);
  // A panel's write is seen at the next load.
  SetLarghezza1(12.0);
  loaded.GetDefaultsFromPlist();
  EXPECT_EQ(loaded.Larghezza1, 12.0);
}

// The stored key shows that SpessoreMazzettaF lives under "ZTK-OT-WindowBribeWidthe". Loading back
// must then restore every field, and the free getters must agree.
TEST_F(OstranaSettingsTest, AStoredWindowBlockLoadsBackEqual) {
  CFinestraDefaults window;
  window.TipoInserimentoF = 1;
  window.LarghezzaF = 1200.0;
  window.NumAnteF = 5;
  window.SpessoreMazzettaF = 3.5;
  window.SpessoreVetro = 7.0;
  window.SpessoreInfissoF = 99.0;
  window.SetDefaultsToPlist();
  EXPECT_EQ(domain_.objectForKey("ZTK-OT-WindowBribeWidthe"), kit::Value(3.5));

  CFinestraDefaults loaded;
  loaded.GetDefaultsFromPlist();
  EXPECT_EQ(loaded, window);
  EXPECT_EQ(GetSpessoreVetro(), 7.0);
  EXPECT_EQ(GetLarghezzaF(), 1200.0);
}

// A preset slot n defaults to (n + 1) × k100: slot 3 gives 4 × k100 and slot 0 gives k100. Reading
// a slot stores its default under "ZTK-OT-EquidistanceDistance-n". Setting slot 1 leaves slot 3 as
// it was.
TEST_F(OstranaSettingsTest, APresetsDefaultGrowsWithItsSlotAndIsStoredUnderItsOwnKey) {
  EXPECT_EQ(GetDistanza(3), 4 * 283.46456692913387);
  EXPECT_EQ(domain_.objectForKey("ZTK-OT-EquidistanceDistance-3"),
            kit::Value(4 * 283.46456692913387));
  EXPECT_EQ(GetDistanza(0), k100);
  SetDistanza(1, 42.0);
  EXPECT_EQ(domain_.objectForKey("ZTK-OT-EquidistanceDistance-1"), kit::Value(42.0));
  EXPECT_EQ(GetDistanza(1), 42.0);
  EXPECT_EQ(GetDistanza(3), 4 * 283.46456692913387);
}

// Each switch reads false first, and after that read its key already holds false. Setting it to
// true must both store true and read back true. The keys are matched exactly as spelled.
TEST_F(OstranaSettingsTest, TheSwitchesStartOffAndAreStoredUnderTheirKeysAsWritten) {
  const struct {
    const char* key;
    bool (*get)();
    void (*set)(bool);
  } switches[] = {
      {"ZTK-OT-EquidistanceInteractive", GetInterattiva, SetInterattiva},
      {"ZTK-OT-EquidistanceSmooth", GetSmussa, SetSmussa},
      {"ZTK-OT-EquidistanceDeleteIntersezctions", GetDeleteIntersezioni, SetDeleteIntersezioni},
      {"ZTK-OT-EquidistanceConvertToPoly", GetConvertiInPoligoni, SetConvertiInPoligoni},
  };
  for (const auto& s : switches) {
    SCOPED_TRACE(s.key);
    EXPECT_FALSE(s.get());
    EXPECT_EQ(domain_.objectForKey(s.key), kit::Value(false));
    s.set(true);
    EXPECT_EQ(domain_.objectForKey(s.key), kit::Value(true));
    EXPECT_TRUE(s.get());
  }
  // The current preset index follows the same pattern: it reads 0 at first, and its setter writes
  // the new value through to the domain.
  EXPECT_EQ(GetCurDistIndex(), 0);
  EXPECT_EQ(domain_.objectForKey("ZTK-OT-EquidistanceCurDistIndex"), kit::Value(0));
  SetCurDistIndex(3);
  EXPECT_EQ(domain_.objectForKey("ZTK-OT-EquidistanceCurDistIndex"), kit::Value(3));
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Regression: a damaged stored integer (NaN, beyond 32 bits) must not reach an undefined
// conversion; it saturates, NaN reading as 0.
// A damaged settings file: a real that is not finite reads as the key's default, for the door
// and window blocks and the offset presets alike.
TEST_F(OstranaSettingsTest, ARealThatIsNotFiniteReadsAsItsDefault) {
  // There is one damaged real per kind of reader: a door field, a window field and a preset slot.
  // Each falls back to its default. Slot 2 follows the (n + 1) rule and gives 3 × k100.
  domain_.setDouble(-std::numeric_limits<double>::infinity(), "ZTK-OT-DoorAngle");
  domain_.setDouble(std::numeric_limits<double>::quiet_NaN(), "ZTK-OT-WindowWidth");
  domain_.setDouble(std::numeric_limits<double>::infinity(), "ZTK-OT-EquidistanceDistance-2");
  CPortaDefaults door;
  door.GetDefaultsFromPlist();
  EXPECT_EQ(door.Angolo, 0.0);
  CFinestraDefaults window;
  window.GetDefaultsFromPlist();
  EXPECT_EQ(window.LarghezzaF, 2267.716535433071);
  EXPECT_EQ(GetDistanza(2), 3 * k100);
  // The door load also writes its default back, so the −∞ no longer sits in the domain.
  EXPECT_EQ(domain_.objectForKey("ZTK-OT-DoorAngle"), kit::Value(0.0));
}

// Integer reads truncate toward zero (2.9 → 2, −2.9 → −2) and parse a numeric string ("12" → 12).
// Anything beyond 32 bits saturates: 1e300, 2^40 and +∞ give kMax, while −1e300 and −∞ give kMin.
// NaN reads as 0. Both the free getter and the window block load must follow this one rule.
TEST_F(OstranaSettingsTest, IntegerSettingsTruncateTowardZeroAndSaturate) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const struct {
    kit::Value stored;
    int read;
  } cases[] = {
      {kit::Value(21), 21},
      {kit::Value(2.9), 2},
      {kit::Value(-2.9), -2},
      {kit::Value("12"), 12},
      {kit::Value(1e300), kMax},
      {kit::Value(-1e300), kMin},
      {kit::Value(std::int64_t{1} << 40), kMax},
      {kit::Value(kNaN), 0},
      {kit::Value(kInf), kMax},
      {kit::Value(-kInf), kMin},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.description());
    // The same key is overwritten on each pass, so every case reads only its own stored value.
    ASSERT_TRUE(domain_.setObject(c.stored, "ZTK-OT-DoorThresholdType"));
    EXPECT_EQ(GetTipoSoglia(), c.read);
    ASSERT_TRUE(domain_.setObject(c.stored, "ZTK-OT-WindowNbrLeaf"));
    CFinestraDefaults window;
    window.GetDefaultsFromPlist();
    EXPECT_EQ(window.NumAnteF, c.read);
  }
}

// The index is read as a saturated int and then keeps only its low sixteen bits as a signed short.
// For example, 65535 = 0xFFFF gives −1, 65539 gives 3, 70000 − 65536 gives 4464, and 32768 gives
// −32768. The real 3.99 truncates to 3 before it is narrowed.
TEST_F(OstranaSettingsTest, ThePresetIndexKeepsTheLowSixteenBitsAsASignedValue) {
  const struct {
    kit::Value stored;
    short read;
  } cases[] = {
      {kit::Value(2), 2},
      {kit::Value(-1), -1},
      {kit::Value(65535), -1},
      {kit::Value(65536 + 3), 3},
      {kit::Value(70000), 4464},
      {kit::Value(32768), -32768},
      {kit::Value(3.99), 3},
      // Saturated first: 0x7FFFFFFF keeps 0xFFFF, 0x80000000 keeps 0x0000; NaN is 0.
      {kit::Value(1e300), -1},
      {kit::Value(-1e300), 0},
      {kit::Value(kNaN), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.description());
    ASSERT_TRUE(domain_.setObject(c.stored, "ZTK-OT-EquidistanceCurDistIndex"));
    EXPECT_EQ(GetCurDistIndex(), c.read);
  }
}

TEST(ThresholdCode, DigitsSayWhichFlushLinesAndSillsTheOpeningHas) {
  const struct {
    int code;
    bool flush1, flush2, sill1, sill2;
  } cases[] = {
      {0, false, false, false, false}, {1, true, false, false, false},
      {2, false, true, false, false},  {3, true, true, false, false},
      {10, false, false, true, false}, {12, false, true, true, false},
      {20, false, false, false, true}, {21, true, false, false, true},
      {30, false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(HasFlushLine1(c.code), c.flush1);
    EXPECT_EQ(HasFlushLine2(c.code), c.flush2);
    EXPECT_EQ(HasSill1(c.code), c.sill1);
    EXPECT_EQ(HasSill2(c.code), c.sill2);
  }
}

}  // namespace
