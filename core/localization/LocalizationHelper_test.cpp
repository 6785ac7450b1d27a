/*
 * Checks suffixes, term lookups, time formats and global parameters. Most term tests run on a
 * small table written as a temporary asset, while one test walks through the shipped terms. A
 * language change that must reach the suffixes is followed by a frame step. The time format tests
 * are tables of span, limit and expected text; they use no engine fixture and expect the suffixes
 * to be d, h, m and s.
 */
#include "core/localization/LocalizationHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/GlobalLocalizationParameters.h"
#include "core/save/GlobalSaveData.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/services/LocalizationService.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "engine/text/Text.h"

namespace Common::Localization {
namespace {

using Engine::TimeSpan;

// The French words differ from the English ones, so a language change shows in the results. "xx"
// holds only two suffixes for the test of a short list, and "Panels/Level" mixes a known parameter
// with an unknown one.
constexpr const char* kTerms = R"({
  "languages": [{"code": "en", "rightToLeft": false}, {"code": "fr", "rightToLeft": false},
                {"code": "xx", "rightToLeft": false}],
  "terms": {
    "Common/DateShorts": {"en": "d,h,m,s", "fr": "j,h,min,s", "xx": "a,b"},
    "Common/AND": {"en": "AND", "fr": "ET"}, "Common/OR": {"en": "OR", "fr": "OU"},
    "Common/Level": {"en": "Level", "fr": "Niveau"}, "Common/Star": {"en": "Star", "fr": "Etoile"},
    "Common/Day": {"en": "Day", "fr": "Jour"},
    "Currency/Gold": {"en": "Coins"}, "Panels/Settings": {"en": "Settings"},
    "Notification/Lives": {"en": "Lives are full"}, "ProgressiveEvent/Spring": {"en": "Spring Fest"},
    "Panels/Level": {"en": "Level {[CURRENT_LEVEL]} of {[UNKNOWN]}"}
  }
})";

class LocalizationTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // After a fatal failure in SetUp, GoogleTest skips the test body, which would otherwise
        // look for terms that were not written.
        ASSERT_TRUE(assets_.Write("Localization/Terms.json", kTerms));
    }
    static void SetLanguage(const char* code) {
        // On failure this leaves only the helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(Engine::LocalizationService::Instance().SetLanguage(code));
        // A frame runs before the caller looks, so a localize event delivered during it has
        // already reached OnLocalize.
        Engine::FrameLoop::Step(0.0f);
    }
    static std::vector<std::string> Suffixes() {
        return {LocalizationHelper::DayShortSuffix(), LocalizationHelper::HourShortSuffix(),
                LocalizationHelper::MinuteShortSuffix(), LocalizationHelper::SecondShortSuffix()};
    }

private:
    Engine::Testing::TemporaryAssets assets_;
};

TEST_F(LocalizationTest, SuffixesFollowTheLanguageWhileInitialized) {
    EXPECT_EQ(Suffixes(), (std::vector<std::string>{"d", "h", "m", "s"}));
    LocalizationHelper::Initialize();
    SetLanguage("fr");
    EXPECT_EQ(Suffixes(), (std::vector<std::string>{"j", "h", "min", "s"}));
    // The zero hours do not use up the limit of 2, so days and minutes are written, the latter
    // with the French suffix.
    EXPECT_EQ(LocalizationHelper::GetTimeAsString(TimeSpan(1, 0, 5, 3), 2), "1j 5min");

    LocalizationHelper::Dispose();
    SetLanguage("en");
    // Dispose stops the updates but keeps the last suffixes: the language is English again, yet
    // the French "min" stays.
    EXPECT_EQ(LocalizationHelper::MinuteShortSuffix(), "min");
}

TEST_F(LocalizationTest, ADateShortsTermWithTooFewPartsKeepsTheSuffixes) {
    LocalizationHelper::Initialize();
    SetLanguage("fr");
    // French comes first so that the kept suffixes differ from the defaults; falling back to d, h,
    // m, s would fail the next check.
    SetLanguage("xx");
    EXPECT_EQ(Suffixes(), (std::vector<std::string>{"j", "h", "min", "s"}));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Common/DateShorts must hold 4 suffixes"));
}

