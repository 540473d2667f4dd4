// The host's drawing tool and the delegate base class through which a plug-in's tool takes part:
// drawing phases, construction lines, acquired points and the delegate's 28 virtual operations.
#pragma once

#include <memory>
#include <vector>

#include "host/kit/export.h"
#include "host/sdk/line.h"
#include "host/sdk/object_list.h"
#include "host/sdk/point.h"
#include "host/sdk/rect.h"

class PDDB;
class EditHandler;
class CPDDrawingTool;
class CPDDrawingToolBase;

namespace kit {
class ViewController;
}

// The phase argument of createObjects.
enum PDDrawingPhase : int {
  kPDPhaseStart = 0,     // the press that starts an object: return a preview list
  kPDPhaseTracking = 1,  // every later mouse event while the tool runs: return a preview list
  kPDPhaseCommit = 2,    // the tool is done: return the objects the host adds to the drawing
};

// A guide line that a tool shows while it runs; never part of the drawing.
class PD_API PDConstructionLine {
 public:
  explicit PDConstructionLine(const PDTLine<double>& line) : line_(line) {}
  const PDTLine<double>& Line() const { return line_; }
  bool operator==(const PDConstructionLine&) const = default;

 private:
  PDTLine<double> line_;
};

// The handle through which a palette item reaches its drawing tool. Plug-ins only pass it on.
struct PD_API PDDrawingToolBridge {
  CPDDrawingToolBase* tool = nullptr;
};

// The base class of every tool of a plug-in. The host calls these operations on its main thread
// while the tool is chosen and runs; every default is the host's own behaviour. The virtual
// operations are declared in the host's slot order; do not reorder them.
class PD_API CPDDrawingToolDelegate {
 public:
  CPDDrawingToolDelegate();
  CPDDrawingToolDelegate(const CPDDrawingToolDelegate&) = delete;
  CPDDrawingToolDelegate& operator=(const CPDDrawingToolDelegate&) = delete;

  virtual ~CPDDrawingToolDelegate();
  // host: at the press that starts an object (phase 0), on every later mouse event (1), and once
  // when isDone answers true (2). Default: an empty list.
  virtual PDObjectList createObjects(PDDrawingPhase phase);
  // host: after each click, and at the release of the button. Default: two points acquired.
  virtual bool isDone();
  // host: when the tool is chosen in a palette / when another tool is chosen. Default: nothing.
  virtual void becomeActive();
  virtual void becomeInactive();
  // host: before the first createObjects of an object / after its run ends. Default: nothing.
  virtual void toolBeginEditing();
  virtual void toolEndEditing();
  // host: after every event while the tool is chosen. Default: leaves the cursor as it is.
  virtual void cursorUpdate();
  // The host's questions about scrolling, clicks, selection, snapping and constraint, asked by
  // its event loop while the tool runs. The stand-in's driver asks none of them; they keep their
  // slots so that a plug-in's overrides stay where the host expects them.
  virtual bool wantsAutoScrolling();                                // default true
  virtual bool wantsScrollingWhileMouseIsUp();                      // default false
  virtual bool toolHandlesMultipleClicks();                         // default false
  virtual bool ignoresQuickClick();                                 // default false
  virtual bool drawSelectionState();                                // default false
  virtual bool requiresSelection();                                 // default false
  virtual bool allowsPicking();                                     // default false
  virtual bool shouldConstrainTrackingPoint();                      // default false
  virtual void constrainPoint(PDTPoint<double>& point);             // default: unchanged
  virtual void constrainPointIfRequested(PDTPoint<double>& point);  // default: unchanged
  virtual bool allowSnappingToEntryPoints();                        // default true
  virtual bool successful();                                        // default true
  // host: whenever the modifier keys change while the tool runs, with the new flags.
  virtual void handleFlagsChanged(unsigned long long flags);
  // host: when the user asks the tool to step to its next option. Default: nothing.
  virtual void toggleThroughOptions();
  // host: when a run starts; the handler serves the numeric-entry fields. Default: none.
  virtual std::shared_ptr<EditHandler> createEditHandler();
  // host: when it shows the tool's settings area / popover. The delegate keeps ownership.
  // Default: none.
  virtual kit::ViewController* toolSettingsViewController();
  virtual kit::ViewController* toolSettingsPopoverViewController();
  // host: when it redraws the tool's own feedback (the stand-in never does: previews are the
  // createObjects lists). The area to redraw; default: an empty rectangle.
  virtual PDTRect<double> dirtyRect();
  // Draws that feedback; the environment is the host's drawing context, opaque here. Default:
  // draws nothing.
  virtual void drawRectWithEnv(const PDTRect<double>& rect, void* env);

  // The drawing tool that wraps this delegate; null until one is made around it.
  CPDDrawingTool* tool = nullptr;
};

// The part of a host drawing tool that a palette item refers to.
class PD_API CPDDrawingToolBase {
 public:
  CPDDrawingToolBase();
  CPDDrawingToolBase(const CPDDrawingToolBase&) = delete;
  CPDDrawingToolBase& operator=(const CPDDrawingToolBase&) = delete;
  virtual ~CPDDrawingToolBase();

  // The handle for PDToolPaletteItem::SetDrawingTool. It outlives the tool: once the tool is
  // destroyed it leads nowhere, so an item that keeps it never reaches freed memory.
  PDDrawingToolBridge* bridge() { return bridge_; }

  // The drawing the tool works in: the one the host set, else the active drawing, else null.
  PDDB* db() const;
  void setDB(PDDB* db) { db_ = db; }  // host

 private:
  PDDrawingToolBridge* bridge_;
  PDDB* db_ = nullptr;
};

// The host drawing tool around one delegate. It does not own the delegate (plug-ins keep their
// delegates for the life of the process).
class PD_API CPDDrawingTool : public CPDDrawingToolBase {
 public:
  explicit CPDDrawingTool(CPDDrawingToolDelegate* delegate);
  ~CPDDrawingTool() override;

  CPDDrawingToolDelegate* delegate() const { return delegate_; }

  // The points acquired by clicks in this run, in order.
  const std::vector<PDTPoint<double>>& pts() const { return points_; }
  // The k-th acquired point for k below pts().size(); the mouse for any other k.
  PDTPoint<double> pointAtIndex(long k) const;
  const PDTPoint<double>& mouse() const { return mouse_; }

  // Guides of the current event; the host clears them before each createObjects call.
  void addConstructionLine(const PDConstructionLine& line) { constructionLines_.push_back(line); }
  const std::vector<PDConstructionLine>& constructionLines() const { return constructionLines_; }

  // host: the event driver's handles (the mouse and acquiring points go through
  // PDDrawingToolEvents, host_side/drawing_tool_events.h).
  void clearPoints() { points_.clear(); }
  void clearConstructionLines() { constructionLines_.clear(); }
  // Called by a delegate that is destroyed first; the tool then drives nothing.
  void detachDelegate() { delegate_ = nullptr; }

 private:
  friend class PDDrawingToolEvents;

  void setMouse(const PDTPoint<double>& point) { mouse_ = point; }
  void acquirePoint(const PDTPoint<double>& point) { points_.push_back(point); }

  CPDDrawingToolDelegate* delegate_;
  std::vector<PDTPoint<double>> points_;
  PDTPoint<double> mouse_;
  std::vector<PDConstructionLine> constructionLines_;
};

// The drawing tool a bridge leads to, or nullptr (no bridge, or no such tool any more).
PD_API CPDDrawingTool* PDDrawingToolFromBridge(const PDDrawingToolBridge* bridge);
