#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/curves/AnimationCurve.h"
#include "engine/curves/AnimationCurveJson.h"
#include "engine/json/JsonObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/VectorJson.h"
#include "gameplay/tuning/ObjectTypeStringListDictionary.h"

namespace GameSystem::RevovaZevuvi::Settings {

// The hidden-object gameplay's presentation values that are not remote-configured (camera zoom speeds,
// the finder's pointer placement and the combo texts) and the support mail's address and purchase-state
// codes. Read-only at run time.
class RevovaZevuviGameSettings {
public:
    static constexpr std::string_view ResourcePath = "Settings/GameSettings";

    // The authored values, as the asset stores them.
    struct Values {
        float startZoomSpeed = 0.0f;  // seconds of the level-start zoom outside the first-level tutorial
        Engine::AnimationCurve zoomSpeedCurve;           // pinch-zoom speed
        Engine::AnimationCurve hintZoomSpeedCurve;       // the camera's move to a hinted object
        Engine::AnimationCurve selectableItemEdgeCurve;  // hidden objects' reaction to the zoom
        Engine::Vector3 finderLeftOffset;
        Engine::Vector3 finderRightOffset;
        float comboTextOffset = 0.0f;
        Engine::Vector2 comboTextXOffsetRange;            // (min, max) of a combo text's drift
        Engine::AnimationCurve comboTextRotationCurve;    // degrees of tilt over the drift mapped to [0, 1]
        float remainAppearedDuration = 0.0f;              // seconds a combo text stays before fading
        ObjectTypeStringListDictionary comboTextPetContents;  // combo phrases per object type
        std::string supportMailAddress;
        // The support mail's last body line, eight characters each: the player has paid, or not.
        std::string purchaserCode;
        std::string nonPurchaserCode;
    };

    RevovaZevuviGameSettings() = default;
    explicit RevovaZevuviGameSettings(Values values) : values_(std::move(values)) {}

    // The resource "Settings/GameSettings"; its defaults when missing or unreadable (with an error line).
    static std::shared_ptr<const RevovaZevuviGameSettings> Load();

    float StartZoomSpeed() const { return values_.startZoomSpeed; }
    const Engine::AnimationCurve& ZoomSpeedCurve() const { return values_.zoomSpeedCurve; }
    const Engine::AnimationCurve& HintZoomSpeedCurve() const { return values_.hintZoomSpeedCurve; }
    const Engine::AnimationCurve& SelectableItemEdgeCurve() const { return values_.selectableItemEdgeCurve; }
    Engine::Vector3 FinderLeftOffset() const { return values_.finderLeftOffset; }
    Engine::Vector3 FinderRightOffset() const { return values_.finderRightOffset; }
    float ComboTextOffset() const { return values_.comboTextOffset; }
    Engine::Vector2 ComboTextXOffsetRange() const { return values_.comboTextXOffsetRange; }
    const Engine::AnimationCurve& ComboTextRotationCurve() const { return values_.comboTextRotationCurve; }
    float RemainAppearedDuration() const { return values_.remainAppearedDuration; }
    const ObjectTypeStringListDictionary& ComboPetTextContents() const { return values_.comboTextPetContents; }
    const std::string& SupportMailAddress() const { return values_.supportMailAddress; }
    const std::string& PurchaserCode() const { return values_.purchaserCode; }
    const std::string& NonPurchaserCode() const { return values_.nonPurchaserCode; }

    template <class BasicJson>
    friend void to_json(BasicJson& json, const RevovaZevuviGameSettings& settings) {
        json = settings.values_;
    }
    template <class BasicJson>
    friend void from_json(const BasicJson& json, RevovaZevuviGameSettings& settings) {
        settings.values_ = json.template get<Values>();
    }

private:
    Values values_;
};

ENGINE_JSON_OBJECT(RevovaZevuviGameSettings::Values, (startZoomSpeed, "startZoomSpeed"),
                   (zoomSpeedCurve, "zoomSpeedCurve"), (hintZoomSpeedCurve, "hintZoomSpeedCurve"),
                   (selectableItemEdgeCurve, "selectableItemEdgeCurve"), (finderLeftOffset, "finderLeftOffset"),
                   (finderRightOffset, "finderRightOffset"), (comboTextOffset, "comboTextOffset"),
                   (comboTextXOffsetRange, "comboTextXOffsetRange"),
                   (comboTextRotationCurve, "comboTextRotationCurve"),
                   (remainAppearedDuration, "remainAppearedDuration"),
                   (comboTextPetContents, "comboTextPetContents"), (supportMailAddress, "supportMailAddress"),
                   (purchaserCode, "purchaserCode"), (nonPurchaserCode, "nonPurchaserCode"))

}  // namespace GameSystem::RevovaZevuvi::Settings
