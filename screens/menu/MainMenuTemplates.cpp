/*
 * Builds the paged menu's object trees in code. Register stores the builders under template names,
 * and a tree is made when its template is instantiated; the scroll container is different, as the
 * frame's template calls its builder with an existing container to fill. The builders also wire
 * the components' reference fields, so controllers need not search for their parts. Sizes that
 * depend on the number of pages or items are left empty here and set when the menu is initialised.
 */
#include "screens/menu/MainMenuTemplates.h"

#include <string_view>

#include "engine/math/Color.h"
#include "engine/objects/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/menu/MainMenuDummyPanels.h"
#include "screens/menu/MainMenuScrollLayer.h"
#include "screens/menu/MainMenuScrollRect.h"
#include "screens/menu/NavigationMenuItem.h"
#include "screens/menu/NavigationPanel.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/properties/PanelPriority.h"
#include "ui/widgets/ScrollRectWithEvents.h"

namespace UI::Windows::MainMenu {

namespace {

using Engine::GameObject;
using Engine::UI::UiRect;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;

constexpr Engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Engine::Color kMenuBackground{0.16f, 0.22f, 0.36f, 1.0f};
constexpr Engine::Color kBarColor{0.10f, 0.12f, 0.20f, 0.95f};
constexpr Engine::Color kHighlightColor{1.0f, 1.0f, 1.0f, 0.25f};
constexpr Engine::Vector2 kIconSize{140.0f, 140.0f};
constexpr float kTitleHeight = 50.0f;

// A null parent makes the rect the root of a new tree.
UiRect* StretchedRect(std::string name, Engine::Transform* parent) {
    return Views::Stretch(Views::AddRect(std::move(name), parent, {}));
}

// Anchored along the left edge at full height, so that the anchored x is the left side.
void AnchorLeftFullHeight(UiRect& rect) {
    // With the pivot on the left edge too, a change of width extends the rect to the right and
    // leaves its left side in place.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetPivot({0.0f, 0.5f});
}

template <class T>
GameObject* BuildDummyPage(std::string_view name) {
    T* page = MainMenuTemplates::AddPage<T>(std::string(name));
    Engine::UI::TextLabel* title = Views::AddText("Title", page->GetTransform(), {800.0f, 120.0f}, "");
    // The page's name also forms its title's term: "FirstDummyPanel" looks up
    // "Navigation/FirstDummyPanel".
    title->GetGameObject()->AddComponent<Engine::UI::LocalizedLabel>()->SetTerm("Navigation/" +
                                                                                std::string(name));
    return page->GetGameObject();
}

GameObject* BuildNavigationMenuItem() {
    UiRect* rect = StretchedRect(MainMenuTemplates::NavigationMenuItemTemplate, nullptr);
    GameObject* object = rect->GetGameObject();
    auto* item = object->AddComponent<NavigationMenuItem>();
    auto* back = object->AddComponent<Engine::UI::Image>();
    // Fully transparent, so the bar shows through while the button still has a graphic over the
    // whole item.
    back->SetColor(kClear);
    auto* button = object->AddComponent<Buttons::CustomButton>();
    button->SetBackgroundGraphic(back);
    item->button = button;

    // The three images share one parent, so scaling or raising IconRoot moves them together. They
    // are added from back to front, with the icon last.
    UiRect* iconRoot = Views::AddRect("IconRoot", rect, kIconSize);
    item->iconRoot = iconRoot;
    item->shadow = Views::AddImage("Shadow", iconRoot, kIconSize);
    item->outline = Views::AddImage("Outline", iconRoot, kIconSize);
    item->icon = Views::AddImage("Icon", iconRoot, kIconSize);

    Engine::UI::TextLabel* title = Views::AddText("Title", rect, {0.0f, kTitleHeight}, "");
    UiRect* titleRect = title->Rect();
    // Anchored across the item's bottom edge, the zero width means exactly as wide as the item.
    // The pivot is at the bottom, so the title covers heights 10 to 60.
    titleRect->SetAnchorMin({0.0f, 0.0f});
    titleRect->SetAnchorMax({1.0f, 0.0f});
    titleRect->SetPivot({0.5f, 0.0f});
    titleRect->SetAnchoredPosition({0.0f, 10.0f});
    item->titleText = title;
    item->localizer = title->GetGameObject()->AddComponent<Engine::UI::LocalizedLabel>();

    Engine::UI::Image* border = Views::AddImage("RightBorder", rect, {4.0f, 0.0f});
    UiRect* borderRect = border->Rect();
    // The height comes from the anchors alone: 60% of the item, or 144 units in an item 240 high.
    borderRect->SetAnchorMin({1.0f, 0.2f});
    borderRect->SetAnchorMax({1.0f, 0.8f});
    // Kept as an object rather than an image, so that the border can be switched off whole, as on
    // the bar's last item.
    item->rightBorder = border->GetGameObject();
    return object;
}

// A full-screen root (its place survives the move into its container) holding the bar on the bottom edge.
GameObject* BuildNavigationPanel() {
    UiRect* rect = StretchedRect("NavigationPanel", nullptr);
    GameObject* root = rect->GetGameObject();
    auto* panel = root->AddComponent<NavigationPanel>();
    panel->Properties()->SetPriority(Vantor::UIFramework::PanelPriority::None);

    UiRect* bar = Views::AddRect("Bar", rect, {0.0f, MainMenuTemplates::NavigationBarHeight});
    // Full width along the bottom edge; with the pivot there as well, the bar's height extends
    // upwards from the edge.
    bar->SetAnchorMin({0.0f, 0.0f});
    bar->SetAnchorMax({1.0f, 0.0f});
    bar->SetPivot({0.5f, 0.0f});
    // Touches on the bar stop there rather than reaching the page behind.
    auto* back = StretchedRect("Background", bar)->GetGameObject()->AddComponent<Engine::UI::Image>();
    back->SetColor(kBarColor);
    // Added before any item, since the items join the same parent later and so come after it among
    // the siblings. It has no width yet; the left anchoring makes its x the distance from the
    // bar's left side.
    Engine::UI::Image* highlight = Views::AddImage("ScrollHighlight", bar, {});
    highlight->SetColor(kHighlightColor);
    AnchorLeftFullHeight(*highlight->Rect());
    panel->scrollHighlightTransform = highlight->Rect();
    // Refers to the item by its template name, so that name must be registered before the panel
    // creates its items.
    panel->navigationMenuItemTemplate = Engine::TemplateRef(MainMenuTemplates::NavigationMenuItemTemplate);
    panel->navigationMenuItemsParent = bar;
    return root;
}

}  // namespace

GameObject* MainMenuTemplates::AddPageRoot(std::string name) {
    UiRect* rect = StretchedRect(std::move(name), nullptr);
    GameObject* root = rect->GetGameObject();
    // A canvas for each page lets the page's drawing be switched off while its object stays
    // active; the raycaster beside it handles touches on that canvas.
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::GraphicRaycaster>();
    return root;
}

// Runs after AddPageRoot and after the controller is added, as it needs both the canvas and the
// controller's properties. The priority is what places the page in the paged menu's container.
void MainMenuTemplates::SetUpPage(AMainMenuPanelController& page) {
    page.canvas = page.GetGameObject()->GetComponent<Engine::UI::Canvas>();
    page.Properties()->SetPriority(Vantor::UIFramework::PanelPriority::MainMenuScroll);
}

// The tree is the layer, then the scroll view, then the background and the content as siblings
// inside the view.
Engine::Transform* MainMenuTemplates::BuildMainMenuScroll(Engine::Transform& container) {
    UiRect* layerRect = StretchedRect("MainMenuScrollLayer", &container);
    auto* layer = layerRect->GetGameObject()->AddComponent<MainMenuScrollLayer>();

    UiRect* viewRect = StretchedRect("ScrollView", layerRect);
    GameObject* viewObject = viewRect->GetGameObject();
    // Clips the row to the view, so pages beside the selected one do not draw outside it.
    viewObject->AddComponent<Engine::UI::RectMask>();
    auto* view = viewObject->AddComponent<Widgets::ScrollRectWithEvents>();
    view->SetHorizontal(true);
    view->SetVertical(false);
    // Elastic movement lets the row be pulled beyond its ends, so scroll values below 0 and above
    // 1 reach the scroll layer.
    view->SetMovement(Engine::UI::ScrollView::MovementType::Elastic);

    // Behind the pages and inside the view, it takes the touches no page element takes, so that a drag
    // may start anywhere on a page; it is on only in the menu, where nothing lies below it.
    Engine::UI::Image* background = Views::AddImage("Background", viewRect, {});
    Views::Stretch(background->Rect());
    background->SetColor(kMenuBackground);
    background->SetRaycastTarget(true);
    // Stays off until the scroll layer hears that the application has entered the menu.
    background->GetGameObject()->SetActive(false);
    layer->backgroundImage = background;

    UiRect* content = Views::AddRect("Content", viewRect, {});
    // The content starts with no width; UpdateContentSize sets it once the number of pages is
    // known, and the row then extends right from the first page.
    AnchorLeftFullHeight(*content);
    content->GetGameObject()->AddComponent<Engine::UI::GridLayoutGroup>();
    view->SetContent(content);
    // Added after ScrollRectWithEvents because its Awake looks for that component on the same
    // object and subscribes to nothing if it is absent.
    layer->menuScrollRect = viewObject->AddComponent<MainMenuScrollRect>();
    return content;
}

void MainMenuTemplates::Register() {
    // The name is given twice: the first is the key the template is found by, the second names the
    // object and its title's term.
    Engine::Templates::Register("FirstDummyPanel",
                                [] { return BuildDummyPage<FirstDummyPanel>("FirstDummyPanel"); });
    Engine::Templates::Register("ThirdDummyPanel",
                                [] { return BuildDummyPage<ThirdDummyPanel>("ThirdDummyPanel"); });
    Engine::Templates::Register("FourthDummyPanel",
                                [] { return BuildDummyPage<FourthDummyPanel>("FourthDummyPanel"); });
    Engine::Templates::Register("NavigationPanel", &BuildNavigationPanel);
    Engine::Templates::Register(NavigationMenuItemTemplate, &BuildNavigationMenuItem);
    // Set apart from the templates because this builder takes a container and returns the content
    // the pages go under, rather than a new root.
    Vantor::UIFramework::UIFrameTemplate::SetMainMenuScrollBuilder(&BuildMainMenuScroll);
}

}  // namespace UI::Windows::MainMenu
