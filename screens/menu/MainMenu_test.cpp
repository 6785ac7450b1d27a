#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "composition/ui/UIManager.h"
#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Templates.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiRect.h"
#include "screens/menu/AMainMenuPanelController.h"
#include "screens/menu/MainMenuScrollLayer.h"
#include "screens/menu/MainMenuScrollRect.h"
#include "screens/menu/MainMenuTemplates.h"
#include "screens/menu/NavigationMenuItem.h"
#include "screens/menu/NavigationPanel.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"
#include "ui/framework/controllers/APanelController.h"
#include "ui/framework/controllers/AWindowController.h"
#include "ui/framework/layers/PanelUILayer.h"
#include "ui/signals/MenuSignals.h"
#include "ui/signals/ScreenSignals.h"
#include "ui/widgets/ScrollRectWithEvents.h"

namespace UI::Windows::MainMenu {
namespace {

using GameSystem::Managers::AppState;
using Vantor::UIFramework::PanelPriority;
using Vantor::UIFramework::UIFrame;
using Vantor::UIFramework::UISettings;
using Vantor::Utils::Signals;

constexpr float kCanvasWidth = 1080.0f;
const std::vector<std::string> kPages = {"FirstDummyPanel", "HomePanel", "ThirdDummyPanel",
                                         "FourthDummyPanel"};

// The home page's stand-in: it records the hooks the base calls.
class RecordingPage : public AMainMenuPanelController {
public:
    std::vector<std::string> calls;

protected:
    void OnChangeCanvasStateChanged(bool newState) override {
        calls.push_back(newState ? "canvas on" : "canvas off");
    }
    void OnMainMenuSelectedIndexChanged(bool withNavigationButton) override {
        calls.push_back(fmt::format("selected with button {}", withNavigationButton));
    }
    void PanelShown() override {
        AMainMenuPanelController::PanelShown();
        calls.push_back("shown");
    }
    void PanelHidden() override {
        AMainMenuPanelController::PanelHidden();
        calls.push_back("hidden");
    }
};

Vantor::UIFramework::NavigationMenuItemMeta Meta(const std::string& page) {
    return {.shadow = "UI/Icons/Nav_Shadow",
            .outline = "UI/Icons/Nav_Outline",
            .selectedSprite = "UI/Icons/Nav_Home_Selected",
            .unselectedSprite = "UI/Icons/Nav_Home",
            .title = "Navigation/" + page};
}

// The paged menu as the game builds it: the real frame, pages and bar from their templates (a recording
// page as the home page), under the screen manager, on a 1080 x 1920 screen (one canvas unit a pixel).
class MainMenuTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Platform::SetScreenSize(1080, 1920);
        Vantor::UIFramework::UIFrameTemplate::Register();
        MainMenuTemplates::Register();
        // A page whose template names another container: the manager's start moves it under the content.
        Engine::Templates::Register("HomePanel", [] {
            RecordingPage* page = MainMenuTemplates::AddPage<RecordingPage>("HomePanel");
            page->Properties()->SetPriority(PanelPriority::None);
            return page->GetGameObject();
        });
        Engine::Templates::Register("HomeWindow", [] {
            Engine::GameObject* root = Engine::GameObject::Create<Engine::UI::UiRect>("HomeWindow");
            root->AddComponent<Vantor::UIFramework::AWindowController<>>();
            return root;
        });
        for (const char* panel : {"CurrencyPanel", "CollectionProgressPanel"})
            Engine::Templates::Register(panel, [panel] {
                Engine::GameObject* root = Engine::GameObject::Create<Engine::UI::UiRect>(panel);
                root->AddComponent<Vantor::UIFramework::APanelController<>>();
                return root;
            });
        subscriptions.push_back(
            Signals::Get<::Common::MainMenuScrollingCompleted>().Subscribe([this] { ++completions; }));
        subscriptions.push_back(Signals::Get<::Common::MainMenuSelectedIndexChangedSignal>().Subscribe(
            [this](int32_t index, bool withButton) {
                selections.push_back(fmt::format("{} {}", index, withButton));
            }));
    }
    void TearDown() override {
        subscriptions.clear();
        EngineTest::TearDown();
    }

