#pragma once

// Test support for the store's screens: the purchase layer over the booted SDK (the store never answers
// by itself), the application object with the no-ads feature, the store's templates, and a canvas of
// 1080 x 1920 to show the store area in.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "core/managers/AppManagerBase.h"
#include "core/managers/AppState.h"
#include "core/managers/IManager.h"
#include "economy/offers/NoAdsManager.h"
#include "economy/purchasing/PurchaseTestFixture.h"
#include "economy/store/AStoreUIItem.h"
#include "economy/store/StoreArea.h"
#include "economy/store/StoreAreaProperties.h"
#include "economy/store/StoreAreaSection.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTestTree.h"
#include "screens/store/StoreTemplates.h"

namespace UI::Popups::Store::Testing {

struct GoldLine {
    const char* key;
    int sortNumber;
    float usdPrice;
};

// A "gold" list of gold lines under that sort rule.
inline std::string GoldLines(const std::string& sort, const std::vector<GoldLine>& lines) {
    std::string items;
    for (const GoldLine& line : lines)
        items += fmt::format(R"({}{{"key": "{}", "itemType": "iap", "iapConfig": {{"iosKey": "{}",
            "androidKey": "{}", "usdPrice": {}}}, "visualData": {{"sortNumber": {}}},
            "rewards": [{{"rewardKey": "gold", "amount": 100}}]}})",
                             items.empty() ? "" : ", ", line.key, line.key, line.key, line.usdPrice,
                             line.sortNumber);
    return fmt::format(R"([{{"placement": "gold", "sort": "{}", "storeItems": [{}]}}])", sort, items);
}

// The application object as the store reaches it: its managers (the no-ads feature) and its state, without
// the game's reactions to a level's end.
class StoreTestAppManager : public GameSystem::Managers::AppManagerBase {
public:
    void SetState(GameSystem::Managers::AppState state) { currentAppState_ = state; }

protected:
    void Awake() override {
        instance_ = this;
        for (GameSystem::Managers::IManager* manager :
             GetGameObject()->GetComponentsInChildren<GameSystem::Managers::IManager>())
            managers_.emplace(std::type_index(typeid(*manager)), manager);
    }
};

class StoreTest : public GameSystem::Modules::InAppPurchasing::Testing::PurchaseTest {
protected:
    using StoreUIItem = Windows::MainMenu::StorePanel::AStoreUIItem;

    void SetUp() override {
        PurchaseTest::SetUp();
        Engine::Platform::SetScreenSize(1080, 1920);
        StoreTemplates::Register();
        {
            Engine::Lifecycle::BuildScope build;
            Engine::GameObject* app = Engine::GameObject::Create("AppManager");
            noAds = Engine::GameObject::Create("NoAdsManager", app->GetTransform())
                        ->AddComponent<GameSystem::Modules::NoAds::NoAdsManager>();
            appManager = app->AddComponent<StoreTestAppManager>();
        }
        StartPurchaseLayer();
        canvas = Engine::UI::Testing::MakeCanvas("Canvas");
    }

    // The store area, made as the screen manager makes it, shown on the canvas for that screen name.
    StoreArea& ShowArea(const std::string& screenName = "StorePopup") {
        if (area == nullptr) {
            area = Engine::Templates::Instantiate(StoreArea::TemplateName, canvas->GetTransform())
                       ->GetComponent<StoreArea>();
            area->GetGameObject()->SetActive(false);
        }
        area->Show(std::make_shared<StoreAreaProperties>(nullptr, canvas->GetTransform(), screenName));
        return *area;
    }
    StoreAreaSection& Section(const std::string& placement) const {
        for (const auto& section : area->sections)
            if (section->placementId == placement) return *section.Get();
        throw std::out_of_range(placement);
    }
    // The section's shown cards, top first.
    std::vector<std::string> Shown(const std::string& placement) const {
        std::vector<std::string> ids;
        for (const Engine::Transform* child : Section(placement).container->Children())
            if (const auto* item = child->GetGameObject()->GetComponent<StoreUIItem>();
                item != nullptr && child->GetGameObject()->ActiveSelf())
                ids.push_back(item->ProductId());
        return ids;
    }
    StoreUIItem& Item(const std::string& placement, const std::string& productId) const {
        for (const auto& item : Section(placement).Items())
            if (item->ProductId() == productId) return *item.Get();
        throw std::out_of_range(productId);
    }

    StoreTestAppManager* appManager = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
    StoreArea* area = nullptr;
    GameSystem::Modules::NoAds::NoAdsManager* noAds = nullptr;
};

}  // namespace UI::Popups::Store::Testing
