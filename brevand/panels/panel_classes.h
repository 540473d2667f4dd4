// The 32 settings panel classes of Brevand's tools, in palette order: the origins panel and
// 31 panels each made of its table (written beside the tools' kinds in *_panels.cpp).
#pragma once

#include "brevand/panels/origini_panel.h"
#include "brevand/panels/settings_panel.h"

// Each class: controllerForTool(tool) makes it on its nib "<Stem>View" in the plug-in's bundle;
// panelTable() holds its fields, anchor and guide checkbox.
class PuntoViewController final : public TablePanel<PuntoViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class LineaOrizzontaleViewController final : public TablePanel<LineaOrizzontaleViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class LineaVerticaleViewController final : public TablePanel<LineaVerticaleViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class LineaInclinataViewController final : public TablePanel<LineaInclinataViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class LineaInclinataAngoloViewController final
    : public TablePanel<LineaInclinataAngoloViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class LineaParallOrizzontaleViewController final
    : public TablePanel<LineaParallOrizzontaleViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class LineaParallVerticaleViewController final
    : public TablePanel<LineaParallVerticaleViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class LineaParallInclinataViewController final
    : public TablePanel<LineaParallInclinataViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class LineaParallInclinataAngoloViewController final
    : public TablePanel<LineaParallInclinataAngoloViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class RettangoloViewController final : public TablePanel<RettangoloViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class RettangoloFissoViewController final : public TablePanel<RettangoloFissoViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class RettangoloArrotondatoViewController final
    : public TablePanel<RettangoloArrotondatoViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class RettangoloArrotondatoFissoViewController final
    : public TablePanel<RettangoloArrotondatoFissoViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class PoligonoRegolareViewController final : public TablePanel<PoligonoRegolareViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class PoligonoRegolareFissoViewController final
    : public TablePanel<PoligonoRegolareFissoViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class CerchioXDiametroViewController final : public TablePanel<CerchioXDiametroViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class CerchioXRaggioViewController final : public TablePanel<CerchioXRaggioViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class CerchioFissoViewController final : public TablePanel<CerchioFissoViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class ArcoCerchioXDiametroViewController final
    : public TablePanel<ArcoCerchioXDiametroViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class ArcoCerchioXRaggioViewController final : public TablePanel<ArcoCerchioXRaggioViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class ArcoCerchioFissoViewController final : public TablePanel<ArcoCerchioFissoViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class SettoreCircolareViewController final : public TablePanel<SettoreCircolareViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class SettoreCircolareFissoViewController final
    : public TablePanel<SettoreCircolareFissoViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class EllisseXDiametroViewController final : public TablePanel<EllisseXDiametroViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class EllisseXRaggioViewController final : public TablePanel<EllisseXRaggioViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class EllisseFissaViewController final : public TablePanel<EllisseFissaViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class ArcoEllisseXDiametroViewController final
    : public TablePanel<ArcoEllisseXDiametroViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class ArcoEllisseXRaggioViewController final : public TablePanel<ArcoEllisseXRaggioViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class ArcoEllisseFissaViewController final : public TablePanel<ArcoEllisseFissaViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class SettoreEllisseViewController final : public TablePanel<SettoreEllisseViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};

class SettoreEllisseFissaViewController final
    : public TablePanel<SettoreEllisseFissaViewController> {
 public:
  using TablePanel::TablePanel;
  static const PanelTable& panelTable();
};
