/*
 * Turns the store's records, the SDK purchase manager's events and the game's purchase signals
 * into log lines, which all go out through Write. The constructor hooks up the store service and
 * the game's signals at once, while the SDK events wait until the SDK says its managers exist and
 * Follow runs on the new one. The handlers share granting_: the game's success signal sets it, the
 * grant handler reads it, and an end-of-frame callback clears it. A grant is therefore logged when
 * it comes in the same frame as a success signal and after it.
 */
#include "app/StoreLog.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/data/DiffInfo.h"
#include "core/data/IAPFailureReason.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/PurchaseSignals.h"
#include "engine/log/Log.h"
#include "engine/services/StoreService.h"
#include "engine/time/Time.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"

namespace Game {

namespace {

namespace Iap = Kelmwick::DaduzidozURE::Core::IAP;

const char* YesNo(bool yes) {
    return yes ? "yes" : "no";
}

// Tries the two concrete reward classes first, since each has an item type to print; anything else
// falls back to the general reward type and amount. A consumable prints its type and amount, a
// non-consumable its type and item id.
std::string RewardText(const GameSystem::Data::RewardData::RewardData& reward) {
    using namespace GameSystem::Data::RewardData;
    if (const auto* consumable = dynamic_cast<const ConsumableRewardData*>(&reward))
        return fmt::format("{} {}", Engine::ToString(consumable->ItemType()), consumable->Amount());
    if (const auto* item = dynamic_cast<const NonConsumableRewardData*>(&reward))
        return fmt::format("{} {}", Engine::ToString(item->ItemType()), item->ItemID());
    return fmt::format("{} {}", Engine::ToString(reward.RewardType()), reward.Amount());
}

// The product's store price in US dollars, as the manager counts it sold; 0 without a known rate.
double UsdValue(const Iap::IAPManager& iap, const Iap::ProductInfo& product) {
    // The rate is read as units of the currency per dollar: a price of 9.2 at a rate of 0.92 gives
    // 10. The test on the next line also keeps a zero rate out of the division.
    const float rate = iap.GetExchangeRate(product.meta.currencyCode);
    return rate > 0 ? product.meta.price / rate : 0.0;
}

}  // namespace

StoreLog::StoreLog() {
    Engine::StoreService::Instance().SetRecordObserver([](const Engine::StoreRecord& record) {
        Write(fmt::format("store {} {}", record.kind == Engine::StoreRecordKind::Call ? "call" : "answer",
                          record.text));
    });
    // Must be subscribed before the SDK creates its managers, as a manager that already exists is
    // not looked up here. The pointer is tested because there may be no purchase manager to
    // follow.
    managersCreated_ = Kelmwick::DaduzidozURE::Core::DaduzidozURE::OnManagersCreated.Subscribe([this] {
        if (Iap::IAPManager* iap = Kelmwick::DaduzidozURE::Core::DaduzidozURE::IAP()) Follow(*iap);
    });
    FollowTheGame();
    FollowTheGrants();
    // Closes the window in which grants are put down to a pack; without it, a reward earned in a
    // later frame would be logged under the last pack bought.
    grantWindowEnd_ =
        Engine::FrameLoop::AddCallback(Engine::FramePhase::EndOfFrame, [this] { granting_.clear(); });
}

// The frame callback captures this object, so it has to be removed before granting_ is gone. The
// record observer is held by the service and not by a member here, so it is taken off by hand too.
StoreLog::~StoreLog() {
    Engine::FrameLoop::RemoveCallback(grantWindowEnd_);
    Engine::StoreService::Instance().SetRecordObserver(nullptr);
}

void StoreLog::Write(std::string_view text) {
    Engine::Log::Info(fmt::format("{}frame {} {}", kPrefix, Engine::Time::FrameCount(), text));
}

void StoreLog::Follow(Iap::IAPManager& iap) {
    // Drops the subscriptions kept for an earlier manager, so the list holds those of the manager
    // followed now.
    sdkEvents_.clear();
    sdkEvents_.push_back(iap.OnInitialized.Subscribe([] { Write("sdk Initialized"); }));
    sdkEvents_.push_back(iap.OnInitializeFailed.Subscribe([] { Write("sdk InitializeFailed"); }));
    sdkEvents_.push_back(iap.OnPurchaseStarted.Subscribe(
        [](const std::string& productId) { Write(fmt::format("sdk PurchaseStarted {}", productId)); }));
    sdkEvents_.push_back(iap.OnPurchaseCompleted.Subscribe(
        [&iap](const std::string& productId, const std::shared_ptr<Iap::ProductInfo>& product,
               const std::string&, const std::string& screen, bool restored) {
            // With no screen and no product the line ends in "screen none restored no usd 0.000"
            // for a purchase that was not restored.
            Write(fmt::format("sdk PurchaseCompleted {} screen {} restored {} usd {:.3f}", productId,
                              screen.empty() ? "none" : screen, YesNo(restored),
                              product != nullptr ? UsdValue(iap, *product) : 0.0));
        }));
    sdkEvents_.push_back(iap.OnPurchaseFailed.Subscribe(
        [](const std::string& productId, Iap::PurchaseFailureReason reason, const std::string& message) {
            Write(fmt::format("sdk PurchaseFailed {} reason {}{}", productId, Engine::ToString(reason),
                              message.empty() ? "" : " (" + message + ")"));
        }));
    sdkEvents_.push_back(iap.OnStoreInfoUpdated.Subscribe([](const std::vector<std::string>& keys) {
        Write(fmt::format("sdk StoreInfoUpdated keys [{}]", fmt::join(keys, ", ")));
    }));
}

void StoreLog::FollowTheGame() {
    using Vantor::Utils::Signals;
    namespace Purchasing = GameSystem::Modules::InAppPurchasing;
    gameSignals_.push_back(Signals::Get<Purchasing::PurchaseIAPProduct>().Subscribe(
        [](const std::string& productId, const std::string& screen) {
            Write(fmt::format("game PurchaseIAPProduct {} screen {}", productId, screen));
        }));
    gameSignals_.push_back(Signals::Get<Purchasing::PurchaseIAPStarted>().Subscribe(
        [](const std::string& productId) { Write(fmt::format("game PurchaseIAPStarted {}", productId)); }));
    gameSignals_.push_back(Signals::Get<Purchasing::PurchaseIAPProductSucceeded>().Subscribe(
        [this](const std::string& productId, const std::string& screen, bool restored) {
            // Set before any grant of this pack is signalled, which relies on this handler running
            // ahead of the one that hands out the rewards. A second success in the same frame
            // replaces the name, and later grants go to that pack.
            granting_ = productId;
            Write(fmt::format("game PurchaseIAPProductSucceeded {} screen {} restored {}", productId,
                              screen.empty() ? "none" : screen, YesNo(restored)));
        }));
    gameSignals_.push_back(Signals::Get<Purchasing::PurchaseIAPProductFailed>().Subscribe(
        [](const std::string& productId, Purchasing::IAPFailureReason reason) {
            Write(fmt::format("game PurchaseIAPProductFailed {} reason {}", productId,
                              Engine::ToString(reason)));
        }));
    gameSignals_.push_back(
        Signals::Get<::Common::NoAdsPurchased>().Subscribe([] { Write("game NoAdsPurchased"); }));
}

void StoreLog::FollowTheGrants() {
    using Vantor::Utils::Signals;
    // One handler serves both reward signals. It leaves the callback that comes with the signal
    // uncalled, as the log just listens.
    const auto grant = [this](const std::shared_ptr<GameSystem::Data::RewardSignalMeta>& meta,
                              const std::shared_ptr<GameSystem::Data::DiffInfo>&,
                              const std::function<void(bool)>&) {
        if (!granting_.empty() && meta != nullptr && meta->RewardData() != nullptr)
            Write(fmt::format("grant {}: {}", granting_, RewardText(*meta->RewardData())));
    };
    gameSignals_.push_back(Signals::Get<::Common::ConsumableEarned>().Subscribe(grant));
    gameSignals_.push_back(Signals::Get<::Common::NonConsumableEarned>().Subscribe(grant));
}

}  // namespace Game
