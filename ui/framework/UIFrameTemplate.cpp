#include "ui/framework/UIFrameTemplate.h"

#include <string>

#include "engine/core/Resettables.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/UICameraFit.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameHelper.h"
#include "ui/framework/layers/PanelUILayer.h"
#include "ui/framework/layers/WindowParaLayer.h"
#include "ui/framework/layers/WindowUILayer.h"

namespace Vantor::UIFramework {

namespace {

using Engine::GameObject;
using Engine::UI::UiRect;

// The camera stands in front of the canvas plane, looking at it along +z.
constexpr float kCameraDistance = 100.0f;
constexpr Engine::Color kDarkenColor{0.0f, 0.0f, 0.0f, 0.7f};

GameObject* FullScreenRect(std::string name, Engine::Transform* parent) {
    GameObject* object = GameObject::Create<UiRect>(std::move(name), parent);
    auto* rect = static_cast<UiRect*>(object->GetTransform());
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return object;
}

GameObject* FullScreenImage(std::string name, Engine::Transform* parent, Engine::Color color) {
    GameObject* object = FullScreenRect(std::move(name), parent);
    object->AddComponent<Engine::UI::Image>()->SetColor(color);
    return object;
}

GameObject* TaggedContainer(const char* name, Engine::Transform* parent) {
    GameObject* object = FullScreenRect(name, parent);
    object->SetTag(name);
    return object;
}

UIFrameTemplate::MainMenuScrollBuilder& MainMenuScrollBuilderSlot() {
    static UIFrameTemplate::MainMenuScrollBuilder builder;
    return builder;
}

const bool registeredReset = Engine::Resettables::Register("Vantor.UIFramework.UIFrameTemplate",
                                                           [] { MainMenuScrollBuilderSlot() = {}; });

PanelPriorityLayerList PanelContainers(Engine::Transform* panelLayer) {
    std::vector<PanelPriorityLayerListEntry> entries;
    for (const auto& member : Engine::EnumMembers<PanelPriority>()) {
        Engine::Transform* container = FullScreenRect(std::string(member.name), panelLayer)->GetTransform();
        Engine::Transform* pages = nullptr;
        if (member.value == PanelPriority::MainMenuScroll) {
            // The pages lie behind every other panel: the HUD bars and the navigation bar stay on top.
            container->SetAsFirstSibling();
            if (const auto& builder = MainMenuScrollBuilderSlot()) pages = builder(*container);
        }
        entries.emplace_back(member.value, pages != nullptr ? pages : container, container);
    }
    return PanelPriorityLayerList(std::move(entries));
}

// Drawing order, back to front: windows, the panel containers (the paged menu's first, then the HUD bars
// over it), the input blocker, the popups with their darkening, the fly-to containers. The popup
// container stands beside the window layer rather than inside it, so that a window brought to the front
// stays below the popups. The blocker stays below the popups: a queued popup blocks input under its own
// id until it has closed, so its own buttons must stay pressable while the menu and the HUD behind it
// are not.
GameObject* BuildFrame() {
    GameObject* root = GameObject::Create<UiRect>(std::string(UIFrameTemplate::Name));
    Engine::Transform* frameTransform = root->GetTransform();
    auto* canvas = root->AddComponent<Engine::UI::Canvas>();
    auto* scaler = root->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution(UIFrameTemplate::ReferenceResolution);
    scaler->SetMatchWidthOrHeight(UIFrameTemplate::MatchWidthOrHeight);
    root->AddComponent<Engine::UI::GraphicRaycaster>();

    GameObject* cameraObject = GameObject::Create("UICamera", frameTransform);
    cameraObject->GetTransform()->SetLocalPosition({0.0f, 0.0f, -kCameraDistance});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    canvas->SetWorldCamera(camera);
    root->AddComponent<UICameraFit>()->SetCamera(camera);

    GameObject* windowLayerObject = FullScreenRect("WindowLayer", frameTransform);
    auto* windowLayer = windowLayerObject->AddComponent<WindowUILayer>();

    GameObject* panelLayerObject = FullScreenRect("PanelLayer", frameTransform);
    auto* panelLayer = panelLayerObject->AddComponent<PanelUILayer>();
    panelLayer->SetPriorityLayers(PanelContainers(panelLayerObject->GetTransform()));

    GameObject* blocker =
        FullScreenImage("InputBlocker", frameTransform, Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    blocker->SetActive(false);

    GameObject* popupLayerObject = FullScreenRect("PopupParaLayer", frameTransform);
    auto* popupLayer = popupLayerObject->AddComponent<WindowParaLayer>();
    GameObject* darken = FullScreenImage("DarkenBackground", popupLayerObject->GetTransform(), kDarkenColor);
    darken->SetActive(false);
    popupLayer->SetDarkenBgObject(darken);
    windowLayer->SetPriorityParaLayer(popupLayer);

    TaggedContainer("GoldAnimContainer", frameTransform);
    TaggedContainer("HealthAnimContainer", frameTransform);

    auto* frame = root->AddComponent<UIFrame>();
    frame->SetInputBlocker(blocker);
    root->AddComponent<UIFrameHelper>();
    return root;
}

}  // namespace

void UIFrameTemplate::Register() {
    Engine::Templates::Register(std::string(Name), &BuildFrame);
}

void UIFrameTemplate::SetMainMenuScrollBuilder(MainMenuScrollBuilder builder) {
    MainMenuScrollBuilderSlot() = std::move(builder);
}

}  // namespace Vantor::UIFramework
