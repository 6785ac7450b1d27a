/*
 * Keeps the failed writes of earlier launches beside the live counters and turns both into one
 * warning and an exit code.
 */
#include "app/SaveFailureCheck.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/storage/WriteFailures.h"

namespace Game {

void SaveFailureCheck::Collect() {
    using Engine::Storage::WriteFailures;
    collected_ += WriteFailures::Count();
    // A later launch must not replace the run's first failure.
    if (first_.empty()) first_ = WriteFailures::First();
}

int SaveFailureCheck::Apply(int code) const {
    using Engine::Storage::WriteFailures;
    // Collect must be followed by a reset, or its failures count twice here.
    const uint64_t failed = collected_ + WriteFailures::Count();
    if (failed == 0) return code;
    const int failedCode = code == 0 ? 1 : code;
    Engine::Log::Warning(
        fmt::format("Saves failed: {} writes or opens of the save databases failed (the first: {}); the "
                    "exit code is {}",
                    failed, first_.empty() ? WriteFailures::First() : first_, failedCode));
    return failedCode;
}

}  // namespace Game
