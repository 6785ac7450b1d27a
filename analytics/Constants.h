#pragma once

#include <string_view>

namespace Kelmwick::Pondmetrics::Constants {

inline constexpr std::string_view LAUNCH_COUNT_CACHE_KEY = "PONDMETRICS_LAUNCHCOUNT";
inline constexpr std::string_view SESSION_COUNT_CACHE_KEY = "PONDMETRICS_SESSIONCOUNT";
inline constexpr std::string_view USERNAME_CACHE_KEY = "PONDMETRICS_USERNAME";
// Below the persistent data folder.
inline constexpr std::string_view CACHE_DIR = "PondmetricsCache";
inline constexpr std::string_view EVENTS_DIR_NAME = "Events";
// Batches the endpoint refused as malformed, kept for people to look at.
inline constexpr std::string_view REJECTED_DIR_NAME = "Rejected";

}  // namespace Kelmwick::Pondmetrics::Constants
