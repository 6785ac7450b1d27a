#pragma once

#include "engine/routines/Task.h"

namespace Utils {

// Restarts the game without quitting: clears the services that keep state across scenes, unloads the
// game scene and loads the boot scene again, which then takes its restart path. The SDK scene stays.
class GameReloader {
public:
    // Backend queries, pools, tweens, delayed calls, signal listeners, the analytics helper and the
    // localization hooks, in that order.
    static void ResetGameActions();
    // Completes once the game scene is unloaded; the services are reset before and after.
    static Engine::Task<> UnloadGameScene();
    // Starts the whole reload; the caller does not wait.
    static void ReloadGameScene();

private:
    static Engine::Task<> Reload();
};

}  // namespace Utils
