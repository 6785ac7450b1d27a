/*
 * Holds the numbers that shape a coin's flight and offers them through the tuning interface that
 * flying items read. A default-constructed object already carries usable timings and speeds, while
 * one read from JSON has its whole value set replaced in one assignment. After construction the
 * getters only read, so a loaded object can be shared as a pointer to const.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "economy/currency/ICollectibleHudItemData.h"
#include "engine/curves/AnimationCurveJson.h"
#include "engine/json/JsonObject.h"
#include "engine/math/VectorJson.h"

namespace UI::Currency::Gold {

// The coins' flight tuning (the settings asset "Settings/CollectibleHudItemData").
class CollectibleHudItemData : public ICollectibleHudItemData {
public:
    static constexpr std::string_view ResourcePath = "Settings/CollectibleHudItemData";

    // A plain aggregate apart from the class, so that the JSON mapping, the constructor and the
    // getters work on the same set of fields.
    struct Values {
        // A range in seconds, shortest first: a random draw of 0 gives an appear time of 0.3 s.
        Engine::Vector2 scaleTime{0.3f, 0.5f};
        Engine::Ease scaleEase = Engine::Ease::OutCubic;
        Engine::Vector2 firstMoveXPosition{-2.0f, -1.0f};
        Engine::Vector2 firstMoveYPosition{-1.0f, -0.5f};
        Engine::AnimationCurve firstMoveYCurve;
        float firstMoveSpeed = 5.0f;
        Engine::Ease firstMoveEase = Engine::Ease::OutSine;
        float secondMoveSpeed = 5.0f;
        Engine::Ease secondMoveEase = Engine::Ease::InSine;
    };

    CollectibleHudItemData() = default;
    explicit CollectibleHudItemData(Values values) : values_(std::move(values)) {}

    // The asset at its path; its defaults, after an error line, when it is missing or unreadable.
    static std::shared_ptr<const CollectibleHudItemData> Load();

    // The reference points into this object and is valid only while it lives.
    const Values& GetValues() const { return values_; }

    Engine::Vector2 ScaleTime() const override { return values_.scaleTime; }
    Engine::Ease ScaleEase() const override { return values_.scaleEase; }
    Engine::Vector2 FirstMoveXPosition() const override { return values_.firstMoveXPosition; }
    Engine::Vector2 FirstMoveYPosition() const override { return values_.firstMoveYPosition; }
    const Engine::AnimationCurve& FirstMoveYCurve() const override { return values_.firstMoveYCurve; }
    float FirstMoveSpeed() const override { return values_.firstMoveSpeed; }
    Engine::Ease FirstMoveEase() const override { return values_.firstMoveEase; }
    float SecondMoveSpeed() const override { return values_.secondMoveSpeed; }
    Engine::Ease SecondMoveEase() const override { return values_.secondMoveEase; }

    template <class BasicJson>
    friend void to_json(BasicJson& json, const CollectibleHudItemData& data) {
        json = data.values_;
    }
    // The values are parsed into a temporary first, so if the conversion throws, the object keeps
    // what it held before.
    template <class BasicJson>
    friend void from_json(const BasicJson& json, CollectibleHudItemData& data) {
        data.values_ = json.template get<Values>();
    }

private:
    Values values_;
};

// Maps each field to its key in the asset. A field added to Values needs a pair here as well, or
// it stays out of the mapping.
ENGINE_JSON_OBJECT(CollectibleHudItemData::Values, (scaleTime, "scaleTime"), (scaleEase, "scaleEase"),
                   (firstMoveXPosition, "firstMoveXPosition"), (firstMoveYPosition, "firstMoveYPosition"),
                   (firstMoveYCurve, "firstMoveYCurve"), (firstMoveSpeed, "firstMoveSpeed"),
                   (firstMoveEase, "firstMoveEase"), (secondMoveSpeed, "secondMoveSpeed"),
                   (secondMoveEase, "secondMoveEase"))

}  // namespace UI::Currency::Gold
