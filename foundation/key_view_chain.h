// The Tab order of a settings panel's fields.
#pragma once

#include <initializer_list>

namespace kit {
class View;
}

// Makes each control the next key view of the one before it, in the order given; the last gets
// no successor from here. Panels repeat the first field at the end so that Tab cycles. With fewer
// than two controls nothing is linked. Every control must be a live view; null entries are
// skipped over, so a missing outlet breaks the chain there instead of the host.
void ImpostaOrdineDiEditazione(std::initializer_list<kit::View*> controls);
