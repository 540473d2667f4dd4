// The one table of Brevand's settings: each key with its kind, its default and its accessor names.
#pragma once

#include "host/sdk/geometry.h"

// Built-in lengths are millimetre values converted at 72/25.4, kept exactly as these literals.
inline constexpr double k1000mm = 2834.6456692913384;
// 500 × 72 / 25.4 = 36000 / 25.4 ≈ 1417.32 drawing units, half of k1000mm. The table uses it only
// for the vertical size of the typed ellipse, the typed half-ellipse arc (DiametroV) and the typed
// elliptical sector (RaggioV), so each pairs 2:1 with its k1000mm horizontal size. Like every
// length here it is at real size: a tool divides it by its frame's scale before building, so at a
// scale of 50 it becomes about 28.35. A getter stores the default only when the key is absent, so
// editing this literal changes nothing for a key already stored.
inline constexpr double k500mm = 1417.3228346456692;
// 100 × 72 / 25.4 = 7200 / 25.4 ≈ 283.46 drawing units. The table uses it only as the Distanza
// default of the four parallel-line tools, the Raggio default of the two rounded-rectangle tools,
// and the horizontal coordinate of ProspettoBasePt. Changing it moves all of these together. As
// with the other constants, the new value reaches only keys that no getter has yet found absent
// and stored; keys already written keep their old value.
inline constexpr double k100mm = 283.46456692913387;
// 50 × 72 / 25.4 = 3600 / 25.4 ≈ 141.73 drawing units. It gives both coordinates of PiantaBasePt
// and the vertical coordinate of ProspettoBasePt. So the plan base point defaults to (50 mm, 50
// mm) and the elevation base point to (100 mm, 50 mm), at the same height and 50 mm to its right.
// In the table these point defaults sit in parentheses because the brace initialiser holds a
// comma, which would otherwise split the macro argument. A stored point key that is not the host's
// point dictionary reads as this default.
inline constexpr double k50mm = 141.73228346456693;

// BREVAND_SETTINGS(SHARED, TOOL) lists every setting once, in declaration order.
//
//   SHARED(kind, Name, key, default)
//     a shared setting: key as written, accessors Set<Name> and Get<Name>;
//   TOOL(kind, Field, Stem, toolWord, default)
//     a tool's setting: key "ZTK-BV-<toolWord>-<Field>", accessors Set<Field><Stem> and
//     Get<Field><Stem>.
//
// Kinds: double, int (32-bit signed), int8 (signed 8-bit, kept as an integer), bool, point
// (PDTPoint<double>, kept as the host's point dictionary). Every length is at real size in
// drawing units, every angle in radians.
//
// The point tool's height sits among the shared keys: its key runs tool and field together.

