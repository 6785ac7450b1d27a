/*
 * Collects product definitions and passes them to the SDK in batches, one run at a time. Adding a
 * product calls FetchProducts, which starts FetchRoutine only from None or Done. The routine waits
 * for the SDK and the network, moves the unknown products into fetchingProducts_ and sends the
 * request. The SDK's events then finish the batch or put it back for a retry, and either way set
 * the state to Done so that the next run can start.
 */
#include "economy/purchasing/AdditionalProductFetcher.h"

#include <algorithm>

#include "core/logging/AppLog.h"
#include "engine/objects/Component.h"
#include "engine/platform/NetworkReachability.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/AdditionalProductsFetchingFailureReason.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/iap/IAPProductDefinition.h"

namespace GameSystem::Modules::InAppPurchasing {

namespace {

using Kelmwick::DaduzidozURE::Core::DaduzidozURE;
using Kelmwick::DaduzidozURE::Core::IAP::AdditionalProductsFetchingFailureReason;

bool IsReadyToFetch() {
    const auto* iap = DaduzidozURE::IAP();
    return iap != nullptr && iap->IsInitialized() &&
           Engine::Network::Reachability() != Engine::NetworkReachability::NotReachable;
}

}  // namespace

AdditionalProductFetcher::AdditionalProductFetcher(Engine::Component& runner) : runner_(runner) {
    // The result events are subscribed to only here, so the SDK's purchase manager has to exist
    // when the fetcher is constructed.
    if (auto* iap = DaduzidozURE::IAP()) {
        fetched_ = iap->OnAdditionalProductsFetched.Subscribe(
            this, &AdditionalProductFetcher::OnAdditionalProductsFetched);
        fetchingFailed_ = iap->OnAdditionalProductsFetchingFailed.Subscribe(
            this, &AdditionalProductFetcher::OnAdditionalProductsFetchingFailed);
    }
}

void AdditionalProductFetcher::AddProduct(std::shared_ptr<Definition> definition) {
    products_.push_back(std::move(definition));
    FetchProducts(0.0f);
}

void AdditionalProductFetcher::AddProducts(const std::vector<std::shared_ptr<Definition>>& definitions) {
    products_.insert(products_.end(), definitions.begin(), definitions.end());
    FetchProducts(0.0f);
}

void AdditionalProductFetcher::FetchProducts(float delay) {
    if (state_ != State::None && state_ != State::Done) return;
    // Set before the routine's first step, which runs inside StartRoutine.
    state_ = State::Waiting;
    runner_.StartRoutine(FetchRoutine(delay));
}

// Even without a delay it waits for the end of the frame, so two AddProduct calls in one frame
// share one batch.
Engine::Routine AdditionalProductFetcher::FetchRoutine(float delay) {
    if (delay > 0.0f)
        co_await Engine::Wait::Seconds(delay);
    else
        co_await Engine::Wait::EndOfFrame();
    co_await Engine::Wait::Until(&IsReadyToFetch);

    // Built after the waits, so products added in the Waiting state are included.
    std::vector<std::shared_ptr<Definition>> batch;
    auto* iap = DaduzidozURE::IAP();
    for (const auto& definition : products_) {
        // Skips nulls and repeats of the same pointer: from A, A, null and B, with B already in
        // the catalogue, the batch is just A.
        if (!definition || std::find(batch.begin(), batch.end(), definition) != batch.end()) continue;
        if (iap->GetProductInfoFromStoreId(definition->storeSpecificId) != nullptr) continue;
        batch.push_back(definition);
    }
    if (batch.empty()) {
        state_ = State::Done;
        OnFetchComplete.Invoke();
        co_return;
    }
    // Set before the request, because the failure handler ignores a failure that arrives in any
    // other state.
    state_ = State::Fetching;
    fetchingProducts_ = std::move(batch);
    // Emptied so that products added during the fetch stay apart from the batch in flight.
    products_.clear();
    std::vector<Definition> request;
    request.reserve(fetchingProducts_.size());
    for (const auto& definition : fetchingProducts_) request.push_back(*definition);
    DaduzidozURE::IAP()->FetchAdditionalProducts(request);
}

void AdditionalProductFetcher::OnAdditionalProductsFetched() {
    fetchingProducts_.clear();
    state_ = State::Done;
    OnFetchComplete.Invoke();
    // Takes up what was added during the fetch. If a listener of OnFetchComplete has already
    // started a run, this call returns at the state check.
    if (!products_.empty()) FetchProducts(0.0f);
}

void AdditionalProductFetcher::OnAdditionalProductsFetchingFailed(
    AdditionalProductsFetchingFailureReason reason) {
    if (state_ != State::Fetching) return;
    switch (reason) {
        case AdditionalProductsFetchingFailureReason::StoreNotInitialized:
        case AdditionalProductsFetchingFailureReason::FetchingError:
        case AdditionalProductsFetchingFailureReason::FetchingInProgress:
            // The failed batch goes behind newer products: if A fails after B was added, the list
            // becomes B, A. The state must be Done before FetchProducts, or the retry would not
            // start.
            products_.insert(products_.end(), fetchingProducts_.begin(), fetchingProducts_.end());
            fetchingProducts_.clear();
            state_ = State::Done;
            FetchProducts(RetryDelaySeconds);
            return;
        case AdditionalProductsFetchingFailureReason::ProductsAlreadyFetched:
            // The catalogue already has these products, so this counts as success and ends the
            // batch without a retry.
            OnAdditionalProductsFetched();
            return;
    }
    ::Common::AppLog::Error("AdditionalProductsFetchingFailed: " + Engine::ToString(reason),
                            "OnAdditionalProductsFetchingFailed");
}

}  // namespace GameSystem::Modules::InAppPurchasing
