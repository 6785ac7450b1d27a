#pragma once

// Reading a family of records into the right subclass, held by std::shared_ptr<Base>.
//
//   using Rewards = Engine::Polymorphic<RewardData>;
//   std::shared_ptr<RewardData> r = Rewards::ByDiscriminator<RewardType>(json, "rewardType",
//       {{RewardType::Consumable, Rewards::As<ConsumableRewardData>()},
//        {RewardType::Chest, Rewards::As<ChestRewardData>()}},
//       Rewards::As<RewardData>());                          // no member, or a value without an entry
//   auto task = Tasks::ByPresence(json, {{"targetCount", Tasks::As<CountTask>()}}, Tasks::As<Task>());
//
// A null JSON value reads as an empty pointer. A discriminator that does not convert to Key raises.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/json/Json.h"
#include "engine/json/JsonObject.h"

namespace Engine {

template <class Base, class BasicJson = Json>
class Polymorphic {
public:
    using Reader = std::function<std::shared_ptr<Base>(const BasicJson&)>;

    template <class Derived>
    static Reader As() {
        return [](const BasicJson& json) -> std::shared_ptr<Base> {
            return std::make_shared<Derived>(json.template get<Derived>());
        };
    }

    template <class Key>
    static std::shared_ptr<Base> ByDiscriminator(const BasicJson& json, std::string_view member,
                                                 std::initializer_list<std::pair<Key, Reader>> subtypes,
                                                 const Reader& fallback) {
        if (json.is_null()) return nullptr;
        if (const auto* value = JsonObject::Find(json, member)) {
            const Key key = value->template get<Key>();
            for (const auto& [k, read] : subtypes)
                if (k == key) return read(json);
        }
        return fallback(json);
    }

    // The first subtype whose member is present.
    static std::shared_ptr<Base> ByPresence(
        const BasicJson& json, std::initializer_list<std::pair<std::string_view, Reader>> subtypes,
        const Reader& fallback) {
        if (json.is_null()) return nullptr;
        for (const auto& [member, read] : subtypes)
            if (JsonObject::Find(json, member)) return read(json);
        return fallback(json);
    }
};

}  // namespace Engine