// clang-format off
#define BREVAND_SETTINGS(SHARED, TOOL)                                                             \
SHARED(double, TransparentBaseLineValue, "ZTK-BV-BaseLineTransparence", 0.5)                       \
SHARED(int,    SpessoreLineeBase,        "ZTK-BV-BaseLineWidth",        4)                         \
SHARED(bool,   GuideVisibili,            "ZTK-BV-VisibleGuide",         true)                      \
SHARED(point,  PiantaBasePt,             "ZTK-BV-BasePt",      (PDTPoint<double>{k50mm, k50mm}))   \
SHARED(double, PiantaBaseAngle,          "ZTK-BV-BaseAngle",            0.0)                       \
SHARED(point,  ProspettoBasePt,          "ZTK-BV-ProspettoPt", (PDTPoint<double>{k100mm, k50mm}))  \
SHARED(double, ProspettoBaseAngle,       "ZTK-BV-ProspettoAngle",       0.0)                       \
SHARED(double, QuotaPunto,               "ZTK-BV-PuntoQuota",           0.0)                       \
TOOL(double, Quota,      LineaOrizzontale,           "Linea_Orizzontale",                0.0)      \
TOOL(double, Quota,      LineaVerticale,             "Linea_Verticale",                  0.0)      \
TOOL(double, Lunghezza,  LineaVerticale,             "Linea_Verticale",                  k1000mm)  \
TOOL(double, Quota1,     LineaInclinata,             "Linea_Inclinata",                  0.0)      \
TOOL(double, Quota2,     LineaInclinata,             "Linea_Inclinata",                  0.0)      \
TOOL(double, Quota,      LineaInclinataAngolo,       "Linea_Inclinata_Angolo",           0.0)      \
TOOL(double, Angolo,     LineaInclinataAngolo,       "Linea_Inclinata_Angolo",           0.0)      \
TOOL(double, Quota,      LineaParallOrizzontale,     "Linea_Parallela_Orizzontale",      0.0)      \
TOOL(double, Distanza,   LineaParallOrizzontale,     "Linea_Parallela_Orizzontale",      k100mm)   \
TOOL(int8,   Ancoraggio, LineaParallOrizzontale,     "Linea_Parallela_Orizzontale",      0)        \
TOOL(double, Quota,      LineaParallVerticale,       "Linea_Parallela_Verticale",        0.0)      \
TOOL(double, Lunghezza,  LineaParallVerticale,       "Linea_Parallela_Verticale",        k1000mm)  \
TOOL(double, Distanza,   LineaParallVerticale,       "Linea_Parallela_Verticale",        k100mm)   \
TOOL(int8,   Ancoraggio, LineaParallVerticale,       "Linea_Parallela_Verticale",        0)        \
TOOL(double, Quota1,     LineaParallInclinata,       "Linea_Parallela_Inclinata",        0.0)      \
TOOL(double, Quota2,     LineaParallInclinata,       "Linea_Parallela_Inclinata",        0.0)      \
TOOL(double, Distanza,   LineaParallInclinata,       "Linea_Parallela_Inclinata",        k100mm)   \
TOOL(int8,   Ancoraggio, LineaParallInclinata,       "Linea_Parallela_Inclinata",        0)        \
TOOL(double, Quota,      LineaParallInclinataAngolo, "Linea_Parallela_Inclinata_Angolo", 0.0)      \
TOOL(double, Angolo,     LineaParallInclinataAngolo, "Linea_Parallela_Inclinata_Angolo", 0.0)      \
TOOL(double, Distanza,   LineaParallInclinataAngolo, "Linea_Parallela_Inclinata_Angolo", k100mm)   \
TOOL(int8,   Ancoraggio, LineaParallInclinataAngolo, "Linea_Parallela_Inclinata_Angolo", 0)        \
TOOL(double, Quota,      Rettangolo,                 "Rettangolo",                       0.0)      \
TOOL(double, Altezza,    Rettangolo,                 "Rettangolo",                       k1000mm)  \
TOOL(double, Quota,      RettangoloFisso,            "Rettangolo_Fisso",                 0.0)      \
TOOL(double, Larghezza,  RettangoloFisso,            "Rettangolo_Fisso",                 k1000mm)  \
TOOL(double, Altezza,    RettangoloFisso,            "Rettangolo_Fisso",                 k1000mm)  \
TOOL(int8,   Ancoraggio, RettangoloFisso,            "Rettangolo_Fisso",                 4)        \
TOOL(double, Quota,      RettangoloArrotondato,      "Rettangolo_Arrotondato",           0.0)      \
TOOL(double, Altezza,    RettangoloArrotondato,      "Rettangolo_Arrotondato",           k1000mm)  \
TOOL(double, Raggio,     RettangoloArrotondato,      "Rettangolo_Arrotondato",           k100mm)   \
TOOL(double, Quota,      RettangoloArrotondatoFisso, "Rettangolo_Arrotondato_Fisso",     0.0)      \
TOOL(double, Larghezza,  RettangoloArrotondatoFisso, "Rettangolo_Arrotondato_Fisso",     k1000mm)  \
TOOL(double, Altezza,    RettangoloArrotondatoFisso, "Rettangolo_Arrotondato_Fisso",     k1000mm)  \
TOOL(int8,   Ancoraggio, RettangoloArrotondatoFisso, "Rettangolo_Arrotondato_Fisso",     4)        \
TOOL(double, Raggio,     RettangoloArrotondatoFisso, "Rettangolo_Arrotondato_Fisso",     k100mm)   \
TOOL(double, Quota,      PoligonoRegolare,           "Poligono_Regolare",                70.0)     \
TOOL(int8,   NumLati,    PoligonoRegolare,           "Poligono_Regolare",                5)        \
TOOL(int8,   Ancoraggio, PoligonoRegolare,           "Poligono_Regolare",                0)        \
TOOL(double, Quota,      PoligonoRegolareFisso,      "Poligono_Regolare_Fisso",          0.0)      \
TOOL(int8,   NumLati,    PoligonoRegolareFisso,      "Poligono_Regolare_Fisso",          5)        \
TOOL(double, Dimensione, PoligonoRegolareFisso,      "Poligono_Regolare_Fisso",          k1000mm)  \
TOOL(int8,   Ancoraggio, PoligonoRegolareFisso,      "Poligono_Regolare_Fisso",          0)        \
TOOL(double, Quota,      CerchioXDiametro,           "Cerchio_Per_Diametro",             0.0)      \
TOOL(int8,   Ancoraggio, CerchioXDiametro,           "Cerchio_Per_Diametro",             0)        \
TOOL(double, Quota,      CerchioXRaggio,             "Cerchio_Per_Raggio",               0.0)      \
TOOL(int8,   Ancoraggio, CerchioXRaggio,             "Cerchio_Per_Raggio",               0)        \
TOOL(double, Quota,      CerchioFisso,               "Cerchio_Fisso",                    0.0)      \
TOOL(double, Diametro,   CerchioFisso,               "Cerchio_Fisso",                    k1000mm)  \
TOOL(int8,   Ancoraggio, CerchioFisso,               "Cerchio_Fisso",                    0)        \
TOOL(double, Quota,      ArcoCerchioXDiametro,       "Arco_Cerchio_Diametro",            0.0)      \
TOOL(int8,   Ancoraggio, ArcoCerchioXDiametro,       "Arco_Cerchio_Diametro",            0)        \
TOOL(double, Quota,      ArcoCerchioXRaggio,         "Arco_Cerchio_Raggio",              0.0)      \
TOOL(int8,   Ancoraggio, ArcoCerchioXRaggio,         "Arco_Cerchio_Raggio",              0)        \
TOOL(double, Quota,      ArcoCerchioFisso,           "Arco_Cerchio_Fisso",               0.0)      \
TOOL(double, Diametro,   ArcoCerchioFisso,           "Arco_Cerchio_Fisso",               k1000mm)  \
TOOL(int8,   Ancoraggio, ArcoCerchioFisso,           "Arco_Cerchio_Fisso",               0)        \
TOOL(double, Quota,      SettoreCircolare,           "Settore_Circolare",                0.0)      \
TOOL(int8,   Ancoraggio, SettoreCircolare,           "Settore_Circolare",                0)        \
TOOL(double, Quota,      SettoreCircolareFisso,      "Settore_Circolare_Fisso",          0.0)      \
TOOL(double, Raggio,     SettoreCircolareFisso,      "Settore_Circolare_Fisso",          k1000mm)  \
TOOL(int8,   Ancoraggio, SettoreCircolareFisso,      "Settore_Circolare_Fisso",          0)        \
TOOL(double, Quota,      EllisseXDiametro,           "Ellisse_Diametro",                 0.0)      \
TOOL(double, Altezza,    EllisseXDiametro,           "Ellisse_Diametro",                 k1000mm)  \
TOOL(int8,   Ancoraggio, EllisseXDiametro,           "Ellisse_Diametro",                 0)        \
TOOL(double, Quota,      EllisseXRaggio,             "Ellisse_Raggio",                   0.0)      \
TOOL(double, Altezza,    EllisseXRaggio,             "Ellisse_Raggio",                   k1000mm)  \
TOOL(int8,   Ancoraggio, EllisseXRaggio,             "Ellisse_Raggio",                   0)        \
TOOL(double, Quota,      EllisseFissa,               "Ellisse_Fissa",                    0.0)      \
TOOL(double, DiametroO,  EllisseFissa,               "Ellisse_Fissa",                    k1000mm)  \
TOOL(double, DiametroV,  EllisseFissa,               "Ellisse_Fissa",                    k500mm)   \
TOOL(int8,   Ancoraggio, EllisseFissa,               "Ellisse_Fissa",                    0)        \
TOOL(double, Quota,      ArcoEllisseXDiametro,       "Arco_Ellisse_Diametro",            0.0)      \
TOOL(double, Altezza,    ArcoEllisseXDiametro,       "Arco_Ellisse_Diametro",            k1000mm)  \
TOOL(int8,   Ancoraggio, ArcoEllisseXDiametro,       "Arco_Ellisse_Diametro",            0)        \
TOOL(double, Quota,      ArcoEllisseXRaggio,         "Arco_Ellisse_Raggio",              0.0)      \
TOOL(double, Altezza,    ArcoEllisseXRaggio,         "Arco_Ellisse_Raggio",              k1000mm)  \
TOOL(int8,   Ancoraggio, ArcoEllisseXRaggio,         "Arco_Ellisse_Raggio",              0)        \
TOOL(double, Quota,      ArcoEllisseFissa,           "Arco_Ellisse_Fissa",               0.0)      \
TOOL(double, DiametroO,  ArcoEllisseFissa,           "Arco_Ellisse_Fissa",               k1000mm)  \
TOOL(double, DiametroV,  ArcoEllisseFissa,           "Arco_Ellisse_Fissa",               k500mm)   \
TOOL(int8,   Ancoraggio, ArcoEllisseFissa,           "Arco_Ellisse_Fissa",               0)        \
TOOL(double, Quota,      SettoreEllisse,             "Settore_Ellisse",                  0.0)      \
TOOL(double, Altezza,    SettoreEllisse,             "Settore_Ellisse",                  k1000mm)  \
TOOL(int8,   Ancoraggio, SettoreEllisse,             "Settore_Ellisse",                  0)        \
TOOL(double, Quota,      SettoreEllisseFissa,        "Settore_Ellisse_Fissa",            0.0)      \
TOOL(double, RaggioO,    SettoreEllisseFissa,        "Settore_Ellisse_Fissa",            k1000mm)  \
TOOL(double, RaggioV,    SettoreEllisseFissa,        "Settore_Ellisse_Fissa",            k500mm)   \
TOOL(int8,   Ancoraggio, SettoreEllisseFissa,        "Settore_Ellisse_Fissa",            0)
// clang-format on
