#pragma once

#include <exception>

#include "engine/objects/Component.h"
#include "engine/routines/CancellationToken.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "engine/scene/SceneManager.h"

namespace Engine::UI {
class Canvas;
class TextLabel;
}  // namespace Engine::UI
namespace UI::Common {
class AdvancedImage;
}

namespace Startup {

// The boot scene's loader: shows the loading bar, loads the SDK scene and the game scene on top of the
// boot scene, and waits for the minimum loading time, the consent check, the game scene, the screens
// and (for at most extendedDuration) the remote values; then dispatches LoadingFinished and unloads
// the boot scene. Loaded while other scenes still are (a reload), it takes the shorter restart path.
class LoadingScene : public Engine::Component {
public:
    // Set by the scene's builder.
    float loadingDuration = 2.0f;   // seconds of game time, from the start of the SDK-facing work
    float extendedDuration = 8.0f;  // the longest wait for the remote values once all else is ready
    Engine::UI::Canvas* canvas = nullptr;
    int sdkSceneIndex = 1;
    int gameSceneIndex = 2;
    Engine::UI::TextLabel* percentageText = nullptr;
    ::UI::Common::AdvancedImage* filledImage = nullptr;

    // The bar's percentage (0 to 100), shared by every instance and kept across the boot scene's unload.
    static float Percentage() { return percentage_; }
    // The reference time of the two diagnostic lines; nothing sets it, so they show the application's time.
    static float StartTime() { return startTime_; }
    static void SetStartTime(float seconds) { startTime_ = seconds; }

    // The first start: SDK scene, analytics helpers, the SDK-facing work, then the game scene.
    Engine::Task<> StartStartup();
    // The SDK scene is loaded already: the analytics helpers again, the SDK-facing work, the game scene.
    Engine::Task<> RestartGame();
    // Reloads the game scene while the boot scene stays.
    Engine::Task<> ReloadGameScene();
    // Loads one scene and moves the bar from startPercentage towards endPercentage with its progress.
    Engine::Task<> LoadScene(int buildIndex, Engine::LoadSceneMode mode, bool activate, float startPercentage,
                             float endPercentage);
    // Reads the SDK's consent and remote state, listens for their changes and starts the wait for
    // completion. std::runtime_error when the SDK facade or one of its two managers is missing.
    void DoDaduzidozUREOperations();
    void LoadingCompleted();

    // The error that stopped the completion step, if any.
    std::exception_ptr Exception() const { return exception_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void StartAnalyticsHelpers();
    // The next frame, the game scene's load (30 to 90 %), then the flag.
    Engine::Task<> LoadGameScene();
    // The remote values have arrived, or a later session on a device without a network needs none.
    bool RemoteFetched() const;
    bool IsGameSceneReady() const { return isGameSceneLoaded_ && isUIInstantiated_; }
    Engine::Routine WaitForCompletion();
    void ShowPercentage();
    void CreepPercentage();

    void OnAllUIInstancesCreated() { isUIInstantiated_ = true; }
    void RemoteConfig_OnRemoteFetched(bool isInLoading, float fetchTime);
    void DataCollectionManager_OnConsentCheckFinished();

    bool isRemoteFetched_ = false;
    bool isConsentFinished_ = false;
    bool isGameSceneLoaded_ = false;
    bool isUIInstantiated_ = false;
    float loaderTimer_ = 0.0f;
    float loaderCooldown_ = 1.0f;
    int prevUpdatePercentage_ = 0;
    std::exception_ptr exception_;
    Engine::ListenerToken remoteFetched_ = 0;
    Engine::ListenerToken consentFinished_ = 0;
    // Cancelled when the component goes, so that no sequence resumes on a destroyed loader.
    Engine::CancellationTokenSource lifetime_;

    static inline float percentage_ = 0.0f;
    static inline float startTime_ = 0.0f;
    static const bool registered_;
};

}  // namespace Startup
