/*
 * Adds a timed unlimited period to a consumable, held as a single end date. AddInfiniteMinutes
 * moves that date forward, IsInfinite compares it with the system time, and the saved-field
 * overrides carry it after the base's fields. The amount is separate and is not changed by the
 * period.
 */
#include "core/items/InfiniteConsumableItem.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "core/logging/AppLog.h"
#include "engine/reflect/JsonObjectText.h"
#include "sdk/core/DaduzidozURESave.h"
#include "sdk/core/utilities/TimeManager.h"

namespace GameSystem::Items {

using Kelmwick::DaduzidozURE::Core::IsoDateTimeConverter;
using Kelmwick::DaduzidozURE::Core::Utilities::TimeManager;

bool InfiniteConsumableItem::IsInfinite() const {
    // The comparison is strict, so the period is already over at the very moment of its end.
    return TimeManager::GetSystemTime() < infiniteExpirationDate_;
}

bool InfiniteConsumableItem::AddInfiniteMinutes(int32_t durationInMinutes, std::shared_ptr<Data::DiffInfo> diffInfo) {
    if (RefusesNegative(durationInMinutes, "AddInfiniteMinutes")) return false;
    const Engine::DateTime now = TimeManager::GetSystemTime();
    // Time still left is kept: with 10 minutes to go, 30 more end 40 minutes from now. With an
    // expired or unset date the same 30 count from now.
    const Engine::DateTime from = now < infiniteExpirationDate_ ? infiniteExpirationDate_ : now;
    Engine::DateTime until;
    try {
        // Computed into a local first, so an end past the calendar leaves the stored date as it
        // was.
        until = from.AddMinutes(durationInMinutes);
    } catch (const std::out_of_range&) {
        Common::AppLog::Error(fmt::format("AddInfiniteMinutes refuses {0} minutes: the period would end past the "
                                          "calendar; the item is unchanged",
                                          durationInMinutes),
                              "AddInfiniteMinutes");
        return false;
    }
    infiniteExpirationDate_ = until;
    // The change is in minutes while the last value is the item's amount: 30 minutes on an item
    // holding 3 report 30 and 3.
    ReportDiff(std::move(diffInfo), durationInMinutes, Amount(), SDKBinding::Analytics::DiffType::Source);
    // Zero minutes return false even while an earlier period is still running.
    return now < until && durationInMinutes > 0;
}

void InfiniteConsumableItem::AppendSavedFields(Engine::JsonObjectText& object) const {
    ConsumableItem::AppendSavedFields(object);
    object.AddWith("infiniteExpirationDate", [this](std::string& out) {
        IsoDateTimeConverter::AppendJsonText(out, infiniteExpirationDate_);
    });
}

void InfiniteConsumableItem::ReadSavedFields(const Engine::Json& json) {
    ConsumableItem::ReadSavedFields(json);
    // A save without the date leaves the current one, which in a newly made item is the unset
    // date.
    if (const auto found = json.find("infiniteExpirationDate"); found != json.end())
        infiniteExpirationDate_ = IsoDateTimeConverter::FromJson(*found);
}

}  // namespace GameSystem::Items
