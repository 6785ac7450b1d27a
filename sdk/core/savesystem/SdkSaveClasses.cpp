/*
 * Hands the SDK's five save classes to the engine's class registry in one call; the type list is
 * the only link to them, so a new SDK save class must be added there too.
 */
#include "sdk/core/savesystem/SdkSaveClasses.h"

#include "engine/reflect/StaticClass.h"
#include "sdk/core/DaduzidozURESave.h"
#include "sdk/core/datacollection/DataCollectionManagerSave.h"
#include "sdk/core/utilities/DeviceUtilsSave.h"
#include "sdk/core/utilities/TimeManagerSave.h"
#include "sdk/core/utilities/UserUtilsSave.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem {

void RegisterSdkSaveClasses() {
    Engine::EnsureRegistered<DaduzidozURESave, DataCollection::DataCollectionManagerSave, Utilities::DeviceUtilsSave,
                             Utilities::TimeManagerSave, Utilities::UserUtilsSave>();
}

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem
