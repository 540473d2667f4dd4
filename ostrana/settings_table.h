// The one table of Ostrana's door and window settings: each key with its kind, its default and
// the name of its block field and accessor pair.
#pragma once

// OSTRANA_DOOR_SETTINGS(X) and OSTRANA_WINDOW_SETTINGS(X) list each block's settings in field
// order, as X(kind, Field, key, default): block field Field, accessors Get<Field>/Set<Field>.
// Kinds: int (read through the integer getter and truncated toward zero, saturating), double.
// Lengths are real sizes in drawing units (millimetres × 72/25.4, kept as these literals);
// angles are radians. The keys are the stored format, misspellings included.

// clang-format off
#define OSTRANA_DOOR_SETTINGS(X)                                                    \
X(int,    TipoPorta,         "ZTK-OT-DoorType",           0)                        \
X(double, DistanzaMuro,      "ZTK-OT-DoorWallDistance",   0)                        \
X(int,    TipoInserimento,   "ZTK-OT-DoorTypeInsertion",  0)                        \
X(int,    NumAnte,           "ZTK-OT-DoorNbrLeaf",        1)                        \
X(double, Larghezza1,        "ZTK-OT-DoorDim1",           2267.716535433071)        \
X(double, Larghezza2,        "ZTK-OT-DoorDim2",           2267.716535433071)        \
X(int,    TipoSguincio,      "ZTK-OT-DoorSlantType",      0)                        \
X(double, A,                 "ZTK-OT-DoorSlantA",         283.46456692913387)       \
X(double, B,                 "ZTK-OT-DoorSlantB",         283.46456692913387)       \
X(double, C,                 "ZTK-OT-DoorSlantC",         283.46456692913387)       \
X(int,    TipoMezzeria,      "ZTK-OT-DoorHalfType",       0)                        \
X(double, Altezza,           "ZTK-OT-DoorHalfHeight",     5952.755905511811)        \
X(int,    TipoMazzetta,      "ZTK-OT-DoorBribeType",      0)                        \
X(double, SpessoreMazzetta,  "ZTK-OT-DoorBribeWidth",     141.73228346456693)       \
X(int,    TipoSoglia,        "ZTK-OT-DoorThresholdType",  0)                        \
X(double, LarghezzaSoglia,   "ZTK-OT-DoorThresholdWidth", 85.03937007874015)        \
X(int,    TipoSpessorePorta, "ZTK-OT-DoorWidthType",      2)                        \
X(double, SpessorePorta,     "ZTK-OT-DoorWidth",          141.73228346456693)       \
X(int,    ArcoPorta,         "ZTK-OT-DoorArch",           0)                        \
X(double, Angolo,            "ZTK-OT-DoorAngle",          0)

#define OSTRANA_WINDOW_SETTINGS(X)                                                  \
X(int,    TipoInserimentoF,  "ZTK-OT-WindowType",           0)                      \
X(double, DistanzaMuroF,     "ZTK-OT-WindowWallDistance",   0)                      \
X(double, LarghezzaF,        "ZTK-OT-WindowWidth",          2267.716535433071)      \
X(int,    NumAnteF,          "ZTK-OT-WindowNbrLeaf",        1)                      \
X(int,    TipoSguincioF,     "ZTK-OT-WindowSlantType",      0)                      \
X(double, AF,                "ZTK-OT-WindowSlantA",         283.46456692913387)     \
X(double, BF,                "ZTK-OT-WindowSlantB",         283.46456692913387)     \
X(double, CF,                "ZTK-OT-WindowSlantC",         283.46456692913387)     \
X(int,    TipoMezzeriaF,     "ZTK-OT-WindowHalfType",       0)                      \
X(double, AltezzaF,          "ZTK-OT-WindowHeight",         5952.755905511811)      \
X(int,    TipoMazzettaF,     "ZTK-OT-WindowBribeType",      0)                      \
X(double, SpessoreMazzettaF, "ZTK-OT-WindowBribeWidthe",    141.73228346456693)     \
X(int,    TipoSogliaF,       "ZTK-OT-WindowThresholdType",  0)                      \
X(double, LarghezzaSogliaF,  "ZTK-OT-WindowThresholdWidth", 85.03937007874015)      \
X(double, SpessoreVetro,     "ZTK-OT-WindowGlassWidth",     56.69291338582677)      \
X(double, SpessoreInfissoF,  "ZTK-OT-WindowSize",           141.73228346456693)
// clang-format on

// The offset tool's settings (no block: read and written one by one).
inline constexpr const char* kEquidistanceDistanceKey = "ZTK-OT-EquidistanceDistance";
inline constexpr const char* kEquidistanceCurDistIndexKey = "ZTK-OT-EquidistanceCurDistIndex";
inline constexpr const char* kEquidistanceInteractiveKey = "ZTK-OT-EquidistanceInteractive";
inline constexpr const char* kEquidistanceSmoothKey = "ZTK-OT-EquidistanceSmooth";
inline constexpr const char* kEquidistanceDeleteIntersectionsKey =
    "ZTK-OT-EquidistanceDeleteIntersezctions";
inline constexpr const char* kEquidistanceConvertToPolyKey = "ZTK-OT-EquidistanceConvertToPoly";
// A preset's default grows with its slot: (slot + 1) × 100 mm.
inline constexpr double kEquidistancePresetStep = 283.46456692913387;
