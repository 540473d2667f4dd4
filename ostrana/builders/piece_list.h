// The pieces an opening builder makes before they reach a group: built in a scratch list, checked
// for finite coordinates, and only then appended to the caller's group.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "host/sdk/attributes.h"
#include "host/sdk/object.h"

class PDDB;

// The pieces of one builder call, in drawing order.
class PieceList {
 public:
  // Lines take the current tool's attributes.
  PieceList();
  // Lines take `wall`.
  explicit PieceList(const PDAttributeRec& wall);

  // The pen width of the lines added from now on.
  void SetLineWidth(double width) { line_.SetLineWidth(width); }
  void AddLine(const PDTPoint<double>& a, const PDTPoint<double>& b);
  // A line between each two neighbouring points, in order.
  void AddPath(std::initializer_list<PDTPoint<double>> points);
  void Add(const PDObject& piece);

  // Turns the pieces from index `from` on about `pivot` (a turn by 0 leaves them bit-identical).
  void Rotate(PDDB* db, double angle, const PDTPoint<double>& pivot, std::size_t from = 0);

  std::size_t size() const { return objects_.size(); }
  const PDObjectList& Objects() const { return objects_; }

 private:
  friend bool DeliverPieces(PDObject& group, PieceList&& pieces);

  // Room for the pieces of most builders at once: they are built on every mouse move.
  static constexpr std::size_t kUsualPieces = 8;

  PDObject line_;
  PDObjectList objects_;
};

// True when every piece is finite (IsFiniteShape).
bool AllFinite(const PieceList& pieces);

// Appends every piece to the group's own list, selects each and refreshes the group's bounds, but
// only when every piece is finite: otherwise the group is left as it was and the result is false,
// which the tools take as "draw nothing, commit nothing, play the error sound".
bool DeliverPieces(PDObject& group, const PieceList& pieces);
// The same, handing the pieces over rather than copying them; `pieces` keeps only what is left
// of them.
bool DeliverPieces(PDObject& group, PieceList&& pieces);
