// The settings panel classes of Brevand's tools: the origins panel for tool 01, and for tools 02
// to 32 one class template whose tables are written beside the tools' kinds in *_panels.cpp.
#pragma once

#include <string>
#include <type_traits>

#include "brevand/panels/origini_panel.h"
#include "brevand/panels/settings_panel.h"
#include "brevand/tools/tool_table.h"

// The panel of tool `Number`: controllerForTool(tool) makes it on its nib "<Stem>View" in the
// plug-in's bundle; panelTable() holds its fields, anchor and guide checkbox.
template <int Number>
class ToolPanel final : public TablePanel<ToolPanel<Number>> {
  static_assert(Number >= 2 && Number <= 32, "tools 02 to 32 have a table-driven panel");

 public:
  static constexpr int kNumber = Number;

  using TablePanel<ToolPanel<Number>>::TablePanel;
  static const PanelTable& panelTable();

  // "<Stem>ViewController", from the tool's class name in the tool table.
  static std::string className() {
    return std::string(BrevandToolStem(BrevandToolNumbered(Number))) + "ViewController";
  }
};

// The panel class of tool `Number`, 01 to 32.
template <int Number>
using ToolPanelOf = std::conditional_t<Number == 1, OriginiViewController, ToolPanel<Number>>;

// The panels by their class names, in palette order.
using PuntoViewController = ToolPanel<2>;
using LineaOrizzontaleViewController = ToolPanel<3>;
using LineaVerticaleViewController = ToolPanel<4>;
using LineaInclinataViewController = ToolPanel<5>;
using LineaInclinataAngoloViewController = ToolPanel<6>;
using LineaParallOrizzontaleViewController = ToolPanel<7>;
using LineaParallVerticaleViewController = ToolPanel<8>;
using LineaParallInclinataViewController = ToolPanel<9>;
using LineaParallInclinataAngoloViewController = ToolPanel<10>;
using RettangoloViewController = ToolPanel<11>;
using RettangoloFissoViewController = ToolPanel<12>;
using RettangoloArrotondatoViewController = ToolPanel<13>;
using RettangoloArrotondatoFissoViewController = ToolPanel<14>;
using PoligonoRegolareViewController = ToolPanel<15>;
using PoligonoRegolareFissoViewController = ToolPanel<16>;
using CerchioXDiametroViewController = ToolPanel<17>;
using CerchioXRaggioViewController = ToolPanel<18>;
using CerchioFissoViewController = ToolPanel<19>;
using ArcoCerchioXDiametroViewController = ToolPanel<20>;
using ArcoCerchioXRaggioViewController = ToolPanel<21>;
using ArcoCerchioFissoViewController = ToolPanel<22>;
using SettoreCircolareViewController = ToolPanel<23>;
using SettoreCircolareFissoViewController = ToolPanel<24>;
using EllisseXDiametroViewController = ToolPanel<25>;
using EllisseXRaggioViewController = ToolPanel<26>;
using EllisseFissaViewController = ToolPanel<27>;
using ArcoEllisseXDiametroViewController = ToolPanel<28>;
using ArcoEllisseXRaggioViewController = ToolPanel<29>;
using ArcoEllisseFissaViewController = ToolPanel<30>;
using SettoreEllisseViewController = ToolPanel<31>;
using SettoreEllisseFissaViewController = ToolPanel<32>;

// Each panel's table, one per tool: line_panels.cpp (02 to 06), parallel_panels.cpp (07 to 10),
// rectangle_panels.cpp (11 to 14), polygon_panels.cpp (15, 16), circle_panels.cpp (17 to 19,
// 25 to 27), arc_panels.cpp (20 to 22, 28 to 30), sector_panels.cpp (23, 24, 31, 32).
template <>
const PanelTable& ToolPanel<2>::panelTable();
template <>
const PanelTable& ToolPanel<3>::panelTable();
template <>
const PanelTable& ToolPanel<4>::panelTable();
template <>
const PanelTable& ToolPanel<5>::panelTable();
template <>
const PanelTable& ToolPanel<6>::panelTable();
template <>
const PanelTable& ToolPanel<7>::panelTable();
template <>
const PanelTable& ToolPanel<8>::panelTable();
template <>
const PanelTable& ToolPanel<9>::panelTable();
template <>
const PanelTable& ToolPanel<10>::panelTable();
template <>
const PanelTable& ToolPanel<11>::panelTable();
template <>
const PanelTable& ToolPanel<12>::panelTable();
template <>
const PanelTable& ToolPanel<13>::panelTable();
template <>
const PanelTable& ToolPanel<14>::panelTable();
template <>
const PanelTable& ToolPanel<15>::panelTable();
template <>
const PanelTable& ToolPanel<16>::panelTable();
template <>
const PanelTable& ToolPanel<17>::panelTable();
template <>
const PanelTable& ToolPanel<18>::panelTable();
template <>
const PanelTable& ToolPanel<19>::panelTable();
template <>
const PanelTable& ToolPanel<20>::panelTable();
template <>
const PanelTable& ToolPanel<21>::panelTable();
template <>
const PanelTable& ToolPanel<22>::panelTable();
template <>
const PanelTable& ToolPanel<23>::panelTable();
template <>
const PanelTable& ToolPanel<24>::panelTable();
template <>
const PanelTable& ToolPanel<25>::panelTable();
template <>
const PanelTable& ToolPanel<26>::panelTable();
template <>
const PanelTable& ToolPanel<27>::panelTable();
template <>
const PanelTable& ToolPanel<28>::panelTable();
template <>
const PanelTable& ToolPanel<29>::panelTable();
template <>
const PanelTable& ToolPanel<30>::panelTable();
template <>
const PanelTable& ToolPanel<31>::panelTable();
template <>
const PanelTable& ToolPanel<32>::panelTable();
