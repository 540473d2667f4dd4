// Ostrana's delegates' modal-options answer.
#include "ostrana/ostrana_delegate.h"

#include "foundation/sound/sound_cues.h"

bool OstranaDelegate::modalOptions() {
  PlayNoObjectSound();
  return true;
}
