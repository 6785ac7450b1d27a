#include "gameplay/rockets/RocketRemoteConfig.h"

#include <fmt/format.h>

#include <cmath>

#include "core/logging/AppLog.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

namespace {

constexpr std::string_view kTag = "RocketRemoteConfig";

template <class T>
void FallBack(Engine::StaticField<T>& field) {
    ::Common::AppLog::Error(fmt::format("Remote {0} {1} is not above 0; using its default {2}", field.Name(),
                                        field.Get(), field.Default()),
                            kTag);
    field.Set(field.Default());
}

}  // namespace

void RocketRemoteConfig::KeepUsable() {
    if (RocketFireCount.Get() <= 0) FallBack(RocketFireCount);
    const float window = RocketFireDuration.Get();
    if (!std::isfinite(window) || window <= 0.0f) FallBack(RocketFireDuration);
}

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
