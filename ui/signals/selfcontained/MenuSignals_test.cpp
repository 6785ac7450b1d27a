// Compiles only when the header brings in everything it uses.
#include "ui/signals/MenuSignals.h"
