#pragma once

#include <string_view>

#include "core/save/AAutoSaveData.h"
#include "core/save/SavedMembers.h"

namespace GameSystem::Modules::LimitedOffer {

// The limited offer's unlock, and whether a purchase started from the offer still waits for its gold
// (kept across runs: an approval may come back at the next start).
struct LimitedOfferSaveData : SaveSystem::AAutoSaveData<LimitedOfferSaveData> {
    static constexpr std::string_view FullName = "GameSystem.Modules.LimitedOffer.LimitedOfferSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info);

    static bool Unlocked() { return unlocked; }
    static void SetUnlocked(bool value);
    static bool PurchasePending() { return purchasePending; }
    static void SetPurchasePending(bool value);

private:
    ENGINE_FIELD(bool, unlocked, false, SaveSystem::SavedMembers::NonPublic());
    ENGINE_FIELD(bool, purchasePending, false, SaveSystem::SavedMembers::NonPublic());
};

}  // namespace GameSystem::Modules::LimitedOffer
