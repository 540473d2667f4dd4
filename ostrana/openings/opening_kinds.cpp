// The door's and the window's settings block and builders for the shared opening flow.
#include "ostrana/openings/opening_kinds.h"

#include "ostrana/builders/centre_line.h"
#include "ostrana/builders/door_symbol.h"
#include "ostrana/builders/wall_cut.h"
#include "ostrana/builders/window_symbol.h"
#include "ostrana/settings_blocks.h"

namespace {

class PortaKind final : public OpeningKind {
 public:
  OpeningRules Load() override {
    block_.GetDefaultsFromPlist();
    OpeningRules rules;
    rules.fixed = block_.TipoInserimento != 0;
    rules.mezzeria = block_.TipoMezzeria;
    rules.wallDistance = block_.DistanzaMuro;
    rules.fixedWidth = block_.Larghezza1 + (block_.NumAnte == 2 ? block_.Larghezza2 : 0.0);
    rules.splay = block_.TipoSguincio != 0;
    // A bare opening without splay, and a hinged door drawn closed, have no side to choose.
    rules.sideNeeded = (block_.TipoPorta != 0 || rules.splay) &&
                       !(block_.TipoPorta == 1 && block_.Angolo == 0 && !rules.splay);
    rules.buildsWithoutSide = true;
    return rules;
  }
  bool Symbol(PDDB* db, int q, PDObject& group, const PDUnitRecord& units,
              const OpeningCorners& c) override {
    return CreaPorta(db, block_, q, group, units, c.p1, c.p2, c.p3, c.p4, false);
  }
  bool Jambs(PDDB* db, PDObject& group, const PDUnitRecord& units, const PDAttributeRec& wall,
             OpeningCorners& c, int q) override {
    return CreaSguincio(db, block_, group, units, wall, c.p1, c.p2, c.p3, c.p4, q, false);
  }
  bool Centre(PDDB* db, PDObject& group, const PDUnitRecord& units, const OpeningCorners& c,
              bool flip) override {
    return CreaLineaDiMezzeria(db, block_, group, units, c.p1, c.p2, c.p3, c.p4, flip, false);
  }
  bool Cut(PDDB* db, PDObjectList result, const PDObjectSpec& wallA, const PDObjectSpec& wallB,
           const OpeningCorners& a) override {
    return TagliaLinee(db, result, wallA, wallB, a.p1, a.p2, a.p3, a.p4);
  }

 private:
  CPortaDefaults block_;
};

class FinestraKind final : public OpeningKind {
 public:
  OpeningRules Load() override {
    block_.GetDefaultsFromPlist();
    OpeningRules rules;
    rules.fixed = block_.TipoInserimentoF != 0;
    rules.mezzeria = block_.TipoMezzeriaF;
    rules.wallDistance = block_.DistanzaMuroF;
    rules.fixedWidth = block_.LarghezzaF;  // whatever the leaf count
    rules.splay = block_.TipoSguincioF != 0;
    // A window has no swing: the side click only chooses the face the splay widens toward.
    rules.sideNeeded = rules.splay;
    rules.buildsWithoutSide = false;
    return rules;
  }
  bool Symbol(PDDB* db, int q, PDObject& group, const PDUnitRecord& units,
              const OpeningCorners& c) override {
    return CreaFinestra(db, block_, q, group, units, c.p1, c.p2, c.p3, c.p4, false);
  }
  bool Jambs(PDDB* db, PDObject& group, const PDUnitRecord& units, const PDAttributeRec& wall,
             OpeningCorners& c, int q) override {
    return CreaSguincioFinestra(db, block_, group, units, wall, c.p1, c.p2, c.p3, c.p4, q, false);
  }
  bool Centre(PDDB* db, PDObject& group, const PDUnitRecord& units, const OpeningCorners& c,
              bool flip) override {
    return CreaLineaDiMezzeriaFinestra(db, block_, group, units, c.p1, c.p2, c.p3, c.p4, flip,
                                       false);
  }
  bool Cut(PDDB* db, PDObjectList result, const PDObjectSpec& wallA, const PDObjectSpec& wallB,
           const OpeningCorners& a) override {
    return TagliaLineeFinestra(db, result, wallA, wallB, a.p1, a.p2, a.p3, a.p4);
  }

 private:
  CFinestraDefaults block_;
};

}  // namespace

std::unique_ptr<OpeningKind> MakePortaKind() {
  return std::make_unique<PortaKind>();
}

std::unique_ptr<OpeningKind> MakeFinestraKind() {
  return std::make_unique<FinestraKind>();
}
