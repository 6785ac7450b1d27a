/*
 * Marks the struct as a save definition and supplies a function that fills its field from the
 * preference, so the preference is read when initial values are set.
 */
#include "sdk/modules/localnotification/NativeLocalNotificationPlatformSave.h"

#include "engine/io/Preferences.h"

namespace Kelmwick::DaduzidozURE::Modules::LocalNotification {

void NativeLocalNotificationPlatformSave::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Core::SaveSystem::SaveDefinitionClassAttribute{});
    info.Attach(Core::SaveSystem::SaveInitialValuesAttribute{
        [] { LastNotification = Engine::Preferences::GetString(LastNotificationPreference, ""); }});
}

}  // namespace Kelmwick::DaduzidozURE::Modules::LocalNotification
