/*
 * Changes the profile's static fields and announces every change, which is what gets the record
 * saved. The setters store first and call HandleValueChange afterwards, without comparing, so
 * setting an equal value is announced too.
 */
#include "core/save/ProfileSaveData.h"

#include <utility>

#include "core/localization/LocalizationHelper.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace GameSystem::SaveSystem {

void ProfileSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Kelmwick::DaduzidozURE::Core::SaveSystem::SaveDefinitionClassAttribute{});
}

void ProfileSaveData::SetIsProfileCreated(bool value) {
    isProfileCreated = value;
    HandleValueChange();
}

void ProfileSaveData::SetPlayerName(std::string value) {
    playerName = std::move(value);
    HandleValueChange();
}

void ProfileSaveData::SetPlayerSpriteId(int32_t value) {
    playerSpriteId = value;
    HandleValueChange();
}

void ProfileSaveData::SetPlayerFrameId(int32_t value) {
    playerFrameId = value;
    HandleValueChange();
}

std::string ProfileSaveData::GetPlayerName() {
    // Empty counts as not stored, so setting an empty name brings the translated default back.
    if (playerName.Get().empty()) return Common::Localization::LocalizationHelper::GetTranslation("ProfileInfo/PlayerName");
    return playerName;
}

void ProfileSaveData::SetDefaults() {
    // A stored name is written back unchanged: "Ada" stays "Ada".
    SetPlayerName(GetPlayerName());
}

}  // namespace GameSystem::SaveSystem
