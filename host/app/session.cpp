// The state a session script works on.
#include "host/app/session.h"

#include <system_error>

#include "host/app/script.h"

namespace pdhost {

Session::Session(std::ostream& out) : out_(out) {}

Session::~Session() {
  // The driver is destroyed first, while the drawing and tool it was bound to still exist.
  driver_.reset();
  // The active window is cleared only when it is still this session's last drawing, so a window
  // made active elsewhere is left alone.
  if (hasDrawing() && ActiveDrawingWindow() == drawings_.back().get()) {
    SetActiveDrawingWindow(nullptr);
  }
  // The log sink is restored only if a log command replaced it.
  if (!logFiles_.empty()) {
    kit::setLogSink(previousSink_);
  }
}

std::filesystem::path Session::outputPath(const std::filesystem::path& name) const {
  // Absolute names ignore the output folder. With an empty folder, a relative name stays relative
  // to the current folder.
  const std::filesystem::path path = name.is_absolute() ? name : outputFolder_ / name;
  std::error_code error;
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), error);
  }
  if (error) {
    throw ScriptError("cannot make the folder " + path.parent_path().string() + ": " +
                      error.message());
  }
  return path;
}

void Session::logTo(const std::filesystem::path& path) {
  std::unique_ptr<LogFile> file = LogFile::open(outputPath(path));
  if (!file) {
    throw ScriptError("cannot write the log file " + path.string());
  }
  kit::LogSink* previous = kit::setLogSink(file.get());
  // Only the first replacement records the sink to return to. The destructor therefore restores
  // the sink from before the session, not an earlier log file.
  if (logFiles_.empty()) {
    previousSink_ = previous;
  }
  logFiles_.push_back(std::move(file));
}

}  // namespace pdhost

namespace pdhost {

PDDB& Session::newDrawing(bool canvasGiven) {
  // The old driver is bound to the previous drawing, so it is dropped before the new drawing
  // becomes active and rebuilt afterwards.
  driver_.reset();
  drawings_.push_back(std::make_unique<PDDB>());
  canvasGiven_ = canvasGiven;
  SetActiveDrawingWindow(drawings_.back().get());
  if (tool_) {
    // As when the tool is chosen: the drawing draws with the current tool's attributes.
    drawings_.back()->SetCurrentAttributes(tool_->ToolAttributes().Attributes());
  }
  bindDriver();
  return *drawings_.back();
}

PDDB& Session::drawing() {
  if (!hasDrawing()) {
    throw ScriptError("there is no drawing yet (start the script with the drawing command)");
  }
  return *drawings_.back();
}

void Session::chooseTool(PDToolPaletteItemRef item) {
  driver_.reset();
  // Dropping the driver before the palette switches means no driver for the old tool outlives its
  // choice.
  PDToolPalette::SetCurrentTool(item);
  tool_ = std::move(item);
  bindDriver();
}

PDToolDriver& Session::driver() {
  if (!tool_) {
    throw ScriptError("no tool is chosen (use the tool command first)");
  }
  // Called only for its throw when there is no drawing yet.
  drawing();
  if (!driver_) {
    throw ScriptError("the tool " + tool_->Name() + " has no drawing tool to drive");
  }
  return *driver_;
}

void Session::bindDriver() {
  if (!tool_ || !hasDrawing()) {
    return;
  }
  // A palette item with no drawing tool leaves driver_ empty, since every caller resets it first;
  // driver() then reports that case.
  if (CPDDrawingTool* tool = tool_->Tool()) {
    driver_ = std::make_unique<PDToolDriver>(*drawings_.back(), *tool);
  }
}

}  // namespace pdhost
