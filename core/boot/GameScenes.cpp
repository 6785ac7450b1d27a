/*
 * Builds the three scenes in code and registers each builder under its index and name. The boot
 * scene shows loading progress and receives the indices of the other two; the SDK scene registers
 * the save classes and adds the connector; the game scene creates the helpers, the managers and
 * the UI. Builders create objects and wire their pointers, leaving further behaviour to the
 * components.
 */
#include "core/boot/GameScenes.h"

#include "core/boot/LoadingScene.h"
#include "core/boot/SDKSceneConnector.h"
#include "core/delayedcall/MicroDelayedCallManager.h"
#include "core/localization/GlobalLocalizationParameters.h"
#include "core/managers/AppManager.h"
#include "core/save/GameSaveClasses.h"
#include "core/save/SaveManagerHelper.h"
#include "core/time/TimeManagerHelper.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "features/collections/CollectionManager.h"
#include "gameplay/manager/GameplayManager.h"
#include "sdk/core/SdkScene.h"
#include "ui/framework/AdvancedImage.h"
#include "ui/framework/UIManager.h"
#include "ui/generic_utilities/DynamicSettings.h"

namespace Startup {

namespace {

using Engine::GameObject;

}  // namespace

void GameScenes::Register() {
    Engine::SceneManager::Register(kBootSceneIndex, "Boot", &GameScenes::BuildBootScene);
    Engine::SceneManager::Register(kSdkSceneIndex, "SDK", &GameScenes::BuildSdkScene);
    Engine::SceneManager::Register(kGameSceneIndex, "Game", &GameScenes::BuildGameScene);
}

void GameScenes::BuildBootScene(Engine::Scene) {
    Engine::Log::Info("Scene 0 (Boot) built");
    GameObject* root = GameObject::Create("LoadingScene");
    auto* loading = root->AddComponent<LoadingScene>();
    loading->canvas = root->AddComponent<Engine::UI::Canvas>();
    // Text and image are children of the object that carries the canvas. "0%" and a fill of 0
    // describe the same starting progress, so the two agree before the first update.
    loading->percentageText = GameObject::Create("PercentageText", root->GetTransform())->AddComponent<Engine::UI::TextLabel>();
    loading->percentageText->SetText("0%");
    loading->filledImage = GameObject::Create("FilledImage", root->GetTransform())->AddComponent<UI::Common::AdvancedImage>();
    loading->filledImage->SetFillAmount(0.0f);
    // Passing on the constants used in Register keeps the loader's indices in step with the
    // registered scenes.
    loading->sdkSceneIndex = kSdkSceneIndex;
    loading->gameSceneIndex = kGameSceneIndex;
}

void GameScenes::BuildSdkScene(Engine::Scene scene) {
    Engine::Log::Info("Scene 1 (SDK) built");
    // Comes first, so the save classes are already registered while the rest of this scene is
    // built.
    GameSystem::SaveSystem::RegisterGameSaveClasses();
    Kelmwick::DaduzidozURE::Core::SdkScene::Build(scene);
    GameObject::Create("SDKSceneConnector")->AddComponent<SDKBinding::SDKScene::SDKSceneConnector>();
}

void GameScenes::BuildGameScene(Engine::Scene) {
    Engine::Log::Info("Scene 2 (Game) built");
    GameObject::Create("SaveManagerHelper")->AddComponent<GameSystem::SaveSystem::SaveManagerHelper>();
    GameObject::Create("MicroDelayedCallManager")->AddComponent<Utils::MicroDelayedCall::MicroDelayedCallManager>();
    GameObject::Create("TimeManagerHelper")->AddComponent<Common::TimeManagerHelper>();
    GameObject::Create("GlobalLocalizationParameters")->AddComponent<Common::Localization::GlobalLocalizationParameters>();

    GameObject* appObject = GameObject::Create("AppManager");
    auto* app = appObject->AddComponent<GameSystem::Managers::AppManager>();
    appObject->AddComponent<Kelmwick::Utility::GenericUtilities::DynamicSettings>();
    // The manager pointers are assigned after AddComponent<AppManager> has returned, so code
    // running inside that call can't rely on them. Both managers sit on child objects of
    // AppManager, while DynamicSettings shares its object.
    app->gameplayManager =
        GameObject::Create("GameplayManager", appObject->GetTransform())->AddComponent<GameSystem::Gameplay::GameplayManager>();
    app->collectionManager = GameObject::Create("CollectionManager", appObject->GetTransform())
                                 ->AddComponent<GameSystem::RevovaZevuvi::CollectionSystem::CollectionManager>();

    GameObject::Create("UIManager")->AddComponent<UI::UIManager>();
}

}  // namespace Startup
