/*
 * Connects the record to the SDK's save store: an attribute on the class description marks it for
 * saving, and Save hands the class to the save manager.
 */
#include "screens/popups/rating/NativeRateUsSaveData.h"

#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace UI::Popups::Rating {

namespace Store = Kelmwick::DaduzidozURE::Core::SaveSystem;

void NativeRateUsSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Store::SaveDefinitionClassAttribute{});
}

void NativeRateUsSaveData::Save() {
    Store::SaveManager::SaveClass<NativeRateUsSaveData>(false);
}

}  // namespace UI::Popups::Rating
