// Tools 02 to 06: a point at a height, and the horizontal, vertical, inclined and sloped lines
// whose ends are projected plan points. None has an anchor: each shows the host's cursor 608.
#pragma once

#include "brevand/tools/brevand_tool.h"
#include "brevand/tools/elevation_tool.h"

// Tool 02: a point at the point height, in the column of the press. One click.
class PuntoDelegate final : public BrevandToolDelegate<2> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
  void callStarts(PDDrawingPhase phase) override;
  void callEnds(bool inserting) override;
};

// Tool 03: a line at one height between the projections of two clicks.
class LineaOrizzontaleDelegate final : public BrevandToolDelegate<3> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 04: a line of the typed length standing up at the press. One click; the drag is ignored.
class LineaVerticaleDelegate final : public BrevandToolDelegate<4> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 05: a line from the first click at one height to the second at another.
class LineaInclinataDelegate final : public BrevandToolDelegate<5> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 06: a line rising at the typed angle over the plan distance of the two clicks; with
// Option held the rise is at the first click.
class LineaInclinataAngoloDelegate final : public BrevandToolDelegate<6> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// The text the point tool logs when it commits its point.
inline constexpr const char* kPuntoInseritoLog = "Punto Inserito";
