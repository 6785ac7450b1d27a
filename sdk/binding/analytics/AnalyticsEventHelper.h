#pragma once

namespace SDKBinding::Analytics {

// Stand-in for the level-milestone analytics helper until the analytics binding exists: it listens to
// GameplayFinished and counts the levels it hears end; it sends nothing.
class AnalyticsEventHelper {
public:
    // Listens to GameplayFinished (again after Dispose; never twice at once).
    static void Initialize();
    static void Dispose();

    // Level ends heard since the last reset.
    static int HeardCount();
};

}  // namespace SDKBinding::Analytics
