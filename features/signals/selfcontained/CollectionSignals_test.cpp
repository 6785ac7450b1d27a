// Compiles only when the header brings in everything it uses.
#include "core/signals/catalogue/CollectionSignals.h"
