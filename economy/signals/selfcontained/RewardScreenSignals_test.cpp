// Compiles only when the header brings in everything it uses.
#include "economy/signals/RewardScreenSignals.h"
