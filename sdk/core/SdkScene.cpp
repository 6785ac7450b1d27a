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
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/SecurityUtils.h"

namespace Kelmwick::DaduzidozURE::Core {

void SdkScene::Register() {
    Engine::SceneManager::Register(kBuildIndex, std::string(kName), &SdkScene::Build);
}

void SdkScene::Build(Engine::Scene) {
    Engine::EnsureRegistered<DaduzidozURESave>();
    if (const auto settings = DaduzidozURE::Settings()) {
        SaveSystem::SaveManager::SetSettings(settings);
        Utilities::SecurityUtils::SetSecrets(Utilities::SecurityUtils::SecretsFrom(*settings));
    }
    Engine::GameObject::Create("SaveManager")->AddComponent<SaveSystem::SaveManager>();
    Engine::GameObject::Create("DaduzidozURE")->AddComponent<DaduzidozURE>();
}

bool SdkScene::IsStartUpFinished() {
    const auto* consent = DaduzidozURE::DataCollectionManager();
    const auto* remote = DaduzidozURE::RemoteConfig();
    if (consent == nullptr || remote == nullptr || !consent->IsConsentCheckFinished()) return false;
    return remote->IsRemoteFetched() ||
           (!DaduzidozURE::IsFirstSession() && !DaduzidozURE::IsConnectedToInternet());
}

bool SdkScene::RunStartUp(int maxFrames, float step) {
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
    const bool finished = IsStartUpFinished();
    if (finished)
        Engine::Log::Info(fmt::format("SDK start-up finished after {} frames", frames));
    else
        Engine::Log::Error(fmt::format("SDK start-up did not finish within {} frames", maxFrames));
    if (auto* remote = DaduzidozURE::RemoteConfig(); remote != nullptr && !remote->IsLoadingCompleted)
        remote->SetLoadingCompleted();
    SaveSystem::SaveManager::SaveAllClasses(false);
    return finished;
}

}  // namespace Kelmwick::DaduzidozURE::Core
