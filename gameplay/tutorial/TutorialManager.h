#pragma once

namespace GameSystem::RevovaZevuvi::TutorialSystem {

// Stand-in for the first-level tutorial's manager until the tutorial exists: no tutorial is pending.
class TutorialManager {
public:
    static bool TutorialAvailable() { return false; }
};

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