TEST_F(LocalizationTest, ShortcutsPutTheirCategoryBeforeTheTerm) {
    // "Level" also exists under "Panels/" with another text, so a wrong prefix would show here.
    EXPECT_EQ(LocalizationHelper::GetCommonTranslation("Level"), "Level");
    EXPECT_EQ(LocalizationHelper::GetCurrencyTranslation("Gold"), "Coins");
    EXPECT_EQ(LocalizationHelper::GetPanelTranslation("Settings"), "Settings");
    EXPECT_EQ(LocalizationHelper::GetNotificationTranslation("Lives"), "Lives are full");
    EXPECT_EQ(LocalizationHelper::GetProgressiveEventName("Spring"), "Spring Fest");
}

// The shipped terms, as a player gets them.
class ShippedTermsTest : public Engine::Testing::EngineTest {};

TEST_F(ShippedTermsTest, EveryLanguageGivesFourSuffixesInOrderAndTheConditionWords) {
    LocalizationHelper::Initialize();
    auto& service = Engine::LocalizationService::Instance();
    // With no languages the loop below would pass without checking anything.
    ASSERT_FALSE(service.Languages().empty());
    for (const auto& language : service.Languages()) {
        ASSERT_TRUE(service.SetLanguage(language.code));
        Engine::FrameLoop::Step(0.0f);
        // Read without the right-to-left fix, as OnLocalize does, so both sides have the same
        // order.
        const std::string list = service.TryGetTranslation("Common/DateShorts", false);
        EXPECT_EQ(Engine::Text::Join(LocalizationHelper::DateShorts(), ","), list) << language.code;
        // OnLocalize would also accept a longer list, so the exact count needs its own check.
        EXPECT_EQ(LocalizationHelper::DateShorts().size(), 4u) << language.code;
    }
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, ""));

    // No frame step follows, because the conditions text looks its terms up when called and does
    // not use the suffixes.
    ASSERT_TRUE(service.SetLanguage("en"));
    using Condition = GlobalLocalizationParameters::UnlockConditionText;
    const std::vector<std::vector<Condition>> conditions{{{10, "Level"}, {5, "Star"}}, {{3, "Day"}}};
    EXPECT_EQ(GlobalLocalizationParameters::UnlockConditionsText(conditions), "10 Level AND 5 Star OR 3 Day");
}

// Shared by both time formats; GetTimeMinuteAsString takes timeIndent but ignores it.
struct SpanCase {
    TimeSpan span;
    int timeIndent;
    const char* expected;
};

class TimeAsStringTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TimeAsStringTest, WritesAtMostTimeIndentPositiveUnits) {
    EXPECT_EQ(LocalizationHelper::GetTimeAsString(GetParam().span, GetParam().timeIndent),
              GetParam().expected);
}

// The spans are given as days, hours, minutes and seconds. A limit of 0, or one above the number
// of positive units, writes them all: 2 hours and 9 seconds with a limit of 5 give "2h9s", without
// a blank since there are no days. Minus 2 hours has no positive unit, hence the empty text.
INSTANTIATE_TEST_SUITE_P(Spans, TimeAsStringTest,
                         ::testing::Values(SpanCase{TimeSpan(1, 0, 5, 3), 2, "1d 5m"},
                                           SpanCase{TimeSpan(0, 2, 30, 10), 2, "2h30m"},
                                           SpanCase{TimeSpan(1, 2, 3, 4), 3, "1d 2h 3m"},
                                           SpanCase{TimeSpan(0, 0, 0, 45), 2, "45s"},
                                           SpanCase{TimeSpan(3, 4, 0, 0), 1, "3d"},
                                           SpanCase{TimeSpan(0, 4, 5, 6), 1, "4h"},
                                           SpanCase{TimeSpan(1, 2, 3, 4), 0, "1d 2h 3m 4s"},
                                           SpanCase{TimeSpan(0, 2, 0, 9), 5, "2h9s"},
                                           SpanCase{TimeSpan(0, 0, 0, 0), 2, ""},
                                           SpanCase{TimeSpan(0, -2, 0, 0), 2, ""}));

TEST(TimeAsStringMinutesTest, MinutesAreTakenAsASpan) {
    EXPECT_EQ(LocalizationHelper::GetTimeAsString(90, 2), "1h30m");
    // 1500 minutes are 1440 + 60, so one day and one hour, with the blank that a day brings.
    EXPECT_EQ(LocalizationHelper::GetTimeAsString(1500, 2), "1d 1h");
}

class TimeMinuteAsStringTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TimeMinuteAsStringTest, WritesTheWholeMinutesElseTheSeconds) {
    EXPECT_EQ(LocalizationHelper::GetTimeMinuteAsString(GetParam().span, GetParam().timeIndent),
              GetParam().expected);
}

// 1 hour 5 minutes count as 65 minutes, and the 10 seconds after 5 minutes are dropped. Seconds
// appear only when there is no whole minute. Minus 3 minutes is not above 0 and has no seconds
// left over, so the text is empty.
INSTANTIATE_TEST_SUITE_P(
    Spans, TimeMinuteAsStringTest,
    ::testing::Values(SpanCase{TimeSpan(0, 1, 0, 0), 2, "60 m"}, SpanCase{TimeSpan(0, 1, 5, 0), 2, "65 m"},
                      SpanCase{TimeSpan(0, 0, 5, 10), 2, "5 m"}, SpanCase{TimeSpan(0, 0, 0, 45), 2, "45 s"},
                      SpanCase{TimeSpan(0, 0, 0, 0), 2, ""}, SpanCase{TimeSpan(0, 0, -3, 0), 2, ""}));

// Adds the parameter component to the term table, so placeholders in a translated text can be
// resolved through the service.
class GlobalParametersTest : public LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        parameters_ = Engine::GameObject::Create("Parameters")->AddComponent<GlobalLocalizationParameters>();
    }
    // A plain pointer that the fixture never deletes; the component was added to the game object
    // made in SetUp.
    GlobalLocalizationParameters* parameters_ = nullptr;
};

TEST_F(GlobalParametersTest, TextsShowTheCurrentLevelWhileTheComponentIsEnabled) {
    // The component reads the level at each lookup, so setting it after SetUp is early enough.
    GameSystem::SaveSystem::GlobalSaveData::Level = GameSystem::Items::LevelItem(12);
    std::string text = LocalizationHelper::GetPanelTranslation("Level");
    // Translating leaves placeholders as written; this separate step fills them in place and
    // leaves unknown ones standing.
    LocalizationHelper::ApplyLocalizationParams(text);
    EXPECT_EQ(text, "Level 12 of {[UNKNOWN]}");

    parameters_->SetEnabled(false);
    // The text has to be fetched anew: in the first one, 12 has already replaced the placeholder.
    text = LocalizationHelper::GetPanelTranslation("Level");
    LocalizationHelper::ApplyLocalizationParams(text);
    EXPECT_EQ(text, "Level {[CURRENT_LEVEL]} of {[UNKNOWN]}");
}

TEST_F(GlobalParametersTest, AnUnknownNameIsAbsentWithoutALogLine) {
    EXPECT_EQ(parameters_->GetParameterValue("NOT_A_PARAMETER"), std::nullopt);
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, ""));
    EXPECT_FALSE(log.Contains("GetParameterValue"));
}

TEST_F(GlobalParametersTest, ParametersWhoseOwnerIsMissingAreAbsentAndLogged) {
    for (const char* name : {"CURRENT_PROGRESSIVE_EVENT", "PIGGY_BREAKABLE_MIN", "PIGGY_BREAKABLE_MAX",
                             "RACE_TARGET", "TOURNAMENT_TARGET", "SECONDARY_UNLOCK"}) {
        // Cleared for each name, so a line logged for an earlier name cannot satisfy the checks
        // for this one.
        log.Clear();
        EXPECT_EQ(parameters_->GetParameterValue(name), std::nullopt) << name;
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "is not available")) << name;
        // The method name that GetParameterValue hands to the log follows the bar in the written
        // line.
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "| GetParameterValue")) << name;
    }
}

TEST_F(GlobalParametersTest, UnlockConditionsReadAsTranslatedGroups) {
    using Condition = GlobalLocalizationParameters::UnlockConditionText;
    const std::vector<std::vector<Condition>> conditions{{{10, "Level"}, {5, "Star"}}, {{3, "Day"}}};
    EXPECT_EQ(GlobalLocalizationParameters::UnlockConditionsText(conditions), "10 Level AND 5 Star OR 3 Day");
    // Only the words change with the language; counts, order and grouping stay the same.
    SetLanguage("fr");
    EXPECT_EQ(GlobalLocalizationParameters::UnlockConditionsText(conditions),
              "10 Niveau ET 5 Etoile OU 3 Jour");
    EXPECT_EQ(GlobalLocalizationParameters::UnlockConditionsText({}), "");
}

}  // namespace
}  // namespace Common::Localization
