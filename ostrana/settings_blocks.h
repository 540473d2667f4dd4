// The door and window settings blocks: every setting of one tool, loaded and stored whole, and
// handed by value to the symbol builders. A default-made block holds the settings' defaults.
#pragma once

// The door's settings, in the order in which they are loaded and stored.
class CPortaDefaults {
 public:
  int TipoPorta = 0;  // 0 bare opening, 1 hinged, 2 folding, 3 pocket, 4 sliding
  double DistanzaMuro = 0;
  int TipoInserimento = 0;  // 0 jambs placed by clicks, 1 fixed width
  int NumAnte = 1;
  double Larghezza1 = 2267.716535433071;  // 800 mm
  double Larghezza2 = 2267.716535433071;  // 800 mm
  int TipoSguincio = 0;                   // 0 none, 1 straight, 2 inclined
  double A = 283.46456692913387;          // 100 mm
  double B = 283.46456692913387;
  double C = 283.46456692913387;
  int TipoMezzeria = 0;                // 0 none, 1 centre line, 2 centre line with a size label
  double Altezza = 5952.755905511811;  // 2100 mm
  int TipoMazzetta = 0;                // 0 none, 1 simple, 2 compound
  double SpessoreMazzetta = 141.73228346456693;  // 50 mm
  int TipoSoglia = 0;                            // flush lines and sills, see HasFlushLine1
  double LarghezzaSoglia = 85.03937007874015;    // 30 mm
  int TipoSpessorePorta = 2;                     // 1 no thickness, 2 with thickness
  double SpessorePorta = 141.73228346456693;     // above 0 the leaf is a rectangle
  int ArcoPorta = 0;                             // swing arc of a hinged door: 0 no, 1 yes
  double Angolo = 0;                             // opening angle of the leaves, radians

  // Fills every field from its key, in field order; a missing key takes (and stores) its default.
  void GetDefaultsFromPlist();
  // Stores every field under its key, in field order.
  void SetDefaultsToPlist() const;

  bool operator==(const CPortaDefaults&) const = default;
};

// The window's settings, in the order in which they are loaded and stored.
class CFinestraDefaults {
 public:
  int TipoInserimentoF = 0;  // 0 jambs placed by clicks, 1 fixed width
  double DistanzaMuroF = 0;
  double LarghezzaF = 2267.716535433071;  // 800 mm
  int NumAnteF = 1;
  int TipoSguincioF = 0;  // 0 none, 1 straight, 2 inclined
  double AF = 283.46456692913387;
  double BF = 283.46456692913387;
  double CF = 283.46456692913387;
  int TipoMezzeriaF = 0;
  double AltezzaF = 5952.755905511811;
  int TipoMazzettaF = 0;
  double SpessoreMazzettaF = 141.73228346456693;
  int TipoSogliaF = 0;
  double LarghezzaSogliaF = 85.03937007874015;
  double SpessoreVetro = 56.69291338582677;      // 20 mm
  double SpessoreInfissoF = 141.73228346456693;  // 50 mm

  void GetDefaultsFromPlist();
  void SetDefaultsToPlist() const;

  bool operator==(const CFinestraDefaults&) const = default;
};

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
