// The door symbol and jamb builders: the shared opening run with the door kinds and the pocket
// recess.
#include "ostrana/builders/door_symbol.h"

#include "ostrana/builders/door_kinds.h"
#include "ostrana/builders/door_pocket.h"
#include "ostrana/builders/opening_symbol.h"

namespace {

// Door kind code of the pocket door, the index of CreaPortaScomparsa in CreaTipoPorta's table.
constexpr int kPocketDoor = 3;

}  // namespace

bool CreaPorta(PDDB* db, CPortaDefaults block, int quadrant, PDObject& group, PDUnitRecord units,
               const PDTPoint<double>& p1, const PDTPoint<double>& p2, const PDTPoint<double>& p3,
               const PDTPoint<double>& p4, bool atScaleOne) {
  // One scale for both the shared settings and the leaves, so the leaves line up with the sills
  // and reveals.
  const double sc = BuilderScale(units, atScaleOne);
  // Captures block, quadrant and sc by reference, so CreaApertura must not keep this callback past
  // the call.
  const OpeningFill leaves = [&](PieceList& out, const PDTPoint<double>& a,
                                 const PDTPoint<double>& b, const PDTPoint<double>& q3,
                                 const PDTPoint<double>& q4) {
    CreaTipoPorta(out, block, DoorOpening{a, b, q3, q4, quadrant, sc});
  };
  return CreaApertura(db, SettingsOf(block, sc), leaves, group, p1, p2, p3, p4);
}

bool CreaSguincio(PDDB* db, CPortaDefaults block, PDObject& group, PDUnitRecord units,
                  const PDAttributeRec& wall, const PDTPoint<double>& p1,
                  const PDTPoint<double>& p2, PDTPoint<double>& p3, PDTPoint<double>& p4,
                  int quadrant, bool atScaleOne) {
  const double sc = BuilderScale(units, atScaleOne);
  JambRecess recess;
  // Only a pocket door needs a recess; for any other kind `recess` stays default-constructed.
  if (block.TipoPorta == kPocketDoor) {
    recess = [&](PieceList& out, const PDTPoint<double>& a, const PDTPoint<double>& b,
                 const PDTPoint<double>& c, const PDTPoint<double>& d) {
      CreaIncavoPortaAScomparsa(out, block, DoorOpening{a, b, c, d, quadrant, sc});
    };
  }
  // p3 and p4 pass by reference so that a splay can move them to its outer ends.
  return CreaStipiti(db, SettingsOf(block, sc), recess, group, wall, p1, p2, p3, p4);
}
