#include "sdk/binding/adbreak/AdBreakSaveData.h"

#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace GameSystem::AdBreakSystem {

namespace Store = Kelmwick::DaduzidozURE::Core::SaveSystem;

void AdBreakSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Store::SaveDefinitionClassAttribute{});
}

void AdBreakSaveData::SetRemainingAdBreakProtectionDuration(float seconds) {
    _remainingAdBreakProtectionDuration = seconds;
    Store::SaveManager::SaveField<AdBreakSaveData>(false, {"_remainingAdBreakProtectionDuration"});
}

void AdBreakSaveData::SetAdBreakInitialized(bool value) {
    _adBreakInitialized = value;
    HandleValueChange();
}

}  // namespace GameSystem::AdBreakSystem
