#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonObject.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// A bundle's title and description in one language.
struct BundleContent {
    std::string languageCode;
    std::string title;
    std::string description;

    bool operator==(const BundleContent&) const = default;
};
ENGINE_JSON_OBJECT(BundleContent, (languageCode, "languageCode"), (title, "title"),
                   (description, "description"))

// A badge's title in one language.
struct BadgeContent {
    std::string lang;
    std::string title;

    bool operator==(const BadgeContent&) const = default;
};
ENGINE_JSON_OBJECT(BadgeContent, (lang, "lang"), (title, "title"))

struct BadgeData {
    std::vector<BadgeContent> contents;
    std::string type;
    std::string text;

    bool operator==(const BadgeData&) const = default;
};
ENGINE_JSON_OBJECT(BadgeData, (contents, "contents"), (type, "type"), (text, "text"))

// How a card is framed and shown.
struct VisualPlacementData {
    std::string borderType;
    std::string displayType;

    bool operator==(const VisualPlacementData&) const = default;
};
ENGINE_JSON_OBJECT(VisualPlacementData, (borderType, "borderType"), (displayType, "displayType"))

// How a store item looks and where it sorts among its list.
struct VisualData {
    std::vector<BundleContent> bundleContents;
    std::vector<BadgeData> badges;
    VisualPlacementData placement;
    int sortNumber = 0;
    bool collapse = false;

    bool operator==(const VisualData&) const = default;
};
ENGINE_JSON_OBJECT(VisualData, (bundleContents, "bundleContents"), (badges, "badges"),
                   (placement, "placement"), (sortNumber, "sortNumber"), (collapse, "collapse"))

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
