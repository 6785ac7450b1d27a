#pragma once

#include <cstdint>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/routines/Routine.h"
#include "sdk/core/iap/AdditionalProductsFetchingFailureReason.h"
#include "sdk/core/iap/IAPProductDefinition.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

class IAPManager;
class IAPPlatformBase;

ENGINE_ENUM(AdditionalProductFetchState, int32_t, (None, 0), (Waiting, 1), (Fetching, 2), (Done, 3))

// Adds products the store did not list at start. Definitions queue up; a fetch waits until the
// platform is initialised, the device is online and the remote configuration has loaded, then asks
// the platform for every queued product it has not fetched yet. Failed fetches go back into the
// queue and are retried after a second, so no failure reaches the game.
class IAPAdditionalProductFetcher {
public:
    static constexpr float kRetrySeconds = 1.0f;

    IAPAdditionalProductFetcher(IAPManager& manager, IAPPlatformBase& platform,
                                Engine::Component* monoHandler);
    ~IAPAdditionalProductFetcher();
    IAPAdditionalProductFetcher(const IAPAdditionalProductFetcher&) = delete;
    IAPAdditionalProductFetcher& operator=(const IAPAdditionalProductFetcher&) = delete;

    void AddProductDefinitions(const std::vector<IAPProductDefinition>& definitions);

    AdditionalProductFetchState State() const { return state_; }
    const std::vector<IAPProductDefinition>& Queue() const { return queue_; }
    const std::vector<IAPProductDefinition>& Fetching() const { return fetching_; }

    // A fetch found nothing left to add, or the platform added what was asked.
    Engine::Event<> OnFetchComplete;

private:
    void StartFetch(float delaySeconds);
    Engine::Routine Fetch(float delaySeconds);
    bool IsReadyToFetch() const;
    bool IsBeingFetched(const IAPProductDefinition& definition) const;
    void Platform_OnAdditionalProductsFetched();
    void Platform_OnAdditionalProductsFetchingFailed(AdditionalProductsFetchingFailureReason reason);

    IAPManager& manager_;
    IAPPlatformBase& platform_;
    Engine::WeakRef<Engine::Component> monoHandler_;
    AdditionalProductFetchState state_ = AdditionalProductFetchState::None;
    std::vector<IAPProductDefinition> queue_;
    std::vector<IAPProductDefinition> fetching_;
    Engine::RoutineHandle routine_;
    Engine::Subscription fetched_;
    Engine::Subscription failed_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
