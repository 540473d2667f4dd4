// Brevand's tool table: the 32 rows, and the checks that keep them in step with one another, with
// the delegate classes and with the settings table.
#include "brevand/tools/tool_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "brevand/settings.h"
#include "brevand/settings_table.h"
#include "brevand/tools/delegates.h"
#include "foundation/tool_palette.h"

namespace {

// Short names for the two click kinds, passed on by the trait helpers below so the rows stay
// readable.
constexpr ClickKind kOne = ClickKind::kOneClick;
constexpr ClickKind kTwo = ClickKind::kTwoClick;

// A row whose delegate class is `Delegate`, which must be the class of tool `Number`.
template <int Number, class Delegate>
constexpr BrevandTool row(const char* nameKey, int group, const char* icon, ToolTraits traits) {
  // Checked at compile time: row<3, LineaVerticaleDelegate> compiles only if that class's kNumber
  // is 3, so a row cannot pair a tool number with a delegate whose own number differs.
  static_assert(Delegate::kNumber == Number, "a row names the delegate class of another tool");
  // MakeDelegate<Delegate> is instantiated per row, so each row carries the factory of exactly the
  // class named in its template arguments.
  return {Number, nameKey, group, icon, MakeDelegate<Delegate>, traits};
}

// Tool 01 runs steps of its own: its traits hold only its class name.
constexpr ToolTraits ownSteps(const char* className) {
  // Value-initialised: apart from className every field keeps its default, so tool 01 gets no
  // click kind, object, guides or anchor from this helper.
  ToolTraits traits{};
  traits.className = className;
  return traits;
}

// Two clicks: the reference guide from the second and the guide between the two, and the host's
// cursor 608.
constexpr ToolTraits twoClicks(const char* className, int object,
                               AppendForm append = AppendForm::kNoDrawing) {
  // Guides come from the second click (kP1) with the point guide on and the drag guide off; the
  // append form defaults to kNoDrawing, and tools 5, 6, 25 and 26 pass kOneArgument instead.
  return MakeToolTraits(className, kTwo, object, GuideFrom::kP1, /*pointGuide=*/true,
                        /*dragGuide=*/false, append);
}

// The same with the cursor of the code that `anchor` reads.
constexpr ToolTraits anchoredTwoClicks(const char* className, int object, std::int8_t (*anchor)(),
                                       AppendForm append = AppendForm::kNoDrawing) {
  // Identical guide settings to twoClicks; the extra `anchor` getter supplies the code whose
  // cursor is shown, for tools such as 7, 15 or 23.
  return MakeAnchoredToolTraits(className, kTwo, object, GuideFrom::kP1, /*pointGuide=*/true,
                                /*dragGuide=*/false, anchor, append);
}

// One click, the drag after it read as the fixed-size tools read it where `dragGuide` is set; the
// host's cursor 608.
constexpr ToolTraits oneClick(const char* className, int object, GuideFrom guideFrom,
                              bool pointGuide, bool dragGuide) {
  // No append form is passed here, so it is whatever MakeToolTraits takes when none is given.
  return MakeToolTraits(className, kOne, object, guideFrom, pointGuide, dragGuide);
}

// The same with the cursor of the code that `anchor` reads.
constexpr ToolTraits anchoredOneClick(const char* className, int object, GuideFrom guideFrom,
                                      bool pointGuide, bool dragGuide, std::int8_t (*anchor)(),
                                      AppendForm append = AppendForm::kNoDrawing) {
  // Used by the fixed-size tools; tool 12 alone passes AppendForm::kWithDrawing, tools 27
  // kOneArgument, the rest the default.
  return MakeAnchoredToolTraits(className, kOne, object, guideFrom, pointGuide, dragGuide, anchor,
                                append);
}

// The point tool alone leaves its point without the tool attributes.
constexpr ToolTraits withoutAttributes(ToolTraits traits) {
  // Takes the traits by value and returns the modified copy, so it can wrap another helper's
  // result inside a constexpr row.
  traits.appliesAttributes = false;
  return traits;
}

// Tool 10 alone puts its two lines before the markers in the preview list.
constexpr ToolTraits linesFirst(ToolTraits traits) {
  // Same by-value pattern as withoutAttributes; in this table it wraps only row 10.
  traits.objectsBeforeMarkers = true;
  return traits;
}

// Local aliases for the guide origin and append form, used as row arguments.
constexpr GuideFrom kP0 = GuideFrom::kP0;
constexpr GuideFrom kP1 = GuideFrom::kP1;
constexpr AppendForm kOneArgument = AppendForm::kOneArgument;

// Icon resources: the one prefix "Brevand - " and the tool's own words.
constexpr std::array<BrevandTool, 32> kTools = {{
    row<1, OriginiDelegate>("B&V Origins", 0, "Brevand - Origini", ownSteps("OriginiDelegate")),
    row<2, PuntoDelegate>(
        "B&V Point", 1, "Brevand - Punto",
        withoutAttributes(oneClick("PuntoDelegate", kPointObj, kP0, false, false))),
    row<3, LineaOrizzontaleDelegate>("B&V Horizontal Line", 2, "Brevand - Linea Orizzontale",
                                     twoClicks("LineaOrizzontaleDelegate", kLineObj)),
    row<4, LineaVerticaleDelegate>("B&V Vertical Line", 2, "Brevand - Linea Verticale",
                                   oneClick("LineaVerticaleDelegate", kLineObj, kP0, false, false)),
    row<5, LineaInclinataDelegate>("B&V Slant Line", 2, "Brevand - Linea Inclinata",
                                   twoClicks("LineaInclinataDelegate", kLineObj, kOneArgument)),
    row<6, LineaInclinataAngoloDelegate>(
        "B&V Slope Line", 2, "Brevand - Linea Inclinata Angolo",
        twoClicks("LineaInclinataAngoloDelegate", kLineObj, kOneArgument)),
    row<7, LineaParallOrizzontaleDelegate>(
        "B&V Horizontal Parallel Line", 3, "Brevand - Parallele Orizzontali",
        anchoredTwoClicks("LineaParallOrizzontaleDelegate", kLineObj,
                          &GetAncoraggioLineaParallOrizzontale)),
    row<8, LineaParallVerticaleDelegate>(
        "B&V Vertical Parallel Line", 3, "Brevand - Parallele Verticali",
        anchoredOneClick("LineaParallVerticaleDelegate", kLineObj, kP0, false, false,
                         &GetAncoraggioLineaParallVerticale)),
    row<9, LineaParallInclinataDelegate>("B&V Slant Parallel Line", 3,
                                         "Brevand - Parallele Inclinate",
                                         anchoredTwoClicks("LineaParallInclinataDelegate", kLineObj,
                                                           &GetAncoraggioLineaParallInclinata)),
    row<10, LineaParallInclinataAngoloDelegate>(
        "B&V Slope Parallel Line", 3, "Brevand - Parallele Inclinate Angolo",
        linesFirst(anchoredTwoClicks("LineaParallInclinataAngoloDelegate", kLineObj,
                                     &GetAncoraggioLineaParallInclinataAngolo))),
    row<11, RettangoloDelegate>("B&V Rectangle", 4, "Brevand - Rettangolo",
                                twoClicks("RettangoloDelegate", kRectObj)),
    row<12, RettangoloFissoDelegate>(
        "B&V Fixed Rectangle", 4, "Brevand - Rettangolo Fisso",
        anchoredOneClick("RettangoloFissoDelegate", kRectObj, kP0, false, true,
                         &GetAncoraggioRettangoloFisso, AppendForm::kWithDrawing)),
    row<13, RettangoloArrotondatoDelegate>("B&V Round Rectangle", 4,
                                           "Brevand - Rettangolo Arrotondato",
                                           twoClicks("RettangoloArrotondatoDelegate", kRndRectObj)),
    row<14, RettangoloArrotondatoFissoDelegate>(
        "B&V Fixed Round Rectangle", 4, "Brevand - Rettangolo Arrotondato Fisso",
        anchoredOneClick("RettangoloArrotondatoFissoDelegate", kRndRectObj, kP0, false, true,
                         &GetAncoraggioRettangoloArrotondatoFisso)),
    row<15, PoligonoRegolareDelegate>(
        "B&V Regular Polygon", 4, "Brevand - Poligono Regolare",
        anchoredTwoClicks("PoligonoRegolareDelegate", kPolyObj, &GetAncoraggioPoligonoRegolare)),
    row<16, PoligonoRegolareFissoDelegate>(
        "B&V Fixed Regular Polygon", 4, "Brevand - Poligono Regolare Fisso",
        anchoredOneClick("PoligonoRegolareFissoDelegate", kPolyObj, kP1, true, true,
                         &GetAncoraggioPoligonoRegolareFisso)),
    row<17, CerchioXDiametroDelegate>(
        "B&V Circle by Diameter", 5, "Brevand - Cerchio per Diametro",
        anchoredTwoClicks("CerchioXDiametroDelegate", kOvalObj, &GetAncoraggioCerchioXDiametro)),
    row<18, CerchioXRaggioDelegate>(
        "B&V Circle by Radius", 5, "Brevand - Cerchio per Raggio",
        anchoredTwoClicks("CerchioXRaggioDelegate", kOvalObj, &GetAncoraggioCerchioXRaggio)),
    row<19, CerchioFissoDelegate>("B&V Fixed Circle", 5, "Brevand - Cerchio Fisso",
                                  anchoredOneClick("CerchioFissoDelegate", kOvalObj, kP1, false,
                                                   true, &GetAncoraggioCerchioFisso)),
    row<20, ArcoCerchioXDiametroDelegate>("B&V Circle Arc by Diameter", 6,
                                          "Brevand - Arco Cerchio per Diametro",
                                          anchoredTwoClicks("ArcoCerchioXDiametroDelegate", kArcObj,
                                                            &GetAncoraggioArcoCerchioXDiametro)),
    row<21, ArcoCerchioXRaggioDelegate>(
        "B&V Circle Arc by Radius", 6, "Brevand - Arco Cerchio per Raggio",
        anchoredTwoClicks("ArcoCerchioXRaggioDelegate", kArcObj, &GetAncoraggioArcoCerchioXRaggio)),
    row<22, ArcoCerchioFissoDelegate>(
        "B&V Fixed Circle Arc", 6, "Brevand - Arco Cerchio Fisso",
        anchoredOneClick("ArcoCerchioFissoDelegate", kArcObj, kP1, false, true,
                         &GetAncoraggioArcoCerchioFisso)),
    row<23, SettoreCircolareDelegate>(
        "B&V Circular Sector", 6, "Brevand - Settore Circolare",
        anchoredTwoClicks("SettoreCircolareDelegate", kArcObj, &GetAncoraggioSettoreCircolare)),
    row<24, SettoreCircolareFissoDelegate>(
        "B&V Fixed Circular Sector", 6, "Brevand - Settore Circolare Fisso",
        anchoredOneClick("SettoreCircolareFissoDelegate", kArcObj, kP1, false, true,
                         &GetAncoraggioSettoreCircolareFisso)),
    row<25, EllisseXDiametroDelegate>(
        "B&V Ellips by Diameter", 7, "Brevand - Ellisse per Diametro",
        anchoredTwoClicks("EllisseXDiametroDelegate", kOvalObj, &GetAncoraggioEllisseXDiametro,
                          kOneArgument)),
    row<26, EllisseXRaggioDelegate>("B&V Ellips by Radius", 7, "Brevand - Ellisse per Raggio",
                                    anchoredTwoClicks("EllisseXRaggioDelegate", kOvalObj,
                                                      &GetAncoraggioEllisseXRaggio, kOneArgument)),
    row<27, EllisseFissaDelegate>("B&V Fixed Ellips", 7, "Brevand - Ellisse Fissa",
                                  anchoredOneClick("EllisseFissaDelegate", kOvalObj, kP1, false,
                                                   true, &GetAncoraggioEllisseFissa, kOneArgument)),
    row<28, ArcoEllisseXDiametroDelegate>("B&V Ellips Arc by Diameter", 8,
                                          "Brevand - Arco Ellisse per Diametro",
                                          anchoredTwoClicks("ArcoEllisseXDiametroDelegate", kArcObj,
                                                            &GetAncoraggioArcoEllisseXDiametro)),
    row<29, ArcoEllisseXRaggioDelegate>(
        "B&V Ellips Arc by Radius", 8, "Brevand - Arco Ellisse per Raggio",
        anchoredTwoClicks("ArcoEllisseXRaggioDelegate", kArcObj, &GetAncoraggioArcoEllisseXRaggio)),
    row<30, ArcoEllisseFissaDelegate>(
        "B&V Fixed Ellips Arc", 8, "Brevand - Arco Ellisse Fissa",
        anchoredOneClick("ArcoEllisseFissaDelegate", kArcObj, kP1, false, true,
                         &GetAncoraggioArcoEllisseFissa)),
    row<31, SettoreEllisseDelegate>(
        "B&V Ellipical Sector", 8, "Brevand - Settore Ellisse",
        anchoredTwoClicks("SettoreEllisseDelegate", kArcObj, &GetAncoraggioSettoreEllisse)),
    row<32, SettoreEllisseFissaDelegate>(
        "B&V Fixed Ellipical Sector", 8,
        "Brevand - Settore Ellisse Fissa",
        anchoredOneClick("SettoreEllisseFissaDelegate", kArcObj, kP1, false, true,
                         &GetAncoraggioSettoreEllisseFissa)),
}};

// Tools 01 to 32 in palette order, each number once.
constexpr bool numberedInOrder() {
  // Row i must hold tool i + 1; with the array's fixed size of 32 this means every number 1 to 32
  // appears once and in order, which BrevandToolNumbered relies on when it indexes by number - 1.
  // Putting tool 03 before 02 fails at i = 1.
  for (std::size_t i = 0; i < kTools.size(); ++i) {
    if (kTools[i].number != static_cast<int>(i) + 1) {
      return false;
    }
  }
  return true;
}
static_assert(numberedInOrder(), "the rows must hold tools 01 to 32 in palette order");

// The palette adds group after group in table order: the groups start at 0, never go back and
// skip none, so the palette's order is the table's.
constexpr bool groupsInOrder() {
  // Each row's group may equal the previous row's or exceed it by one. Groups 0, 1, 2, 2, 3 pass;
  // 2 followed by 4 skips a group and fails; 3 followed by 2 goes back and fails.
  int group = 0;
  for (const BrevandTool& tool : kTools) {
    if (tool.group != group && tool.group != group + 1) {
      return false;
    }
    group = tool.group;
  }
  // The loop starts from 0, so it would still accept a first row of group 1; this check rules that
  // out.
  return kTools.front().group == 0;
}
static_assert(groupsInOrder(), "the palette groups must follow the table's order");

// No two rows share what names a tool: its class, its name key, its icon.
constexpr bool unique(std::string_view (*text)(const BrevandTool&)) {
  // Compares every pair once, 32 × 31 / 2 = 496 comparisons; string_view equality compares the
  // characters, so two distinct literals with the same text count as duplicates.
  for (std::size_t i = 0; i < kTools.size(); ++i) {
    for (std::size_t j = i + 1; j < kTools.size(); ++j) {
      if (text(kTools[i]) == text(kTools[j])) {
        return false;
      }
    }
  }
  return true;
}
// The lambdas capture nothing, so each converts to the plain function pointer that `unique` takes.
static_assert(unique([](const BrevandTool& tool) {
                return std::string_view(tool.traits.className);
              }),
              "two tools log under one class name");
static_assert(unique([](const BrevandTool& tool) { return std::string_view(tool.nameKey); }),
              "two tools share a name key");
static_assert(unique([](const BrevandTool& tool) { return std::string_view(tool.icon); }),
              "two tools share an icon");

// Every class name is "<Stem>Delegate": the panel's class and nib are named from the stem.
constexpr bool classNamesEndInDelegate() {
  // A name must be longer than the suffix and end with it: "RettangoloDelegate" passes, a bare
  // "Delegate" fails the length test because it leaves an empty stem.
  for (const BrevandTool& tool : kTools) {
    const std::string_view name = tool.traits.className;
    if (name.size() <= kDelegateSuffix.size() || !name.ends_with(kDelegateSuffix)) {
      return false;
    }
  }
  return true;
}
static_assert(classNamesEndInDelegate(), "a class name lacks the \"Delegate\" ending");

// Every tool setting of the settings table belongs to a tool of this table, by its stem.
#define BREVAND_NO_SHARED_STEM(kind, Name, key, value)
#define BREVAND_TOOL_STEM(kind, Field, Stem, word, value) std::string_view(#Stem),
constexpr std::string_view kSettingStems[] = {
    BREVAND_SETTINGS(BREVAND_NO_SHARED_STEM, BREVAND_TOOL_STEM)};
#undef BREVAND_TOOL_STEM
#undef BREVAND_NO_SHARED_STEM

// For every setting stem, scans all 32 rows for a tool whose stem matches; the check runs one way
// only, so a tool without any setting is not flagged.
constexpr bool settingsBelongToTools() {
  for (std::string_view stem : kSettingStems) {
    bool found = false;
    for (const BrevandTool& tool : kTools) {
      // `found` is OR-ed so it stays true once a match is seen; the loop still visits the
      // remaining rows, which costs nothing at run time since this is evaluated at compile time.
      found = found || BrevandToolStem(tool) == stem;
    }
    if (!found) {
      return false;
    }
  }
  return true;
}
static_assert(settingsBelongToTools(), "a tool setting names a stem that no tool has");

}  // namespace

// A view over the whole static table: 32 rows in palette order, valid for the program's lifetime.
std::span<const BrevandTool> BrevandTools() {
  return kTools;
}

// Tool numbers run 1 to 32 and map to index number - 1; at() throws std::out_of_range outside that
// range, e.g. 0 becomes index SIZE_MAX after the cast and 33 becomes index 32, both rejected.
const BrevandTool& BrevandToolNumbered(int number) {
  return kTools.at(static_cast<std::size_t>(number - 1));
}
