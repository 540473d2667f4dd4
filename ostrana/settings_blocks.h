// The door and window settings blocks: every setting of one tool, loaded and stored whole, and
// handed by value to the symbol builders. A default-made block holds the settings' defaults.
#pragma once

#include "ostrana/settings_table.h"

#define OSTRANA_BLOCK_FIELD(kind, Field, key, fallback) kind Field = fallback;

// The door's settings (fields in table order). TipoPorta: 0 bare opening, 1 hinged, 2 folding,
// 3 pocket, 4 sliding. TipoInserimento: 0 jambs placed by clicks, 1 fixed width. TipoSguincio:
// 0 none, 1 straight, 2 inclined. TipoMezzeria: 0 none, 1 centre line, 2 with a size label.
// TipoMazzetta: 0 none, 1 simple, 2 compound. TipoSoglia: see HasFlushLine1. SpessorePorta above
// 0 draws the leaf as a rectangle. ArcoPorta: the hinged door's swing arc. Angolo: radians.
class CPortaDefaults {
 public:
  OSTRANA_DOOR_SETTINGS(OSTRANA_BLOCK_FIELD)

  // Fills every field from its key, in field order; a missing key takes (and stores) its default.
  void GetDefaultsFromPlist();
  // Stores every field under its key, in field order.
  void SetDefaultsToPlist() const;

  bool operator==(const CPortaDefaults&) const = default;
};

// The window's settings (fields in table order); the codes mean what the door's do.
class CFinestraDefaults {
 public:
  OSTRANA_WINDOW_SETTINGS(OSTRANA_BLOCK_FIELD)

  void GetDefaultsFromPlist();
  void SetDefaultsToPlist() const;

  bool operator==(const CFinestraDefaults&) const = default;
};

#undef OSTRANA_BLOCK_FIELD

// The flush-line and sill code: units digit for flush lines, tens digit for sills; 1 side 1 (the
// face through p1 and p2), 2 side 2 (through p3 and p4), 3 both.
inline bool HasFlushLine1(int code) {
  return code % 10 == 1 || code % 10 == 3;
}
inline bool HasFlushLine2(int code) {
  return code % 10 == 2 || code % 10 == 3;
}
inline bool HasSill1(int code) {
  return (code >= 10 && code <= 19) || (code >= 30 && code <= 39);
}
inline bool HasSill2(int code) {
  return code >= 20 && code <= 39;
}
