#include "sdk/binding/adbreak/AdBreakSaveData.h"

#include <string>
#include <vector>

#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace GameSystem::AdBreakSystem {

namespace Store = Kelmwick::DaduzidozURE::Core::SaveSystem;

void AdBreakSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Store::SaveDefinitionClassAttribute{});
}

void AdBreakSaveData::SetRemainingAdBreakProtectionDuration(float seconds) {
    _remainingAdBreakProtectionDuration = seconds;
    // Every frame of a level while the protection runs down: the name list is made once.
    static const std::vector<std::string> kMember = {"_remainingAdBreakProtectionDuration"};
    Store::SaveManager::SaveField<AdBreakSaveData>(false, kMember);
}

void AdBreakSaveData::SetAdBreakInitialized(bool value) {
    _adBreakInitialized = value;
    HandleValueChange();
}

}  // namespace GameSystem::AdBreakSystem
