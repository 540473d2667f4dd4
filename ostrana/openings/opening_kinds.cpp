// The door and the window as opening kinds: the rules each block gives the run, and the table of
// builders each calls.
#include "ostrana/openings/opening_kinds.h"

#include "ostrana/builders/centre_line.h"
#include "ostrana/builders/door_symbol.h"
#include "ostrana/builders/wall_cut.h"
#include "ostrana/builders/window_symbol.h"

namespace {

using Pt = PDTPoint<double>;

// The points at which the side is chosen: the walls, then two jambs, or one at a fixed width.
int SideCount(const OpeningRules& rules) {
  return rules.fixed ? 3 : 4;
}

OpeningRules RulesOf(const CPortaDefaults& block) {
  OpeningRules rules;
  rules.fixed = block.TipoInserimento != 0;
  rules.mezzeria = block.TipoMezzeria;
  rules.wallDistance = block.DistanzaMuro;
  rules.fixedWidth = block.Larghezza1 + (block.NumAnte == 2 ? block.Larghezza2 : 0.0);
  rules.splay = block.TipoSguincio != 0;
  // A bare opening without splay, and a hinged door drawn closed, have no side to choose.
  rules.sideNeeded = (block.TipoPorta != 0 || rules.splay) &&
                     !(block.TipoPorta == 1 && block.Angolo == 0 && !rules.splay);
  rules.buildsWithoutSide = true;
  return rules;
}

OpeningRules RulesOf(const CFinestraDefaults& block) {
  OpeningRules rules;
  rules.fixed = block.TipoInserimentoF != 0;
  rules.mezzeria = block.TipoMezzeriaF;
  rules.wallDistance = block.DistanzaMuroF;
  rules.fixedWidth = block.LarghezzaF;  // whatever the leaf count
  rules.splay = block.TipoSguincioF != 0;
  // A window has no swing: the side click only chooses the face the splay widens toward.
  rules.sideNeeded = rules.splay;
  rules.buildsWithoutSide = false;
  return rules;
}

// The builders of one kind, all on its block; the last flag of each is the at-scale-one flag
// (the centre line's is not used).
template <class Block>
struct OpeningBuilders {
  bool (*symbol)(PDDB*, Block, int, PDObject&, PDUnitRecord, const Pt&, const Pt&, const Pt&,
                 const Pt&, bool);
  bool (*jambs)(PDDB*, Block, PDObject&, PDUnitRecord, const PDAttributeRec&, const Pt&, const Pt&,
                Pt&, Pt&, int, bool);
  bool (*centre)(PDDB*, Block, PDObject&, PDUnitRecord, const Pt&, const Pt&, const Pt&, const Pt&,
                 bool, bool);
  bool (*cut)(PDDB*, PDObjectList, const PDObjectSpec&, const PDObjectSpec&, const Pt&, const Pt&,
              const Pt&, const Pt&);
  bool (*stubs)(PDDB*, PDObject&, PDUnitRecord, const Pt&, const Pt&, const Pt&, const Pt&);
};

constexpr OpeningBuilders<CPortaDefaults> kPortaBuilders{
    CreaPorta, CreaSguincio, CreaLineaDiMezzeria, TagliaLinee, AggiungiLineeMuro};
constexpr OpeningBuilders<CFinestraDefaults> kFinestraBuilders{
    CreaFinestra, CreaSguincioFinestra, CreaLineaDiMezzeriaFinestra, TagliaLineeFinestra,
    AggiungiLineeMuroFinestra};

template <class Block, const OpeningBuilders<Block>& Builders>
class BlockKind final : public OpeningKind {
 public:
  explicit BlockKind(const Block& block) : block_(block) {}

  OpeningRules Load() override {
    block_.GetDefaultsFromPlist();
    return Rules();
  }
  OpeningRules Rules() const override { return RulesOf(block_); }
  bool Symbol(PDDB* db, int q, PDObject& group, const PDUnitRecord& units,
              const OpeningCorners& c) const override {
    return Builders.symbol(db, block_, q, group, units, c.p1, c.p2, c.p3, c.p4, false);
  }
  bool Jambs(PDDB* db, PDObject& group, const PDUnitRecord& units, const PDAttributeRec& wall,
             OpeningCorners& c, int q) const override {
    return Builders.jambs(db, block_, group, units, wall, c.p1, c.p2, c.p3, c.p4, q, false);
  }
  bool Centre(PDDB* db, PDObject& group, const PDUnitRecord& units, const OpeningCorners& c,
              bool flip) const override {
    return Builders.centre(db, block_, group, units, c.p1, c.p2, c.p3, c.p4, flip, false);
  }
  bool Cut(PDDB* db, PDObjectList result, const PDObjectSpec& wallA, const PDObjectSpec& wallB,
           const OpeningCorners& a) const override {
    return Builders.cut(db, result, wallA, wallB, a.p1, a.p2, a.p3, a.p4);
  }
  bool Stubs(PDDB* db, PDObject& group, const PDUnitRecord& units,
             const OpeningCorners& c) const override {
    return Builders.stubs(db, group, units, c.p1, c.p2, c.p3, c.p4);
  }

 private:
  Block block_;
};

}  // namespace

OpeningStep StepAt(const OpeningRules& rules, int n) {
  const int side = SideCount(rules);
  if (n <= 1) {
    return OpeningStep::kPickWalls;
  }
  if (n == 2) {
    return OpeningStep::kPlaceJambs;
  }
  if (n == side) {
    return OpeningStep::kChooseSide;
  }
  if (n == 3) {
    return OpeningStep::kSecondJamb;  // interactive: the side comes at 4
  }
  if (n == side + 1 && rules.label()) {
    return OpeningStep::kPlaceLabel;
  }
  return OpeningStep::kPastLast;
}

int CompletingCount(const OpeningRules& rules) {
  const int side = SideCount(rules);
  if (rules.label()) {
    return side + 2;
  }
  return rules.sideNeeded ? side + 1 : side;
}

std::unique_ptr<OpeningKind> MakePortaKind(const CPortaDefaults& block) {
  return std::make_unique<BlockKind<CPortaDefaults, kPortaBuilders>>(block);
}

std::unique_ptr<OpeningKind> MakeFinestraKind(const CFinestraDefaults& block) {
  return std::make_unique<BlockKind<CFinestraDefaults, kFinestraBuilders>>(block);
}
