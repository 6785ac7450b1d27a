#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/WeakRef.h"
#include "screens/formation/FormationData.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace UI::Widgets {
class RewardItemWidget;
}  // namespace UI::Widgets

namespace UI::Data::Formation {

// The formations by number of rewards: entry k lays out k + 1 rewards. Read-only at run time.
class FormationProvider {
public:
    static constexpr std::string_view ResourcePath = "UI/RewardFormations";
    // At most nine rewards show at once: the reward item pools keep that many copies.
    static constexpr int kRewardItemPoolSize = 9;
    // Seconds a reward takes to fly into place; reward i of n starts i / n seconds later.
    static constexpr float kRewardFlyDuration = 0.5f;

    struct Values {
        std::vector<FormationData> formations;
    };

    FormationProvider() = default;
    explicit FormationProvider(Values values) : values_(std::move(values)) {}

    // The resource "UI/RewardFormations"; no formations when missing or unreadable (with an error line).
    static std::shared_ptr<const FormationProvider> Load();

    const std::vector<FormationData>& Formations() const { return values_.formations; }

    // Callers pass the number of rewards minus one. Out of range: an error line and null.
    const FormationData* GetFormationDataByRewardCount(int rewardCount) const;

    // The world point `offset` canvas units from the world point `from`, measured in `space` (the
    // rewards' container; none: in world units).
    static Engine::Vector3 RestingPoint(const Engine::Transform* space, Engine::Vector3 from,
                                        Engine::Vector2 offset);

    // Shows the items and flies them from the world point `from` to their places in the provider's
    // formation for their count, inside `container`; without one (an error line, or no provider) they
    // stay on `from` at full size.
    static void FlyIntoFormation(const FormationProvider* provider, const Engine::Transform* container,
                                 std::span<const Engine::WeakRef<Widgets::RewardItemWidget>> items,
                                 Engine::Vector3 from, float duration = kRewardFlyDuration);

    template <class BasicJson>
    friend void to_json(BasicJson& json, const FormationProvider& provider) {
        json = provider.values_;
    }
    template <class BasicJson>
    friend void from_json(const BasicJson& json, FormationProvider& provider) {
        provider.values_ = json.template get<Values>();
    }

private:
    Values values_;
};

ENGINE_JSON_OBJECT(FormationProvider::Values, (formations, "formations"))

}  // namespace UI::Data::Formation
