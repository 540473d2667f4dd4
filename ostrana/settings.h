// Ostrana's settings store: the shared defaults object and one accessor pair per setting.
//
// A getter looks its key up in myPreferences on every call, stores the default when the key is
// absent and returns the store's reading; a setter writes at once. Nothing is cached, so what a
// panel writes is what a tool reads at its next call. Main thread only.
#pragma once

#include "host/kit/user_defaults.h"
#include "ostrana/settings_blocks.h"

// The suite's shared defaults domain, opened when the plug-in loads and kept until the process
// ends. Brevand opens the same domain; the key prefixes keep the two apart.
extern kit::UserDefaults& myPreferences;

#define OSTRANA_DECLARE_SETTING(kind, Field, key, fallback) \
  kind Get##Field();                                        \
  void Set##Field(kind value);
OSTRANA_DOOR_SETTINGS(OSTRANA_DECLARE_SETTING)
OSTRANA_WINDOW_SETTINGS(OSTRANA_DECLARE_SETTING)
#undef OSTRANA_DECLARE_SETTING

// The offset distance of preset `slot`, key "ZTK-OT-EquidistanceDistance-<slot>"; its default,
// (slot + 1) × 100 mm, is worked out when read.
double GetDistanza(short slot);
void SetDistanza(short slot, double value);
// The current preset slot, kept as the low 16 bits of the stored integer.
short GetCurDistIndex();
void SetCurDistIndex(short slot);
// The distance comes from the mouse instead of the preset.
bool GetInterattiva();
void SetInterattiva(bool value);
// Round joins instead of sharp corners.
bool GetSmussa();
void SetSmussa(bool value);
// Cut the loops where the offset outline crosses itself.
bool GetDeleteIntersezioni();
void SetDeleteIntersezioni(bool value);
// Always deliver the offset as a polygon.
bool GetConvertiInPoligoni();
void SetConvertiInPoligoni(bool value);
