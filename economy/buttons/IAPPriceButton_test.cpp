/*
 * Tests the price button and the labelled button it derives from, using a real label and a
 * temporary localization file. The fixture writes the terms and builds a button with a label
 * child; each test then changes the button and reads the resulting text, colour or interactable
 * state.
 */
#include "economy/buttons/IAPPriceButton.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/purchasing/IAPProductMeta.h"
#include "engine/testing/TemporaryAssets.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "ui/buttons/CustomButtonTestFixture.h"

namespace UI::Buttons {
namespace {

using GameSystem::Modules::InAppPurchasing::IAPProductMeta;

// Label and localization pointers stay null until a test calls MakeLabelledButton, which also
// overwrites them on a further call.
class ButtonWithTextTest : public Testing::CustomButtonTest {
protected:
    void SetUp() override {
        CustomButtonTest::SetUp();
        // The terms must exist before a test sets one. "{[PRICE]}" is the slot filled by the
        // button's price parameter.
        ASSERT_TRUE(assets.Write("Localization/Terms.json", R"({"languages": [{"code": "en"}],
            "terms": {"Store/Buy": {"en": "Buy {[PRICE]}"}, "Menu/Play": {"en": "Play"}}})"));
    }

    // A button whose label (with its localization) is a child of the button.
    template <class TButton>
    TButton* MakeLabelledButton() {
        TButton* button = MakeButton<TButton>("Buy", {100, 100, 200, 100});
        Engine::GameObject* labelObject =
            Engine::UI::Testing::MakeBox("Label", button->GetTransform(), {0, 0, 200, 100}, false);
        label = labelObject->AddComponent<Engine::UI::TextLabel>();
        // The label covers the whole button, so it is kept from taking pointer hits meant for the
        // button.
        label->SetRaycastTarget(false);
        localized = labelObject->AddComponent<Engine::UI::LocalizedLabel>();
        button->SetTextLabel(label);
        return button;
    }

    Engine::Testing::TemporaryAssets assets;
    Engine::UI::TextLabel* label = nullptr;
    Engine::UI::LocalizedLabel* localized = nullptr;
};

TEST_F(ButtonWithTextTest, APriceShowsTheNumberThenTheCurrencyAndFollowsAvailability) {
    struct Case {
        IAPProductMeta meta;
        bool available;
        const char* text;
    };
    IAPPriceButton* button = MakeLabelledButton<IAPPriceButton>();
    // Without this the button has no parameter component to write to, and the label would keep its
    // old text.
    button->SetParamsManager(localized);
    localized->SetTerm("Store/Buy");
    StepFrame();
    // The cases cover the three mapped currencies and one unmapped code. 120.0f also shows that a
    // whole price gets no decimals, and the unavailable first case that the text is updated even
    // while the button is off.
    for (const Case& c : {Case{{1.99f, "EUR"}, false, "Buy 1.99€"}, Case{{120.0f, "JPY"}, true, "Buy 120JPY"},
                          Case{{4.99f, "USD"}, true, "Buy 4.99$"}, Case{{0.79f, "GBP"}, true, "Buy 0.79£"}}) {
        SCOPED_TRACE(c.text);
        button->SetButtonPrice(c.meta.Price, c.meta.CurrencyCode, c.available);
        EXPECT_EQ(label->Text(), c.text);
        EXPECT_EQ(button->IsInteractable(), c.available);
    }
    EXPECT_EQ(IAPPriceButton::ConvertCurrencyCodeToSymbol(""), "");
}

TEST_F(ButtonWithTextTest, TheLabelTakesTheDisabledColourWhileTheButtonIsOff) {
    CustomButtonWithText* button = MakeLabelledButton<CustomButtonWithText>();
    const Engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    label->SetColor(Engine::Color::White());
    button->SetDisabledVertexColor(true, grey);
    StepFrame();

    button->SetInteractable(false);
    // Checked without stepping a frame, so the colour must change within SetInteractable itself.
    EXPECT_EQ(label->Color(), grey);
    button->SetInteractable(true);
    EXPECT_EQ(label->Color(), Engine::Color::White());

    button->SetTerm("Menu/Play", "Bold");
    EXPECT_EQ(localized->Term(), "Menu/Play");
    EXPECT_EQ(localized->SecondaryTerm(), "Bold");
    EXPECT_EQ(label->Text(), "Play");
    // Plain text must replace the localized text set just before.
    button->SetText("Level 12");
    EXPECT_EQ(label->Text(), "Level 12");
}

}  // namespace
}  // namespace UI::Buttons
