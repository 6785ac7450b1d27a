// Compiles only when the header brings in everything it uses.
#include "screens/signals/DailySignals.h"
