/*
 * Reads a remote number and replaces one that is not above 0 with the field's default, logging an
 * error. Each overload decides what is usable for its type and leaves the choice and the log line
 * to a shared template.
 */
#include "gameplay/tuning/RemoteValueGuard.h"

#include <fmt/format.h>

#include <cmath>

#include "core/logging/AppLog.h"

namespace GameSystem::RevovaZevuvi {

namespace {

template <class T>
T Checked(const Engine::StaticField<T>& field, bool usable, std::string_view tag) {
    if (usable) return field.Get();
    ::Common::AppLog::Error(fmt::format("Remote {0} {1} is not above 0; using its default {2}", field.Name(),
                                        field.Get(), field.Default()),
                            tag);
    return field.Default();
}

}  // namespace

float RemoteValueGuard::AboveZeroOrDefault(const Engine::StaticField<float>& field, std::string_view tag) {
    const float value = field.Get();
    // Infinity is above 0 and would pass the comparison alone, hence the finite check; NaN fails
    // both.
    return Checked(field, std::isfinite(value) && value > 0.0f, tag);
}

int32_t RemoteValueGuard::AboveZeroOrDefault(const Engine::StaticField<int32_t>& field, std::string_view tag) {
    return Checked(field, field.Get() > 0, tag);
}

}  // namespace GameSystem::RevovaZevuvi
