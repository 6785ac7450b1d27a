/*
 * Compares the text dump of a small interface tree with exact strings, so a change of spacing,
 * rounding or wording shows up here. The fixture builds the tree and steps one frame, and both
 * tests dump that same tree: first in the default form, then with inactive objects, a custom
 * describer and a titled section. The second test ends by resetting the registrations it made.
 */
#include "engine/ui/UiDump.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Resettables.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTestTree.h"

namespace Engine::UI {

namespace {

using UI::Testing::MakeBox;
using UI::Testing::MakeCanvas;

class Marker : public Component {};

class UiDumpTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::SetScreenSize(800, 600);
        Canvas* canvas = MakeCanvas("Root", 5);
        // The fractions exercise the rounding: 100.4 and 49.6 print as 100 and 50, and the title
        // at (10, 150) inside lands on (110.4, 199.6), printed as 110 200.
        GameObject* popup = MakeBox("Popup", canvas->GetTransform(), {100.4f, 49.6f, 300, 200});
        auto* group = popup->AddComponent<CanvasGroup>();
        group->SetAlpha(0.5f);
        group->SetInteractable(false);
        GameObject* title = MakeBox("Title", popup->GetTransform(), {10, 150, 280, 40}, /*withImage*/ false);
        title->AddComponent<TextLabel>()->SetText("Say \"hi\"");
        GameObject* hidden = MakeBox("Hidden", popup->GetTransform(), {0, 0, 10, 10});
        hidden->AddComponent<Marker>();
        // Inactive, so the default dump leaves it out and the full one lists it with a mark.
        hidden->SetActive(false);
        Image* bar = MakeBox("Bar", canvas->GetTransform(), {0, 0, 800, 20})->GetComponent<Image>();
        bar->SetType(ImageType::Filled);
        bar->SetFillAmount(0.25f);
        canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
        // The frame settles the rects before a test reads them.
        StepFrame();
    }
};

}  // namespace

// In the group's short form, a 0.50 and i 0 come from the fixture, while b 1 is the setting it
// leaves untouched.
TEST_F(UiDumpTest, WritesTheActiveTreeWithRectsAndShortForms) {
    EXPECT_EQ(UiDump::Dump(),
              "Root [0 0 800 600] Canvas(order 5) Raycaster(off)\n"
              "  Popup [100 50 300 200] Image Group(a 0.50 i 0 b 1)\n"
              "    Title [110 200 280 40] Text(\"Say \\\"hi\\\"\")\n"
              "  Bar [0 0 800 20] Image(fill 0.25)\n");
}

TEST_F(UiDumpTest, InactiveObjectsDescribersAndSectionsOnRequestEachRegisteredOnce) {
    UiDump::RegisterDescriber("Marker", [](const Component& component) -> std::optional<std::string> {
        // Returning nullopt for other types leaves them their usual form: the image on the same
        // object still prints as Image.
        if (dynamic_cast<const Marker*>(&component) != nullptr) return "Marker(7)";
        return std::nullopt;
    });
    // A second registration under one title (a reloaded scene) replaces the first.
    UiDump::RegisterSection("Current window", [] { return "SettingsPopup"; });
    UiDump::RegisterSection("Current window", [] { return "HomeWindow"; });
    EXPECT_EQ(UiDump::Dump(/*includeInactive*/ true),
              "Root [0 0 800 600] Canvas(order 5) Raycaster(off)\n"
              "  Popup [100 50 300 200] Image Group(a 0.50 i 0 b 1)\n"
              "    Title [110 200 280 40] Text(\"Say \\\"hi\\\"\")\n"
              "    Hidden (inactive) [100 50 10 10] Image Marker(7)\n"
              "  Bar [0 0 800 20] Image(fill 0.25)\n"
              "== Current window ==\n"
              "HomeWindow\n");
    Resettables::ResetAll();
    EXPECT_EQ(UiDump::Dump().find("=="), std::string::npos) << "the reset clears the registrations";
}

}  // namespace Engine::UI
