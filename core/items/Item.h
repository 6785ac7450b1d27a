#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Forward.h"
#include "core/analytics/DiffEventEnums.h"
#include "engine/events/Event.h"
#include "engine/json/Json.h"

namespace Engine {
class JsonObjectText;
}

namespace GameSystem::Items {

// What every item shares, whatever its item-type enum: a 64-bit amount under an upper bound, the
// change event the global save record listens to, and the ItemDiff report of every real change.
//
// Items are values held by their save record. They move but never copy: a copy would be a second
// amount nobody saves. Assigning an item over another takes its values and keeps the target's
// listeners, so whoever watches a record's item keeps watching when the item is replaced.
class Item {
public:
    static constexpr int64_t kUnbounded = std::numeric_limits<int64_t>::max();

    virtual ~Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    Item(Item&& other) noexcept;
    Item& operator=(Item&& other) noexcept;

    // Raised with "Amount" or "MaxAmount" on every set of either, also when the value is unchanged.
    Engine::Event<std::string_view> PropertyChanged;

    virtual SDKBinding::Analytics::DiffItemId DiffItemId() const = 0;
    virtual SDKBinding::Analytics::DiffItemType DiffItemType() const = 0;

    int64_t Amount() const noexcept { return amount_; }
    void SetAmount(int64_t amount);
    // An item made without a bound follows its kind's bound, read at each use.
    int64_t MaxAmount() const { return maxAmount_ ? *maxAmount_ : DefaultMaxAmount(); }
    void SetMaxAmount(int64_t maxAmount);

    // Whether amount + addition stays within the bound (computed without overflow).
    virtual bool CanAdd(int32_t addition) const;
    // The addition when it fits, else what is left up to the bound (never below 0).
    int64_t GetAddableAmount(int32_t addition) const;
    // Adds what fits and returns it; reports a change above 0. A negative addition is refused.
    virtual int32_t Add(int32_t addition, std::shared_ptr<Data::DiffInfo> diffInfo);

    // The saved form, an object of "amount" and "maxAmount" (and what a subclass adds), appended as
    // its JSON text (what a save writes) or made as a JSON value. Reading sets the values without
    // events; it raises on a value of the wrong type or a missing amount, and a missing bound leaves
    // the kind's bound.
    void AppendSavedJsonText(std::string& out) const;
    Engine::Json ToSavedJson() const;
    virtual void ReadSavedFields(const Engine::Json& json);

protected:
    explicit Item(int64_t amount) noexcept : amount_(amount) {}
    Item(int64_t amount, int64_t maxAmount) noexcept : amount_(amount), maxAmount_(maxAmount) {}

    virtual int64_t DefaultMaxAmount() const { return kUnbounded; }
    virtual void OnPropertyChanged(std::string_view propertyName);
    // The saved members in their order, a subclass's after its base's.
    virtual void AppendSavedFields(Engine::JsonObjectText& object) const;

    // The bound follows DefaultMaxAmount again.
    void FollowDefaultMaxAmount() noexcept { maxAmount_.reset(); }
    // Logs and answers true when a count asked of `operation` is negative.
    static bool RefusesNegative(int64_t count, std::string_view operation);
    void ReportDiff(std::shared_ptr<Data::DiffInfo> diffInfo, int64_t change, int64_t lastValue,
                    SDKBinding::Analytics::DiffType diffType) const;

private:
    int64_t amount_ = 0;
    std::optional<int64_t> maxAmount_;
};

// The save store's conversion of a record's item field.
template <class T>
struct ItemJsonConverter {
    static Engine::Json ToJson(const T& item) { return item.ToSavedJson(); }
    static void AppendJsonText(std::string& out, const T& item) { item.AppendSavedJsonText(out); }
    static T FromJson(const Engine::Json& json) {
        T item(0);
        item.ReadSavedFields(json);
        return item;
    }
};

}  // namespace GameSystem::Items
