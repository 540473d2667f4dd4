// The opening tools' run of steps, written once for the door and the window.
#include "ostrana/openings/opening_tool.h"

#include <cmath>
#include <utility>

#include "foundation/sound/sound_cues.h"
#include "foundation/tolerances.h"
#include "host/sdk/geometry.h"
#include "ostrana/builders/centre_line.h"
#include "ostrana/cursor/cursor_ot.h"
#include "ostrana/opening_placement.h"
#include "ostrana/shared_distances.h"
#include "ostrana/wall_finding.h"

namespace {

using Pt = PDTPoint<double>;

bool Finite(const Pt& p) {
  return std::isfinite(p.v) && std::isfinite(p.h);
}

bool Finite(const OpeningCorners& c) {
  return Finite(c.p1) && Finite(c.p2) && Finite(c.p3) && Finite(c.p4);
}

// A line under p, or false with `picked` reset.
bool PickLine(PDDB* db, const Pt& p, PDObjectSpec& picked) {
  if (PickObject(db, p, picked) && picked && picked->ObjectType() == kLineObj) {
    return true;
  }
  picked.Reset();
  return false;
}

void AppendHighlight(PDObjectList& list, const PDObjectSpec& picked) {
  list.Append(nullptr, picked->CopyWithTrackingAttributes());
}

bool SameObject(const PDObjectSpec& a, const PDObjectSpec& b) {
  return a.Object() != nullptr && a.Object() == b.Object();
}

}  // namespace

// What one createObjects call reads once.
struct OpeningTool::Call {
  CPDDrawingTool* tool;
  PDDB* db;
  PDUnitRecord units;
  double sc;
  double tolerance;
  OpeningRules rules;
  int n;
  OpeningStep step;
  Pt P[6];
  PDObjectList preview;
};

OpeningTool::OpeningTool(std::unique_ptr<OpeningKind> kind) : kind_(std::move(kind)) {}

void OpeningTool::toolBeginEditing() {
  muro1_.Reset();
  muro2_.Reset();
}

PDObjectList OpeningTool::createObjects(CPDDrawingTool* tool, PDDrawingPhase phase) {
  PDDB* db = tool != nullptr ? tool->db() : nullptr;
  if (db == nullptr) {
    return PDObjectList();
  }
  Call call{tool,
            db,
            db->EffectiveUnits(),
            0,
            kWallLineHitTolerance / db->Zoom(),
            kind_->Load(),
            static_cast<int>(tool->pts().size()),
            OpeningStep::kPastLast,
            {},
            PDObjectList()};
  call.sc = call.units.Scale();
  call.step = StepAt(call.rules, call.n);
  for (int k = 0; k < 6; ++k) {
    call.P[k] = tool->pointAtIndex(k);
  }
  if (phase == 2) {
    // The state is that of the event that acquired the last point: the same mouse, so the
    // step would only draw again what the commit builds.
    return commit(call);
  }
  SetCursor(call.rules, call.step);
  switch (call.step) {
    case OpeningStep::kPickWalls:
      pickStep(call);
      break;
    case OpeningStep::kPlaceJambs:
      placementStep(call);
      break;
    case OpeningStep::kSecondJamb:
      secondJambStep(call);
      break;
    case OpeningStep::kChooseSide:
      sideStep(call);
      break;
    case OpeningStep::kPlaceLabel:
      labelStep(call);
      break;
    case OpeningStep::kPastLast:
      break;
  }
  return call.preview;
}

void OpeningTool::pickStep(Call& call) {
  PDObjectSpec picked;
  if (call.n == 0) {
    // A new opening: nothing typed, measured from the first end, and nothing of a run that
    // ended without a commit carried into this one.
    distanzaDaMuroSetted = false;
    distanzaDaMazzettaSetted = false;
    firstCall_ = true;
    lineeInvertite_ = false;
    lato1_ = false;
    posizione_ = 0;
    if (PickLine(call.db, call.P[0], picked)) {
      AppendHighlight(call.preview, picked);
    }
    return;
  }
  if (PickLine(call.db, call.P[0], picked)) {
    AppendHighlight(call.preview, picked);
    muro1_ = picked;
  }
  if (PickLine(call.db, call.P[1], picked)) {
    AppendHighlight(call.preview, picked);
  }
  call.tool->addConstructionLine(PDConstructionLine(PDTLine<double>(call.P[0], call.P[1])));
}

