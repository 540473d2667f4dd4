// Brevand's settings store: every key with its kind and default, first reads that store the
// default, setters, conversions of damaged values, and the shared domain.
#include "brevand/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <type_traits>

#include "tests/support/defaults_home.h"

namespace {

// The domain Brevand and Ostrana share.
constexpr const char* kSuiteDomain = "com.zentak.Orvane";

// Millimetre lengths as the stored literals.
constexpr double k1000 = 2834.6456692913384;
// k500, k100 and k50 are k1000 halved, divided by ten and divided by twenty. They are written out
// as literals so that the defaults built from them compare exactly, with EXPECT_EQ, against what
// the store holds.
constexpr double k500 = 1417.3228346456692;
constexpr double k100 = 283.46456692913387;
constexpr double k50 = 141.73228346456693;

// These are the five kinds a setting may have. Each row carries two of them: the kind written by
// hand and the kind of the getter's return type. A row whose two kinds disagree fails the kind
// check in the first-read test.
enum class Kind { kDouble, kInt, kInt8, kBool, kPoint };
using enum Kind;

// The kind is resolved at compile time from the getter's return type. Any type other than the four
// tested first must be PDTPoint<double>, or the static_assert stops the build, so a new return
// type cannot silently land on kPoint.
template <typename R>
constexpr Kind kindOf() {
  if constexpr (std::is_same_v<R, double>) {
    return kDouble;
  } else if constexpr (std::is_same_v<R, std::int32_t>) {
    return kInt;
  } else if constexpr (std::is_same_v<R, std::int8_t>) {
    return kInt8;
  } else if constexpr (std::is_same_v<R, bool>) {
    return kBool;
  } else {
    static_assert(std::is_same_v<R, PDTPoint<double>>);
    return kPoint;
  }
}

// A setting's value in the form the store keeps it.
kit::Value stored(double value) {
  return kit::Value(value);
}
// Both integer kinds are widened to std::int64_t before wrapping, giving one integer form to
// compare against. An int32 default of 4 and an int8 default of 4 therefore produce the same
// stored value.
kit::Value stored(std::int32_t value) {
  return kit::Value(std::int64_t{value});
}
// Widening keeps the sign: an int8 of -56 becomes the 64-bit integer -56, not 200.
kit::Value stored(std::int8_t value) {
  return kit::Value(std::int64_t{value});
}
kit::Value stored(bool value) {
  return kit::Value(value);
}
kit::Value stored(const PDTPoint<double>& value) {
  return kit::Value(value);
}

// A value of the kind unlike `value`, for round trips.
double other(double value) {
  // Each other() overload returns a value that differs from its argument, so a setter test can
  // tell a fresh write from a stored default. For doubles, 0.0 becomes 12.5 and k1000 becomes
  // k1000 + 12.5.
  return value + 12.5;
}
std::int32_t other(std::int32_t value) {
  // The only int32 default in the table is 4, which becomes 7.
  return value + 3;
}
std::int8_t other(std::int8_t value) {
  // Adding a constant could overflow or land back on a default, so the value is toggled instead.
  // Any value other than -56 maps to -56, and -56 maps to 17. The int8 defaults 0, 4 and 5 all
  // become -56, which also checks that the sign survives a round trip.
  return value == -56 ? 17 : -56;
}
bool other(bool value) {
  // The single bool default, true, becomes false.
  return !value;
}
PDTPoint<double> other(const PDTPoint<double>& value) {
  // Both coordinates move, and in opposite directions: the default (k50, k50) becomes (k50 + 1,
  // k50 - 2). A setter that swapped v and h, or dropped one of them, would then fail the
  // comparison.
  return {value.v + 1.0, value.h - 2.0};
}

// A row of the settings table. It holds the key, two kinds to compare, the default in stored form,
// and closures that erase the value type, so settings of every kind fit in one vector.
struct Setting {
  // This is the exact key the store uses. The first-read test requires each key to appear only
  // once in the table.
  std::string key;
  Kind kind;                               // as the table says
  Kind accessorKind;                       // as the getter returns it
  kit::Value defaultForm;                  // the default as a first read stores it
  std::function<kit::Value()> get;         // the getter's result in stored form
  std::function<kit::Value()> setAnother;  // writes a value unlike the default, returns it
};

// R is deduced from the getter alone. std::type_identity_t keeps the fallback out of deduction, so
// a literal such as 0 or 4 converts to R (for example std::int8_t) instead of clashing with it. P
// is deduced separately, so a setter taking const PDTPoint<double>& still matches.
template <typename R, typename P>
Setting row(std::string key, Kind kind, std::type_identity_t<R> fallback, R (*get)(),
            void (*set)(P)) {
  return {std::move(key),
          kind,
          kindOf<R>(),
          stored(fallback),
          [get] { return stored(get()); },
          [set, fallback] {
            // other() is chosen by R, so the value written has the getter's own type and goes
            // through the real setter signature.
            const R value = other(fallback);
            set(value);
            // The stored form of the written value is returned so that callers can compare it both
            // with the raw store entry and with the getter's result.
            return stored(value);
          }};
}

// The 97 keys, their kinds and defaults and their accessors, as the settings are specified.
const std::vector<Setting>& allSettings() {
  // The table is built on the first call and reused by every later test. Its closures capture only
  // function pointers and the fallback value, never any test object.
  static const std::vector<Setting> settings = {
      row("ZTK-BV-BaseLineTransparence", kDouble, 0.5, GetTransparentBaseLineValue,
          SetTransparentBaseLineValue),
      row("ZTK-BV-BaseLineWidth", kInt, 4, GetSpessoreLineeBase, SetSpessoreLineeBase),
      row("ZTK-BV-VisibleGuide", kBool, true, GetGuideVisibili, SetGuideVisibili),
      row("ZTK-BV-BasePt", kPoint, PDTPoint<double>(k50, k50), GetPiantaBasePt, SetPiantaBasePt),
      row("ZTK-BV-BaseAngle", kDouble, 0.0, GetPiantaBaseAngle, SetPiantaBaseAngle),
      row("ZTK-BV-ProspettoPt", kPoint, PDTPoint<double>(k100, k50), GetProspettoBasePt,
          SetProspettoBasePt),
      row("ZTK-BV-ProspettoAngle", kDouble, 0.0, GetProspettoBaseAngle, SetProspettoBaseAngle),
      row("ZTK-BV-PuntoQuota", kDouble, 0.0, GetQuotaPunto, SetQuotaPunto),
      // 03
      row("ZTK-BV-Linea_Orizzontale-Quota", kDouble, 0.0, GetQuotaLineaOrizzontale,
          SetQuotaLineaOrizzontale),
      // 04
      row("ZTK-BV-Linea_Verticale-Quota", kDouble, 0.0, GetQuotaLineaVerticale,
          SetQuotaLineaVerticale),
      row("ZTK-BV-Linea_Verticale-Lunghezza", kDouble, k1000, GetLunghezzaLineaVerticale,
          SetLunghezzaLineaVerticale),
      // 05
      row("ZTK-BV-Linea_Inclinata-Quota1", kDouble, 0.0, GetQuota1LineaInclinata,
          SetQuota1LineaInclinata),
      row("ZTK-BV-Linea_Inclinata-Quota2", kDouble, 0.0, GetQuota2LineaInclinata,
          SetQuota2LineaInclinata),
      // 06
      row("ZTK-BV-Linea_Inclinata_Angolo-Quota", kDouble, 0.0, GetQuotaLineaInclinataAngolo,
          SetQuotaLineaInclinataAngolo),
      row("ZTK-BV-Linea_Inclinata_Angolo-Angolo", kDouble, 0.0, GetAngoloLineaInclinataAngolo,
          SetAngoloLineaInclinataAngolo),
      // 07
      row("ZTK-BV-Linea_Parallela_Orizzontale-Quota", kDouble, 0.0, GetQuotaLineaParallOrizzontale,
          SetQuotaLineaParallOrizzontale),
      row("ZTK-BV-Linea_Parallela_Orizzontale-Distanza", kDouble, k100,
          GetDistanzaLineaParallOrizzontale, SetDistanzaLineaParallOrizzontale),
      row("ZTK-BV-Linea_Parallela_Orizzontale-Ancoraggio", kInt8, 0,
          GetAncoraggioLineaParallOrizzontale, SetAncoraggioLineaParallOrizzontale),
      // 08
      row("ZTK-BV-Linea_Parallela_Verticale-Quota", kDouble, 0.0, GetQuotaLineaParallVerticale,
          SetQuotaLineaParallVerticale),
      row("ZTK-BV-Linea_Parallela_Verticale-Lunghezza", kDouble, k1000,
          GetLunghezzaLineaParallVerticale, SetLunghezzaLineaParallVerticale),
      row("ZTK-BV-Linea_Parallela_Verticale-Distanza", kDouble, k100,
          GetDistanzaLineaParallVerticale, SetDistanzaLineaParallVerticale),
      row("ZTK-BV-Linea_Parallela_Verticale-Ancoraggio", kInt8, 0,
          GetAncoraggioLineaParallVerticale, SetAncoraggioLineaParallVerticale),
      // 09
      row("ZTK-BV-Linea_Parallela_Inclinata-Quota1", kDouble, 0.0, GetQuota1LineaParallInclinata,
          SetQuota1LineaParallInclinata),
      row("ZTK-BV-Linea_Parallela_Inclinata-Quota2", kDouble, 0.0, GetQuota2LineaParallInclinata,
          SetQuota2LineaParallInclinata),
      row("ZTK-BV-Linea_Parallela_Inclinata-Distanza", kDouble, k100,
          GetDistanzaLineaParallInclinata, SetDistanzaLineaParallInclinata),
      row("ZTK-BV-Linea_Parallela_Inclinata-Ancoraggio", kInt8, 0,
          GetAncoraggioLineaParallInclinata, SetAncoraggioLineaParallInclinata),
      // 10
      row("ZTK-BV-Linea_Parallela_Inclinata_Angolo-Quota", kDouble, 0.0,
          GetQuotaLineaParallInclinataAngolo, SetQuotaLineaParallInclinataAngolo),
      row("ZTK-BV-Linea_Parallela_Inclinata_Angolo-Angolo", kDouble, 0.0,
          GetAngoloLineaParallInclinataAngolo, SetAngoloLineaParallInclinataAngolo),
      row("ZTK-BV-Linea_Parallela_Inclinata_Angolo-Distanza", kDouble, k100,
          GetDistanzaLineaParallInclinataAngolo, SetDistanzaLineaParallInclinataAngolo),
      row("ZTK-BV-Linea_Parallela_Inclinata_Angolo-Ancoraggio", kInt8, 0,
          GetAncoraggioLineaParallInclinataAngolo, SetAncoraggioLineaParallInclinataAngolo),
      // 11
      row("ZTK-BV-Rettangolo-Quota", kDouble, 0.0, GetQuotaRettangolo, SetQuotaRettangolo),
      row("ZTK-BV-Rettangolo-Altezza", kDouble, k1000, GetAltezzaRettangolo, SetAltezzaRettangolo),
      // 12
      row("ZTK-BV-Rettangolo_Fisso-Quota", kDouble, 0.0, GetQuotaRettangoloFisso,
          SetQuotaRettangoloFisso),
      row("ZTK-BV-Rettangolo_Fisso-Larghezza", kDouble, k1000, GetLarghezzaRettangoloFisso,
          SetLarghezzaRettangoloFisso),
      row("ZTK-BV-Rettangolo_Fisso-Altezza", kDouble, k1000, GetAltezzaRettangoloFisso,
          SetAltezzaRettangoloFisso),
      row("ZTK-BV-Rettangolo_Fisso-Ancoraggio", kInt8, 4, GetAncoraggioRettangoloFisso,
          SetAncoraggioRettangoloFisso),
      // 13
      row("ZTK-BV-Rettangolo_Arrotondato-Quota", kDouble, 0.0, GetQuotaRettangoloArrotondato,
          SetQuotaRettangoloArrotondato),
      row("ZTK-BV-Rettangolo_Arrotondato-Altezza", kDouble, k1000, GetAltezzaRettangoloArrotondato,
          SetAltezzaRettangoloArrotondato),
      row("ZTK-BV-Rettangolo_Arrotondato-Raggio", kDouble, k100, GetRaggioRettangoloArrotondato,
          SetRaggioRettangoloArrotondato),
      // 14
      row("ZTK-BV-Rettangolo_Arrotondato_Fisso-Quota", kDouble, 0.0,
          GetQuotaRettangoloArrotondatoFisso, SetQuotaRettangoloArrotondatoFisso),
      row("ZTK-BV-Rettangolo_Arrotondato_Fisso-Larghezza", kDouble, k1000,
          GetLarghezzaRettangoloArrotondatoFisso, SetLarghezzaRettangoloArrotondatoFisso),
      row("ZTK-BV-Rettangolo_Arrotondato_Fisso-Altezza", kDouble, k1000,
          GetAltezzaRettangoloArrotondatoFisso, SetAltezzaRettangoloArrotondatoFisso),
      row("ZTK-BV-Rettangolo_Arrotondato_Fisso-Ancoraggio", kInt8, 4,
          GetAncoraggioRettangoloArrotondatoFisso, SetAncoraggioRettangoloArrotondatoFisso),
      row("ZTK-BV-Rettangolo_Arrotondato_Fisso-Raggio", kDouble, k100,
          GetRaggioRettangoloArrotondatoFisso, SetRaggioRettangoloArrotondatoFisso),
      // 15
      row("ZTK-BV-Poligono_Regolare-Quota", kDouble, 70.0, GetQuotaPoligonoRegolare,
          SetQuotaPoligonoRegolare),
      row("ZTK-BV-Poligono_Regolare-NumLati", kInt8, 5, GetNumLatiPoligonoRegolare,
          SetNumLatiPoligonoRegolare),
      row("ZTK-BV-Poligono_Regolare-Ancoraggio", kInt8, 0, GetAncoraggioPoligonoRegolare,
          SetAncoraggioPoligonoRegolare),
      // 16
      row("ZTK-BV-Poligono_Regolare_Fisso-Quota", kDouble, 0.0, GetQuotaPoligonoRegolareFisso,
          SetQuotaPoligonoRegolareFisso),
      row("ZTK-BV-Poligono_Regolare_Fisso-NumLati", kInt8, 5, GetNumLatiPoligonoRegolareFisso,
          SetNumLatiPoligonoRegolareFisso),
      row("ZTK-BV-Poligono_Regolare_Fisso-Dimensione", kDouble, k1000,
          GetDimensionePoligonoRegolareFisso, SetDimensionePoligonoRegolareFisso),
      row("ZTK-BV-Poligono_Regolare_Fisso-Ancoraggio", kInt8, 0, GetAncoraggioPoligonoRegolareFisso,
          SetAncoraggioPoligonoRegolareFisso),
      // 17
      row("ZTK-BV-Cerchio_Per_Diametro-Quota", kDouble, 0.0, GetQuotaCerchioXDiametro,
          SetQuotaCerchioXDiametro),
      row("ZTK-BV-Cerchio_Per_Diametro-Ancoraggio", kInt8, 0, GetAncoraggioCerchioXDiametro,
          SetAncoraggioCerchioXDiametro),
      // 18
      row("ZTK-BV-Cerchio_Per_Raggio-Quota", kDouble, 0.0, GetQuotaCerchioXRaggio,
          SetQuotaCerchioXRaggio),
      row("ZTK-BV-Cerchio_Per_Raggio-Ancoraggio", kInt8, 0, GetAncoraggioCerchioXRaggio,
          SetAncoraggioCerchioXRaggio),
      // 19
      row("ZTK-BV-Cerchio_Fisso-Quota", kDouble, 0.0, GetQuotaCerchioFisso, SetQuotaCerchioFisso),
      row("ZTK-BV-Cerchio_Fisso-Diametro", kDouble, k1000, GetDiametroCerchioFisso,
          SetDiametroCerchioFisso),
      row("ZTK-BV-Cerchio_Fisso-Ancoraggio", kInt8, 0, GetAncoraggioCerchioFisso,
          SetAncoraggioCerchioFisso),
      // 20
      row("ZTK-BV-Arco_Cerchio_Diametro-Quota", kDouble, 0.0, GetQuotaArcoCerchioXDiametro,
          SetQuotaArcoCerchioXDiametro),
      row("ZTK-BV-Arco_Cerchio_Diametro-Ancoraggio", kInt8, 0, GetAncoraggioArcoCerchioXDiametro,
          SetAncoraggioArcoCerchioXDiametro),
      // 21
      row("ZTK-BV-Arco_Cerchio_Raggio-Quota", kDouble, 0.0, GetQuotaArcoCerchioXRaggio,
          SetQuotaArcoCerchioXRaggio),
      row("ZTK-BV-Arco_Cerchio_Raggio-Ancoraggio", kInt8, 0, GetAncoraggioArcoCerchioXRaggio,
          SetAncoraggioArcoCerchioXRaggio),
      // 22
      row("ZTK-BV-Arco_Cerchio_Fisso-Quota", kDouble, 0.0, GetQuotaArcoCerchioFisso,
          SetQuotaArcoCerchioFisso),
      row("ZTK-BV-Arco_Cerchio_Fisso-Diametro", kDouble, k1000, GetDiametroArcoCerchioFisso,
          SetDiametroArcoCerchioFisso),
      row("ZTK-BV-Arco_Cerchio_Fisso-Ancoraggio", kInt8, 0, GetAncoraggioArcoCerchioFisso,
          SetAncoraggioArcoCerchioFisso),
      // 23
      row("ZTK-BV-Settore_Circolare-Quota", kDouble, 0.0, GetQuotaSettoreCircolare,
          SetQuotaSettoreCircolare),
      row("ZTK-BV-Settore_Circolare-Ancoraggio", kInt8, 0, GetAncoraggioSettoreCircolare,
          SetAncoraggioSettoreCircolare),
      // 24
      row("ZTK-BV-Settore_Circolare_Fisso-Quota", kDouble, 0.0, GetQuotaSettoreCircolareFisso,
          SetQuotaSettoreCircolareFisso),
      row("ZTK-BV-Settore_Circolare_Fisso-Raggio", kDouble, k1000, GetRaggioSettoreCircolareFisso,
          SetRaggioSettoreCircolareFisso),
      row("ZTK-BV-Settore_Circolare_Fisso-Ancoraggio", kInt8, 0, GetAncoraggioSettoreCircolareFisso,
          SetAncoraggioSettoreCircolareFisso),
      // 25
      row("ZTK-BV-Ellisse_Diametro-Quota", kDouble, 0.0, GetQuotaEllisseXDiametro,
          SetQuotaEllisseXDiametro),
      row("ZTK-BV-Ellisse_Diametro-Altezza", kDouble, k1000, GetAltezzaEllisseXDiametro,
          SetAltezzaEllisseXDiametro),
      row("ZTK-BV-Ellisse_Diametro-Ancoraggio", kInt8, 0, GetAncoraggioEllisseXDiametro,
          SetAncoraggioEllisseXDiametro),
      // 26
      row("ZTK-BV-Ellisse_Raggio-Quota", kDouble, 0.0, GetQuotaEllisseXRaggio,
          SetQuotaEllisseXRaggio),
      row("ZTK-BV-Ellisse_Raggio-Altezza", kDouble, k1000, GetAltezzaEllisseXRaggio,
          SetAltezzaEllisseXRaggio),
      row("ZTK-BV-Ellisse_Raggio-Ancoraggio", kInt8, 0, GetAncoraggioEllisseXRaggio,
          SetAncoraggioEllisseXRaggio),
      // 27
      row("ZTK-BV-Ellisse_Fissa-Quota", kDouble, 0.0, GetQuotaEllisseFissa, SetQuotaEllisseFissa),
      row("ZTK-BV-Ellisse_Fissa-DiametroO", kDouble, k1000, GetDiametroOEllisseFissa,
          SetDiametroOEllisseFissa),
      row("ZTK-BV-Ellisse_Fissa-DiametroV", kDouble, k500, GetDiametroVEllisseFissa,
          SetDiametroVEllisseFissa),
      row("ZTK-BV-Ellisse_Fissa-Ancoraggio", kInt8, 0, GetAncoraggioEllisseFissa,
          SetAncoraggioEllisseFissa),
      // 28
      row("ZTK-BV-Arco_Ellisse_Diametro-Quota", kDouble, 0.0, GetQuotaArcoEllisseXDiametro,
          SetQuotaArcoEllisseXDiametro),
      row("ZTK-BV-Arco_Ellisse_Diametro-Altezza", kDouble, k1000, GetAltezzaArcoEllisseXDiametro,
          SetAltezzaArcoEllisseXDiametro),
      row("ZTK-BV-Arco_Ellisse_Diametro-Ancoraggio", kInt8, 0, GetAncoraggioArcoEllisseXDiametro,
          SetAncoraggioArcoEllisseXDiametro),
      // 29
      row("ZTK-BV-Arco_Ellisse_Raggio-Quota", kDouble, 0.0, GetQuotaArcoEllisseXRaggio,
          SetQuotaArcoEllisseXRaggio),
      row("ZTK-BV-Arco_Ellisse_Raggio-Altezza", kDouble, k1000, GetAltezzaArcoEllisseXRaggio,
          SetAltezzaArcoEllisseXRaggio),
      row("ZTK-BV-Arco_Ellisse_Raggio-Ancoraggio", kInt8, 0, GetAncoraggioArcoEllisseXRaggio,
          SetAncoraggioArcoEllisseXRaggio),
      // 30
      row("ZTK-BV-Arco_Ellisse_Fissa-Quota", kDouble, 0.0, GetQuotaArcoEllisseFissa,
          SetQuotaArcoEllisseFissa),
      row("ZTK-BV-Arco_Ellisse_Fissa-DiametroO", kDouble, k1000, GetDiametroOArcoEllisseFissa,
          SetDiametroOArcoEllisseFissa),
      row("ZTK-BV-Arco_Ellisse_Fissa-DiametroV", kDouble, k500, GetDiametroVArcoEllisseFissa,
          SetDiametroVArcoEllisseFissa),
      row("ZTK-BV-Arco_Ellisse_Fissa-Ancoraggio", kInt8, 0, GetAncoraggioArcoEllisseFissa,
          SetAncoraggioArcoEllisseFissa),
      // 31
      row("ZTK-BV-Settore_Ellisse-Quota", kDouble, 0.0, GetQuotaSettoreEllisse,
          SetQuotaSettoreEllisse),
      row("ZTK-BV-Settore_Ellisse-Altezza", kDouble, k1000, GetAltezzaSettoreEllisse,
          SetAltezzaSettoreEllisse),
      row("ZTK-BV-Settore_Ellisse-Ancoraggio", kInt8, 0, GetAncoraggioSettoreEllisse,
          SetAncoraggioSettoreEllisse),
      // 32
      row("ZTK-BV-Settore_Ellisse_Fissa-Quota", kDouble, 0.0, GetQuotaSettoreEllisseFissa,
          SetQuotaSettoreEllisseFissa),
      row("ZTK-BV-Settore_Ellisse_Fissa-RaggioO", kDouble, k1000, GetRaggioOSettoreEllisseFissa,
          SetRaggioOSettoreEllisseFissa),
      row("ZTK-BV-Settore_Ellisse_Fissa-RaggioV", kDouble, k500, GetRaggioVSettoreEllisseFissa,
          SetRaggioVSettoreEllisseFissa),
      row("ZTK-BV-Settore_Ellisse_Fissa-Ancoraggio", kInt8, 0, GetAncoraggioSettoreEllisseFissa,
          SetAncoraggioSettoreEllisseFissa),
  };
  return settings;
}

class SettingsTest : public testing::Test {
 protected:
  // home_ is declared before domain_, so it is constructed before the domain view is opened and
  // destroyed after it.
  pdtest::DefaultsHome home_;
  // Another view of the shared domain, as Ostrana or a test writing "by other means" has it.
  kit::UserDefaults domain_{kSuiteDomain};
};

// Both directions are covered: a setter write is checked in the raw domain, and a raw write is
// then checked through the getter.
TEST_F(SettingsTest, TheStoreIsTheSuitesSharedDomain) {
  // The module's store must name exactly the domain the test opens. Otherwise every other check
  // here would read a different store.
  EXPECT_EQ(myPreferences.domainName(), kSuiteDomain);
  SetQuotaPunto(3.5);
  // 3.5 must arrive as a double value. A store that rounded or changed the type would fail this
  // comparison.
  EXPECT_EQ(domain_.objectForKey("ZTK-BV-PuntoQuota"), kit::Value(3.5));
  // Nothing is cached: a write by anyone else counts at the next read.
  domain_.setDouble(-7.25, "ZTK-BV-PuntoQuota");
  // No setter runs between the raw write and this read, so -7.25 can only come from reading the
  // store afresh.
  EXPECT_EQ(GetQuotaPunto(), -7.25);
}

TEST_F(SettingsTest, EveryKeyHasItsKindAndItsDefaultIsStoredAtTheFirstRead) {
  // Every key seen is collected here, so the final loop can reject any stored key the table does
  // not list.
  std::set<std::string> keys;
  for (const Setting& setting : allSettings()) {
    SCOPED_TRACE(setting.key);
    // insert returns false in .second when the key is already present, which catches a table row
    // copied under the same key.
    EXPECT_TRUE(keys.insert(setting.key).second) << "the test's table repeats the key";
    EXPECT_EQ(setting.accessorKind, setting.kind);
    // The key must be absent before its own getter runs. This means no earlier getter in this loop
    // wrote under it.
    EXPECT_FALSE(domain_.objectForKey(setting.key).has_value());
    // On an empty key the getter must return the table's default, compared in stored form so that
    // integer widths do not matter.
    EXPECT_EQ(setting.get(), setting.defaultForm);
    // The first read must also leave the default in the store, in the same form the table expects.
    EXPECT_EQ(domain_.objectForKey(setting.key), setting.defaultForm);
  }
  // No getter wrote under a key of its own invention.
  for (const auto& [key, value] : domain_.dictionaryRepresentation()) {
    EXPECT_TRUE(keys.contains(key)) << key;
  }
}

TEST_F(SettingsTest, EverySetterWritesItsOwnKeyAtOnce) {
  for (const Setting& setting : allSettings()) {
    SCOPED_TRACE(setting.key);
    // Writes a value unlike the default through the real setter. The returned value is what the
    // store and the getter should now show.
    const kit::Value written = setting.setAnother();
    // The value must be in the store immediately after the setter returns, with no flush or later
    // step.
    EXPECT_EQ(domain_.objectForKey(setting.key), written);
    // The getter reads back the written value, not the default, so this also checks that a stored
    // value takes priority.
    EXPECT_EQ(setting.get(), written);
  }
  // Each key was just written and read back, and the keys are unique. A count equal to the table's
  // length therefore means no setter or getter stored anything under any other key.
  EXPECT_EQ(domain_.dictionaryRepresentation().size(), allSettings().size());
}

TEST_F(SettingsTest, AStoredValueIsNeverReplacedByTheDefault) {
  // A raw integer 2 differs from this key's default of 4. Reading 2 shows the getter returns the
  // stored value rather than resetting it.
  domain_.setInteger(2, "ZTK-BV-Rettangolo_Fisso-Ancoraggio");
  EXPECT_EQ(GetAncoraggioRettangoloFisso(), 2);
  // Another type is read through the store's conversions and kept as it is.
  domain_.setObject(kit::Value("12.5"), "ZTK-BV-Rettangolo_Fisso-Larghezza");
  EXPECT_EQ(GetLarghezzaRettangoloFisso(), 12.5);
  // The read must not rewrite the entry: the string stays a string.
  EXPECT_EQ(domain_.objectForKey("ZTK-BV-Rettangolo_Fisso-Larghezza"), kit::Value("12.5"));
}

TEST_F(SettingsTest, Int8SettingsKeepTheLowEightBitsAsASignedValue) {
  // Each stored value is first made an integer, truncating toward zero and saturating at 32 bits,
  // and then cut to its low byte read as signed. For example, 300 is 0x12C, leaving 0x2C = 44. 255
  // leaves 0xFF = -1. -300.7 truncates to -300, whose low byte 0xD4 reads as -44. -129 leaves 0x7F
  // = 127.
  const struct {
    kit::Value stored;
    std::int8_t read;
  } cases[] = {
      {kit::Value(300), 44},
      {kit::Value(255), -1},
      {kit::Value(-56), -56},
      {kit::Value(128), -128},
      {kit::Value(-129), 127},
      {kit::Value(256), 0},
      {kit::Value(300.7), 44},
      {kit::Value(-300.7), -44},
      {kit::Value("300"), 44},
      {kit::Value(false), 0},
      // Regression: values beyond 32 bits were converted with undefined behaviour; they now
      // saturate first (0x7FFFFFFF keeps 0xFF, 0x80000000 keeps 0x00).
      {kit::Value(1e300), -1},
      {kit::Value(-1e300), 0},
      {kit::Value(std::int64_t{1} << 40), -1},
      // Regression: NaN and the infinities are no integer; they read as 0 and saturate.
      {kit::Value(std::numeric_limits<double>::quiet_NaN()), 0},
      {kit::Value(std::numeric_limits<double>::infinity()), -1},
      {kit::Value(-std::numeric_limits<double>::infinity()), 0},
  };
  // Every case overwrites the same key. The ASSERT stops the test if a write fails, so a stale
  // value from the previous case is never mistaken for the result.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.description());
    ASSERT_TRUE(domain_.setObject(c.stored, "ZTK-BV-Poligono_Regolare-NumLati"));
    // This key's default is 5, so no case expecting a different number can pass by falling back to
    // the default.
    EXPECT_EQ(GetNumLatiPoligonoRegolare(), c.read);
  }
  // The setter must keep the sign: -56 is stored as the integer -56, not as 200.
  SetNumLatiPoligonoRegolare(-56);
  EXPECT_EQ(domain_.objectForKey("ZTK-BV-Poligono_Regolare-NumLati"), kit::Value(-56));
}

