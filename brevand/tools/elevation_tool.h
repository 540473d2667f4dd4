// The run of steps that every Brevand drawing tool (02 to 32) follows on each mouse event, written
// once: each tool supplies its traits, its anchor code and cursor table, and its geometry.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "brevand/cursor/cursor_setters.h"
#include "brevand/tools/anchor_table.h"
#include "brevand/tools/tool_traits.h"
#include "foundation/tool_delegate_base.h"
#include "host/sdk/drawing.h"

// What a tool's geometry works from on one call.
struct ToolFrame {
  PDDB* db;
  PDTPoint<double> p0;  // the first point, in the plan
  PDTPoint<double> p1;  // the second click, or the mouse while a one-click tool drags
  double scale;         // the drawing scale: settings hold real sizes and are divided by it
  bool optionDown;
  double c;            // fixed-size tools: the drag factor; 1 for every other tool
  std::int8_t anchor;  // anchored tools: the code read for this call; 0 for every other tool
};

// Where a tool's geometry puts what it makes: the list that the call returns, with the list form
// the tool calls. A preview (phases 0 and 1) holds the base-line markers and the objects; a
// commit (phase 2) the objects alone. Only that one list is built: it is made on every mouse move.
class ToolOutput {
 public:
  ToolOutput(PDDB* db, AppendForm form, PDDrawingPhase phase);

  // A copy of the object as it is now; the caller may change it and emit it again.
  void emit(const PDObject& object);
  // Into a preview only (the base-line markers); nothing at a commit.
  void preview(PDObject&& object);

  // Nothing that is not finite goes in: a shape object that is not finite marks the whole shape
  // as failed, and a marker that is not finite is left out on its own.
  bool shapeIsFinite() const { return shapeIsFinite_; }
  // Leaves out every shape object: nothing to commit, and only the markers to show.
  void dropShape();

  // What the call returns.
  const PDObjectList& objects() const { return objects_; }

 private:
  // The most objects a tool emits on one call: the parallel-line tools' pair.
  static constexpr std::size_t kMostEmitted = 2;
  static constexpr std::size_t kMarkers = 2;

  template <typename Object>
  void append(Object&& object);

  PDDB* db_;
  AppendForm form_;
  bool commit_;
  bool shapeIsFinite_ = true;
  PDObjectList objects_;
  // Where the markers sit in objects_, so that a failed shape can leave them alone.
  std::array<std::size_t, kMarkers> markerAt_{};
  std::size_t markerCount_ = 0;
};

class ElevationToolDelegate : public ToolDelegateBase {
 public:
  // host: at the press (phase 0), on every later mouse event (1), and once when done (2). Phases
  // 0 and 1 return the preview: the two base-line markers and the shape; phase 2 the shape alone,
  // which the host adds to the drawing. Empty when the tool has no drawing to work in.
  PDObjectList createObjects(PDDrawingPhase phase) override;
  // host: after each click and at the release; by the tool's click kind.
  bool isDone() override;
  // host: after every event while the tool is chosen; by the tool's cursor rule.
  void cursorUpdate() override;

  const ToolTraits& traits() const { return traits_; }

 protected:
  explicit ElevationToolDelegate(const ToolTraits& traits);

  // The tool's shape for this call, given `object` (of the tool's type, with the tool's
  // attributes where it takes them): emits what the tool makes. A tool that emits nothing (the
  // default) commits nothing and plays no sound.
  virtual void build(const ToolFrame& /*frame*/, PDObject& /*object*/, ToolOutput& /*out*/) {}
  // Tools that give `object` its shape before it takes the tool attributes (the polygon tools):
  // called just before the attributes, after the drag guide and the cursor; build() then emits
  // the shaped object. Default: nothing, the shape comes in build().
  virtual void shapeBeforeAttributes(const ToolFrame& /*frame*/, PDObject& /*object*/) {}

  // Anchored tools: the stored anchor code, read through the traits' getter; 0 for the others.
  std::int8_t anchorCode() const { return traits_.anchor != nullptr ? traits_.anchor() : 0; }
  // The cursor of `code` as cursorUpdate shows it; nullptr sets none. Default: the host's 608.
  virtual CursorSetter cursorOfCode(std::int8_t code) const;
  // The cursor that createObjects shows for `code`; the same as cursorUpdate's unless a tool
  // says otherwise.
  virtual CursorSetter runCursorOfCode(std::int8_t code) const { return cursorOfCode(code); }

  // The point tool's log lines: first thing in a call, and just before it returns (before the
  // insert sound at phase 2). `inserting`: a commit that hands the host a shape to add.
  virtual void callStarts(PDDrawingPhase /*phase*/) {}
  virtual void callEnds(bool /*inserting*/) {}

 private:
  void addGuides(const ToolFrame& frame) const;
  // Adds `line` as a construction line unless it is not finite.
  void addGuide(const PDTLine<double>& line) const;
  void addMarkers(const ToolFrame& frame, ToolOutput& out) const;

  const ToolTraits traits_;
};

// Makes the host's cursor 608 current: the cursor of the tools without anchors.
void SetHostToolCursor();

// A tool whose cursor is the row of its anchor code in `Cursors` (rows with a `cursor` member),
// or `Fallback` for a code outside the table.
template <const auto& Cursors, CursorSetter Fallback = nullptr>
class AnchoredTool : public ElevationToolDelegate {
 protected:
  using ElevationToolDelegate::ElevationToolDelegate;
  CursorSetter cursorOfCode(std::int8_t code) const override {
    return AnchorCursor(Cursors, code, Fallback);
  }
};
