// Construction and destruction of Brevand's shell delegates, each logged by its class name.
#include "brevand/tools/delegates.h"

#include "host/kit/log.h"

#define BREVAND_DEFINE_SHELL_DELEGATE(Name) \
  Name::Name() {                            \
    kit::log(#Name "::" #Name "()");        \
  }                                         \
  Name::~Name() {                           \
    kit::log(#Name "::~" #Name "()");       \
  }

BREVAND_SHELL_DELEGATES(BREVAND_DEFINE_SHELL_DELEGATE)

#undef BREVAND_DEFINE_SHELL_DELEGATE
