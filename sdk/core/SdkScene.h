#pragma once

#include <string_view>

#include "engine/scene/Scene.h"

namespace Kelmwick::DaduzidozURE::Core {

// The SDK scene (build index 1): the SDK's persistent objects, in their execution order (the save
// store, then the facade). The app registers it; the boot scene loads it additively.
class SdkScene {
public:
    static constexpr int kBuildIndex = 1;
    static constexpr std::string_view kName = "SDK";

    // Registers Build under build index 1.
    static void Register();
    // The scene's builder: hands the settings to the save store and the string cipher, then creates
    // the objects "SaveManager" and "DaduzidozURE". Without the settings, their database key or the
    // user pass phrases it builds nothing (error line), so no stored identity is replaced.
    static void Build(Engine::Scene scene);

    // The start-up the game waits for has run: the consent check has finished and the remote
    // configuration has been fetched (a later session without internet does not wait for it).
    static bool IsStartUpFinished();

    // For a run without the game: loads the SDK scene, steps frames of `step` seconds until the
    // start-up has finished or `maxFrames` have run, then completes loading (which freezes the remote
    // values) and saves every save class. False when the SDK did not start or did not finish in time.
    static bool RunStartUp(int maxFrames, float step);
};

}  // namespace Kelmwick::DaduzidozURE::Core
