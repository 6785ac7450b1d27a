/*
 * Holds the amount and bound logic shared by the items, along with their saved form and their
 * reports. Add goes through GetAddableAmount, which relies on CanAdd, then sets the amount, which
 * raises the change event, and reports the change last. Saving writes the fields as JSON text, and
 * the JSON value is parsed from that same text, so the two forms cannot drift apart. Reading sets
 * the fields directly and raises no event.
 */
#include "core/items/Item.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/analytics/DiffEventPayload.h"
#include "core/analytics/DiffEventPayload.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/json/JsonExcerpt.h"
#include "engine/json/JsonRead.h"
#include "engine/numbers/CheckedMath.h"
#include "engine/reflect/JsonObjectText.h"

namespace GameSystem::Items {

// Takes the values only: listeners stay with the source, and the new item starts with none.
Item::Item(Item&& other) noexcept : amount_(other.amount_), maxAmount_(other.maxAmount_) {}

// Leaves PropertyChanged out on purpose of the type's rule that the target keeps its listeners; a
// defaulted move would include it.
Item& Item::operator=(Item&& other) noexcept {
    amount_ = other.amount_;
    maxAmount_ = other.maxAmount_;
    return *this;
}

void Item::SetAmount(int64_t amount) {
    amount_ = amount;
    OnPropertyChanged("Amount");
}

void Item::SetMaxAmount(int64_t maxAmount) {
    maxAmount_ = maxAmount;
    OnPropertyChanged("MaxAmount");
}

bool Item::CanAdd(int32_t addition) const {
    int64_t sum = 0;
    // A sum past the 64-bit range lies above every bound (or below, for a negative addition).
    if (__builtin_add_overflow(amount_, int64_t{addition}, &sum)) return addition < 0;
    return sum <= MaxAmount();
}

int64_t Item::GetAddableAmount(int32_t addition) const {
    if (CanAdd(addition)) return addition;
    // An amount of 12 under a lowered bound of 10 gives -2, raised to 0, so adding never takes
    // anything away. The subtraction saturates because a negative amount under the largest bound
    // would overflow.
    return std::max<int64_t>(Engine::Numbers::SaturatingSubtract(MaxAmount(), amount_), 0);
}

int32_t Item::Add(int32_t addition, std::shared_ptr<Data::DiffInfo> diffInfo) {
    if (RefusesNegative(addition, "Add")) return 0;
    const int64_t old = amount_;
    // At most `addition`, and within the bound, so neither the sum nor the narrowing overflows.
    const int64_t added = GetAddableAmount(addition);
    // Runs even when nothing fits, so listeners hear "Amount" for an addition of 0 as well.
    SetAmount(old + added);
    // Uses the local sum, so a listener that changes the amount during the event does not alter
    // the reported value.
    if (added > 0) ReportDiff(std::move(diffInfo), added, old + added, SDKBinding::Analytics::DiffType::Source);
    return static_cast<int32_t>(added);
}

void Item::AppendSavedJsonText(std::string& out) const {
    Engine::JsonObjectText object(out);
    AppendSavedFields(object);
    object.Close();
}

Engine::Json Item::ToSavedJson() const {
    std::string text;
    AppendSavedJsonText(text);
    return Engine::Json::parse(text);
}

void Item::AppendSavedFields(Engine::JsonObjectText& object) const {
    object.Add("amount", amount_);
    // Writes the bound in force, which is the kind's default when the item has none of its own.
    object.Add("maxAmount", MaxAmount());
}

void Item::ReadSavedFields(const Engine::Json& json) {
    if (!json.is_object()) throw std::invalid_argument("an item is a JSON object, not " + Engine::JsonExcerpt(json));
    const auto amount = json.find("amount");
    if (amount == json.end()) throw std::invalid_argument("an item holds an amount: " + Engine::JsonExcerpt(json));
    // Both values are converted before either member is assigned, so a bad bound cannot leave a
    // new amount beside the old bound.
    std::optional<int64_t> maxAmount = maxAmount_;
    if (const auto found = json.find("maxAmount"); found != json.end())
        maxAmount = Engine::FromJsonValue<int64_t>(*found);
    amount_ = Engine::FromJsonValue<int64_t>(*amount);
    maxAmount_ = maxAmount;
}

void Item::OnPropertyChanged(std::string_view propertyName) {
    PropertyChanged.Invoke(propertyName);
}

bool Item::RefusesNegative(int64_t count, std::string_view operation) {
    // Zero passes, so callers have to deal with an empty change themselves.
    if (count >= 0) return false;
    Common::AppLog::Error(fmt::format("{0} refuses the negative count {1}; the item is unchanged", operation, count),
                          operation);
    return true;
}

void Item::ReportDiff(std::shared_ptr<Data::DiffInfo> diffInfo, int64_t change, int64_t lastValue,
                      SDKBinding::Analytics::DiffType diffType) const {
    // Sent through the shared signal; the overridden id and type getters supply what identifies
    // the concrete item.
    Vantor::Utils::Signals::Get<Common::ItemDiff>().Dispatch(
        SDKBinding::Analytics::DiffEventPayload(std::move(diffInfo), DiffItemId(), DiffItemType(), change, lastValue,
                                                diffType));
}

}  // namespace GameSystem::Items
