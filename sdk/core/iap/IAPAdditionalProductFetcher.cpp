#include "sdk/core/iap/IAPAdditionalProductFetcher.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/NetworkReachability.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/iap/IAPPlatformBase.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

using State = AdditionalProductFetchState;

IAPAdditionalProductFetcher::IAPAdditionalProductFetcher(IAPManager& manager, IAPPlatformBase& platform,
                                                         Engine::Component* monoHandler)
    : manager_(manager),
      platform_(platform),
      monoHandler_(monoHandler),
      fetched_(platform.OnAdditionalProductsFetched.Subscribe(
          this, &IAPAdditionalProductFetcher::Platform_OnAdditionalProductsFetched)),
      failed_(platform.OnAdditionalProductsFetchingFailed.Subscribe(
          this, &IAPAdditionalProductFetcher::Platform_OnAdditionalProductsFetchingFailed)) {}

IAPAdditionalProductFetcher::~IAPAdditionalProductFetcher() {
    if (auto* host = monoHandler_.Get()) host->StopRoutine(routine_);
}

void IAPAdditionalProductFetcher::AddProductDefinitions(
    const std::vector<IAPProductDefinition>& definitions) {
    queue_.insert(queue_.end(), definitions.begin(), definitions.end());
    if (state_ == State::None || state_ == State::Done) StartFetch(0.0f);
}

void IAPAdditionalProductFetcher::StartFetch(float delaySeconds) {
    auto* host = monoHandler_.Get();
    if (host == nullptr) {
        SDKLog::Error("Additional products cannot be fetched: the SDK component is gone.", "Fetch");
        return;
    }
    host->StopRoutine(routine_);
    routine_ = host->StartRoutine(Fetch(delaySeconds));
}

bool IAPAdditionalProductFetcher::IsReadyToFetch() const {
    return platform_.IsInitialized() &&
           Engine::Network::Reachability() != Engine::NetworkReachability::NotReachable &&
           manager_.IsRemoteConfigLoaded();
}

bool IAPAdditionalProductFetcher::IsBeingFetched(const IAPProductDefinition& definition) const {
    return std::any_of(fetching_.begin(), fetching_.end(),
                       [&](const IAPProductDefinition& fetching) { return fetching.id == definition.id; });
}

Engine::Routine IAPAdditionalProductFetcher::Fetch(float delaySeconds) {
    SDKLog::Info("Fetch products coroutine started.", "Fetch");
    state_ = State::Waiting;
    if (delaySeconds > 0.0f) co_await Engine::Wait::RealSeconds(delaySeconds);
    SDKLog::Info(
        "Waiting for the store to be initialized and internet connection to be available before fetching "
        "additional products.",
        "Fetch");
    co_await Engine::Wait::Until([this] { return IsReadyToFetch(); });

    std::vector<IAPProductDefinition> added;
    for (const auto& definition : queue_) {
        if (IsBeingFetched(definition) || platform_.IsFetchedProduct(definition.id)) continue;
        fetching_.push_back(definition);
        added.push_back(definition);
    }
    queue_.clear();
    if (added.empty()) {
        state_ = State::Done;
        OnFetchComplete.Invoke();
        co_return;
    }
    SDKLog::Info("Fetching additional products.", "Fetch");
    state_ = State::Fetching;
    platform_.FetchAdditionalProducts(fetching_);
}

void IAPAdditionalProductFetcher::Platform_OnAdditionalProductsFetched() {
    fetching_.clear();
    state_ = State::Done;
    if (!queue_.empty())
        StartFetch(0.0f);
    else
        OnFetchComplete.Invoke();
}

void IAPAdditionalProductFetcher::Platform_OnAdditionalProductsFetchingFailed(
    AdditionalProductsFetchingFailureReason reason) {
    SDKLog::Warning(fmt::format("AdditionalProductsFetchingFailed: {}", Engine::ToString(reason)),
                    "OnAdditionalProductsFetchingFailed");
    switch (reason) {
        case AdditionalProductsFetchingFailureReason::StoreNotInitialized:
        case AdditionalProductsFetchingFailureReason::FetchingError:
        case AdditionalProductsFetchingFailureReason::FetchingInProgress:
            queue_.insert(queue_.end(), fetching_.begin(), fetching_.end());
            fetching_.clear();
            state_ = State::Done;
            StartFetch(kRetrySeconds);
            return;
        case AdditionalProductsFetchingFailureReason::ProductsAlreadyFetched:
            Platform_OnAdditionalProductsFetched();
            return;
    }
    SDKLog::Error(
        fmt::format("Additional Products Fetching Failed because of {} but the reason is not handled.",
                    Engine::ToString(reason)),
        "OnAdditionalProductsFetchingFailed");
}

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
