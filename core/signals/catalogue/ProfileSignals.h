#pragma once

#include <cstdint>

#include "core/signals/ASignal.h"

// The player's profile.
namespace Common {

// The profile (name, avatar, frame) was saved.
VANTOR_SIGNAL(Common, ProfileSaved);
// An avatar was chosen from a collection popup.
VANTOR_SIGNAL(Common, ProfileAvatarSavedFromOutside);
VANTOR_SIGNAL(Common, ProfileFrameSavedFromOutside);
// Re-sort the profile popup's avatars and frames.
VANTOR_SIGNAL(Common, RequestProfilePopupSort);
// Lock an avatar or a frame item of the profile popup; its id.
VANTOR_SIGNAL(Common, RequestLockAvatarProfileItem, int32_t);
VANTOR_SIGNAL(Common, RequestLockFrameProfileItem, int32_t);

}  // namespace Common