void OpeningTool::placementStep(Call& call) {
  if (muro1_ && muro1_->ObjectType() == kLineObj) {
    AppendHighlight(call.preview, muro1_);
  }
  PDObjectSpec picked;
  facing_ = false;
  if (!PickLine(call.db, call.P[1], picked)) {
    return;
  }
  AppendHighlight(call.preview, picked);
  muro2_ = picked;
  if (SameObject(muro1_, muro2_)) {
    return;  // one line is no wall: nothing to place
  }
  const double minimum = call.rules.wallDistance / call.sc;
  if (call.rules.fixed) {
    facing_ = GetPosizioneDaMuroFissa(call.tool, call.preview, muro1_, muro2_,
                                      call.rules.fixedWidth / call.sc, call.P[2], placed_.p1,
                                      placed_.p2, placed_.p3, placed_.p4, minimum, firstCall_) &&
              Finite(placed_);
    if (facing_) {
      plainBuild(call);
    }
  } else {
    facing_ = GetPosizioneDaMuroInterattiva(call.tool, call.preview, muro1_, muro2_, call.P[2],
                                            placed_.p1, placed_.p3, minimum, firstCall_) &&
              Finite(placed_.p1) && Finite(placed_.p3);
  }
  if (!facing_) {
    call.tool->clearConstructionLines();
  }
}

void OpeningTool::secondJambStep(Call& call) {
  if (distanzaDaMuroSetted) {
    facing_ = GetPosizioneDaMuroInterattiva(call.tool, call.preview, muro1_, muro2_, call.P[2],
                                            placed_.p1, placed_.p3,
                                            call.rules.wallDistance / call.sc, firstCall_);
  }
  if (placeSecondJamb(call, call.P[3])) {
    plainBuild(call);
  }
}

bool OpeningTool::placeSecondJamb(Call& call, const Pt& mouse) {
  facing_ = !SameObject(muro1_, muro2_) &&
            GetPosizioneDaMazzetta(call.tool, call.preview, muro1_, muro2_, mouse, placed_.p1,
                                   placed_.p2, placed_.p3, placed_.p4, firstCall_) &&
            Finite(placed_);
  if (!facing_) {
    call.tool->clearConstructionLines();
  }
  return facing_;
}

void OpeningTool::sideStep(Call& call) {
  const Pt m = call.P[call.n];
  // A typed wall distance lets the second jamb follow the mouse again; it is placed from the
  // corners as they lie on wall line 1, never from an exchanged pair. A fixed width is kept.
  if (!call.rules.fixed && distanzaDaMuroSetted && !placeSecondJamb(call, call.P[3])) {
    return;
  }
  if (!facing_) {
    return;
  }
  if (!call.rules.sideNeeded) {
    if (call.rules.buildsWithoutSide || call.rules.label()) {
      build(call, posizione_, call.preview, nullptr);
    }
    return;
  }
  if (call.rules.splay) {
    chooseSide(call, m);
  }
  chooseQuadrant(corners(), m);
  build(call, posizione_, call.preview, nullptr);
}

void OpeningTool::chooseSide(Call& call, const Pt& m) {
  // Only the nearer line counts: on a wall thinner than the tolerance both lines are hit.
  const double d1 = muro1_->Line().DistanceTo(m);
  const double d2 = muro2_->Line().DistanceTo(m);
  const bool onWall1 = d1 <= call.tolerance && d1 <= d2;
  const bool onWall2 = d2 <= call.tolerance && d2 < d1;
  if (onWall1 && lineeInvertite_) {
    lineeInvertite_ = false;
    PlaySwitchSound();
  } else if (onWall2 && !lineeInvertite_) {
    lineeInvertite_ = true;
    PlaySwitchSound();
  }
}

void OpeningTool::chooseQuadrant(const OpeningCorners& c, const Pt& m) {
  const Pt m13 = (c.p1 + c.p3) / 2.0;
  const Pt m24 = (c.p2 + c.p4) / 2.0;
  const Pt m12 = (c.p1 + c.p2) / 2.0;
  const Pt m34 = (c.p3 + c.p4) / 2.0;
  const bool s1 = OnSameSide(m13, m24, m, c.p3);
  const bool s2 = OnSameSide(m13, m24, m, c.p1);
  const bool s3 = OnSameSide(m12, m34, m, c.p2);
  const bool s4 = OnSameSide(m12, m34, m, c.p1);
  if (!s4 && !s1) {
    posizione_ = 1;
  } else if (!s1 && !s3) {
    posizione_ = 0;
  } else if (!s2 && !s4) {
    posizione_ = 3;
  } else if (!s2 && !s3) {
    posizione_ = 2;
  }
  // On one of the mid lines the quadrant stays as it was.
}

void OpeningTool::labelStep(Call& call) {
  if (!facing_) {
    return;
  }
  // The click is tested against the end where the unflipped label stands, not against p1: the
  // face picked first, the order of the jambs and an exchange for a splay can each put that end
  // across the wall from p1.
  const OpeningCorners c = labelCorners();
  const Pt m12 = (c.p1 + c.p2) / 2.0;
  const Pt m34 = (c.p3 + c.p4) / 2.0;
  const PDTLine<double> perp = PDTLine<double>(m12, m34).Perpendicular();
  const Pt labelEnd = LabelAtFirstFace(c.p1, c.p2, c.p3) ? m12 : m34;
  lato1_ = !OnSameSide(perp.first, perp.second, call.P[call.n], labelEnd);
  build(call, posizione_, call.preview, nullptr);
}

OpeningCorners OpeningTool::corners() const {
  if (!lineeInvertite_) {
    return placed_;
  }
  return OpeningCorners{placed_.p3, placed_.p4, placed_.p1, placed_.p2};
}

