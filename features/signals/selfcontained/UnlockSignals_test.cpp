// Compiles only when the header brings in everything it uses.
#include "features/signals/UnlockSignals.h"
