#include "screens/menu/LoadingWindow.h"

#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/time/Time.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"

namespace UI::Windows::MainMenu {

namespace {

using Kelmwick::DaduzidozURE::Core::DaduzidozURE;

}  // namespace

void LoadingWindow::On_UIOpen() {
    AWindowController::On_UIOpen();
    auto* consent = DaduzidozURE::DataCollectionManager();
    auto* remote = DaduzidozURE::RemoteConfig();
    // Without the SDK's consent manager there is no check to wait for.
    isConsentFinished_ = consent == nullptr || consent->IsConsentCheckFinished();
    isRemoteFetched_ = remote != nullptr && remote->IsRemoteFetched();
    if (remote != nullptr)
        remoteFetched_ = Subscribe(remote->OnRemoteFetched, [this](bool, float) { isRemoteFetched_ = true; });
    if (consent != nullptr)
        consentFinished_ = Subscribe(consent->OnConsentCheckFinished, [this] { isConsentFinished_ = true; });
    StartRoutine(Wait());
}

void LoadingWindow::On_UIClose() {
    AWindowController::On_UIClose();
    Unsubscribe(remoteFetched_);
    Unsubscribe(consentFinished_);
    remoteFetched_ = consentFinished_ = 0;
}

Engine::Routine LoadingWindow::Wait() {
    co_await Engine::Wait::Seconds(loadingDuration);
    if (isConsentFinished_ && isRemoteFetched_) {
        LoadingCompleted();
        co_return;
    }
    // Runs from the end of the first wait, consent's wait included: consent has no limit, the remote
    // configuration gets what is left of extendedDuration once consent is in.
    float extendedTimer = 0.0f;
    while (true) {
        co_await Engine::Wait::NextFrame();
        extendedTimer += Engine::Time::DeltaTime();
        if (!isConsentFinished_) continue;
        if (isRemoteFetched_ || extendedTimer >= extendedDuration) {
            LoadingCompleted();
            co_return;
        }
    }
}

void LoadingWindow::LoadingCompleted() {
    Vantor::Utils::Signals::Get<::Common::LoadingFinished>().Dispatch();
}

}  // namespace UI::Windows::MainMenu
