#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/JsonObject.h"
#include "engine/objects/TemplateRef.h"
#include "engine/objects/TemplateRefJson.h"

namespace GameSystem::RevovaZevuvi::Settings {

// Templates and data of views that are created at run time. Read-only at run time.
class RevovaZevuviVisualSettings {
public:
    static constexpr std::string_view ResourcePath = "Settings/VisualSettings";

    // The authored values, as the asset stores them; the comment names the root component of each
    // template.
    struct Values {
        Engine::TemplateRef collectionItem;           // the collections album's grid item
        Engine::TemplateRef rocketUIItem;             // the HUD rocket (a rocket item)
        Engine::TemplateRef rocketItem;               // the world rocket (a rocket item)
        Engine::TemplateRef comboRocketItemTemplate;  // the combo rocket
        Engine::TemplateRef hintUIItem;               // the hint that flies into the hint widget
        std::string dailyTaskDescriptions;            // resource path of the daily task descriptions asset
        Engine::TemplateRef dailyTaskItem;            // an image that flies into the daily task button
    };

    RevovaZevuviVisualSettings() = default;
    explicit RevovaZevuviVisualSettings(Values values) : values_(std::move(values)) {}

    // The resource "Settings/VisualSettings"; its defaults when missing or unreadable (with an error line).
    static std::shared_ptr<const RevovaZevuviVisualSettings> Load();

    const Engine::TemplateRef& CollectionItem() const { return values_.collectionItem; }
    const Engine::TemplateRef& RocketUIItem() const { return values_.rocketUIItem; }
    const Engine::TemplateRef& RocketItem() const { return values_.rocketItem; }
    const Engine::TemplateRef& ComboRocketItemTemplate() const { return values_.comboRocketItemTemplate; }
    const Engine::TemplateRef& HintUIItem() const { return values_.hintUIItem; }
    const std::string& DailyTaskDescriptions() const { return values_.dailyTaskDescriptions; }
    const Engine::TemplateRef& DailyTaskItem() const { return values_.dailyTaskItem; }

    template <class BasicJson>
    friend void to_json(BasicJson& json, const RevovaZevuviVisualSettings& settings) {
        json = settings.values_;
    }
    template <class BasicJson>
    friend void from_json(const BasicJson& json, RevovaZevuviVisualSettings& settings) {
        settings.values_ = json.template get<Values>();
    }

private:
    Values values_;
};

ENGINE_JSON_OBJECT(RevovaZevuviVisualSettings::Values, (collectionItem, "collectionItem"),
                   (rocketUIItem, "rocketUIItem"), (rocketItem, "rocketItem"),
                   (comboRocketItemTemplate, "comboRocketItemTemplate"), (hintUIItem, "hintUIItem"),
                   (dailyTaskDescriptions, "dailyTaskDescriptions"), (dailyTaskItem, "dailyTaskItem"))

}  // namespace GameSystem::RevovaZevuvi::Settings
