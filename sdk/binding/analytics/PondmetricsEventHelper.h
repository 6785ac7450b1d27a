#pragma once

namespace SDKBinding::Analytics {

// Stand-in for the analytics client's event helper until the analytics binding exists: it listens
// where the helper listens (the remote fetch, ConsumableEarned, ProgressEarned, ClickAnalyticsSignal,
// ItemDiff) and counts what it hears; it sends nothing.
class PondmetricsEventHelper {
public:
    // Once per run: a second call before Dispose adds nothing.
    static void Initialize();
    // Drops the listeners and the initialised flag; Initialize may run again.
    static void Dispose();

    static bool IsInitialized();
    // Signals and fetches heard since the last reset.
    static int HeardCount();
};

}  // namespace SDKBinding::Analytics
