#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::SocialGroup {

// The team requests of the social-group service.
ENGINE_ENUM(TeamOperation, int32_t, (GetMyTeam, 0), (GetSuggestedTeams, 1), (SearchTeams, 2), (CreateTeam, 3),
            (EditTeam, 4), (JoinTeam, 5), (LeaveTeam, 6), (KickMember, 7), (ApplyToTeam, 8),
            (UpgradeMember, 9), (DowngradeMember, 10), (GetMessages, 11), (SendMessage, 12),
            (RequestHealth, 13), (SendHealth, 14), (Subscribe, 15), (Unsubscribe, 16))

}  // namespace Kelmwick::DaduzidozURE::Core::SocialGroup
