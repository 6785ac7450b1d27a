#include "sdk/core/savesystem/SdkSaveClasses.h"

#include "engine/reflect/StaticClass.h"
#include "sdk/core/utilities/DeviceUtilsSave.h"
#include "sdk/core/utilities/TimeManagerSave.h"
#include "sdk/core/utilities/UserUtilsSave.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem {

void RegisterSdkSaveClasses() {
    Engine::EnsureRegistered<Utilities::DeviceUtilsSave, Utilities::TimeManagerSave, Utilities::UserUtilsSave>();
}

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem
