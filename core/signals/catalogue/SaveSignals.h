#pragma once

#include <typeindex>

#include "core/signals/ASignal.h"

namespace Common {

// An auto-saved record changed; payload: the record's class. The auto-save writes each changed record
// once at the end of the frame.
VANTOR_SIGNAL(Common, SaveDataChanged, std::type_index);

}  // namespace Common
