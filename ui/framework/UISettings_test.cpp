/*
 * Exercises the start-up settings in two stages: loading them and expanding them into an ordered
 * list of templates, then turning that list into a live frame. The first fixture works on settings
 * data alone. The second registers small templates, calls CreateUIInstance and asks the returned
 * frame what it holds. Skipped entries leave no trace in the frame except an absence, so those
 * tests also read the log.
 */
#include "ui/framework/UISettings.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "ui/framework/IFramePanel.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/testing/TestScreens.h"

namespace Vantor::UIFramework {
namespace {

using Testing::MakeScreen;

class UISettingsTest : public Engine::Testing::EngineTest {};

// Reduces references to their names, so whole lists can be compared in order.
std::vector<std::string> Names(const std::vector<Engine::TemplateRef>& refs) {
    std::vector<std::string> names;
    for (const auto& ref : refs) names.push_back(ref.Name());
    return names;
}

// Runs against the real asset, so adding, removing or reordering pages there means changing the
// expected names here too.
TEST_F(UISettingsTest, TheGamesAssetListsScreenIdScreensInEnumOrderThenThePagesAndTheirBar) {
    const auto settings = UISettings::Load();
    EXPECT_FALSE(log.Contains("could not be loaded"));
    const UISettings::Values& values = settings->Data();
    EXPECT_EQ(values.uiFramePrefab.Name(), UIFrameTemplate::Name);
    EXPECT_TRUE(values.deactivateScreenGOs);
    EXPECT_EQ(values.canvasPosition, Engine::Vector3(50.0f, 5.0f, 0.0f));
    const auto& menu = settings->MenuConfigurations();
    EXPECT_TRUE(menu.scrollable);
    EXPECT_EQ(menu.scrollableMenuConfigurations.startingIndex, 2);
    const std::vector<std::string> pages = {"FirstDummyPanel", "StorePanel",       "HomePanel",
                                            "ThirdDummyPanel", "FourthDummyPanel", "NavigationPanel"};
    const std::vector<std::string> screens = Names(settings->GetScreens());
    // Guards the subtraction below, which would step before begin() if there were fewer than six
    // names. Being strict, it also ensures that the enum loop further down has at least one screen
    // to check.
    ASSERT_GT(screens.size(), pages.size());
    EXPECT_EQ(std::vector<std::string>(screens.end() - static_cast<std::ptrdiff_t>(pages.size()), screens.end()), pages);
    for (const auto& page : menu.scrollableMenuConfigurations.screenConfigurations) {
        SCOPED_TRACE(page.screenPrefab.Name());
        const NavigationMenuItemMeta& meta = page.navigationMenuConfigurations;
        EXPECT_FALSE(meta.title.empty());
        for (const std::string& sprite : {meta.shadow, meta.outline, meta.selectedSprite, meta.unselectedSprite})
            EXPECT_NE(Engine::Resources::LoadSprite(sprite), nullptr) << sprite;
    }
    // Starting at -1 lets an enumerator of value 0 come first. The strict comparison rejects
    // repeats as well as wrong order: 3 followed by 3 fails.
    int previous = -1;
    // Stops before the page names at the tail: with 8 screens and 6 pages, only indexes 0 and 1
    // are checked. Adding on the left avoids the unsigned wrap that a subtraction could give.
    for (size_t i = 0; i + pages.size() < screens.size(); ++i) {
        SCOPED_TRACE(screens[i]);
        const auto id = Engine::TryParseEnum<::UI::ScreenId>(screens[i]);
        ASSERT_TRUE(id.has_value());
        // The round trip catches a name that parses but is not spelled exactly as the enumerator.
        EXPECT_EQ(Engine::ToString(*id), screens[i]);
        EXPECT_GT(static_cast<int>(*id), previous) << "in the order of ScreenId, each once";
        previous = static_cast<int>(*id);
    }
}

// Both menu variants are filled in at once, so the scrollable flag alone decides which one is
// listed. UISettings receives a copy of the values, which lets the same object be changed and used
// again.
TEST_F(UISettingsTest, GetScreensAddsTheMenuScreenOrThePagesAndTheNavigationPanel) {
    UISettings::Values values;
    values.screensToRegister = {Engine::TemplateRef("CurrencyPanel"), Engine::TemplateRef("LoadingPopup")};
    values.menuConfigurations.menuScreen = Engine::TemplateRef("HomeWindow");
    values.menuConfigurations.scrollableMenuConfigurations.navigationPanel =
        Engine::TemplateRef("NavigationPanel");
    values.menuConfigurations.scrollableMenuConfigurations.screenConfigurations = {
        {Engine::TemplateRef("FirstDummyPanel"), {}}, {Engine::TemplateRef("HomePanel"), {}}};
    EXPECT_EQ(Names(UISettings(values).GetScreens()),
              (std::vector<std::string>{"CurrencyPanel", "LoadingPopup", "HomeWindow"}));
    // HomeWindow now drops out and the pages take its place, with the navigation panel last.
    values.menuConfigurations.scrollable = true;
    EXPECT_EQ(Names(UISettings(values).GetScreens()),
              (std::vector<std::string>{"CurrencyPanel", "LoadingPopup", "FirstDummyPanel", "HomePanel",
                                        "NavigationPanel"}));
    // Max() is the last page index, not the count: two pages give 1.
    EXPECT_EQ(values.menuConfigurations.scrollableMenuConfigurations.Max(), 1);
}

// The texts cover broken syntax, a member of the wrong type, a top level that is not an object,
// and an empty file.
TEST_F(UISettingsTest, AnUnreadableAssetGivesTheDefaultsAfterAnErrorLine) {
    for (const char* text : {"{ not json", R"({"screensToRegister": 5})", R"([1, 2])", ""}) {
        SCOPED_TRACE(text);
        Engine::Testing::TemporaryAssets assets;
        ASSERT_TRUE(assets.Write("UI/UISettings.json", text));
        // Without this, the error line of the previous text would satisfy the check for this one.
        log.Clear();
        const auto settings = UISettings::Load();
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(
            log.Contains("Settings asset 'UI/UISettings' could not be loaded; its defaults are used"));
        EXPECT_EQ(settings->Data().uiFramePrefab.Name(), UIFrameTemplate::Name);
        EXPECT_TRUE(settings->Data().screensToRegister.empty());
        // Keeps a result cached for this text from being served to the next pass or to a later
        // test.
        Engine::Resources::ClearCache();
    }
}

// A panel that also reports a frame panel kind, which is what the frame's CurrencyPanel() accessor
// needs to find it.
class CurrencyPanelForTest : public Testing::TestPanel, public IFramePanel {
public:
    FramePanelKind FramePanel() const override { return FramePanelKind::CurrencyPanel; }
};

// Supplies one template for each outcome: usable screens, an object without a screen controller,
// and a builder that returns null. "Broken" is registered, so it takes a different path, with a
// different error line, from a name that was never registered.
class UIInstanceTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIFrameTemplate::Register();
        Testing::RegisterScreenTemplate<Testing::PlainWindow>("HomeWindow");
        Testing::RegisterScreenTemplate<CurrencyPanelForTest>("CurrencyPanel");
        Testing::RegisterScreenTemplate<Testing::PlainWindow>("CustomWindow");
        Engine::Templates::Register("NoController",
                                    [] { return Engine::GameObject::Create("NoController"); });
        Engine::Templates::Register("Broken", []() -> Engine::GameObject* { return nullptr; });
    }
    // HomeWindow is the menu screen in every result, so it comes after the listed names whenever
    // screens are instanced.
    static UISettings Settings(std::vector<std::string> screens) {
        UISettings::Values values;
        for (std::string& name : screens) values.screensToRegister.emplace_back(std::move(name));
        values.menuConfigurations.menuScreen = Engine::TemplateRef("HomeWindow");
        return UISettings(values);
    }
};

