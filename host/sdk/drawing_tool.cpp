// The host drawing tool and the host's defaults of the tool delegate's operations.
#include "host/sdk/drawing_tool.h"

#include <mutex>

#include "host/sdk/drawing.h"

namespace {

// Bridges of destroyed tools stay allocated (and reachable from here) for the life of the
// process: palette items may still hold them. Tools are rarely destroyed, so this stays small.
void retireBridge(PDDrawingToolBridge* bridge) {
  // The mutex and the vector are allocated on the heap and never deleted, so the language never
  // destroys them at exit and a tool destroyed late in shutdown can still retire its bridge; the
  // lock serialises retirements made from several threads.
  static auto* mutex = new std::mutex;
  static auto* retired = new std::vector<std::unique_ptr<PDDrawingToolBridge>>;
  const std::lock_guard lock(*mutex);
  // The vector takes ownership of the bridge. The tool's destructor has already nulled the
  // bridge's tool, so PDDrawingToolFromBridge on a bridge kept here answers nullptr.
  retired->emplace_back(bridge);
}

}  // namespace

CPDDrawingToolDelegate::CPDDrawingToolDelegate() = default;

CPDDrawingToolDelegate::~CPDDrawingToolDelegate() {
  // A tool outliving its delegate must not call through a dangling pointer.
  if (tool != nullptr && tool->delegate() == this) {
    tool->detachDelegate();
  }
}

PDObjectList CPDDrawingToolDelegate::createObjects(PDDrawingPhase /*phase*/) {
  return {};
}

bool CPDDrawingToolDelegate::isDone() {
  // The default fits a two-click object. After the first click pts().size() is 1, giving false;
  // after the second it is 2, giving true. Without a tool it is always false.
  return tool != nullptr && tool->pts().size() >= 2;
}

void CPDDrawingToolDelegate::becomeActive() {}
void CPDDrawingToolDelegate::becomeInactive() {}
void CPDDrawingToolDelegate::toolBeginEditing() {}
void CPDDrawingToolDelegate::toolEndEditing() {}
void CPDDrawingToolDelegate::cursorUpdate() {}
bool CPDDrawingToolDelegate::wantsAutoScrolling() {
  return true;
}
bool CPDDrawingToolDelegate::wantsScrollingWhileMouseIsUp() {
  return false;
}
bool CPDDrawingToolDelegate::toolHandlesMultipleClicks() {
  return false;
}
bool CPDDrawingToolDelegate::ignoresQuickClick() {
  return false;
}
bool CPDDrawingToolDelegate::drawSelectionState() {
  return false;
}
bool CPDDrawingToolDelegate::requiresSelection() {
  return false;
}
bool CPDDrawingToolDelegate::allowsPicking() {
  return false;
}
bool CPDDrawingToolDelegate::shouldConstrainTrackingPoint() {
  return false;
}
void CPDDrawingToolDelegate::constrainPoint(PDTPoint<double>& /*point*/) {}
void CPDDrawingToolDelegate::constrainPointIfRequested(PDTPoint<double>& /*point*/) {}
bool CPDDrawingToolDelegate::allowSnappingToEntryPoints() {
  return true;
}
bool CPDDrawingToolDelegate::successful() {
  return true;
}
void CPDDrawingToolDelegate::handleFlagsChanged(unsigned long long /*flags*/) {}
void CPDDrawingToolDelegate::toggleThroughOptions() {}
std::shared_ptr<EditHandler> CPDDrawingToolDelegate::createEditHandler() {
  return nullptr;
}
kit::ViewController* CPDDrawingToolDelegate::toolSettingsViewController() {
  return nullptr;
}
kit::ViewController* CPDDrawingToolDelegate::toolSettingsPopoverViewController() {
  return nullptr;
}
PDTRect<double> CPDDrawingToolDelegate::dirtyRect() {
  return {};
}
void CPDDrawingToolDelegate::drawRectWithEnv(const PDTRect<double>& /*rect*/, void* /*env*/) {}

// The bridge is a separate allocation so that it can outlive the tool; the tool never deletes it.
CPDDrawingToolBase::CPDDrawingToolBase() : bridge_(new PDDrawingToolBridge{this}) {}

CPDDrawingToolBase::~CPDDrawingToolBase() {
  // Nulling first means an item still holding the bridge reaches no tool once the retired list
  // keeps it.
  bridge_->tool = nullptr;
  retireBridge(bridge_);
}

PDDB* CPDDrawingToolBase::db() const {
  // The fallback is looked up on each call, so without setDB the answer follows whichever drawing
  // is active at that moment.
  return db_ != nullptr ? db_ : ActiveDrawingWindow();
}

CPDDrawingTool::CPDDrawingTool(CPDDrawingToolDelegate* delegate) : delegate_(delegate) {
  if (delegate_ != nullptr) {
    // A second tool made around the same delegate takes this link over.
    delegate_->tool = this;
  }
}

CPDDrawingTool::~CPDDrawingTool() {
  // The link is cleared only while it still names this tool, so destroying an older tool does not
  // cut the delegate off from a newer one.
  if (delegate_ != nullptr && delegate_->tool == this) {
    delegate_->tool = nullptr;
  }
}

PDTPoint<double> CPDDrawingTool::pointAtIndex(long k) const {
  // With two acquired points, k = 1 gives the second point, while k = 2 and k = -1 both give the
  // mouse.
  if (k >= 0 && static_cast<std::size_t>(k) < points_.size()) {
    return points_[static_cast<std::size_t>(k)];
  }
  return mouse_;
}

CPDDrawingTool* PDDrawingToolFromBridge(const PDDrawingToolBridge* bridge) {
  if (bridge == nullptr) {
    return nullptr;
  }
  // The cast answers nullptr once the tool is destroyed (the bridge's tool is then null) and for a
  // base tool that is not a CPDDrawingTool.
  return dynamic_cast<CPDDrawingTool*>(bridge->tool);
}