    void Build(std::vector<std::string> pages = kPages, int startingIndex = 1, bool scrollable = true) {
        UISettings::Values values;
        values.screensToRegister = {Engine::TemplateRef("CurrencyPanel"),
                                    Engine::TemplateRef("CollectionProgressPanel")};
        auto& menu = values.menuConfigurations;
        menu.scrollable = scrollable;
        menu.menuScreen = Engine::TemplateRef("HomeWindow");
        menu.scrollableMenuConfigurations.startingIndex = startingIndex;
        menu.scrollableMenuConfigurations.navigationPanel = Engine::TemplateRef("NavigationPanel");
        for (const std::string& page : pages)
            menu.scrollableMenuConfigurations.screenConfigurations.push_back(
                {Engine::TemplateRef(page), Meta(page)});
        Engine::Lifecycle::BuildScope scope;
        manager = Engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        manager->defaultUISettings = std::make_shared<const UISettings>(std::move(values));
    }
    void EnterMenu() {
        StepFrame();
        Signals::Get<::Common::AppStateChanged>().Dispatch(AppState::Loading, AppState::Menu);
        StepFrame();
    }
    UIFrame& Frame() const { return *manager->Frame(); }
    MainMenuScrollLayer& Layer() const {
        return *Frame().GetGameObject()->GetComponentInChildren<MainMenuScrollLayer>(true);
    }
    MainMenuScrollRect& ScrollRect() const { return *Layer().menuScrollRect.Get(); }
    NavigationPanel& Navigation() const {
        return dynamic_cast<NavigationPanel&>(*Frame().GetPanel("NavigationPanel"));
    }
    AMainMenuPanelController& Page(int index) const {
        return dynamic_cast<AMainMenuPanelController&>(*Frame().GetPanel(kPages[static_cast<size_t>(index)]));
    }
    RecordingPage& Home() const { return dynamic_cast<RecordingPage&>(Page(1)); }
    // The pages' canvases, "1" for on: "0100" while the home page alone is drawn.
    std::string Canvases() const {
        std::string states;
        for (int i = 0; i < static_cast<int>(kPages.size()); ++i)
            states += Page(i).IsCanvasEnabled() ? "1" : "0";
        return states;
    }
    // A drag across the middle of the screen by that many canvas widths (negative: to the left), its
    // moves spread over `frames` frames; the frames of the release too.
    static void Drag(float canvasWidths, int frames) {
        const Engine::Vector2 middle{540.0f, 960.0f};
        ASSERT_TRUE(Engine::UI::UiDriver::Drag(
            middle, middle + Engine::Vector2{canvasWidths * kCanvasWidth, 0.0f}, frames));
    }
    void DragAndSettle(float canvasWidths, int frames) {
        Drag(canvasWidths, frames);
        StepFrames(frames + 2);
        StepSeconds(MainMenuScrollLayer::MoveSeconds + 0.1f);
    }