TEST_F(UIInstanceTest, EveryScreenIsInstancedInactiveAndRegisteredUnderItsTemplateName) {
    UIFrame* frame = Settings({"CurrencyPanel", "CustomWindow"}).CreateUIInstance(true);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTransform()->Position(), Engine::Vector3(50.0f, 5.0f, 0.0f));
    EXPECT_TRUE(frame->IsScreenRegistered("HomeWindow"));
    ScreenKind kind{};
    ASSERT_TRUE(frame->IsScreenRegistered("CurrencyPanel", kind));
    EXPECT_EQ(kind, ScreenKind::Panel);
    EXPECT_NE(frame->CurrencyPanel(), nullptr);
    EXPECT_EQ(frame->FramePanelAs<CurrencyPanelForTest>(FramePanelKind::CurrencyPanel),
              frame->CurrencyPanel());
    EXPECT_EQ(frame->ProgressPanel(), nullptr);
    EXPECT_EQ(frame->GetWindow("HomeWindow")->ScreenIdAsString(), "HomeWindow");
    // The window interface does not expose the game object, so the test crosses over to the
    // component side of the same object.
    auto* home = dynamic_cast<Engine::Component*>(frame->GetWindow("HomeWindow"));
    EXPECT_FALSE(home->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(home->GetTransform()->IsChildOf(frame->GetTransform()));

    // A name outside ScreenId: an error line, registered and opened under that name.
    EXPECT_TRUE(log.Contains(
        "Could not parse the prefab name CustomWindow into the enum 'ScreenId'. Check your prefab name!"));
    // The registration key and the screen's own id are separate: the id stays None while lookups
    // by template name still work.
    EXPECT_EQ(frame->GetWindow("CustomWindow")->ScreenIdAsString(), "None");
    EXPECT_TRUE(frame->ShowScreen("CustomWindow"));
    EXPECT_TRUE(frame->GetWindow("CustomWindow")->IsVisible());
}

