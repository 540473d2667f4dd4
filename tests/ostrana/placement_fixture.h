// A wall of two face lines in a drawing of its own, a drawing tool in that drawing, and a clean
// start for the shared distances, the reference ends and the modifier keys.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/kit/bundle.h"
#include "host/kit/events.h"
#include "host/kit/log.h"
#include "host/kit/sound.h"
#include "host/sdk/drawing.h"
#include "host/sdk/drawing_tool.h"
#include "ostrana/opening_placement.h"
#include "ostrana/shared_distances.h"

namespace pdtest {

using Pt = PDTPoint<double>;
using Line = PDTLine<double>;

// The Ostrana bundle as the host registers it when loading: the sound cues are found through it.
inline kit::Bundle* ostranaBundle() {
  static kit::Bundle* bundle = kit::Bundle::load(PD_BUNDLES_DIR "/Ostrana.bundle");
  return bundle;
}

class PlacementTest : public testing::Test {
 protected:
  PlacementTest() {
    // Millimetres at 1:1 with a grid step g of 10 drawing units.
    PDUnitRecord units(PDUnitSystem::kMillimetres);
    units.SetGridSize(100, 10);
    db_.SetEffectiveUnits(units);
    tool_.setDB(&db_);
  }

  void SetUp() override {
    ASSERT_NE(ostranaBundle(), nullptr);
    ResetDistanze();
    ResetNumbase();
    kit::setModifierFlags(0);
    // Wall line 1 runs rightward from W1 (0, 0) to W2 (0, 1000); wall line 2 faces it 30 below.
    setWall(Line(Pt(0, 0), Pt(0, 1000)), Line(Pt(30, 0), Pt(30, 1000)));
  }
  void TearDown() override { kit::setModifierFlags(0); }

  // Replaces the drawing's wall lines; muro1_ and muro2_ designate them.
  void setWall(const Line& wall1, const Line& wall2) {
    const size_t first = db_.Objects().size();
    PDObject one(kLineObj);
    one.SetLine(wall1);
    PDObject two(kLineObj);
    two.SetLine(wall2);
    db_.AddObject(one);
    db_.AddObject(two);
    muro1_ = PDObjectSpec(db_.Objects(), first);
    muro2_ = PDObjectSpec(db_.Objects(), first + 1);
  }

  void holdCommand(bool held) { kit::setModifierFlags(held ? kit::kCommandKeyMask : 0); }

  // The first jamb placed by clicks, for a mouse at (v, h); preview and guides start empty.
  bool interattiva(const Pt& mouse, double minimum = 0) {
    startEvent();
    return GetPosizioneDaMuroInterattiva(&tool_, preview_, muro1_, muro2_, mouse, p1_, p3_, minimum,
                                         reset_);
  }
  bool fissa(const Pt& mouse, double width, double minimum = 0) {
    startEvent();
    return GetPosizioneDaMuroFissa(&tool_, preview_, muro1_, muro2_, width, mouse, p1_, p2_, p3_,
                                   p4_, minimum, reset_);
  }
  bool mazzetta(const Pt& mouse) {
    startEvent();
    return GetPosizioneDaMazzetta(&tool_, preview_, muro1_, muro2_, mouse, p1_, p2_, p3_, p4_,
                                  reset_);
  }

  const std::vector<PDConstructionLine>& guides() const { return tool_.constructionLines(); }

  // How often the error cue was asked for: played from the bundle, or logged as missing while
  // the bundle carries no cues.
  int errorCues() const {
    int count = 0;
    for (const kit::PlayedSound& sound : audio_.played()) {
      count += sound.name == "Error Sound" ? 1 : 0;
    }
    for (const std::string& line : log_.lines()) {
      count += line.ends_with("Error Sound.aiff") ? 1 : 0;
    }
    return count;
  }

  PDDB db_;
  CPDDrawingToolDelegate delegate_;
  CPDDrawingTool tool_{&delegate_};
  PDObjectSpec muro1_;
  PDObjectSpec muro2_;
  PDObjectList preview_;
  Pt p1_;
  Pt p2_;
  Pt p3_;
  Pt p4_;
  bool reset_ = false;
  kit::LogCapture log_;
  kit::AudioCapture audio_;

 private:
  void startEvent() {
    tool_.clearConstructionLines();
    preview_.clear();
  }
};

}  // namespace pdtest
