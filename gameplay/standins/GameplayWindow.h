#pragma once

// Moved: the gameplay window is a screen of the frame now. Kept until its last includer points at the
// new place.
#include "screens/placeholders/GameplayWindow.h"
