/*
 * Keeps the list of purchases still waiting for their rewards: a completion appends an entry, a
 * grant removes one, and both end in the same Save helper.
 */
#include "economy/purchasing/IAPManagerSaveData.h"

#include <algorithm>

#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace GameSystem::Modules::InAppPurchasing {

namespace {

void Save() {
    Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager::SaveClass<IAPManagerSaveData>(false);
}

}  // namespace

void IAPManagerSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Kelmwick::DaduzidozURE::Core::SaveSystem::SaveDefinitionClassAttribute{});
}

void IAPManagerSaveData::ReceivePurchaseCompletedEvent(const std::string& productId, bool isRestored) {
    PurchasedProductInfos.Ref().push_back({productId, isRestored});
    Save();
}

void IAPManagerSaveData::GivenRewardsForPurchase(const std::string& productId) {
    auto& infos = PurchasedProductInfos.Ref();
    const auto last =
        std::find_if(infos.rbegin(), infos.rend(),
                     [&productId](const PurchasedProductInfo& info) { return info.productId == productId; });
    // Converts the reverse iterator to a forward one on the same element. With entries a, b, a, a
    // grant for a erases the third and leaves a, b.
    if (last != infos.rend()) infos.erase(std::next(last).base());
    Save();
}

}  // namespace GameSystem::Modules::InAppPurchasing
