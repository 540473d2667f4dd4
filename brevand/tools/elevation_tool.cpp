// The common run of steps of Brevand's drawing tools, their click and cursor rules.
#include "brevand/tools/elevation_tool.h"

#include <utility>

#include "brevand/base_line_markers.h"
#include "brevand/projection.h"
#include "brevand/settings.h"
#include "brevand/tools/click_rule.h"
#include "brevand/tools/fixed_drag.h"
#include "foundation/finite_shape.h"
#include "foundation/sound/sound_cues.h"
#include "host/sdk/host_cursor.h"
#include "host/sdk/tool_attr.h"

namespace {

// The host's own cursor that the tools without anchors show.
constexpr long kHostToolCursor = 608;

void showCursor(CursorSetter setter) {
  if (setter != nullptr) {
    setter();
  }
}

}  // namespace

void SetHostToolCursor() {
  SetIDCursor(kHostToolCursor);
}

ToolOutput::ToolOutput(PDDB* db, AppendForm form, PDDrawingPhase phase)
    : db_(db), form_(form), commit_(phase == kPDPhaseCommit) {
  objects_.reserve(commit_ ? kMostEmitted : kMarkers + kMostEmitted);
}

template <typename Object>
void ToolOutput::append(Object&& object) {
  switch (form_) {
    case AppendForm::kNoDrawing:
      objects_.Append(nullptr, std::forward<Object>(object));
      break;
    case AppendForm::kWithDrawing:
      objects_.Append(db_, std::forward<Object>(object));
      break;
    case AppendForm::kOneArgument:
      objects_.Append(std::forward<Object>(object));
      break;
  }
}

void ToolOutput::emit(const PDObject& object) {
  if (!IsFiniteShape(object)) {
    shapeIsFinite_ = false;
    return;
  }
  append(object);
}

void ToolOutput::preview(PDObject&& object) {
  // A damaged stored base line shows no marker; the other marker and the shape still show.
  if (commit_ || !IsFiniteShape(object) || markerCount_ == markerAt_.size()) {
    return;
  }
  markerAt_[markerCount_++] = objects_.size();
  append(std::move(object));
}

void ToolOutput::dropShape() {
  const PDObjectList all = objects_;
  objects_ = PDObjectList();
  for (std::size_t k = 0; k < markerCount_; ++k) {
    append(PDObject(all[markerAt_[k]]));
  }
}

ElevationToolDelegate::ElevationToolDelegate(const ToolTraits& traits)
    : ToolDelegateBase(traits.className), traits_(traits) {}

bool ElevationToolDelegate::isDone() {
  return IsDoneBy(tool, traits_.clicks);
}

void ElevationToolDelegate::cursorUpdate() {
  showCursor(cursorOfCode(traits_.cursor == CursorRule::kAnchor ? anchorCode() : 0));
}

CursorSetter ElevationToolDelegate::cursorOfCode(std::int8_t /*code*/) const {
  return &SetHostToolCursor;
}

PDObjectList ElevationToolDelegate::createObjects(PDDrawingPhase phase) {
  callStarts(phase);
  PDDB* db = tool != nullptr ? tool->db() : nullptr;
  // Without a drawing there is nowhere to project to: nothing to show, nothing to add.
  if (db == nullptr) {
    return {};
  }
  ToolOutput out(db, traits_.append, phase);
  PDObject object(traits_.objectType);
  ToolFrame frame{db,
                  tool->pointAtIndex(0),
                  tool->pointAtIndex(1),
                  db->EffectiveUnits().Scale(),
                  optionDown,
                  1.0,
                  0};
  if (traits_.dragGuide) {
    const FixedDrag drag = FixedSizeDrag(frame.p0, frame.p1, GetPiantaBaseAngle());
    addGuide(drag.guide);
    frame.c = drag.c;
  }
  if (traits_.cursor == CursorRule::kAnchor) {
    frame.anchor = anchorCode();
    showCursor(runCursorOfCode(frame.anchor));
  }
  shapeBeforeAttributes(frame, object);
  if (traits_.appliesAttributes) {
    ApplyToolAttributesToObject(object);
  }
  addGuides(frame);
  if (traits_.cursor == CursorRule::kHost608) {
    SetHostToolCursor();
  }
  if (!traits_.objectsBeforeMarkers) {
    addMarkers(frame, out);
  }
  build(frame, object, out);
  if (traits_.objectsBeforeMarkers) {
    addMarkers(frame, out);
  }
  // Half a shape would mislead as much as a broken one: all of it goes, whatever part failed.
  if (!out.shapeIsFinite()) {
    out.dropShape();
  }
  callEnds(phase == kPDPhaseCommit && !out.objects().empty());
  if (phase == kPDPhaseCommit) {
    if (!out.shapeIsFinite()) {
      PlayErrorSound();
    } else if (!out.objects().empty()) {
      PlayInserObjectSound();
    }
  }
  return out.objects();
}

void ElevationToolDelegate::addGuides(const ToolFrame& frame) const {
  if (!GetGuideVisibili()) {
    return;
  }
  const PDTPoint<double>& from = traits_.guideFrom == GuideFrom::kP0 ? frame.p0 : frame.p1;
  addGuide(GetReferenceLine(from));
  if (traits_.pointGuide) {
    addGuide(PDTLine<double>(frame.p0, frame.p1));
  }
}

void ElevationToolDelegate::addGuide(const PDTLine<double>& line) const {
  // A damaged stored base line gives a reference guide that is not finite: no guide then.
  if (IsFiniteLine(line)) {
    tool->addConstructionLine(PDConstructionLine(line));
  }
}

void ElevationToolDelegate::addMarkers(const ToolFrame& frame, ToolOutput& out) const {
  out.preview(DrawPiantaBaseLine(frame.db, frame.db->Zoom(), false));
  out.preview(DrawProspettoBaseLine(frame.db, frame.db->Zoom(), false));
}
