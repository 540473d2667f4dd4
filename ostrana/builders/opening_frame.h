// The frame every opening builder works in, and what the door and the window share in it: the
// scale, the turn that lays wall line 1 along +h, the side sign, the wall-2 probe, the settings
// both blocks carry, and the splay of the jambs.
#pragma once

#include "host/sdk/geometry.h"
#include "host/sdk/units.h"
#include "ostrana/settings_blocks.h"

// The scale the builders divide real sizes by: the units' scale, or 1.0 with the at-scale-one
// flag.
double BuilderScale(const PDUnitRecord& units, bool atScaleOne);

// The opening corners turned about p1 by -ang, so that p1-p2 runs along +h through p1. s is the
// direction along v from wall line 1 toward wall line 2: +1.0 when p3.v >= p1.v, else -1.0.
struct OpeningFrame {
  PDTPoint<double> p1, p2, p3, p4;
  double ang = 0;
  double s = 1.0;
};
OpeningFrame EnterFrame(const PDTPoint<double>& p1, const PDTPoint<double>& p2,
                        const PDTPoint<double>& p3, const PDTPoint<double>& p4);

// True when every coordinate of the four corners is finite: builders refuse other corners whole.
bool FiniteCorners(const PDTPoint<double>& p1, const PDTPoint<double>& p2,
                   const PDTPoint<double>& p3, const PDTPoint<double>& p4);

// The side sign of an opening whose inner corner q3 lies across from p1.
double SideSign(const PDTPoint<double>& p1, const PDTPoint<double>& q3);

// Where the probe from (vStart, x) over dProbe along v meets wall line 2 (line p3-p4 of the
// frame). When the two do not meet (a probe parallel to the wall), the probe's far end
// (farEndPreset) or its start is what the builders use.
PDTPoint<double> WallTwoPoint(const PDTLine<double>& wall2, double x, double vStart, double dProbe,
                              bool farEndPreset);

// The settings the door and the window share, lengths already divided by the builder's scale.
struct OpeningSettings {
  int tipoSguincio = 0;  // 0 none, 1 straight, 2 inclined
  double a = 0, b = 0, c = 0;
  int tipoSoglia = 0;  // flush-line and sill code (HasFlushLine1 ...)
  double larghezzaSoglia = 0;
  int tipoMazzetta = 0;  // 0 none, 1 simple, 2 compound
  double spessoreMazzetta = 0;
  // The rebate that shortens the leaves or the window at each end: the reveal depth when there is
  // a reveal, else 0.
  double Rebate() const { return tipoMazzetta != 0 ? spessoreMazzetta : 0.0; }
};
OpeningSettings SettingsOf(const CPortaDefaults& block, double sc);
OpeningSettings SettingsOf(const CFinestraDefaults& block, double sc);

// The splay of both jambs in the frame. Without a splay (kind 0 or an unknown kind) q3, q4 are
// p3, p4 and nothing moves; with one, pA/p2A are the inner corners, pB/S the step back along
// wall line 1, and p3/p4 the wall-2 corners moved to the splay's outer ends.
struct Splay {
  bool present = false;
  PDTPoint<double> pA, pB, p2A, S;
  PDTPoint<double> p3, p4;
  PDTPoint<double> q3, q4;
};
Splay SplayOf(const OpeningFrame& frame, const OpeningSettings& settings);
