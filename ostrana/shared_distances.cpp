// The shared distances and the names by which they are reached.
#include "ostrana/shared_distances.h"

OstranaDistanze gDistanze;

double& distanzaDaMuro = gDistanze.distanzaDaMuro;
bool& distanzaDaMuroSetted = gDistanze.distanzaDaMuroSetted;
double& distanzaDaMazzetta = gDistanze.distanzaDaMazzetta;
bool& distanzaDaMazzettaSetted = gDistanze.distanzaDaMazzettaSetted;
double& distanzaSingola = gDistanze.distanzaSingola;
bool& distanzaSingolaSetted = gDistanze.distanzaSingolaSetted;

void ResetDistanze() {
  gDistanze = OstranaDistanze();
}
