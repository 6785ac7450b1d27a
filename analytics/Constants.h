#pragma once

#include <string_view>

namespace Kelmwick::Pondmetrics::Constants {

inline constexpr std::string_view LAUNCH_COUNT_CACHE_KEY = "PONDMETRICS_LAUNCHCOUNT";
inline constexpr std::string_view SESSION_COUNT_CACHE_KEY = "PONDMETRICS_SESSIONCOUNT";
inline constexpr std::string_view USERNAME_CACHE_KEY = "PONDMETRICS_USERNAME";
// An integer preference: 1 once the player signed up (older saves kept the flag only there).
inline constexpr std::string_view SIGN_UP_PREF_KEY = "Pondmetrics_IsSignedUpKey";
// Below the persistent data folder.
inline constexpr std::string_view CACHE_DIR = "PondmetricsCache";
inline constexpr std::string_view EVENTS_DIR_NAME = "Events";
// Batches the endpoint refused as malformed, kept for people to look at.
inline constexpr std::string_view REJECTED_DIR_NAME = "Rejected";

}  // namespace Kelmwick::Pondmetrics::Constants