OpeningCorners OpeningTool::labelCorners() const {
  // Before any exchange for a splay: the centre line and its label do not follow the splay.
  return placed_;
}

bool OpeningTool::build(Call& call, int q, PDObjectList out, OpeningCorners* cut) {
  PDObject jambs(kGroupObj);
  PDObject symbol(kGroupObj);
  PDObject centre(kGroupObj);
  const OpeningCorners c = corners();
  OpeningCorners moved = c;
  bool ok = kind_->Jambs(call.db, jambs, call.units, muro1_->Attributes(), moved, q) &&
            kind_->Symbol(call.db, q, symbol, call.units, c);
  if (ok && call.rules.mezzeria != 0) {
    ok = kind_->Centre(call.db, centre, call.units, labelCorners(), !lato1_);
  }
  if (!ok) {
    return false;
  }
  out.Append(std::move(jambs));
  out.Append(std::move(symbol));
  out.Append(std::move(centre));
  if (cut != nullptr) {
    *cut = moved;
  }
  return true;
}

bool OpeningTool::plainBuild(Call& call) {
  PDObject symbol(kGroupObj);
  PDObject jambs(kGroupObj);
  PDObject centre(kGroupObj);
  OpeningCorners moved = placed_;
  bool ok = kind_->Symbol(call.db, 0, symbol, call.units, placed_) &&
            kind_->Jambs(call.db, jambs, call.units, muro1_->Attributes(), moved, 0);
  if (ok && call.rules.mezzeria != 0) {
    ok = kind_->Centre(call.db, centre, call.units, placed_, true);
  }
  if (!ok) {
    return false;
  }
  call.preview.Append(std::move(symbol));
  call.preview.Append(std::move(jambs));
  if (call.rules.mezzeria != 0) {
    call.preview.Append(std::move(centre));
  }
  return true;
}

bool OpeningTool::facingStretchHolds(const Call& call) const {
  (void)call;
  if (!facing_ || SameObject(muro1_, muro2_) || !Finite(placed_)) {
    return false;
  }
  PDTLine<double> l1 = muro1_->Line();
  PDTLine<double> l2 = muro2_->Line();
  if (ClipFacingStretch(l1, l2, kMinFacingLength) != WallFacing::kFacing) {
    return false;
  }
  // Both jambs on the stretch where the lines face each other, and so their feet too.
  Pt a = placed_.p1;
  Pt b = placed_.p2;
  Pt c = placed_.p3;
  Pt d = placed_.p4;
  return PuntoEntroLinea(l1, a) && PuntoEntroLinea(l1, b) && PuntoEntroLinea(l2, c) &&
         PuntoEntroLinea(l2, d);
}

PDObjectList OpeningTool::commit(Call& call) {
  PDObjectList result;
  if (!muro1_.Valid() || !muro2_.Valid() || call.n != CompletingCount(call.rules)) {
    return result;  // a missed pick, or settings changed during the run
  }
  PDObjectList groups;
  OpeningCorners cut;
  if (!facingStretchHolds(call) || !build(call, posizione_, groups, &cut)) {
    PlayErrorSound();
    return result;
  }
  // The wall whose line carries the first jamb is cut at the jambs, the other across.
  const PDObjectSpec& wallA = lineeInvertite_ ? muro2_ : muro1_;
  const PDObjectSpec& wallB = lineeInvertite_ ? muro1_ : muro2_;
  if (!kind_->Cut(call.db, result, wallA, wallB, cut)) {
    PlayErrorSound();
    return PDObjectList();
  }
  for (const PDObject& group : groups) {
    if (group.ObjectType() != 0) {
      result.Append(group);
    }
  }
  lineeInvertite_ = false;
  lato1_ = false;
  posizione_ = 0;
  return result;
}

bool OpeningTool::isDone(CPDDrawingTool* tool) {
  const int n = static_cast<int>(tool->pts().size());
  if ((!muro1_.Valid() && n > 0) || (!muro2_.Valid() && n > 1)) {
    return true;  // a click that picked no line ends the run; the commit adds nothing
  }
  return n >= CompletingCount(kind_->Load());
}

void OpeningTool::cursorUpdate(CPDDrawingTool* tool) {
  const OpeningRules rules = kind_->Load();
  SetCursor(rules, StepAt(rules, static_cast<int>(tool->pts().size())));
}

void OpeningTool::SetCursor(const OpeningRules& rules, OpeningStep step) {
  switch (step) {
    case OpeningStep::kPickWalls:
    case OpeningStep::kPlaceJambs:
      rules.fixed ? SetFissoCursor() : SetIntrattivoCursor();
      break;
    case OpeningStep::kSecondJamb:
      SetIntrattivoCursor();
      break;
    case OpeningStep::kChooseSide:
      SetHandPositioningCursor();
      break;
    case OpeningStep::kPlaceLabel:
      SetHammerCursor();
      break;
    case OpeningStep::kPastLast:
      break;
  }
}
