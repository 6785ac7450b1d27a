// Compiles only when the header brings in everything it uses.
#include "gameplay/signals/TutorialSignals.h"
