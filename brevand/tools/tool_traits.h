// What sets one Brevand drawing tool apart in the common run of steps: its click kind, its object,
// its guides, where its cursor comes from and the few departures of single tools, as plain data.
#pragma once

#include <cstdint>

// When a tool has all its input.
enum class ClickKind {
  kOneClick,  // at the release of the button that started the drag
  kTwoClick,  // at the second click
};

// The plan point whose reference guide (to the plan base line) the tool shows.
enum class GuideFrom { kP0, kP1 };

// Which of the host's forms of PDObjectList::Append the tool fills its lists with. The stand-in
// stores the object the same way in each; the tools still call the form they were written with.
enum class AppendForm {
  kNoDrawing,    // Append(nullptr, object)
  kWithDrawing,  // Append(db, object)
  kOneArgument,  // Append(object)
};

// Where the tool's cursor comes from, and so when the run of steps sets it.
enum class CursorRule {
  kHost608,  // the host's cursor 608, set after the guides
  kAnchor,   // the cursor of the stored anchor code, set before the attributes
};

struct ToolTraits {
  const char* className;  // for the construction and destruction log lines
  ClickKind clicks;
  int objectType;       // the host type of the object the tool makes
  GuideFrom guideFrom;  // reference guide, shown with guides on
  bool pointGuide;      // the line P0-P1, shown with guides on
  bool dragGuide;       // fixed-size tools: the drag guide on every call, and the factor c
  CursorRule cursor;
  AppendForm append;
  bool appliesAttributes;     // false only for the point tool
  bool objectsBeforeMarkers;  // the preview list holds the objects first, the markers after
  std::int8_t (*anchor)();    // anchored tools: the getter of the stored anchor code
};

// The traits of a tool that takes the common path: tool attributes applied, the markers first in
// the preview list. MakeToolTraits: the host's cursor 608; MakeAnchoredToolTraits: the cursor of
// the code that `anchor` reads.
constexpr ToolTraits MakeToolTraits(const char* className, ClickKind clicks, int objectType,
                                    GuideFrom guideFrom, bool pointGuide, bool dragGuide,
                                    AppendForm append = AppendForm::kNoDrawing) {
  return {.className = className,
          .clicks = clicks,
          .objectType = objectType,
          .guideFrom = guideFrom,
          .pointGuide = pointGuide,
          .dragGuide = dragGuide,
          .cursor = CursorRule::kHost608,
          .append = append,
          .appliesAttributes = true,
          .objectsBeforeMarkers = false,
          .anchor = nullptr};
}

constexpr ToolTraits MakeAnchoredToolTraits(const char* className, ClickKind clicks, int objectType,
                                            GuideFrom guideFrom, bool pointGuide, bool dragGuide,
                                            std::int8_t (*anchor)(),
                                            AppendForm append = AppendForm::kNoDrawing) {
  ToolTraits traits =
      MakeToolTraits(className, clicks, objectType, guideFrom, pointGuide, dragGuide, append);
  traits.cursor = CursorRule::kAnchor;
  traits.anchor = anchor;
  return traits;
}
