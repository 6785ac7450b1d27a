#pragma once

#include "engine/core/Resettables.h"

namespace GameSystem::Modules::InAppPurchasing {

// Open while the SDK scene keeps the SDK's purchase completions to hand them on as
// MissedPurchaseCompleted once loading has finished. The game's purchase manager leaves the live
// completions alone while it is open, so each completion reaches the game exactly once.
class PurchaseReplayWindow {
public:
    static bool IsOpen() { return open_; }
    static void Open() { open_ = true; }
    static void Close() { open_ = false; }

private:
    static inline bool open_ = false;
    [[maybe_unused]] static inline const bool registered_ = Engine::Resettables::Register(
        "GameSystem.Modules.InAppPurchasing.PurchaseReplayWindow", [] { Close(); });
};

}  // namespace GameSystem::Modules::InAppPurchasing
