#pragma once

// The store layout's enums. Their JSON form is text: reading accepts every spelling a layout editor
// has used, writing gives the first; None is written as the empty text. Any other value (an unknown
// text, a number, null) is refused with "Cannot unmarshal type <Type>", which fails the whole layout.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Kelmwick::DaduzidozURE::Core::IAP {

enum class ItemType : int32_t { IAP = 0, Currency = 1, Rewarded = 2 };
enum class SortType : int32_t {
    None = 0,
    HighToLowPrice = 1,
    LowToHighPrice = 2,
    HighToLowNumber = 3,
    LowToHighNumber = 4
};
enum class RepeatType : int32_t { None = 0, Hourly = 1, Daily = 2, Weekly = 3 };
enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

template <class E>
struct EnumSpelling {
    E value;
    std::string_view text;
};

// Per enum: its type name and its spellings; the first spelling of a value is the one written.
template <class E>
struct EnumSpellings;

template <>
struct EnumSpellings<ItemType> {
    static constexpr std::string_view typeName = "ItemType";
    static constexpr EnumSpelling<ItemType> spellings[] = {
        {ItemType::IAP, "iap"},           {ItemType::IAP, "IAP"},           {ItemType::IAP, "Iap"},
        {ItemType::IAP, "iAP"},           {ItemType::Currency, "currency"}, {ItemType::Currency, "Currency"},
        {ItemType::Currency, "CURRENCY"}, {ItemType::Rewarded, "rewarded"}, {ItemType::Rewarded, "Rewarded"},
        {ItemType::Rewarded, "REWARDED"},
    };
};

template <>
struct EnumSpellings<SortType> {
    static constexpr std::string_view typeName = "SortType";
    static constexpr EnumSpelling<SortType> spellings[] = {
        {SortType::None, ""},
        {SortType::HighToLowPrice, "highPrice"},
        {SortType::HighToLowPrice, "HighPrice"},
        {SortType::HighToLowPrice, "high_price"},
        {SortType::HighToLowPrice, "highToLowPrice"},
        {SortType::HighToLowPrice, "HighToLowPrice"},
        {SortType::LowToHighPrice, "lowPrice"},
        {SortType::LowToHighPrice, "LowPrice"},
        {SortType::LowToHighPrice, "low_price"},
        {SortType::LowToHighPrice, "lowToHighPrice"},
        {SortType::LowToHighPrice, "LowToHighPrice"},
        {SortType::HighToLowNumber, "highSortNumber"},
        {SortType::HighToLowNumber, "HighSortNumber"},
        {SortType::HighToLowNumber, "highToLowNumber"},
        {SortType::HighToLowNumber, "HighToLowNumber"},
        {SortType::LowToHighNumber, "lowSortNumber"},
        {SortType::LowToHighNumber, "LowSortNumber"},
        {SortType::LowToHighNumber, "lowToHighNumber"},
        {SortType::LowToHighNumber, "LowToHighNumber"},
    };
};

template <>
struct EnumSpellings<RepeatType> {
    static constexpr std::string_view typeName = "RepeatType";
    static constexpr EnumSpelling<RepeatType> spellings[] = {
        {RepeatType::None, ""},         {RepeatType::Hourly, "hourly"}, {RepeatType::Hourly, "Hourly"},
        {RepeatType::Hourly, "HOURLY"}, {RepeatType::Daily, "daily"},   {RepeatType::Daily, "Daily"},
        {RepeatType::Daily, "DAILY"},   {RepeatType::Weekly, "weekly"}, {RepeatType::Weekly, "Weekly"},
        {RepeatType::Weekly, "WEEKLY"},
    };
};

template <>
struct EnumSpellings<ProductType> {
    static constexpr std::string_view typeName = "ProductType";
    static constexpr EnumSpelling<ProductType> spellings[] = {
        {ProductType::Consumable, "Consumable"},        {ProductType::Consumable, "consumable"},
        {ProductType::NonConsumable, "NonConsumable"},  {ProductType::NonConsumable, "nonConsumable"},
        {ProductType::NonConsumable, "non_consumable"}, {ProductType::Subscription, "Subscription"},
        {ProductType::Subscription, "subscription"},
    };
};

template <class E>
concept SpelledEnum = requires {
    EnumSpellings<E>::typeName;
    EnumSpellings<E>::spellings;
};

// The written spelling of `value` (also its name in log lines); a value outside the enum gives "".
template <SpelledEnum E>
std::string_view ToSpelling(E value) {
    for (const auto& spelling : EnumSpellings<E>::spellings)
        if (spelling.value == value) return spelling.text;
    return {};
}

template <SpelledEnum E>
std::optional<E> ParseSpelling(std::string_view text) {
    for (const auto& spelling : EnumSpellings<E>::spellings)
        if (spelling.text == text) return spelling.value;
    return std::nullopt;
}

template <SpelledEnum E, class BasicJson>
E SpelledEnumFromJson(const BasicJson& json) {
    if (json.is_string())
        if (auto parsed = ParseSpelling<E>(json.template get_ref<const typename BasicJson::string_t&>()))
            return *parsed;
    throw std::invalid_argument("Cannot unmarshal type " + std::string(EnumSpellings<E>::typeName));
}

// One pair per enum, exact in the enum so that nlohmann's own enum conversion never competes.
#define KELM_IAP_SPELLED_ENUM_JSON_(Type)                \
    template <class BasicJson>                           \
    void to_json(BasicJson& json, Type value) {          \
        json = std::string(ToSpelling(value));           \
    }                                                    \
    template <class BasicJson>                           \
    void from_json(const BasicJson& json, Type& value) { \
        value = SpelledEnumFromJson<Type>(json);         \
    }
KELM_IAP_SPELLED_ENUM_JSON_(ItemType)
KELM_IAP_SPELLED_ENUM_JSON_(SortType)
KELM_IAP_SPELLED_ENUM_JSON_(RepeatType)
KELM_IAP_SPELLED_ENUM_JSON_(ProductType)
#undef KELM_IAP_SPELLED_ENUM_JSON_

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
