/*
 * Checks the localized label against a small term file written to temporary assets and a provider
 * of one global parameter. Each test sets terms, parameters, the language or the active state and
 * then reads the text that reached the TextLabel or the log. The fixture builds one object with
 * both components, which the first two tests share as their starting point; the last makes its own
 * object without a TextLabel.
 */
#include "engine/ui/LocalizedLabel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/services/LocalizationService.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "engine/ui/TextLabel.h"

namespace Engine::UI {

namespace {

constexpr const char* kTerms = R"({
  "languages": [{"code": "en", "rightToLeft": false}, {"code": "fr", "rightToLeft": false}],
  "terms": {
    "Shop/Buy": {"en": "Buy for {[PRICE]} at {[LEVEL]} {[UNKNOWN]}", "fr": "Acheter {[PRICE]}"},
    "Common/Play": {"en": "Play", "fr": "Jouer"}
  }
})";

// Knows LEVEL alone, so {[UNKNOWN]} shows what happens to a placeholder that nobody fills.
class LevelProvider : public LocalizationParameterProvider {
public:
    std::optional<std::string> GetParameterValue(const std::string& name) override {
        return name == "LEVEL" ? std::optional<std::string>("12") : std::nullopt;
    }
};

class LocalizedLabelTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The terms have to be on disk before a test asks for its first translation.
        ASSERT_TRUE(assets_.Write("Localization/Terms.json", kTerms));
        service.RegisterParameterProvider(&provider_);
        object = GameObject::Create("Label");
        label = object->AddComponent<TextLabel>();
        localized = object->AddComponent<LocalizedLabel>();
    }
    void TearDown() override {
        // The service holds a pointer to a member of this fixture, so it is taken back before the
        // fixture is destroyed.
        service.UnregisterParameterProvider(&provider_);
        EngineTest::TearDown();
    }

    LocalizationService& service = LocalizationService::Instance();
    GameObject* object = nullptr;
    TextLabel* label = nullptr;
    LocalizedLabel* localized = nullptr;

private:
    Engine::Testing::TemporaryAssets assets_;
    LevelProvider provider_;
};

}  // namespace

TEST_F(LocalizedLabelTest, TranslatesWithItsOwnAndTheGlobalParameters) {
    label->SetText("before");
    localized->SetSecondaryTerm("Fonts/Bold");
    EXPECT_EQ(label->Text(), "before") << "no term yet";
    localized->SetTerm("Shop/Buy");
    EXPECT_EQ(label->Text(), "Buy for {[PRICE]} at 12 {[UNKNOWN]}");
    // The value looks like a placeholder the provider could fill; if the result were scanned
    // again, it would read "12 $" instead.
    localized->SetParameter("PRICE", "{[LEVEL]} $");
    EXPECT_EQ(label->Text(), "Buy for {[LEVEL]} $ at 12 {[UNKNOWN]}") << "a value is not scanned again";
    localized->SetParameter("PRICE", "$1.99");
    EXPECT_EQ(label->Text(), "Buy for $1.99 at 12 {[UNKNOWN]}");
    EXPECT_EQ(localized->SecondaryTerm(), "Fonts/Bold");
}

TEST_F(LocalizedLabelTest, FollowsTheLanguageAndCatchesUpWhenEnabled) {
    localized->SetTerm("Common/Play");
    ASSERT_EQ(label->Text(), "Play");
    service.SetLanguage("fr");
    // The text is read after a whole frame, so the test does not depend on when within it the
    // language event arrives.
    StepFrame();
    EXPECT_EQ(label->Text(), "Jouer");
    object->SetActive(false);
    service.SetLanguage("en");
    StepFrame();
    EXPECT_EQ(label->Text(), "Jouer") << "inactive: untouched";
    object->SetActive(true);
    // No frame is stepped here: OnEnable has to write the text within SetActive.
    EXPECT_EQ(label->Text(), "Play");
}

TEST_F(LocalizedLabelTest, WithoutATextLabelItLogsOnce) {
    auto* lonely = GameObject::Create("Lonely")->AddComponent<LocalizedLabel>();
    lonely->SetTerm("Common/Play");
    // A second change with the label still missing, which must leave the error count at one.
    lonely->SetParameter("PRICE", "1");
    EXPECT_EQ(log.Count(LogChannel::Error), 1u);
    EXPECT_TRUE(log.Contains("The localized label 'Lonely' has no TextLabel to show 'Common/Play'"));
}

}  // namespace Engine::UI
