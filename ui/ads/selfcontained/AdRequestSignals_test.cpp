// Compiles only when the header brings in everything it uses.
#include "ui/ads/AdRequestSignals.h"
