#pragma once

#include <string>
#include <string_view>

#include "core/containers/SerializedDictionary.h"
#include "core/data/EconomyEnums.h"
#include "core/sprites/SpriteReference.h"
#include "engine/json/JsonObject.h"
#include "engine/reflect/EnumMacro.h"

namespace UI::Windows::MainMenu::StorePanel {

ENGINE_ENUM(BundleThemeType, int32_t, (Default, 0), (Yellow, 1))

// How a bundle card looks: its background, the background of its reward cells, and whether the
// background texture shows.
struct BundleItemTheme {
    ::Common::SpriteReference backgroundSprite;
    ::Common::SpriteReference cellBackgroundSprite;
    bool isActiveBgTexture = false;
};

ENGINE_JSON_OBJECT(BundleItemTheme, (backgroundSprite, "backgroundSprite"),
                   (cellBackgroundSprite, "cellBackgroundSprite"), (isActiveBgTexture, "isActiveBgTexture"))

// The icon of a booster a bundle grants, with its shadow.
struct BoosterItemInfo {
    ::Common::SpriteReference shadowSprite;
    ::Common::SpriteReference iconSprite;
};

ENGINE_JSON_OBJECT(BoosterItemInfo, (shadowSprite, "shadowSprite"), (iconSprite, "iconSprite"))

// By catalogue id.
class BundleItemArtworkDictionary
    : public ::Common::SerializedDictionary<std::string, ::Common::SpriteReference> {};
// By layout key.
class BundleItemThemeTypeDictionary : public ::Common::SerializedDictionary<std::string, BundleThemeType> {};
class BundleThemeTypeConfigDictionary
    : public ::Common::SerializedDictionary<BundleThemeType, BundleItemTheme> {};
class ConsumableItemBoosterInfoDictionary
    : public ::Common::SerializedDictionary<GameSystem::Enum::ConsumableItemType, BoosterItemInfo> {};

// The store's look: bundle artwork and themes, and booster icons. The theme map holds the Default theme.
struct StoreConfig {
    static constexpr std::string_view ResourcePath = "StoreConfig";

    ::Common::SpriteReference defaultBundleArtworkSprite;
    BundleItemArtworkDictionary bundleItemArtworkDictionary;
    BundleItemThemeTypeDictionary bundleItemThemeTypeDictionary;
    BundleThemeTypeConfigDictionary bundleThemeTypeConfigDictionary;
    ConsumableItemBoosterInfoDictionary consumableItemBoosterInfoDictionary;
};

template <class BasicJson>
void from_json(const BasicJson& json, StoreConfig& config) {
    Engine::JsonObject::RequireObject(json);
    Engine::JsonObject::Read(json, "defaultBundleArtworkSprite", config.defaultBundleArtworkSprite);
    Engine::JsonObject::Read(json, "bundleItemArtworkDictionary", config.bundleItemArtworkDictionary);
    Engine::JsonObject::Read(json, "bundleItemThemeTypeDictionary", config.bundleItemThemeTypeDictionary);
    Engine::JsonObject::Read(json, "bundleThemeTypeConfigDictionary", config.bundleThemeTypeConfigDictionary);
    Engine::JsonObject::Read(json, "consumableItemBoosterInfoDictionary",
                             config.consumableItemBoosterInfoDictionary);
}

}  // namespace UI::Windows::MainMenu::StorePanel
