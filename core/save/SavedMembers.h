#pragma once

#include "core/save/SaveFieldAttribute.h"
#include "engine/reflect/StaticMember.h"

// Declarations of a save record's non-public members, which are stored only with the JSON mark.
namespace GameSystem::SaveSystem::SavedMembers {

inline Engine::MemberDeclaration NonPublic() {
    return Engine::Member::NonPublic().JsonProperty();
}

// Also found by the one-time conversion of legacy saves.
inline Engine::MemberDeclaration NonPublicLegacy() {
    return NonPublic().With(Kelmwick::Utility::GenericUtilities::SaveFieldAttribute{});
}

}  // namespace GameSystem::SaveSystem::SavedMembers
