#pragma once

#include "core/signals/ASignal.h"

// Time and connectivity.
namespace Common {

// Local midnight passed, or the application regained focus on a later day; daily features reset.
VANTOR_SIGNAL(Common, Midnight);
// The connection-lost popup closed with the connection back.
VANTOR_SIGNAL(Common, InternetConnected);

}  // namespace Common
