// Tools 02 to 06: a point at a height, and the horizontal, vertical, inclined and sloped lines
// whose ends are projected plan points. None has an anchor: each shows the host's cursor 608.
#pragma once

#include "brevand/panels/panel_classes.h"
#include "brevand/tools/elevation_tool.h"
#include "brevand/tools/with_panels.h"

// Tool 02: a point at the point height, in the column of the press. One click.
class PuntoDelegate final : public WithPanels<PuntoViewController, ElevationToolDelegate> {
 public:
  PuntoDelegate();
  ~PuntoDelegate() override;

 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
  void callStarts(PDDrawingPhase phase) override;
  void callEnds(bool inserting) override;
};

// Tool 03: a line at one height between the projections of two clicks.
class LineaOrizzontaleDelegate final
    : public WithPanels<LineaOrizzontaleViewController, ElevationToolDelegate> {
 public:
  LineaOrizzontaleDelegate();
  ~LineaOrizzontaleDelegate() override;

 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 04: a line of the typed length standing up at the press. One click; the drag is ignored.
class LineaVerticaleDelegate final
    : public WithPanels<LineaVerticaleViewController, ElevationToolDelegate> {
 public:
  LineaVerticaleDelegate();
  ~LineaVerticaleDelegate() override;

 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 05: a line from the first click at one height to the second at another.
class LineaInclinataDelegate final
    : public WithPanels<LineaInclinataViewController, ElevationToolDelegate> {
 public:
  LineaInclinataDelegate();
  ~LineaInclinataDelegate() override;

 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 06: a line rising at the typed angle over the plan distance of the two clicks; with
// Option held the rise is at the first click.
class LineaInclinataAngoloDelegate final
    : public WithPanels<LineaInclinataAngoloViewController, ElevationToolDelegate> {
 public:
  LineaInclinataAngoloDelegate();
  ~LineaInclinataAngoloDelegate() override;

 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// The text the point tool logs when it commits its point.
inline constexpr const char* kPuntoInseritoLog = "Punto Inserito";
