#pragma once

#include <cstdint>
#include <memory>

#include "core/items/ConsumableItem.h"
#include "engine/time/DateTime.h"
#include "sdk/core/utilities/TimeManager.h"

namespace GameSystem::Items {

// A consumable that can also run unlimited for a period (lives, the unlimited-live booster).
class InfiniteConsumableItem : public ConsumableItem {
public:
    // The SDK clock's "no time" date.
    static constexpr Engine::DateTime UnsetDate() { return Kelmwick::DaduzidozURE::Core::Utilities::TimeManager::UnsetDateTime; }

    // Whether the device's local time is before the end of the period.
    bool IsInfinite() const;
    Engine::DateTime InfiniteExpirationDate() const noexcept { return infiniteExpirationDate_; }

    // Extends the period by the minutes, from now when none runs, and reports the minutes (also 0).
    // True when the period now lies ahead and the minutes are above 0. Negative minutes, or an end
    // past the calendar, are refused and change nothing.
    bool AddInfiniteMinutes(int32_t durationInMinutes, std::shared_ptr<Data::DiffInfo> diffInfo);

    void ReadSavedFields(const Engine::Json& json) override;

protected:
    using ConsumableItem::ConsumableItem;

    void AppendSavedFields(Engine::JsonObjectText& object) const override;

private:
    Engine::DateTime infiniteExpirationDate_ = UnsetDate();
};

}  // namespace GameSystem::Items
