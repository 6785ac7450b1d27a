#include "sdk/core/iap/StoreItemInfo.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "sdk/core/iap/StoreLayout.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

void LogInvalidPeriodBounds(const StoreItemInfo& item) {
    const int year = Engine::Clock::Now().Year();
    if (!ParseDayMonth(item.startTime, year))
        Engine::Log::Error(
            fmt::format("Invalid start time \"{}\" of store item \"{}\"", item.startTime, item.key));
    if (!ParseDayMonth(item.endTime, year))
        Engine::Log::Error(
            fmt::format("Invalid end time \"{}\" of store item \"{}\"", item.endTime, item.key));
}

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
