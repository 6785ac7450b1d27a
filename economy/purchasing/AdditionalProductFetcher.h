#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/routines/Routine.h"

namespace Engine {
class Component;
}  // namespace Engine

namespace Kelmwick::DaduzidozURE::Core::IAP {
struct IAPProductDefinition;
enum class AdditionalProductsFetchingFailureReason : int32_t;
}  // namespace Kelmwick::DaduzidozURE::Core::IAP

namespace GameSystem::Modules::InAppPurchasing {

// Adds products to the SDK's catalogue in batches: waits until the SDK is ready and the device is
// online, leaves out what the catalogue already knows, and retries a failed batch after one second.
// Its routine runs on the runner component.
class AdditionalProductFetcher {
public:
    using Definition = Kelmwick::DaduzidozURE::Core::IAP::IAPProductDefinition;
    ENGINE_NESTED_ENUM(State, int32_t, (None, 0), (Waiting, 1), (Fetching, 2), (Done, 3))

    static constexpr float RetryDelaySeconds = 1.0f;

    explicit AdditionalProductFetcher(Engine::Component& runner);

    void AddProduct(std::shared_ptr<Definition> definition);
    void AddProducts(const std::vector<std::shared_ptr<Definition>>& definitions);
    // Starts a fetch run after `delay` seconds of game time (0: at the end of this frame), unless one
    // is waiting or fetching: that run takes the pending products up when its batch ends.
    void FetchProducts(float delay);

    State CurrentState() const { return state_; }
    const std::vector<std::shared_ptr<Definition>>& PendingProducts() const { return products_; }
    // The batch the SDK was asked for and has not answered.
    const std::vector<std::shared_ptr<Definition>>& FetchingProducts() const { return fetchingProducts_; }

    // A batch was fetched, or a run found nothing to fetch.
    Engine::Event<> OnFetchComplete;

private:
    Engine::Routine FetchRoutine(float delay);
    void OnAdditionalProductsFetched();
    void OnAdditionalProductsFetchingFailed(
        Kelmwick::DaduzidozURE::Core::IAP::AdditionalProductsFetchingFailureReason reason);

    Engine::Component& runner_;
    std::vector<std::shared_ptr<Definition>> products_;
    std::vector<std::shared_ptr<Definition>> fetchingProducts_;
    State state_ = State::None;
    Engine::Subscription fetched_;
    Engine::Subscription fetchingFailed_;
};

}  // namespace GameSystem::Modules::InAppPurchasing
