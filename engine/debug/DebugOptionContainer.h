#pragma once

#include <vector>

#include "engine/debug/DebugOptionRow.h"

namespace Engine {

// An options object of the debug console: it lists its rows, each bound to one of its members or
// operations. The console keeps the object alive while it lists the rows.
class DebugOptionContainer {
public:
    virtual ~DebugOptionContainer() = default;
    // Built once, when the console takes the object.
    virtual std::vector<DebugOptionRow> CreateRows() = 0;
};

}  // namespace Engine
