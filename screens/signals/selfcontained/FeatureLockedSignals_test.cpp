// Compiles only when the header brings in everything it uses.
#include "screens/signals/FeatureLockedSignals.h"