// The four unusable names come first on purpose: finding CurrencyPanel and HomeWindow registered
// afterwards proves that the loop went on past each of them.
TEST_F(UIInstanceTest, MissingBrokenAndControllerlessTemplatesAreSkippedAndInstancingGoesOn) {
    UIFrame* frame =
        Settings({"Missing", "", "Broken", "NoController", "CurrencyPanel"}).CreateUIInstance(true);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(log.Contains("One of the screens of the settings asset is null (template 'Missing')"));
    EXPECT_TRUE(log.Contains("One of the screens of the settings asset is null (template '')"));
    EXPECT_TRUE(log.Contains("The screen template 'Broken' could not be built"));
    EXPECT_TRUE(log.Contains("[UIConfig] Screen doesn't contain a ScreenController! Skipping NoController"));
    EXPECT_FALSE(frame->IsScreenRegistered("NoController"));
    EXPECT_TRUE(frame->IsScreenRegistered("CurrencyPanel"));
    EXPECT_TRUE(frame->IsScreenRegistered("HomeWindow"));
}

// The flag covers the menu screen as well as the listed ones.
TEST_F(UIInstanceTest, WithoutScreensOnlyTheFrameIsMade) {
    UIFrame* frame = Settings({"CurrencyPanel"}).CreateUIInstance(false);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->IsScreenRegistered("CurrencyPanel"));
    EXPECT_FALSE(frame->IsScreenRegistered("HomeWindow"));
}

// Unlike a missing screen template, which is skipped, a missing frame template ends the call with
// null.
TEST_F(UIInstanceTest, AMissingFrameTemplateGivesNoFrame) {
    UISettings::Values values;
    values.uiFramePrefab = Engine::TemplateRef("NoSuchFrame");
    EXPECT_EQ(UISettings(values).CreateUIInstance(true), nullptr);
    EXPECT_TRUE(log.Contains("The UI frame template 'NoSuchFrame' is not registered"));
}

}  // namespace
}  // namespace Vantor::UIFramework
