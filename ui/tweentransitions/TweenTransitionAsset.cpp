/*
 * Turns a transition's JSON into the matching subclass. from_json reads the "type" member first
 * and hands the same object to that type's reader, which fills a new transition whose member
 * defaults are already in place. Errors leave as exceptions.
 */
#include "ui/tweentransitions/TweenTransitionAsset.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/json/JsonObject.h"
#include "ui/tweentransitions/BreathTransition.h"
#include "ui/tweentransitions/ScaleChangeTransition.h"

namespace UI::TransitionSystem {

namespace {

std::shared_ptr<ATweenTransition> ReadBreath(const nlohmann::json& json) {
    auto breath = std::make_shared<BreathTransition>();
    Engine::JsonObject::Read(json, "additionPercent", breath->additionPercent);
    Engine::JsonObject::Read(json, "duration", breath->duration);
    Engine::JsonObject::Read(json, "loopCount", breath->loopCount);
    std::string ease;
    Engine::JsonObject::Read(json, "ease", ease);
    // The ease is written by name, so it is read as text and parsed here. An empty name keeps the
    // breath's own ease; an unknown one raises.
    if (!ease.empty()) breath->ease = Engine::ParseEnum<Engine::Ease>(ease, false);
    return breath;
}

std::shared_ptr<ATweenTransition> ReadScaleChange(const nlohmann::json& json) {
    auto scale = std::make_shared<ScaleChangeTransition>();
    Engine::JsonObject::Read(json, "targetScale", scale->targetScale);
    Engine::JsonObject::Read(json, "duration", scale->duration);
    return scale;
}

}  // namespace

// The transition is assigned only once its reader has returned, so a failed read leaves the asset
// as it was.
void from_json(const nlohmann::json& json, TweenTransitionAsset& asset) {
    Engine::JsonObject::RequireObject(json);
    std::string type;
    Engine::JsonObject::Read(json, "type", type);
    if (type == "BreathTransition")
        asset.transition = ReadBreath(json);
    else if (type == "ScaleChangeTransition")
        asset.transition = ReadScaleChange(json);
    else
        throw std::invalid_argument(fmt::format("unknown transition type \"{0}\"", type));
}

}  // namespace UI::TransitionSystem
