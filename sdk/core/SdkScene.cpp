/*
 * Registers the scene that carries the SDK, builds its two objects and steps the frame loop until
 * start-up has settled. Build is handed to the scene manager as the scene's builder; it lists the
 * save classes, checks the settings and only then creates the objects. RunStartUp loads that scene
 * when needed, steps frames until IsStartUpFinished agrees or the frame budget is spent, then
 * completes loading and saves. The two halves meet only through the facade's static accessors, so
 * a Build that gave up shows as a null Instance.
 */
#include "sdk/core/SdkScene.h"

#include <fmt/format.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/reflect/StaticClass.h"
#include "engine/scene/SceneManager.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/DaduzidozURESave.h"
#include "sdk/core/abtest/ABTestControllerSave.h"
#include "sdk/core/ads/AdManagerSave.h"
#include "sdk/core/apptracking/AppTrackingManagerSave.h"
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/datacollection/DataCollectionManagerSave.h"
#include "sdk/core/iap/CurrencyConversionHandlerSave.h"
#include "sdk/core/iap/IAPManagerSave.h"
#include "sdk/core/iap/IAPNoAdsSave.h"
#include "sdk/core/iap/IAPSaveData.h"
#include "sdk/core/notification/NotificationManagerSave.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/DeviceUtilsSave.h"
#include "sdk/core/utilities/SecurityUtils.h"
#include "sdk/core/utilities/TimeManagerSave.h"
#include "sdk/core/utilities/UserUtilsSave.h"
#include "sdk/modules/attribution/AttributionPlatformSave.h"

namespace Kelmwick::DaduzidozURE::Core {

namespace {

// Why the save store cannot start with these settings, or empty. Without the pass phrases it cannot
// read the player's stored id and password, and without the key it cannot read the saves.
std::string MissingSecret(const Settings* settings) {
    // This test must stay first, since the ones after it dereference the pointer; only the first
    // problem found is reported.
    if (settings == nullptr) return "the settings asset could not be loaded";
    // The size must match exactly, so a key that is too short or too long is refused with the same
    // message as an empty one.
    if (settings->SaveDatabaseKey.size() != Settings::kSaveDatabaseKeySize) return "the settings hold no SaveDatabaseKey";
    if (settings->UserIdPassPhrase.empty()) return "the settings hold no UserIdPassPhrase";
    if (settings->UserPasswordPassPhrase.empty()) return "the settings hold no UserPasswordPassPhrase";
    return "";
}

}  // namespace

void SdkScene::Register() {
    Engine::SceneManager::Register(kBuildIndex, std::string(kName), &SdkScene::Build);
}

void SdkScene::Build(Engine::Scene) {
    // The SDK's own save classes, listed before the store loads every registered one.
    Engine::EnsureRegistered<DaduzidozURESave, Ads::AdManagerSave, DataCollection::DataCollectionManagerSave,
                             IAP::CurrencyConversionHandlerSave, Utilities::DeviceUtilsSave, Utilities::TimeManagerSave,
                             Utilities::UserUtilsSave>();
    Engine::EnsureRegistered<IAP::IAPManagerSave, IAP::IAPSaveData, IAP::IAPNoAdsSave>();
    Engine::EnsureRegistered<AppTracking::AppTrackingManagerSave, Modules::Attribution::AttributionPlatformSave>();
    Engine::EnsureRegistered<ABTest::ABTestControllerSave>();
    Engine::EnsureRegistered<Notification::NotificationManagerSave>();
    const auto settings = DaduzidozURE::Settings();
    if (const std::string missing = MissingSecret(settings.get()); !missing.empty()) {
        Engine::Log::Error("The SDK does not start: " + missing + "; the stored user id and saves are left untouched.");
        return;
    }
    // Settings and secrets are handed over before either component exists, so they are in place
    // whatever the components do on being added. Dereferencing the settings relies on the early
    // return above having caught null.
    SaveSystem::SaveManager::SetSettings(settings);
    Utilities::SecurityUtils::SetSecrets(Utilities::SecurityUtils::SecretsFrom(*settings));
    Engine::GameObject::Create("SaveManager")->AddComponent<SaveSystem::SaveManager>();
    Engine::GameObject::Create("DaduzidozURE")->AddComponent<DaduzidozURE>();
}

// A later session without internet counts as finished without a fetch, but a first session keeps
// waiting for one, so offline it ends only at RunStartUp's frame limit.
bool SdkScene::IsStartUpFinished() {
    const auto* consent = DaduzidozURE::DataCollectionManager();
    const auto* remote = DaduzidozURE::RemoteConfig();
    if (consent == nullptr || remote == nullptr || !consent->IsConsentCheckFinished()) return false;
    return remote->IsRemoteFetched() ||
           (!DaduzidozURE::IsFirstSession() && !DaduzidozURE::IsConnectedToInternet());
}

bool SdkScene::RunStartUp(int maxFrames, float step) {
    // Both checks let a repeated call reuse a scene that is already registered or loaded.
    if (!Engine::SceneManager::IsRegistered(kBuildIndex)) Register();
    if (!Engine::SceneManager::GetSceneByBuildIndex(kBuildIndex).IsValid())
        Engine::SceneManager::LoadScene(kBuildIndex, Engine::LoadSceneMode::Additive);
    if (DaduzidozURE::Instance() == nullptr) {
        Engine::Log::Error("The SDK did not start.");
        return false;
    }
    int frames = 0;
    while (!IsStartUpFinished() && frames < maxFrames) {
        Engine::FrameLoop::Step(step);
        ++frames;
    }
    // Asked again because the last permitted step may have finished the work: with maxFrames 600,
    // success during step 600 leaves frames at 600 and still returns true.
    const bool finished = IsStartUpFinished();
    if (finished)
        Engine::Log::Info(fmt::format("SDK start-up finished after {} frames", frames));
    else
        Engine::Log::Error(fmt::format("SDK start-up did not finish within {} frames", maxFrames));
    // Reached after a timeout too, so actions queued until loading completes are not held back by
    // a slow start; the flag keeps completion from being signalled twice.
    if (auto* remote = DaduzidozURE::RemoteConfig(); remote != nullptr && !remote->IsLoadingCompleted)
        remote->SetLoadingCompleted();
    SaveSystem::SaveManager::SaveAllClasses(false);
    return finished;
}

}  // namespace Kelmwick::DaduzidozURE::Core
