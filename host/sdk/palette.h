// The host's tool palettes: palette items, palettes with their groups, the palette windows that
// plug-ins open (a process-wide registry that pdhost lists and picks from), and the current tool.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/kit/export.h"
#include "host/sdk/drawing_tool.h"
#include "host/sdk/point.h"
#include "host/sdk/tool_attr.h"
#include "host/sdk/uuid.h"

// The kind of a palette item; plug-ins' drawing tools are type 1.
using PDToolType = int;
inline constexpr PDToolType kPDDrawingToolType = 1;

// One tool of a palette: its name, identifier, type, flags, attributes, icon and drawing tool.
class PD_API PDToolPaletteItem {
 public:
  PDToolPaletteItem(std::string name, const PDToolID& id, PDToolType type, unsigned flags,
                    const PDToolAttr& attributes);
  PDToolPaletteItem(const PDToolPaletteItem&) = delete;
  PDToolPaletteItem& operator=(const PDToolPaletteItem&) = delete;

  const std::string& Name() const { return name_; }
  const PDToolID& ToolID() const { return id_; }
  PDToolType ToolType() const { return type_; }
  unsigned Flags() const { return flags_; }

  // The icon's file:// URL; empty when the item has none.
  void SetToolImageURL(std::string url) { imageURL_ = std::move(url); }
  const std::string& ToolImageURL() const { return imageURL_; }

  void SetDrawingTool(PDDrawingToolBridge* bridge) { drawingTool_ = bridge; }
  PDDrawingToolBridge* DrawingTool() const { return drawingTool_; }
  // The drawing tool behind the bridge, or nullptr.
  CPDDrawingTool* Tool() const { return PDDrawingToolFromBridge(drawingTool_); }

  const PDToolAttr& ToolAttributes() const { return attributes_; }
  // What the host does when the user changes the tool's attributes: the item takes them, they
  // are saved for the tool (PDUserDefaults::SaveToolSettings) and, for the current tool, the
  // active drawing draws with them.
  void SetToolAttributes(const PDToolAttr& attributes);

 private:
  std::string name_;
  PDToolID id_;
  PDToolType type_;
  unsigned flags_;
  PDToolAttr attributes_;
  std::string imageURL_;
  PDDrawingToolBridge* drawingTool_ = nullptr;
};

using PDToolPaletteItemRef = std::shared_ptr<PDToolPaletteItem>;

// A palette: numbered groups of items, in the order they were added.
class PD_API PDToolPalette {
 public:
  explicit PDToolPalette(const PDUUID& id);

  const PDUUID& ID() const { return id_; }

  // Adds an empty group at the end and returns its index (0 for the first).
  int AddGroup();
  // Adds the item at the end of the group. False (nothing added) for a null item or a group that
  // does not exist.
  bool AddTool(PDToolPaletteItemRef item, int group);

  const std::vector<std::vector<PDToolPaletteItemRef>>& Groups() const { return groups_; }
  // The item of this palette with the identifier, or nullptr.
  PDToolPaletteItemRef FindTool(const PDToolID& id) const;
  // The first item of this palette with exactly this name, or nullptr.
  PDToolPaletteItemRef FindToolByName(std::string_view name) const;

  // The item with the identifier in any palette that has a window, or nullptr.
  static PDToolPaletteItemRef GetToolByToolID(const PDToolID& id);

  // The tool the user has chosen, or nullptr.
  static PDToolPaletteItemRef CurrentTool();
  // Chooses a tool as the user does by clicking it: the active drawing (if any) takes the tool's
  // attributes as its current ones, the previous tool's delegate is told becomeInactive, the new
  // one's becomeActive. Null chooses no tool.
  static void SetCurrentTool(PDToolPaletteItemRef item);

 private:
  PDUUID id_;
  std::vector<std::vector<PDToolPaletteItemRef>> groups_;
};

// Opens a floating window showing the palette at topLeft and registers it with the host. The
// host keeps the palette. Returns the window's number among the open palette windows, or -1 for a
// null palette (nothing is registered).
PD_API int CreateToolPaletteWindow(const std::string& title, int kind,
                                   const PDTPoint<double>& topLeft,
                                   std::shared_ptr<PDToolPalette> palette);