TEST_F(SettingsTest, IntSettingsTruncateTowardZeroAndSaturate) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // Truncation goes toward zero, so 7.9 gives 7 and -7.9 gives -7, not -8. Values past the 32-bit
  // range clamp to kMax or kMin. NaN and the unreadable string "abc" both give 0.
  const struct {
    kit::Value stored;
    std::int32_t read;
  } cases[] = {
      {kit::Value(7), 7},
      {kit::Value(7.9), 7},
      {kit::Value(-7.9), -7},
      // Regression: a damaged width beyond 32 bits must not reach an undefined conversion.
      {kit::Value(std::int64_t{1} << 40), kMax},
      {kit::Value(-(std::int64_t{1} << 40)), kMin},
      {kit::Value(1e300), kMax},
      {kit::Value(std::numeric_limits<double>::quiet_NaN()), 0},
      {kit::Value(-std::numeric_limits<double>::infinity()), kMin},
      {kit::Value("abc"), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.description());
    // ZTK-BV-BaseLineWidth is the one int32 setting, with default 4. None of the expected reads is
    // 4, so a fall back to the default would show.
    ASSERT_TRUE(domain_.setObject(c.stored, "ZTK-BV-BaseLineWidth"));
    EXPECT_EQ(GetSpessoreLineeBase(), c.read);
  }
}