    UIManager* manager = nullptr;
    int completions = 0;
    std::vector<std::string> selections;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(MainMenuTest, StartOrdersThePagesAsConfiguredAndOpensOnTheStartingPage) {
    Build();
    // A page out of place under the content before the first frame: the manager's start puts it back.
    Page(0).GetTransform()->SetAsLastSibling();
    EnterMenu();

    for (int i = 0; i < 4; ++i) EXPECT_EQ(Page(i).MenuIndex(), i) << kPages[static_cast<size_t>(i)];
    EXPECT_EQ(Layer().SelectedIndex(), 1);
    EXPECT_FLOAT_EQ(ScrollRect().HorizontalPos(), 1.0f / 3.0f);
    // The snap announces the page with the start's button flag, then the start without it.
    EXPECT_EQ(selections, (std::vector<std::string>{"1 true", "1 false"}));
    EXPECT_EQ(completions, 1) << "the start's move takes one frame";
    EXPECT_EQ(Canvases(), "0100");
    EXPECT_TRUE(Home().IsShown());
    EXPECT_EQ(Home().calls, (std::vector<std::string>{"shown", "selected with button true"}));
    EXPECT_TRUE(ScrollRect().ScrollView()->Enabled());
    EXPECT_TRUE(Layer().backgroundImage.Get()->GetGameObject()->ActiveSelf());
    // The bar: one item per page, the home item selected and twice as wide, the highlight under it.
    EXPECT_EQ(Navigation().Items().size(), 4u);
    EXPECT_EQ(Engine::UI::UiDriver::PathOf(*Navigation().Items()[3].Get()->GetGameObject()),
              "UIFrame/PanelLayer/None/NavigationPanel/Bar/Item3");
    const Engine::UI::UiRect* highlight = Navigation().scrollHighlightTransform.Get();
    EXPECT_FLOAT_EQ(highlight->AnchoredPosition().x, kCanvasWidth / 5.0f);
    EXPECT_FLOAT_EQ(highlight->SizeDelta().x, 2.0f * kCanvasWidth / 5.0f);

    const std::string dump = Engine::UI::UiDump::Dump();
    EXPECT_NE(dump.find("MainMenuScrollLayer(page 1 HomePanel)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Panel(HomePanel, visible, page 1, selected, canvas on)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Panel(NavigationPanel, visible, selected Item1)"), std::string::npos) << dump;
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

struct DragCase {
    const char* name;
    int startPage;
    float canvasWidths;  // negative: to the left, towards the later pages
    int frames;
    int page;
};

class MainMenuDragTest : public MainMenuTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(MainMenuDragTest, SnapsToTheNearerPageOrFlicksOnePageNeverPastTheEnds) {
    const DragCase& c = GetParam();
    Build(kPages, c.startPage);
    EnterMenu();
    completions = 0;
    DragAndSettle(c.canvasWidths, c.frames);
    EXPECT_EQ(Layer().SelectedIndex(), c.page);
    EXPECT_NEAR(ScrollRect().HorizontalPos(), static_cast<float>(c.page) / 3.0f, 1e-4f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ScrollRect().IsMoving());
    EXPECT_TRUE(Layer().CanAcceptScrollMoves());
    // After the drag only the selected page is drawn.
    std::string canvases = "0000";
    canvases[static_cast<size_t>(c.page)] = '1';
    EXPECT_EQ(Canvases(), canvases);
}

// Slow drags move the row well below the flick speed (0.66 canvas widths a second), fast ones far above.
INSTANTIATE_TEST_SUITE_P(
    Drags, MainMenuDragTest,
    ::testing::Values(
        DragCase{"ShortSlowStays", 1, -0.3f, 60, 1},
        DragCase{"LongSlowReachesTheNearerPage", 1, -0.7f, 90, 2}, DragCase{"LongSlowBack", 2, 0.7f, 90, 1},
        DragCase{"FastMovesOnePage", 1, -0.2f, 6, 2}, DragCase{"LongFastStillMovesOnePage", 1, -0.9f, 6, 2},
        DragCase{"FastToTheRight", 1, 0.3f, 6, 0}, DragCase{"FastAtTheFirstPage", 0, 0.3f, 6, 0},
        DragCase{"FastAtTheLastPage", 3, -0.3f, 6, 3},
        // An elastic pull more than half a page past the last page matches no page: the last one.
        DragCase{"SlowPullFarPastTheLastPage", 3, -2.6f, 240, 3},
        DragCase{"SlowPullFarBeforeTheFirstPage", 0, 2.6f, 240, 0}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, ASlowSnapTakesHalfASecondAndAnnouncesItsEndOnce) {
    Build();
    EnterMenu();
    completions = 0;
    Drag(-0.7f, 90);
    StepFrames(92);
    EXPECT_EQ(Layer().SelectedIndex(), 2) << "announced at the release";
    EXPECT_TRUE(ScrollRect().IsMoving());
    StepSeconds(0.4f);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.15f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(ScrollRect().HorizontalPos(), 2.0f / 3.0f, 1e-4f);
    // The snap announces the page at the release, before the drag's end switches the canvas.
    EXPECT_EQ(Home().calls, (std::vector<std::string>{"shown", "selected with button true", "hidden",
                                                      "selected with button false", "canvas off"}));
}

TEST_F(MainMenuTest, ADragShowsTheNeighboursAndADragDuringAMoveKillsItWithoutItsCompletion) {
    Build();
    EnterMenu();
    completions = 0;
    Signals::Get<::Common::NavigationMenuItemClickedSignal>().Dispatch(3);
    EXPECT_EQ(Canvases(), "1111") << "every page is drawn on the way";
    StepFrames(6);
    ASSERT_TRUE(ScrollRect().IsMoving());

    // The finger lands while the row still moves: the move dies without its completion.
    Drag(-0.3f, 6);
    StepFrames(3);
    EXPECT_FALSE(ScrollRect().IsMoving());
    // Dragging, the selected page (3) and its neighbour are drawn.
    EXPECT_EQ(Canvases(), "0011");
    StepFrames(5);
    EXPECT_EQ(completions, 0);
    // The fast drag is on its way to the last page, already selected: the row settles on the page
    // nearest to where the finger left it.
    StepSeconds(MainMenuScrollLayer::MoveSeconds + 0.1f);
    EXPECT_EQ(completions, 1) << "only the drag's own snap completes";
    EXPECT_EQ(Layer().SelectedIndex(), 2);
    EXPECT_NEAR(ScrollRect().HorizontalPos(), 2.0f / 3.0f, 1e-4f);
    EXPECT_EQ(Canvases(), "0010");
}

TEST_F(MainMenuTest, TappingTheCurrentPagesItemSnapsInPlaceInOneFrame) {
    Build();
    EnterMenu();
    completions = 0;
    selections.clear();
    ASSERT_TRUE(Engine::UI::UiDriver::Click("NavigationPanel/Bar/Item1"));
    StepFrames(3);
    EXPECT_TRUE(selections.empty());
    EXPECT_EQ(completions, 1);

    ASSERT_TRUE(Engine::UI::UiDriver::Click("NavigationPanel/Bar/Item3"));
    StepFrames(3);
    EXPECT_EQ(selections, std::vector<std::string>{"3 true"});
    EXPECT_EQ(completions, 1) << "a move of two pages takes its half second";
    StepSeconds(MainMenuScrollLayer::MoveSeconds);
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(ScrollRect().HorizontalPos(), 1.0f, 1e-4f);
    EXPECT_NEAR(Navigation().scrollHighlightTransform.Get()->AnchoredPosition().x, 3.0f * kCanvasWidth / 5.0f,
                0.5f);
    // The scroll layer announces the new page first; then every page is drawn for the move.
    EXPECT_EQ(Home().calls,
              (std::vector<std::string>{"shown", "selected with button true", "hidden",
                                        "selected with button true", "canvas off", "canvas on"}));
}

TEST_F(MainMenuTest, TheScrollViewFollowsTheMenuStateAndStaysOffWhileInputIsBlocked) {
    Build();
    EnterMenu();
    Widgets::ScrollRectWithEvents& view = *ScrollRect().ScrollView();
    Engine::GameObject* background = Layer().backgroundImage.Get()->GetGameObject();

    Signals::Get<::Common::AppStateChanged>().Dispatch(AppState::Menu, AppState::Gameplay);
    EXPECT_FALSE(view.Enabled());
    EXPECT_FALSE(background->ActiveSelf());
    Signals::Get<::Common::AppStateChanged>().Dispatch(AppState::Gameplay, AppState::Menu);
    EXPECT_TRUE(view.Enabled());
    EXPECT_TRUE(background->ActiveSelf());

    Signals::Get<UI::Common::BlockUserInputStatusChanged>().Dispatch(true);
    EXPECT_FALSE(view.Enabled());
    ScrollRect().ChangeScrollEnableState(true);
    EXPECT_FALSE(view.Enabled()) << "the block wins";
    Drag(-0.7f, 20);
    StepFrames(22);
    EXPECT_EQ(Layer().SelectedIndex(), 1) << "no drag while blocked";
    // The end of the block enables the view whatever the state.
    Signals::Get<::Common::AppStateChanged>().Dispatch(AppState::Menu, AppState::Gameplay);
    Signals::Get<UI::Common::BlockUserInputStatusChanged>().Dispatch(false);
    EXPECT_TRUE(view.Enabled());
}

TEST_F(MainMenuTest, ASinglePageHasScrollValueZeroEverywhere) {
    Build({"HomePanel"}, 0);
    EnterMenu();
    EXPECT_EQ(Layer().SelectedIndex(), 0);
    EXPECT_EQ(Layer().GetScrollValueForSelectionIndex(0), 0.0f);
    EXPECT_EQ(ScrollRect().HorizontalPos(), 0.0f);
    const Engine::UI::UiRect* highlight = Navigation().scrollHighlightTransform.Get();
    EXPECT_EQ(highlight->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(highlight->SizeDelta().x, kCanvasWidth);
    DragAndSettle(-0.5f, 6);
    EXPECT_EQ(Layer().SelectedIndex(), 0);
    EXPECT_FALSE(std::isnan(Layer().ScrollLastXValue()));
    EXPECT_TRUE(Page(1).IsCanvasEnabled());
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

TEST_F(MainMenuTest, WithoutScrollingTheWholeContainerIsOff) {
    Build(kPages, 1, false);
    StepFrame();
    const auto& entries = Frame().PanelLayer()->PriorityLayers().ParaLayers();
    const auto scroll = std::find_if(entries.begin(), entries.end(), [](const auto& e) {
        return e.priority == PanelPriority::MainMenuScroll;
    });
    ASSERT_NE(scroll, entries.end());
    EXPECT_FALSE(scroll->container.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Layer().GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Layer().SelectedIndex(), -1) << "never initialised";
}

// The bar alone, from its template, at five items (the middle one the home page).
class NavigationBarTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Platform::SetScreenSize(1080, 1920);
        MainMenuTemplates::Register();
        panel = Engine::Templates::Instantiate<NavigationPanel>("NavigationPanel");
    }
    void Initialize(int count, int start) {
        std::vector<Vantor::UIFramework::NavigationMenuItemMeta> metas;
        for (int i = 0; i < count; ++i) metas.push_back(Meta("Page" + std::to_string(i)));
        panel->Initialize(metas, start);
    }
    NavigationMenuItem& Item(int i) const { return *panel->Items()[static_cast<size_t>(i)].Get(); }
    static Engine::UI::UiRect& Icon(NavigationMenuItem& item) { return *item.iconRoot.Get(); }
    // The items' widths in canvas units, read from their anchors.
    std::vector<float> Widths() const {
        std::vector<float> widths;
        for (const auto& item : panel->Items()) {
            const auto* rect = static_cast<const Engine::UI::UiRect*>(item.Get()->GetTransform());
            widths.push_back(std::round((rect->AnchorMax().x - rect->AnchorMin().x) * kCanvasWidth));
        }
        return widths;
    }

    NavigationPanel* panel = nullptr;
};

TEST_F(NavigationBarTest, FiveItemsGrowTheMiddleOneMostAndWidenTheSelectedOne) {
    Initialize(5, 2);
    EXPECT_EQ(Widths(), (std::vector<float>{180, 180, 360, 180, 180}));
    EXPECT_FLOAT_EQ(Icon(Item(2)).LocalScale().x, 1.5f) << "selected at once at the start";
    EXPECT_FLOAT_EQ(Icon(Item(2)).AnchoredPosition().y, 80.0f);
    EXPECT_FALSE(Item(4).rightBorder.Get()->ActiveSelf());
    EXPECT_TRUE(Item(3).rightBorder.Get()->ActiveSelf());

    // Two pages to the left: the item between rises and falls back on the way.
    Signals::Get<::Common::MainMenuSelectedIndexChangedSignal>().Dispatch(0, true);
    StepSeconds(NavigationMenuItem::AnimationSeconds + 0.05f);
    EXPECT_EQ(Widths(), (std::vector<float>{360, 180, 180, 180, 180}));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Item(i).IsSelected(), i == 0);
        EXPECT_EQ(Item(i).titleText.Get()->GetGameObject()->ActiveSelf(), i == 0);
        EXPECT_FLOAT_EQ(Icon(Item(i)).LocalScale().x, i == 0 ? 1.3f : 1.0f);
        EXPECT_FLOAT_EQ(Icon(Item(i)).AnchoredPosition().y, i == 0 ? 80.0f : 0.0f);
    }

    // The highlight follows the scroll value across the bar.
    Signals::Get<::Common::MainMenuScrollValueChangedSignal>().Dispatch(0.5f);
    EXPECT_FLOAT_EQ(panel->scrollHighlightTransform.Get()->AnchoredPosition().x, 180.0f * 4 * 0.5f);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);

    // A page the bar does not have is refused and changes nothing.
    Signals::Get<::Common::MainMenuSelectedIndexChangedSignal>().Dispatch(7, false);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "has no item 7"));
    EXPECT_EQ(panel->LastSelectedIndex(), 0);
}

}  // namespace
}  // namespace UI::Windows::MainMenu
