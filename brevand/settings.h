// Brevand's settings store: the shared defaults object and the accessor pair of every setting.
//
// Each setting of brevand/settings_table.h gets a getter Get<Name>() and a setter
// Set<Name>(value), for example GetAncoraggioRettangoloFisso() and SetQuotaPunto(double). A getter
// looks the key up in myPreferences on every call, stores the table's default when the key is
// absent and returns the store's reading; a setter writes at once. Nothing is cached, so a value
// a panel writes is what a tool reads at its next call. Main thread only.
#pragma once

#include <cstdint>

#include "brevand/settings_table.h"
#include "host/kit/user_defaults.h"
#include "host/sdk/geometry.h"

// The suite's shared defaults domain, opened when the plug-in loads (before any entry function
// runs) and kept until the process ends. Ostrana opens the same domain; the key prefixes keep the
// two apart.
extern kit::UserDefaults& myPreferences;

// What each kind of the table reads and writes as. Damaged settings never fail a getter: int and
// int8 saturate (NaN reads as 0) before int8 keeps the low eight bits, and a point key holding
// something other than the host's point dictionary reads as the default, the stored value kept.
struct BrevandKind_double {
  using Type = double;
  using Param = double;
};
struct BrevandKind_int {
  using Type = std::int32_t;
  using Param = std::int32_t;
};
struct BrevandKind_int8 {
  using Type = std::int8_t;
  using Param = std::int8_t;
};
struct BrevandKind_bool {
  using Type = bool;
  using Param = bool;
};
struct BrevandKind_point {
  using Type = PDTPoint<double>;
  using Param = const PDTPoint<double>&;
};

#define BREVAND_DECLARE_SETTING(kind, Name, key, fallback) \
  BrevandKind_##kind::Type Get##Name();                    \
  void Set##Name(BrevandKind_##kind::Param value);
#define BREVAND_DECLARE_TOOL_SETTING(kind, Field, Stem, toolWord, fallback) \
  BREVAND_DECLARE_SETTING(kind, Field##Stem, , )

BREVAND_SETTINGS(BREVAND_DECLARE_SETTING, BREVAND_DECLARE_TOOL_SETTING)

#undef BREVAND_DECLARE_TOOL_SETTING
#undef BREVAND_DECLARE_SETTING