// Regression: a point key holding something other than the host's point dictionary must give
// the default point to every tool, not a failure, and stay as it was.
TEST_F(SettingsTest, ADamagedPointSettingReadsAsTheDefaultAndIsKept) {
  // Each value here lacks something a stored point has. The list covers a string, a bare integer,
  // a dictionary with no "h", a dictionary whose "v" is not a number, and an array instead of a
  // dictionary.
  const kit::Value damaged[] = {
      kit::Value("141,141"),
      kit::Value(5),
      kit::Value(kit::Value::Dictionary{{"v", kit::Value(1.0)}}),
      kit::Value(kit::Value::Dictionary{{"v", kit::Value("x")}, {"h", kit::Value(2.0)}}),
      kit::Value(kit::Value::Array{kit::Value(1.0), kit::Value(2.0)}),
  };
  for (const kit::Value& value : damaged) {
    SCOPED_TRACE(value.description());
    // The damaged value is written raw, past any setter that might reshape it.
    ASSERT_TRUE(domain_.setObject(value, "ZTK-BV-BasePt"));
    // The getter falls back to the table's default (k50, k50) instead of failing or returning a
    // partial point.
    EXPECT_EQ(GetPiantaBasePt(), PDTPoint<double>(k50, k50));
    // The damaged entry is left exactly as written. The getter does not replace it with the
    // default.
    EXPECT_EQ(domain_.objectForKey("ZTK-BV-BasePt"), value);
  }
}

}  // namespace
