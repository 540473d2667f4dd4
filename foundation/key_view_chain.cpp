// Links a panel's fields into a keyboard order.
#include "foundation/key_view_chain.h"

#include "host/kit/view.h"

void ImpostaOrdineDiEditazione(std::initializer_list<kit::View*> controls) {
  kit::View* previous = nullptr;
  for (kit::View* control : controls) {
    if (previous != nullptr && control != nullptr) {
      previous->setNextKeyView(control);
    }
    previous = control;
  }
}
