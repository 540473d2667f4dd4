// Brevand's 32 tool delegates as shells: each logs its construction and destruction and otherwise
// keeps every behaviour of the host's delegate. A tool gets its own class by leaving this list.
#pragma once

#include "host/sdk/drawing_tool.h"

// Every shell delegate class, in palette order.
#define BREVAND_SHELL_DELEGATES(X)      \
  X(OriginiDelegate)                    \
  X(PuntoDelegate)                      \
  X(LineaOrizzontaleDelegate)           \
  X(LineaVerticaleDelegate)             \
  X(LineaInclinataDelegate)             \
  X(LineaInclinataAngoloDelegate)       \
  X(LineaParallOrizzontaleDelegate)     \
  X(LineaParallVerticaleDelegate)       \
  X(LineaParallInclinataDelegate)       \
  X(LineaParallInclinataAngoloDelegate) \
  X(RettangoloDelegate)                 \
  X(RettangoloFissoDelegate)            \
  X(RettangoloArrotondatoDelegate)      \
  X(RettangoloArrotondatoFissoDelegate) \
  X(PoligonoRegolareDelegate)           \
  X(PoligonoRegolareFissoDelegate)      \
  X(CerchioXDiametroDelegate)           \
  X(CerchioXRaggioDelegate)             \
  X(CerchioFissoDelegate)               \
  X(ArcoCerchioXDiametroDelegate)       \
  X(ArcoCerchioXRaggioDelegate)         \
  X(ArcoCerchioFissoDelegate)           \
  X(SettoreCircolareDelegate)           \
  X(SettoreCircolareFissoDelegate)      \
  X(EllisseXDiametroDelegate)           \
  X(EllisseXRaggioDelegate)             \
  X(EllisseFissaDelegate)               \
  X(ArcoEllisseXDiametroDelegate)       \
  X(ArcoEllisseXRaggioDelegate)         \
  X(ArcoEllisseFissaDelegate)           \
  X(SettoreEllisseDelegate)             \
  X(SettoreEllisseFissaDelegate)

// host: created once by XTNLInitializeParam and never destroyed by the plug-in.
#define BREVAND_DECLARE_SHELL_DELEGATE(Name)   \
  class Name : public CPDDrawingToolDelegate { \
   public:                                     \
    Name();                                    \
    ~Name() override;                          \
  };

BREVAND_SHELL_DELEGATES(BREVAND_DECLARE_SHELL_DELEGATE)

#undef BREVAND_DECLARE_SHELL_DELEGATE
